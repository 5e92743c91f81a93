#pragma once

#include <glm/glm.hpp>

#include <string>

#include "platform/ui/Text.h"

namespace Platform {

// Lays a text out as a Text element would, in a box of the given size, with the
// element's font size, line spacing and overflow settings.
class TextGenerator {
public:
    // How many characters (code points) of `value`, counted from its start, the layout
    // shows: lines break at line feeds and, when wrapping, before a character that would
    // pass the box's width; with vertical truncation only whole lines that fit in the box's
    // height show.
    static int VisibleCharacterCount(const Text& settings, const std::string& value, const glm::vec2& size);
};

}  // namespace Platform
