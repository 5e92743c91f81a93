#pragma once

#include <memory>
#include <string>

#include <glm/glm.hpp>

#include "platform/render/Camera.h"
#include "platform/render/Projector.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/scene/SceneObject.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"

namespace Quillmere::Voranth2::Common {

class Actor;
class UnitActor;

// What a screen plate needs of a unit.
class IUnitInfo {
public:
    virtual ~IUnitInfo() = default;
    virtual std::string GetName() const = 0;
    virtual std::shared_ptr<Platform::SceneObject> GetRootTransform() const = 0;
    virtual std::shared_ptr<Platform::SceneObject> GetCenterTransform() const = 0;
};

// A screen-space plate that follows a unit on screen and fades with its distance.
class UnitInfo : public Platform::Component {
public:
    static constexpr float FadeDuration = 0.5f;
    static constexpr float ViewDistance = 20.0f;

    Platform::Ref<Platform::SceneObject> topElement;
    Platform::Ref<Actor> targetActor;
    Platform::Ref<Platform::Camera> targetCamera;

    glm::vec3 centerOffset{0.0f};
    glm::vec3 topOffset{0.0f};
    glm::vec3 CenterOffset{0.0f};
    glm::vec3 TopOffset{0.0f};
    bool viewFlag = false;

    virtual glm::vec3 targetPosition() const;
    virtual void Initialize(const IUnitInfo& target, const std::shared_ptr<Platform::Camera>& camera);
    virtual void Initialize(const std::shared_ptr<Actor>& target, const std::shared_ptr<Platform::Camera>& camera,
                            const std::string& name);
    void FadeIn() { Fade(1.0f); }
    void FadeOut() { Fade(0.0f); }
    void StopTween();
    std::shared_ptr<Platform::CanvasGroup> canvasGroup() const { return _canvasGroup.get(); }
    std::shared_ptr<Platform::Camera> uiCamera() const { return _uiCamera.get(); }

protected:
    void Awake() override;
    void LateUpdate() override;
    void OnDestroy() override;
    void OnCloned(const Platform::CloneMap& map) override;

private:
    void Bind(const std::shared_ptr<Platform::SceneObject>& root, const std::shared_ptr<Platform::SceneObject>& center,
              const std::string& name, const std::shared_ptr<Platform::Camera>& camera);
    void Fade(float to);
    bool ToPlate(const glm::vec3& world, glm::vec2& out) const;

    Platform::Ref<Platform::RectTransform> _rect, _parentRect;
    Platform::Ref<Platform::Camera> _uiCamera;
    Platform::Ref<Platform::SceneObject> _root, _center;
    Platform::Ref<Platform::CanvasGroup> _canvasGroup;
    Platform::TweenHandle _fadeTween;
};

// A projected blob shadow under a unit actor.
class UnitShadow : public Platform::Cloneable<UnitShadow> {
public:
    Platform::Ref<Platform::Projector> projector;
    Platform::Ref<UnitActor> targetActor;

    void SetTarget(const std::shared_ptr<UnitActor>& actor);
    void SetSize(float size);
    void SetVisible(bool visible);

protected:
    void LateUpdate() override;
    void OnDestroy() override { targetActor.reset(); }
    // A copied shadow drives its own projector, not the original's.
    void OnCloned(const Platform::CloneMap& map) override;
};

// A shadow that follows a target by a fixed offset at its own hierarchy's ground.
class shadow_pc : public Platform::Cloneable<shadow_pc> {
public:
    Platform::Ref<Platform::SceneObject> target;
    glm::vec3 offset{0.0f};

protected:
    void Start() override { Follow(); }
    void LateUpdate() override { Follow(); }
    // A copy follows the copy of a target inside the copied tree.
    void OnCloned(const Platform::CloneMap& map) override;

private:
    void Follow();
};

}  // namespace Quillmere::Voranth2::Common
