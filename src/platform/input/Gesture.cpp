/*
 * Routes the frame's touches to the enabled gestures and keeps track of which fingers each one
 * follows. The Gestures hook serves exclusive gestures first, then gives the others the touches
 * left unclaimed. Process narrows that list to the gesture's own fingers and passes them to
 * OnTouches, where the derived recogniser moves the state through SetState.
 */
#include "platform/input/Gesture.h"

#include <algorithm>

#include "platform/async/UnhandledError.h"
#include "platform/loop/Loop.h"
#include "platform/scene/PerLoop.h"

namespace Platform {

namespace {
// Early in the frame, after the posted work, so updates see this frame's gestures.
class Gestures {
public:
    Gestures() { _hook = Loop::Instance().AddHook(Phase::EarlyUpdate, [this] { Run(); }, 10); }
    void Add(const std::shared_ptr<Gesture>& g) {
        for (const auto& w : _gestures)
            if (w.lock() == g) return;
        _gestures.push_back(g);
    }

private:
    void Run() {
        std::erase_if(_gestures, [](const auto& w) {
            auto g = w.lock();
            return !g || g->destroyed();
        });
        std::vector<Touch> touches;
        for (int i = 0; i < Input::touchCount(); ++i) touches.push_back(Input::GetTouch(i));
        // Listeners may enable gestures while these loops run; a copy keeps the iteration valid.
        const auto gestures = _gestures;
        // Exclusive gestures first; the fingers they claim are taken from the rest.
        std::vector<int> claimed;
        for (const auto& w : gestures) {
            auto g = w.lock();
            if (!g || !g->isActiveAndEnabled() || !g->exclusive) continue;
            // Claims must be asked before Process, which forgets lifted fingers: asked later, a
            // finger ending in this frame would pass to the gestures below. Exclusive gestures all
            // get the full list, so two that overlap can share a finger.
            for (const auto& t : touches)
                if (g->Claims(t)) claimed.push_back(t.fingerId);
            UnhandledError::Call([&] {
                g->Process(touches);
            });
        }
        std::vector<Touch> rest;
        for (const auto& t : touches)
            if (std::find(claimed.begin(), claimed.end(), t.fingerId) == claimed.end()) rest.push_back(t);
        for (const auto& w : gestures) {
            auto g = w.lock();
            if (!g || !g->isActiveAndEnabled() || g->exclusive) continue;
            UnhandledError::Call([&] {
                g->Process(rest);
            });
        }
    }
    std::vector<std::weak_ptr<Gesture>> _gestures;
    HookHandle _hook;
};
}  // namespace

void Gesture::OnEnable() { PerLoop<Gestures>::Get().Add(std::static_pointer_cast<Gesture>(shared_from_this())); }

// Listeners hear of Cancelled when a touch was in progress, but the return to Idle is written
// directly and raises nothing.
void Gesture::OnDisable() {
    _followed.clear();
    if (_state == GestureState::Began || _state == GestureState::Changed || _state == GestureState::Possible)
        SetState(GestureState::Cancelled);
    _state = GestureState::Idle;
}

void Gesture::SetState(GestureState state) {
    if (state == _state) return;
    const GestureState old = _state;
    // Stored before the event, so a listener that reads state() sees the new value.
    _state = state;
    stateChanged.Invoke(state, old);
}

bool Gesture::Claims(const Touch& t) const {
    if (std::find(_followed.begin(), _followed.end(), t.fingerId) != _followed.end()) return true;
    return t.phase == TouchPhase::Began && InArea(t.position);
}

void Gesture::Process(const std::vector<Touch>& touches) {
    std::vector<Touch> mine;
    bool began = false, ended = false, cancelled = false;
    for (const auto& t : touches) {
        const bool followed = std::find(_followed.begin(), _followed.end(), t.fingerId) != _followed.end();
        if (!followed) {
            // The area counts only as a finger comes down. One that slides in from outside is
            // ignored, and one followed from inside stays followed after it slides out.
            if (t.phase != TouchPhase::Began || !InArea(t.position)) continue;
            _followed.push_back(t.fingerId);
            began = true;
        }
        if (t.phase == TouchPhase::Ended) ended = true;
        if (t.phase == TouchPhase::Canceled) cancelled = true;
        mine.push_back(t);
    }
    // A followed finger missing from the frame has lifted.
    for (int id : _followed)
        if (std::none_of(touches.begin(), touches.end(), [id](const Touch& t) { return t.fingerId == id; })) ended = true;
    OnTouches(mine, began, ended, cancelled);
    // Lifted fingers are dropped after OnTouches has had their last touch. If finger 3 vanishes
    // without an Ended touch, OnTouches gets anyEnded without that finger in `mine`, and its id is
    // freed here for a new press.
    std::erase_if(_followed, [&](int id) {
        auto it = std::find_if(touches.begin(), touches.end(), [id](const Touch& t) { return t.fingerId == id; });
        return it == touches.end() || it->phase == TouchPhase::Ended || it->phase == TouchPhase::Canceled;
    });
}

}  // namespace Platform
