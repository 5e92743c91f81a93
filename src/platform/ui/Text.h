#pragma once

#include <string>

#include "platform/ui/Graphic.h"

namespace Platform {

// A UI label. Its preferred size comes from the installed text measurer.
class Text : public Cloneable<Text, Graphic> {
public:
    enum class HorizontalOverflow { Wrap, Overflow };
    enum class VerticalOverflow { Truncate, Overflow };

    std::string text;  // UTF-8
    int fontSize = 14;
    float lineSpacing = 1.0f;
    HorizontalOverflow horizontalOverflow = HorizontalOverflow::Wrap;
    VerticalOverflow verticalOverflow = VerticalOverflow::Truncate;

    // The widest line of the text, unwrapped, in canvas units. Text that is not valid
    // UTF-8 measures what decodes and replaces the rest.
    float preferredWidth() const;
    // Lines (split at line feeds) times the line height.
    float preferredHeight() const;
};

}  // namespace Platform
