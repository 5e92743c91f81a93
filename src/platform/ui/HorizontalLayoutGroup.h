#pragma once

#include "platform/ui/LayoutGroup.h"

namespace Platform {

// A row from the left: each shown child by its scaled width, `spacing` apart. As a row's
// items usually share its middle line, its block sits by default at the middle left.
class HorizontalLayoutGroup : public Cloneable<HorizontalLayoutGroup, LinearLayoutGroup> {
public:
    HorizontalLayoutGroup() : Cloneable(0) { childAlignment = TextAnchor::MiddleLeft; }
    HorizontalLayoutGroup(const HorizontalLayoutGroup& other) = default;
};

}  // namespace Platform
