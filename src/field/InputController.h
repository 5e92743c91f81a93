#pragma once

#include <memory>

#include <glm/glm.hpp>

#include "platform/scene/Component.h"

namespace Quillmere::Voranth2::Scenes::Field {

// The field's touch input, as far as the shared windows use it: a counted lock, and the
// automatic move towards another player's avatar.
class InputController : public Platform::Cloneable<InputController> {
public:
    // The field's input; null outside a field.
    static std::shared_ptr<InputController> Instance();

    void Lock() { ++_locks; }
    // Nothing at 0.
    void UnLock() {
        if (_locks > 0) --_locks;
    }
    int locks() const { return _locks; }
    bool IsLocked() const { return _locks > 0; }

    // Turns automatic moving on towards the point, unless the avatar is already walking to
    // a tapped point.
    void SetFirstPosToOtherPlayer(float x, float y, float z) {
        if (movingToTappedPoint) return;
        autoMoving = true;
        destination = {x, y, z};
    }
    bool movingToTappedPoint = false;
    bool autoMoving = false;
    glm::vec3 destination{0.0f};

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    int _locks = 0;
};

}  // namespace Quillmere::Voranth2::Scenes::Field
