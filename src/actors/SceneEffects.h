#pragma once

#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "core/util/Pool.h"
#include "platform/render/Camera.h"
#include "platform/render/Material.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/Renderer.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/scene/SceneObject.h"

namespace Quillmere::Voranth2::Common {

class Actor;

// Leaves footprints from a pool behind a walking character.
class FootPrintEmitter : public Platform::Cloneable<FootPrintEmitter> {
public:
    static constexpr int PoolSize = 20;
    static constexpr float Interval = 0.15f;
    Platform::Ref<Platform::SceneObject> footPrintTemplate;
    float time = 0.0f;

    std::shared_ptr<Quillmere::Core::Pool> pool() const { return _pool.get(); }
    // How many prints it has laid so far.
    int laid() const { return _laid; }

protected:
    void Start() override;
    void Update() override;

private:
    Platform::Ref<Actor> _actor;
    Platform::Ref<Quillmere::Core::Pool> _pool;
    int _laid = 0;
};

// One footprint: fades out over 120 frames from where its owner stood, then goes back to
// its pool.
class FootPrintController : public Platform::Cloneable<FootPrintController> {
public:
    static constexpr int Frames = 120;
    FootPrintController() = default;
    FootPrintController(const FootPrintController& o) : Cloneable(o) {}

    void Setup(const std::shared_ptr<Platform::SceneObject>& owner);
    std::shared_ptr<Platform::Material> material() const { return _material; }

protected:
    void Awake() override;

private:
    Platform::Routine Fade();
    std::shared_ptr<Platform::Material> _material;
    Platform::RoutineHandle _fade;
};

// A grey pulse on a field object's materials.
class FieldObjectBlink : public Platform::Cloneable<FieldObjectBlink> {
public:
    bool Blink = true;
    glm::vec4 GoalColor{0.7f, 0.7f, 0.7f, 1.0f};
    FieldObjectBlink() = default;
    FieldObjectBlink(const FieldObjectBlink& o) : Cloneable(o), Blink(o.Blink) {}

protected:
    void Awake() override;
    void Update() override;

private:
    std::vector<std::shared_ptr<Platform::Material>> _materials;
};

// Turns about its vertical axis to face the field camera.
class BillBoard : public Platform::Cloneable<BillBoard> {
protected:
    void Start() override;
    void Update() override;

private:
    Platform::Ref<Platform::Camera> _camera;
};

// Adds its angles every 0.0167 s while enabled.
class FXRotation : public Platform::Cloneable<FXRotation> {
public:
    float xRotation = 0.0f, yRotation = 0.0f, zRotation = 0.0f;
    static constexpr float Step = 0.0167f;
    void clickOn() { _on = true; }
    void clickOff() { _on = false; }

protected:
    void OnEnable() override { _elapsed = Step; }
    void Update() override;

private:
    bool _on = true;
    float _elapsed = 0.0f;
};

// A z spin that speeds up to 100 or slows down to 3 degrees a frame by 10 a second.
class CircleRolling : public Platform::Cloneable<CircleRolling> {
public:
    static constexpr float MIN_SPEED = 3.0f, MAX_SPEED = 100.0f, DELTA_SPEED = 10.0f;
    bool isSpeedUp = false;
    bool isRotateDirection = true;
    float rotateZSpeed = 0.0f;

protected:
    void Start() override { rotateZSpeed = isSpeedUp ? MAX_SPEED : MIN_SPEED; }
    void Update() override;
};

class simbol_A_rotate : public Platform::Cloneable<simbol_A_rotate> {
protected:
    void Update() override;
};
class simbol_B_rotate : public Platform::Cloneable<simbol_B_rotate> {
protected:
    void Update() override;
};

// Scrolls "_MainTex" of its renderer's material with time.
class UVScroll : public Platform::Cloneable<UVScroll> {
public:
    float scrollSpeed_u = 0.5f, scrollSpeed_v = 0.5f;

protected:
    void Update() override;
};

// Writes the dissolve settings to its renderer's material every frame.
class DissolveController : public Platform::Cloneable<DissolveController> {
public:
    glm::vec4 color{1.0f};
    float _CutOff = 0.0f, _Width = 0.0f;

protected:
    void Update() override;
};

// Frees the per-object material copies of its tree when they go.
class AutoDestroyMaterials : public Platform::Cloneable<AutoDestroyMaterials> {
public:
    bool IsRoot = true;

protected:
    void Start() override;
    void OnDestroy() override;
};

// Keeps its particle system playing while the game is paused.
class UnscaledTimeParticle : public Platform::Cloneable<UnscaledTimeParticle> {
protected:
    void Start() override { _particles = GetComponent<Platform::ParticleSystem>(); }
    void Update() override;

private:
    Platform::Ref<Platform::ParticleSystem> _particles;
};

// Full-screen passes of their camera, switched by their enabled flag: while enabled, each
// rendered frame is drawn through the material (counted in drawnFrames).
class PostEffect : public Platform::Cloneable<PostEffect> {
public:
    std::shared_ptr<Platform::Material> sepia;
    // The material this frame's image is drawn through; null while switched off.
    std::shared_ptr<Platform::Material> OnRenderImage() const { return enabled() ? sepia : nullptr; }
    int drawnFrames() const { return _drawnFrames; }

protected:
    void LateUpdate() override {
        if (OnRenderImage()) ++_drawnFrames;
    }

private:
    int _drawnFrames = 0;
};
// The noise pass draws new "_OffsetX" and "_OffsetY" (0 to 1.1) into its material each frame.
class PostEffectNoise : public Platform::Cloneable<PostEffectNoise> {
public:
    std::shared_ptr<Platform::Material> noise;
    std::shared_ptr<Platform::Material> OnRenderImage() const;
    int drawnFrames() const { return _drawnFrames; }

protected:
    void LateUpdate() override {
        if (OnRenderImage()) ++_drawnFrames;
    }

private:
    int _drawnFrames = 0;
};

// Debug glue: a canvas names the actor that its buttons drive by name.
class TargetHolder : public Platform::Cloneable<TargetHolder> {
public:
    Platform::Ref<Platform::SceneObject> target;

protected:
    void OnCloned(const Platform::CloneMap& map) override;
};
class ButtonEvent : public Platform::Cloneable<ButtonEvent> {
public:
    ButtonEvent() = default;
    ButtonEvent(const ButtonEvent& o) : Cloneable(o), canvas(o.canvas) {}

    // The canvas whose target holder gets the names; the canvas above when not set.
    Platform::Ref<Platform::SceneObject> canvas;

protected:
    void Start() override;
    void OnDestroy() override;
    void OnCloned(const Platform::CloneMap& map) override;

private:
    void Send(const std::string& method) const;
    Platform::HookHandle _click;
};

}  // namespace Quillmere::Voranth2::Common
