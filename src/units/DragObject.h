#pragma once

#include <functional>
#include <memory>

#include <glm/glm.hpp>

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/ui/PointerEvents.h"
#include "platform/ui/RectTransform.h"

namespace Quillmere::Voranth2::Scenes::UnitMenu {

// A picture the player drags: it reports its number when a drag begins, follows the
// pointer while it is effective, and springs back where it was when the drag ends.
class DragObject : public Platform::Cloneable<DragObject>,
                   public Platform::DragHandler,
                   public Platform::BeginDragHandler,
                   public Platform::EndDragHandler {
public:
    glm::vec2 prevPos{0.0f};
    int number = 0;
    bool effectiveFlg = true;

    DragObject() = default;
    DragObject(const DragObject& o)
        : Platform::Cloneable<DragObject>(o), Platform::DragHandler(), Platform::BeginDragHandler(),
          Platform::EndDragHandler(), number(o.number), effectiveFlg(o.effectiveFlg) {}

    void SetNumber(int num, std::function<void(int)> callback, std::function<void()> afterCallback);
    void SetEffective(bool flag) { effectiveFlg = flag; }

    void OnBeginDrag(Platform::PointerEventData& event) override;
    void OnDrag(Platform::PointerEventData& event) override;
    void OnEndDrag(Platform::PointerEventData& event) override;

protected:
    void Awake() override;

private:
    std::shared_ptr<Platform::RectTransform> Rect() const;

    std::function<void(int)> _callback;
    std::function<void()> _afterCallback;
    Platform::Ref<Platform::RectTransform> parentRectTransform;
};

// A zone that takes drops: a drop while it is effective calls back once for every UI
// element named "DropTarget" under the pointer.
class DropObject : public Platform::Cloneable<DropObject>, public Platform::DropHandler {
public:
    bool effectiveFlg = true;

    DropObject() = default;
    DropObject(const DropObject& o) : Platform::Cloneable<DropObject>(o), Platform::DropHandler(), effectiveFlg(o.effectiveFlg) {}

    void SetCallback(std::function<void()> callback) { _callback = std::move(callback); }
    void SetEffective(bool flag) { effectiveFlg = flag; }

    void OnDrop(Platform::PointerEventData& event) override;

private:
    std::function<void()> _callback;
};

}  // namespace Quillmere::Voranth2::Scenes::UnitMenu
