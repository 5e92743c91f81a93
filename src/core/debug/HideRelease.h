#pragma once

#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/scene/SceneObject.h"

namespace Quillmere::Core {

// Marks a development-only object: it hides itself when it starts, unless this is a
// development build or the saved debug switches enable the debug menu.
class HideRelease : public Platform::Cloneable<HideRelease> {
public:
    // Every object whose HideRelease has started, in start order; never pruned.
    static const std::vector<Platform::Ref<Platform::SceneObject>>& entries();
    // Sets every registered object that still exists active or inactive.
    static void ChangeActive(bool active);
    static void Reset();

protected:
    void Start() override;
};

}  // namespace Quillmere::Core
