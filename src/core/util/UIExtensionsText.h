#pragma once

#include <string>

#include "platform/ui/Text.h"

// Text helpers of the global UI extensions (the canvas-group fades are
// Quillmere::Core::Util::UIExtensions, in UIExtensions.h).
class UIExtensions {
public:
    // Sets `value`, cut to what the element's box shows: when not every character fits,
    // the visible characters less three and "...". When fewer than three fit there is no
    // room for the dots, and only the visible characters are shown.
    static void SetTextWithEllipsis(Platform::Text& self, const std::string& value);
};
