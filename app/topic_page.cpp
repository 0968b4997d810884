/*
 * Builds a topic's page from its Topic record and keeps the method buttons in step with the chosen
 * case. Each button gets its number as its id in a group, and that number serves as list position,
 * bit in a MethodStep and value of Kasus or Metode. Checking a case applies its step at once,
 * while the globals change only when readChoice is called.
 */
#include "topic_page.h"

#include "platform/widgets.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QRadioButton>

namespace quilmar {
namespace {

constexpr QColor maroon(128, 0, 0);

/// The left one leaves room for the tool buttons that lie over the notebook.
constexpr QMargins pageMargins(44, 3, 4, 4);

} // namespace

TopicPage::TopicPage(const Topic& topic) {
    auto* const layout = new QGridLayout(this);
    layout->setContentsMargins(pageMargins);
    layout->setSpacing(4);
    layout->addWidget(addFrame("RGkasus", "Kasus", topic.cases, cases_), 0, 0, 2, 1);
    layout->addWidget(addFrame("GBmetode", "Metode", topic.methods, methods_), 0, 1);

    runButton_ = addControl<QPushButton>(this, topic.runButton);
    runButton_->setText("Selanjutnya....");
    runButton_->setFixedSize(116, 25);
    layout->addWidget(runButton_, 1, 1, Qt::AlignLeft);

    // The topic is captured by reference and must outlive the page. The connection is made after
    // the first case has been checked, so that case's step is not applied at the start; it
    // therefore has to be one that leaves all methods enabled.
    connect(&cases_, &QButtonGroup::idToggled, this, [this, &topic](int number, bool checked) {
        // A change of case signals twice, once for the button released and once for the one
        // checked; only the latter counts.
        if (checked)
            apply(topic.cases.buttons[number - 1].step);
    });
}

void TopicPage::readChoice() const {
    Kasus = cases_.checkedId();
    Metode = methods_.checkedId();
}

QWidget* TopicPage::addFrame(const char* name, const QString& caption, const Choices& choices,
                             QButtonGroup& group) {
    auto* const frame = addControl<QGroupBox>(this, name);
    frame->setTitle(caption);
    frame->setFont(sansFont(13, QFont::Bold));
    setCaptionColor(*frame, maroon);

    auto* const layout = new QGridLayout(frame);
    layout->setContentsMargins(4, 2, 0, 2);
    layout->setSpacing(0);
    int index = 0;
    for (const Choice& choice : choices.buttons) {
        auto* const button = addControl<QRadioButton>(frame, choice.name);
        button->setText(choice.caption);
        button->setToolTip(choice.hint);
        button->setFont(sansFont(13, choices.bold ? QFont::Bold : QFont::Normal));
        button->setFixedHeight(19);
        button->setChecked(index == 0);
        setCaptionColor(*button, Qt::black);
        // The index counts from 0 here and becomes the id, from 1, below. With 4 rows the fifth
        // button has index 4, so it goes to row 0 of column 1 and gets id 5.
        layout->addWidget(button, index % choices.rows, index / choices.rows, Qt::AlignLeft);
        group.addButton(button, ++index);
    }
    return frame;
}

void TopicPage::apply(const MethodStep& step) {
    for (QAbstractButton* button : methods_.buttons())
        button->setEnabled(step.enables(methods_.id(button)));
    // With 0 the old method stays checked even if it has just been disabled, so a step that
    // disables methods should name one that it enables.
    if (step.checked != 0)
        methods_.button(step.checked)->setChecked(true);
}

} // namespace quilmar
