#include "platform/file_dialog.h"

namespace quilmar {
namespace {

QStringList nameFilters(const QString& filter) {
    const QStringList parts = filter.split('|');
    QStringList filters;
    for (int i = 0; i + 1 < parts.size(); i += 2) {
        // "All files" must also list those without an extension, and Qt would put the ".*" in
        // place of the extension of a name already typed.
        const QString pattern = parts[i + 1] == "*.*" ? "*" : parts[i + 1];
        filters.append(parts[i].trimmed() + " (" + pattern + ')');
    }
    return filters;
}

} // namespace

FileDialog::FileDialog(QWidget* owner, const char* name, QFileDialog::AcceptMode mode,
                       QString defaultExtension)
    : owner_(owner), name_(name), mode_(mode), defaultExtension_(std::move(defaultExtension)) {}

std::optional<QString> FileDialog::execute(const QString& filter) {
    // Made for each use: it reads folders as it is built, which start-up should not wait for.
    QFileDialog dialog(owner_, {}, folder_);
    dialog.setObjectName(name_);
    dialog.setAcceptMode(mode_);
    dialog.setFileMode(mode_ == QFileDialog::AcceptOpen ? QFileDialog::ExistingFile
                                                        : QFileDialog::AnyFile);
    dialog.setDefaultSuffix(defaultExtension_);
    dialog.setOption(QFileDialog::HideNameFilterDetails);
    dialog.setNameFilters(nameFilters(filter));
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;

    const QString path = dialog.selectedFiles().value(0);
    folder_ = QFileInfo(path).absolutePath();
    return path;
}

} // namespace quilmar
