/*
 * Turns pointer gestures into handler calls on scene objects. Collect lays out the UI and takes a
 * snapshot of the active objects with their draw keys and screen rectangles, from which the
 * raycasts and Resolve pick a receiver. PointerDown fills _data and finds the press and drag
 * objects, PointerMove starts and feeds a drag, and PointerUp sends release, click, drop and end
 * of drag in that order, then resets _data. Tap and Drag are built from these steps, while TapAt
 * fills _data itself. Moves and releases do nothing unless _held is set.
 */
#include "platform/ui/EventSystem.h"

#include <algorithm>
#include <tuple>
#include <vector>

#include "platform/scene/PerLoop.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Selectable.h"

namespace Platform {

namespace {
struct Entry {
    std::shared_ptr<SceneObject> object;
    int sortingOrder = 0;
    long index = 0;
    UiRect screen;
    bool hasGraphic = false;
    bool takesRaycasts = false;
    // Tuples compare left to right, so the sorting order decides first and the index only breaks
    // ties: (1, 3) lies above (0, 90).
    auto key() const { return std::make_tuple(sortingOrder, index); }
};

UiRect ScreenRect(const SceneObject& object) {
    UiRect r = RectTransform::CanvasRect(object);
    auto canvas = Canvas::RootCanvasOf(object);
    // Canvas units become pixels: at a factor of 2, an x of 10 and a width of 100 become 20 and
    // 200. Without a root canvas or a positive factor the rectangle stays as it is.
    const float s = canvas && canvas->scaleFactor > 0.0f ? canvas->scaleFactor : 1.0f;
    return {r.x * s, r.y * s, r.width * s, r.height * s};
}

// Every active object in draw order, laid out as it will be drawn: a row added or resized
// this frame lies where its layout group puts it.
std::vector<Entry> Collect() {
    LayoutGroup::LayOutAll();
    std::vector<Entry> entries;
    long index = 0;
    for (const auto& root : SceneManager::Instance().AllRoots())
        root->Walk([&](const std::shared_ptr<SceneObject>& o) {
            if (!o->activeInHierarchy()) return false;
            Entry e;
            e.object = o;
            // The count runs on across roots and skips inactive objects, so each entry of one
            // snapshot has its own index and no two keys are equal.
            e.index = index++;
            e.sortingOrder = Canvas::SortingOrderOf(*o);
            e.screen = ScreenRect(*o);
            for (const auto& g : o->GetComponents<Graphic>()) {
                e.hasGraphic = true;
                if (g->TakesRaycasts()) e.takesRaycasts = true;
            }
            entries.push_back(std::move(e));
            return true;
        });
    return entries;
}

// The result holds raw pointers into the object's components; a caller that runs handlers must
// keep those components alive, as Execute does.
template <class H>
std::vector<H*> Handlers(const SceneObject& o) {
    std::vector<H*> found;
    for (const auto& c : o.components())
        if (auto* h = dynamic_cast<H*>(c.get()); h && c->isActiveAndEnabled()) found.push_back(h);
    return found;
}

// The nearest object from `from` upwards with a handler of kind H.
template <class H>
std::shared_ptr<SceneObject> HandlerObject(std::shared_ptr<SceneObject> from) {
    for (auto o = std::move(from); o; o = o->parent())
        if (IsAlive(o) && !Handlers<H>(*o).empty()) return o;
    return nullptr;
}

template <class H, class F>
void Execute(const std::shared_ptr<SceneObject>& o, F&& call) {
    // Covers both a gesture that found no handler object and an object destroyed by an earlier
    // handler of the same gesture.
    if (!IsAlive(o)) return;
    // Components hold on while a handler runs, even if it destroys them.
    auto keep = o->components();
    for (H* h : Handlers<H>(*o)) call(*h);
}
}  // namespace

EventSystem& EventSystem::Current() { return PerLoop<EventSystem>::Get(); }

glm::vec2 EventSystem::ScreenPositionOf(const SceneObject& object) { return ScreenRect(object).center(); }

std::shared_ptr<SceneObject> EventSystem::RaycastAt(const glm::vec2& screenPosition) const {
    const Entry* top = nullptr;
    auto entries = Collect();
    for (const auto& e : entries)
        if (e.takesRaycasts && e.screen.Contains(screenPosition) && (!top || e.key() > top->key())) top = &e;
    return top ? top->object : nullptr;
}

std::vector<std::shared_ptr<SceneObject>> EventSystem::RaycastAll(const glm::vec2& screenPosition) const {
    auto entries = Collect();
    std::vector<const Entry*> hits;
    for (const auto& e : entries)
        if (e.takesRaycasts && e.screen.Contains(screenPosition)) hits.push_back(&e);
    std::stable_sort(hits.begin(), hits.end(), [](const Entry* a, const Entry* b) { return a->key() > b->key(); });
    std::vector<std::shared_ptr<SceneObject>> objects;
    for (const auto* e : hits) objects.push_back(e->object);
    return objects;
}

// Works out who would receive a press at the target's centre without sending anything. An empty
// receiver means that no press can start; a blocked aim still has one, the blocker.
EventSystem::Aim EventSystem::Resolve(const std::shared_ptr<SceneObject>& target) const {
    Aim aim;
    if (!IsAlive(target) || !target->activeInHierarchy()) return aim;
    if (!CanvasGroup::AllowsRaycasts(*target)) {
        aim.result = PointerResult::NotHit;
        return aim;
    }
    auto entries = Collect();
    const Entry* self = nullptr;
    bool subtreeHasGraphic = false, subtreeTakes = false;
    for (const auto& e : entries) {
        if (e.object == target) self = &e;
        if (e.object->IsChildOf(*target)) {
            subtreeHasGraphic |= e.hasGraphic;
            subtreeTakes |= e.takesRaycasts;
        }
    }
    // A target whose graphics all let hits through cannot be pressed, but one with no graphic in
    // its whole subtree can, such as a bare object that only carries a handler. A target not
    // reached from the scene roots has no entry and ends here too.
    if (!self || (subtreeHasGraphic && !subtreeTakes)) {
        aim.result = PointerResult::NotHit;
        return aim;
    }
    const glm::vec2 point = self->screen.center();
    const Entry* blocker = nullptr;
    for (const auto& e : entries) {
        if (!e.takesRaycasts || e.object->IsChildOf(*target) || !e.screen.Contains(point)) continue;
        // Only what is drawn later than the target can cover it. The target's own descendants were
        // skipped above, so a label on a button does not block the button.
        if (e.key() <= self->key()) continue;
        if (!blocker || e.key() > blocker->key()) blocker = &e;
    }
    aim.result = blocker ? PointerResult::Blocked : PointerResult::Delivered;
    aim.receiver = blocker ? blocker->object : target;
    return aim;
}

PointerResult EventSystem::PointerDown(const std::shared_ptr<SceneObject>& target) {
    // The held press ends before the aim is resolved, as its handlers may move, hide or destroy
    // objects.
    if (_held) PointerUp();
    Aim aim = Resolve(target);
    // No receiver leaves _held false, which is how Drag learns that there is nothing to move.
    if (!aim.receiver) return aim.result;
    _data = PointerEventData{};
    _data.position = _data.pressPosition = ScreenPositionOf(*target);
    _data.pointerEnter = aim.receiver;
    if (auto canvas = Canvas::RootCanvasOf(*aim.receiver);
        canvas && canvas->renderMode == Canvas::RenderMode::ScreenSpaceCamera)
        _data.pressEventCamera = canvas->worldCamera.get();
    _data.clickCount = 1;
    // Set before the handlers run, so that pointerHeld() is already true inside OnPointerDown.
    _held = true;
    auto down = HandlerObject<PointerDownHandler>(aim.receiver);
    Execute<PointerDownHandler>(down, [&](PointerDownHandler& h) { h.OnPointerDown(_data); });
    // The down handler's object owns the press; without one, the nearest click handler's object
    // does, so that a widget that handles only clicks can still match in PointerUp.
    _data.pointerPress = down ? down : HandlerObject<PointerClickHandler>(aim.receiver);
    // Searched apart from the press, so the drag may belong to an ancestor: a press on a row can
    // turn into a drag of the list around it.
    _data.pointerDrag = HandlerObject<DragHandler>(aim.receiver);
    return aim.result;
}

void EventSystem::PointerMove(const glm::vec2& delta) {
    if (!_held) return;
    _data.delta = delta;
    _data.position += delta;
    // The distance is measured straight from the press point, not summed over moves. With a
    // threshold of 10, two moves of (6, 0) reach 6 and then 12, so the second starts the drag;
    // moving 6 out and 6 back never does.
    if (_data.pointerDrag && !_data.dragging &&
        glm::length(_data.position - _data.pressPosition) >= static_cast<float>(pixelDragThreshold)) {
        _data.dragging = true;
        Execute<BeginDragHandler>(_data.pointerDrag, [&](BeginDragHandler& h) { h.OnBeginDrag(_data); });
        // A drag taken by another object than the pressed one ends the press without a click.
        if (_data.pointerPress != _data.pointerDrag) {
            Execute<PointerUpHandler>(_data.pointerPress, [&](PointerUpHandler& h) { h.OnPointerUp(_data); });
            _data.eligibleForClick = false;
            _data.pointerPress = nullptr;
        }
    }
    // The move that starts a drag also delivers its first OnDrag, right after OnBeginDrag.
    if (_data.dragging) Execute<DragHandler>(_data.pointerDrag, [&](DragHandler& h) { h.OnDrag(_data); });
}

void EventSystem::PointerUp() {
    if (!_held) return;
    // Cleared before any handler runs, so a handler that calls PointerUp again returns at once
    // instead of releasing twice.
    _held = false;
    _data.delta = glm::vec2(0.0f);
    Execute<PointerUpHandler>(_data.pointerPress, [&](PointerUpHandler& h) { h.OnPointerUp(_data); });
    auto click = HandlerObject<PointerClickHandler>(_data.pointerEnter);
    // A click needs the object that took the press to be the nearest click handler as well. The
    // handler is looked up after OnPointerUp, so one that this call disabled no longer counts.
    if (_data.eligibleForClick && click && click == _data.pointerPress)
        Execute<PointerClickHandler>(click, [&](PointerClickHandler& h) { h.OnPointerClick(_data); });
    if (_data.dragging) {
        // The drop goes to what lies under the pointer, the dragged object itself looked
        // through (it follows the pointer).
        std::shared_ptr<SceneObject> under;
        for (const auto& hit : RaycastAll(_data.position))
            if (!_data.pointerDrag || !hit->IsChildOf(*_data.pointerDrag)) {
                under = hit;
                break;
            }
        if (under) {
            // OnDrop, and OnEndDrag after it, see the object under the pointer here rather than
            // the one first pressed.
            _data.pointerEnter = under;
            Execute<DropHandler>(HandlerObject<DropHandler>(under), [&](DropHandler& h) { h.OnDrop(_data); });
        }
        Execute<EndDragHandler>(_data.pointerDrag, [&](EndDragHandler& h) { h.OnEndDrag(_data); });
    }
    _data = PointerEventData{};
}

PointerResult EventSystem::Tap(const std::shared_ptr<SceneObject>& target) {
    Aim aim = Resolve(target);
    if (!aim.receiver) return aim.result;
    auto click = HandlerObject<PointerClickHandler>(aim.receiver);
    // The outcome is judged before the press, because the handlers may close or destroy the very
    // target.
    PointerResult result = aim.result;
    if (result == PointerResult::Delivered) {
        if (!click) {
            result = PointerResult::NoHandler;
        } else {
            auto selectables = click->GetComponents<Selectable>();
            bool any = selectables.empty();
            // One interactable widget on the click object is enough, and an object with no
            // Selectable at all counts as interactable.
            for (const auto& s : selectables) any |= s->IsInteractable();
            if (!any) result = PointerResult::NotInteractable;
        }
    }
    // The press is sent even when the result is not Delivered: a blocker gets the tap in the
    // target's place, and a widget that is not interactable has to refuse it by itself.
    PointerDown(target);
    PointerUp();
    return result;
}

PointerResult EventSystem::TapAt(const glm::vec2& screenPosition) {
    // Done before the raycast, so that whatever the old press's handlers change is seen by the hit
    // test.
    if (_held) PointerUp();
    auto hit = RaycastAt(screenPosition);
    if (!hit) return PointerResult::NotHit;
    // pointerDrag is left unset, so this gesture cannot turn into a drag.
    _data = PointerEventData{};
    _data.position = _data.pressPosition = screenPosition;
    _data.pointerEnter = hit;
    _data.clickCount = 1;
    _held = true;
    auto down = HandlerObject<PointerDownHandler>(hit);
    Execute<PointerDownHandler>(down, [&](PointerDownHandler& h) { h.OnPointerDown(_data); });
    _data.pointerPress = down ? down : HandlerObject<PointerClickHandler>(hit);
    PointerUp();
    return HandlerObject<PointerClickHandler>(hit) ? PointerResult::Delivered : PointerResult::NoHandler;
}

PointerResult EventSystem::Drag(const std::shared_ptr<SceneObject>& target, const glm::vec2& delta, int steps) {
    PointerResult result = PointerDown(target);
    // Besides an aim without a receiver, this catches a down handler that has already released the
    // pointer.
    if (!_held) return result;
    steps = steps < 1 ? 1 : steps;
    // A delta of (30, 0) in 2 steps gives two moves of 15. A step count below 1 was raised to 1
    // above, which also avoids a division by zero.
    for (int i = 0; i < steps; ++i) PointerMove(delta / static_cast<float>(steps));
    PointerUp();
    return result;
}

}  // namespace Platform
