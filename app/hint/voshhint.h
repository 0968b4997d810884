// Balloon hints for the whole application: the component that a form holds, and its window.
#pragma once

#include "hint/balloon.h"
#include "platform/hints.h"

#include <QPixmap>
#include <functional>

namespace quilmar {

inline constexpr QColor clYellow(255, 255, 0);
inline constexpr QColor clPurple(128, 0, 128);

/// May change the direction for the one hint of `HintControl` that is about to show.
using TOnSelectHintDirection =
    std::function<void(QWidget* HintControl, THintDirection& HintDirection)>;

/// A font together with the colour that it writes in.
struct ColoredFont {
    QFont font;
    QColor color;
};

/// How balloons look. A new one holds the defaults.
struct HintSettings {
    HintSettings();

    THintDirection HintDirection = hdUpRight;
    QColor HintColor = clYellow;
    QColor HintShadowColor = clPurple;
    TOnSelectHintDirection OnSelectHintDirection;

    [[nodiscard]] const ColoredFont& HintFont() const { return font_; }

protected:
    ColoredFont font_;
};

/// Creating one makes TNewHint the application's hint window. The balloons follow the settings of
/// the first one that the main form owns.
class TVoshHint : public QObject, public HintSettings {
    Q_OBJECT

public:
    explicit TVoshHint(QObject* owner);

    /// For the owner to call when it has set the properties.
    void Loaded();

    void setHintFont(const ColoredFont& font);

    /// The milliseconds that the mouse must rest before a hint shows.
    [[nodiscard]] std::int16_t HintPauseTime() const { return pauseTime_; }
    void setHintPauseTime(std::int16_t milliseconds);

    bool event(QEvent* event) override;

private:
    void Refresh() const;

    std::int16_t pauseTime_ = 600;
};

class TNewHint : public HintWindow {
    Q_OBJECT

public:
    void ActivateHint(const QRect& textRect, const QString& text) override;

    [[nodiscard]] THintDirection Direction() const { return balloon_.direction; }

protected:
    void paintEvent(QPaintEvent* /*event*/) override { Paint(); }

private:
    void Paint();

    Balloon balloon_;
    ColoredFont textFont_;
    /// The screen under the window. Null where it cannot be copied; the window is then shaped.
    QPixmap background_;
};

/// The first TVoshHint that the main form owns, or null.
TVoshHint* FindVoshHint();

} // namespace quilmar
