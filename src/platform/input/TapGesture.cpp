/*
 * Recognises a tap by following the first finger from its press and deciding only when it lifts.
 * Breaking a limit merely sets _failed; the state stays Possible until the lift turns it into
 * Failed or Ended.
 */
#include "platform/input/TapGesture.h"

#include "platform/loop/Loop.h"

namespace Platform {

void TapGesture::OnTouches(const std::vector<Touch>& mine, bool anyBegan, bool anyEnded, bool anyCancelled) {
    if (mine.empty() && !anyEnded) return;
    if (state() == GestureState::Ended || state() == GestureState::Failed || state() == GestureState::Cancelled)
        SetState(GestureState::Idle);
    if (state() == GestureState::Idle) {
        // A finger left over from a failed tap brings no Began, so it can't start a new one.
        if (!anyBegan || mine.size() != 1) return;
        _finger = mine.front().fingerId;
        _start = mine.front().position;
        _startTime = Loop::Instance().unscaledTime();
        _failed = false;
        SetState(GestureState::Possible);
    }
    if (mine.size() > 1 || anyCancelled) _failed = true;
    const Touch* t = nullptr;
    for (const auto& m : mine)
        if (m.fingerId == _finger) t = &m;
    if (t) {
        // The limits are strict: a move of exactly distanceLimit still taps.
        if (glm::length(t->position - _start) > distanceLimit) _failed = true;
        if (Loop::Instance().unscaledTime() - _startTime > timeLimit) _failed = true;
    }
    const bool lifted = !t || t->phase == TouchPhase::Ended || t->phase == TouchPhase::Canceled;
    if (!lifted) return;
    if (_failed || (t && t->phase == TouchPhase::Canceled)) {
        SetState(GestureState::Failed);
        return;
    }
    // A finger that vanished has no last position, so the tap is reported where it started.
    _screenPosition = t ? t->position : _start;
    SetState(GestureState::Ended);
    auto self = shared_from_this();  // a listener may destroy the gesture
    tapped.Invoke(_screenPosition);
}

}  // namespace Platform
