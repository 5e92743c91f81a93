#pragma once

#include <glm/glm.hpp>

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/scene/SceneObject.h"

namespace Quillmere::Voranth2::Common {
class Actor;
}

namespace Torv {

// An orbit or free-fly camera that can also walk its target from axis or drag input.
class CameraControl : public Platform::Cloneable<CameraControl> {
public:
    enum class ControlType { FIRST_PERSON = 0, THIRD_PERSON = 1 };
    static constexpr float R2D = 57.2957763671875f;
    static constexpr float D2R = 0.01745329238474369f;

    ControlType controlType = ControlType::FIRST_PERSON;
    float speed = 2.0f;
    float pan_speed = 1.0f;
    float zoom_speed = 1.0f;
    float height = 1.0f;
    float pitch = 10.0f;
    float yaw = 0.0f;
    float distance = 2.5f;
    Platform::Ref<Platform::SceneObject> target;
    float turnDuration = 0.5f;
    Platform::Ref<Quillmere::Voranth2::Common::Actor> targetActor;

    // The input sampled this frame.
    float inputAxisX = 0.0f, inputAxisZ = 0.0f, inputYaw = 0.0f, inputPitch = 0.0f;

    void SetThirdPersonControl(const std::shared_ptr<Platform::SceneObject>& newTarget);

protected:
    void Start() override;
    void Update() override;

private:
    void MoveTarget(const glm::vec3& move, float dt);

    bool isFirst = true;
    float cachedYaw = 0.0f, cachedPitch = 0.0f;
    glm::vec2 prevMousePosition{0.0f};
    glm::vec3 _vRight{1, 0, 0}, _vForward{0, 0, 1};
};

// Places the camera on an orbit around `height` above the target (or, fixed, aims at it).
void PlaceOnOrbit(Platform::SceneObject& camera, const Platform::SceneObject& target, float yaw, float pitch,
                  float distance, float height);

}  // namespace Torv

namespace Quillmere::Voranth2::Common {

// An orbit camera without input.
class FollowCamera : public Platform::Cloneable<FollowCamera> {
public:
    bool fixedPosition = false;
    float zoom_speed = 1.0f;
    float height = 1.0f;
    float pitch = 10.0f;
    float yaw = 0.0f;
    float distance = 2.5f;
    Platform::Ref<Platform::SceneObject> target;

protected:
    void Start() override;
    void Update() override;
    void OnCloned(const Platform::CloneMap& map) override;

private:
    bool isFirst = true;
    float cachedYaw = 0.0f, cachedPitch = 0.0f;
};

// Turns an object about its vertical axis while the pointer is dragged.
class SceneObjectRotator : public Platform::Cloneable<SceneObjectRotator> {
public:
    bool Enabled = true;
    std::shared_ptr<Platform::SceneObject> Target() const { return _target.get(); }
    void Target(const std::shared_ptr<Platform::SceneObject>& target) {
        _target = target;
        _rotating = false;
    }
    bool rotating() const { return _rotating; }

protected:
    void Update() override;
    void OnCloned(const Platform::CloneMap& map) override;

private:
    float Angle(const glm::vec2& pointer) const;
    Platform::Ref<Platform::SceneObject> _target;
    bool _rotating = false;
    float _rot = 0.0f;
    bool _wasDown = false;
};

}  // namespace Quillmere::Voranth2::Common
