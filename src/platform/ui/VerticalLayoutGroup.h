#pragma once

#include "platform/ui/LayoutGroup.h"

namespace Platform {

// A column from the top: each shown child by its scaled height, `spacing` apart.
class VerticalLayoutGroup : public Cloneable<VerticalLayoutGroup, LinearLayoutGroup> {
public:
    VerticalLayoutGroup() : Cloneable(1) {}
    VerticalLayoutGroup(const VerticalLayoutGroup& other) = default;
};

}  // namespace Platform
