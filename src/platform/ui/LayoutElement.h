#pragma once

#include "platform/scene/Component.h"

namespace Platform {

// The sizes a layout group gives an element; -1 leaves a size to the group.
class LayoutElement : public Cloneable<LayoutElement> {
public:
    float minWidth = -1.0f;
    float minHeight = -1.0f;
    float preferredWidth = -1.0f;
    float preferredHeight = -1.0f;
    bool ignoreLayout = false;
};

}  // namespace Platform
