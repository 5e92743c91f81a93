#pragma once

#include "platform/input/Gesture.h"

namespace Platform {

// An on-screen stick: a finger that lands within `radius` pixels of `centre` holds it,
// and its offset from the centre over the radius (at most 1 long) is the stick's
// horizontal and vertical value until the finger lifts.
class VirtualJoystick : public Cloneable<VirtualJoystick, Gesture> {
public:
    glm::vec2 centre{150.0f, 150.0f};
    float radius = 100.0f;

    glm::vec2 value() const { return _value; }
    float horizontal() const { return _value.x; }
    float vertical() const { return _value.y; }
    bool held() const { return _finger >= 0; }

protected:
    void OnTouches(const std::vector<Touch>& mine, bool anyBegan, bool anyEnded, bool anyCancelled) override;
    void OnDisable() override;

private:
    glm::vec2 _value{0.0f};
    int _finger = -1;
};

}  // namespace Platform
