#pragma once

#include "core/ui/HyphenationComponent.h"

namespace Quillmere::Core {

// Re-wraps the string of the text element on its object at the allowed Japanese line breaks,
// each time it is enabled.
class HyphenationProcess
    : public HyphenationComponent<HyphenationProcess, Platform::RectTransform::Axis::Horizontal,
                                  Platform::Text::HorizontalOverflow::Wrap> {
protected:
    void OnEnable() override { WrapOwnText(); }
};

}  // namespace Quillmere::Core
