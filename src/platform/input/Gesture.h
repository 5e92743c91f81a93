#pragma once

#include <cmath>
#include <limits>
#include <vector>

#include <glm/glm.hpp>

#include "platform/input/Input.h"
#include "platform/scene/Component.h"
#include "platform/ui/UiEvent.h"

namespace Platform {

enum class GestureState { Idle, Possible, Began, Changed, Ended, Cancelled, Failed };

// A recogniser of touches over a screen area. Each frame, before the components' updates,
// every enabled gesture sees the touches of the frame (Input's) that lie in its area or
// that it already follows.
class Gesture : public Component {
public:
    // What a gesture reports when it has no point.
    static glm::vec2 InvalidPosition() {
        return {std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::quiet_NaN()};
    }
    static bool IsInvalid(const glm::vec2& p) { return std::isnan(p.x) || std::isnan(p.y); }

    // x, y, width, height in pixels; the whole screen by default.
    glm::vec4 screenArea{-1e9f, -1e9f, 2e9f, 2e9f};
    // A finger that comes down in an exclusive gesture's area is its alone: the gestures
    // under it (the field's, behind a HUD panel) never see that finger.
    bool exclusive = false;

    GestureState state() const { return _state; }
    glm::vec2 screenPosition() const { return _screenPosition; }
    UiEvent<GestureState, GestureState> stateChanged;  // new, old

    // One frame of touches (the frame loop calls it).
    void Process(const std::vector<Touch>& touches);
    // The touch is (or would become) one this gesture follows.
    bool Claims(const Touch& touch) const;

protected:
    Gesture() = default;
    Gesture(const Gesture& other) : Component(other), screenArea(other.screenArea), exclusive(other.exclusive) {}

    bool InArea(const glm::vec2& p) const {
        return p.x >= screenArea.x && p.y >= screenArea.y && p.x <= screenArea.x + screenArea.z && p.y <= screenArea.y + screenArea.w;
    }
    void SetState(GestureState state);
    // The touches this gesture follows, updated from the frame.
    virtual void OnTouches(const std::vector<Touch>& mine, bool anyBegan, bool anyEnded, bool anyCancelled) = 0;
    void OnEnable() override;
    void OnDisable() override;

    glm::vec2 _screenPosition = InvalidPosition();

private:
    std::vector<int> _followed;  // finger ids
    GestureState _state = GestureState::Idle;
};

}  // namespace Platform
