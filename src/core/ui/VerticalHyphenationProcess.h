#pragma once

#include "core/ui/HyphenationComponent.h"

namespace Quillmere::Core {

// Re-wraps the string of a vertically set text element on its object at the allowed
// Japanese line breaks, once before its first frame; pieces wider than a line overflow.
class VerticalHyphenationProcess
    : public HyphenationComponent<VerticalHyphenationProcess, Platform::RectTransform::Axis::Vertical,
                                  Platform::Text::HorizontalOverflow::Overflow> {
protected:
    void Start() override { WrapOwnText(); }
};

}  // namespace Quillmere::Core
