// The six topics: their worked problems, their methods, and which of these go together.
#pragma once

#include "selection.h"

#include <array>
#include <span>

namespace quilmar {

/// What choosing a case does to the method buttons.
struct MethodStep {
    /// The methods that are enabled afterwards, bit m for method m.
    unsigned enabled = ~0U;
    /// The method that is checked afterwards; 0 leaves the check where it is.
    MethodNumber checked = 0;

    [[nodiscard]] constexpr bool enables(MethodNumber method) const {
        return (enabled >> method & 1U) != 0;
    }
};

struct Choice {
    const char* name;
    const char* caption;
    const char* hint = "";
    /// For a case only.
    MethodStep step = {};
};

/// A group of radio buttons, numbered from 1 down the first column and then down the next.
struct Choices {
    std::span<const Choice> buttons;
    int rows;
    bool bold = true;
};

struct Topic {
    const char* caption;
    const char* runButton;
    Choices cases;
    Choices methods;
    std::array<const char*, 3> resultCaptions;
};

/// In the order of the tabs.
enum TopicIndex { Nirlanjar, Lanjar, Interpolasi, Integrasi, Diferensial, Turunan, topicCount };

extern const std::array<Topic, topicCount> topics;

} // namespace quilmar
