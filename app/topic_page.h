#pragma once

#include "topics.h"

#include <QButtonGroup>
#include <QPushButton>

namespace quilmar {

/// One page of the upper notebook: the cases, the methods and the button that runs them.
class TopicPage : public QWidget {
public:
    explicit TopicPage(const Topic& topic);

    [[nodiscard]] QPushButton* runButton() const { return runButton_; }

    /// Sets Kasus and Metode from the checked buttons.
    void readChoice() const;

private:
    QWidget* addFrame(const char* name, const QString& caption, const Choices& choices,
                      QButtonGroup& group);
    void apply(const MethodStep& step);

    /// A button's id is its number.
    QButtonGroup cases_;
    QButtonGroup methods_;
    QPushButton* runButton_;
};

} // namespace quilmar
