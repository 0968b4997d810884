#pragma once

#include <QFileDialog>
#include <optional>

namespace quilmar {

/// A dialog that asks for a file. It remembers its folder, and never changes the current directory.
class FileDialog {
public:
    /// `defaultExtension` is added to a typed name that has none. A dialog for saving asks before
    /// it returns the name of an existing file.
    FileDialog(QWidget* owner, const char* name, QFileDialog::AcceptMode mode,
               QString defaultExtension = {});

    /// The path chosen, or nothing on Cancel. The filter lists descriptions and their patterns,
    /// all separated by "|".
    std::optional<QString> execute(const QString& filter);

private:
    QWidget* owner_;
    const char* name_;
    QFileDialog::AcceptMode mode_;
    QString defaultExtension_;
    QString folder_ = QDir::currentPath();
};

} // namespace quilmar
