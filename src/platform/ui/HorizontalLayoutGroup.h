#pragma once

#include "platform/scene/Component.h"

namespace Platform {

// Lays its shown children out in a row from its left edge, each by its scaled width and
// `spacing` apart, centred on the row's height; on each LateUpdate and on demand.
class HorizontalLayoutGroup : public Cloneable<HorizontalLayoutGroup> {
public:
    float spacing = 0.0f;

    void SetLayout();

protected:
    void LateUpdate() override { SetLayout(); }
};

}  // namespace Platform
