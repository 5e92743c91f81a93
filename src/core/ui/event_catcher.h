#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/PointerEvents.h"
#include "platform/ui/ScrollRect.h"

namespace Quillmere::Core {

// Scrolls a drop-down's opened option list to the selected entry.
class event_catcher : public Platform::Cloneable<event_catcher>, public Platform::PointerClickHandler {
public:
    Platform::Ref<Platform::Dropdown> dropdown;

    void OnPointerClick(Platform::PointerEventData&) override {
        auto self = object();
        auto drop = dropdown.get();
        if (!self || !drop) return;
        std::shared_ptr<Platform::ScrollRect> list;
        for (const auto& child : self->children())
            if ((list = child->GetComponentInChildren<Platform::ScrollRect>(true))) break;
        if (!list) return;
        const int options = static_cast<int>(drop->options().size());
        // With one option there is nothing to scroll: the list shows from its top.
        const float position =
            options > 1 ? 1.0f - static_cast<float>(drop->value()) / static_cast<float>(options - 1) : 1.0f;
        list->setVerticalNormalizedPosition(position);
    }

protected:
    void Awake() override { dropdown = GetComponent<Platform::Dropdown>(); }
};

}  // namespace Quillmere::Core
