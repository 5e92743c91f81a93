/*
 * Turns one finger into a stick vector: an update first looks for the finger already held,
 * otherwise adopts a touch that began inside the circle, then stores its offset from the centre.
 * The finger id and the value are cleared together when the touch ends, vanishes or the gesture is
 * disabled.
 */
#include "platform/input/VirtualJoystick.h"

namespace Platform {

void VirtualJoystick::OnDisable() {
    Gesture::OnDisable();
    _finger = -1;
    _value = glm::vec2(0.0f);
}

void VirtualJoystick::OnTouches(const std::vector<Touch>& mine, bool anyBegan, bool anyEnded, bool anyCancelled) {
    const Touch* held = nullptr;
    for (const auto& t : mine)
        if (t.fingerId == _finger) held = &t;
    if (!held) {
        _finger = -1;
        for (const auto& t : mine)
            if (t.phase == TouchPhase::Began && glm::length(t.position - centre) <= radius) {
                _finger = t.fingerId;
                held = &t;
                SetState(GestureState::Began);
                break;
            }
    }
    if (!held || held->phase == TouchPhase::Ended || held->phase == TouchPhase::Canceled) {
        if (_finger >= 0 || _value != glm::vec2(0.0f)) SetState(GestureState::Ended);
        _finger = -1;
        _value = glm::vec2(0.0f);
        return;
    }
    glm::vec2 v = radius > 0.0f ? (held->position - centre) / radius : glm::vec2(0.0f);
    const float length = glm::length(v);
    // With centre (150, 150) and radius 100, a touch at (350, 150) gives (2, 0), cut to (1, 0).
    if (length > 1.0f) v /= length;
    _value = v;
    _screenPosition = held->position;
    SetState(GestureState::Changed);
}

}  // namespace Platform
