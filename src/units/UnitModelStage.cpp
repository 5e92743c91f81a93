/*
 * Loads a unit's 3D model asynchronously and puts it under the stage, with the class's Steps
 * deciding what follows the arrival. Load asks the factory for an actor, and its completion
 * handler runs SetupModel, then the optional name check, quality, start motion and callback in
 * that order. _ModelGO, _unitActor and _gestureBindings describe the current model together, so
 * code that drops it clears all three. Handlers hold the stage weakly, because a load or gesture
 * can outlast it.
 */
#include "units/UnitModelStage.h"

#include <exception>
#include <utility>

#include <glm/gtc/quaternion.hpp>

#include "platform/anim/Animator.h"
#include "platform/input/TapGesture.h"
#include "platform/input/TransformGesture.h"
#include "platform/log/Log.h"
#include "platform/scene/SceneObject.h"

namespace Quillmere::Voranth2::Scenes::Shared {

namespace {
constexpr const char* kClone = "(Clone)";

// Searches from the start after each removal, so repeated markers go too: "a(Clone)(Clone)"
// becomes "a".
std::string WithoutClone(std::string name) {
    for (size_t at; (at = name.find(kClone)) != std::string::npos;) name.erase(at, std::char_traits<char>::length(kClone));
    return name;
}
}  // namespace

// Returned by reference so that a caller can assign a factory. While it is empty, Load uses
// UnitActor::Create.
UnitModelStage::Factory& UnitModelStage::ActorFactory() {
    static Factory factory;
    return factory;
}

void UnitModelStage::ResetStatics() { ActorFactory() = nullptr; }

void UnitModelStage::SetLayerChildAll(const std::shared_ptr<Platform::SceneObject>& object, int layer) {
    if (!object) return;
    object->setLayer(layer);
    for (const auto& child : object->children()) {
        // Tests children's names, not that of the object first passed in, which takes the layer
        // whatever it is called.
        if (child->name().find("I_") != std::string::npos) continue;
        SetLayerChildAll(child, layer);
    }
}

void UnitModelStage::Load(std::shared_ptr<VO::UnitVO> vo, std::function<void()> callback) {
    if (!vo) return;
    // Set before the request, so that arrivals are compared with the latest unit. If the lookup
    // below throws, the new unit stays recorded and the model already on the stage is left alone.
    _unitVO = vo;
    Platform::Promise<ActorPtr> promise;
    std::string asset;
    try {
        asset = vo->asset_name();
        auto& factory = ActorFactory();
        promise = factory ? factory(*vo)
                          : Common::UnitActor::Create(asset, vo->weapon_asset_name(), vo->role(), vo->unit_hair_color_code);
    } catch (const std::exception& e) {
        // A unit without its master row has no model to show.
        Platform::Log::Warning(std::string("[UnitModelStage] no model for the unit: ") + e.what());
        return;
    }
    std::weak_ptr<Platform::Component> weak = shared_from_this();
    promise.Done(
        [weak, asset, callback = std::move(callback)](const ActorPtr& actor) {
            if (!Platform::IsAlive(actor)) return;
            auto self = std::static_pointer_cast<UnitModelStage>(weak.lock());
            if (!self || self->destroyed()) {
                Platform::Destroy(actor->object());  // nothing holds it any more
                return;
            }
            // Compares asset names, not requests. If A is asked for and then B, a late A is
            // destroyed here, while two units sharing an asset name both pass.
            if (self->_steps.dropStale && self->_unitVO && asset != self->_unitVO->asset_name()) {
                Platform::Destroy(actor->object());
                return;
            }
            self->SetupModel(actor);
            // Can destroy the model just set up if its name is not the wanted one. _unitActor is
            // then null and the Play below does nothing, but the callback still runs.
            if (self->_steps.overlapCheck) self->MultiLoadCheck();
            if (self->_steps.quality) actor->ChangeQuality(kBonesPerVertex);
            if (self->_steps.startMotion) self->Play(Common::UnitConstants::AnimState::start);
            if (self->_steps.runCallback && callback) callback();
        },
        [asset](std::exception_ptr) { Platform::Log::Warning("[UnitModelStage] the model " + asset + " did not load"); });
}

// Makes the arrived actor the current one. The previous model loses its gesture bindings and
// references here but is not destroyed.
void UnitModelStage::SetupModel(const ActorPtr& actor) {
    auto model = actor->object();
    _gestureBindings.clear();
    _unitActor = actor;
    _ModelGO = model;
    _lastMotion = Common::UnitConstants::AnimState::idle;
    // Hidden while it is parented, layered and bound, then shown at the end once everything is in
    // place.
    model->SetActive(false);
    model->SetParent(object(), false);
    SetLayerChildAll(model, kUILayer);
    std::weak_ptr<Platform::Component> weak = shared_from_this();
    if (_steps.tapGesture) {
        // A gesture component already on the model is reused, so one tap does not reach two of
        // them.
        auto tap = model->GetComponent<Platform::TapGesture>();
        if (!tap) tap = model->AddComponent<Platform::TapGesture>();
        _gestureBindings.push_back(tap->tapped.Subscribe([weak](const glm::vec2&) {
            auto self = std::static_pointer_cast<UnitModelStage>(weak.lock());
            if (self && !self->destroyed()) self->TappedHandle();
        }));
    }
    if (_steps.dragTurns) {
        auto drag = model->GetComponent<Platform::TransformGesture>();
        if (!drag) drag = model->AddComponent<Platform::TransformGesture>();
        _gestureBindings.push_back(drag->transformStarted.Subscribe([weak] {
            auto self = std::static_pointer_cast<UnitModelStage>(weak.lock());
            if (self && !self->destroyed()) self->TransformStartedHandle();
        }));
        _gestureBindings.push_back(drag->transformed.Subscribe([weak](const Platform::TransformStep& step) {
            auto self = std::static_pointer_cast<UnitModelStage>(weak.lock());
            if (self && !self->destroyed()) self->StateChangedHandle(step.deltaPosition.x);
        }));
    }
    if (auto animator = actor->animator()) animator->cullingMode = Platform::Animator::CullingMode::AlwaysAnimate;
    model->SetActive(true);
}

// Removes the holder's children whose name, without the clone marker, differs from the current
// unit's asset name. For the asset "a", "a(Clone)" stays and "b(Clone)" goes.
void UnitModelStage::MultiLoadCheck() {
    if (!Platform::IsAlive(_ModelTransform) || !_unitVO) return;
    std::string wanted;
    try {
        wanted = _unitVO->asset_name();
    } catch (const std::exception&) {
        return;
    }
    for (const auto& child : _ModelTransform->children())
        if (WithoutClone(child->name()) != wanted) {
            // If the child to be removed is the current model, the stage lets go of it first, so
            // model() and actor() do not return something destroyed.
            if (_ModelGO.get() == child) {
                _gestureBindings.clear();
                _ModelGO = nullptr;
                _unitActor = nullptr;
            }
            Platform::Destroy(child);
        }
}

bool UnitModelStage::DestroyCurrent() {
    // Taken before the references are cleared, since the model is still needed for Destroy.
    auto model = _ModelGO.get();
    _gestureBindings.clear();
    _ModelGO = nullptr;
    _unitActor = nullptr;
    if (!model) return false;
    Platform::Destroy(model);
    return true;
}

// Chooses by name alone, whichever unit a child belongs to. Children without the marker stay.
void UnitModelStage::Sweep() {
    if (!Platform::IsAlive(_ModelTransform)) return;
    for (const auto& child : _ModelTransform->children())
        if (child->name().find(kClone) != std::string::npos) Platform::Destroy(child);
}

void UnitModelStage::Play(Common::UnitConstants::AnimState state, std::function<void()> followUp) {
    auto actor = _unitActor.get();
    // Without an actor the follow-up is dropped, not run, and _lastMotion keeps its value.
    if (!actor) return;
    _lastMotion = state;
    actor->PlayAnimation(state, std::move(followUp));
}

void UnitModelStage::TransformStartedHandle() {
    if (auto model = _ModelGO.get()) originY = model->transform().localRotation().y;
}

void UnitModelStage::StateChangedHandle(float deltaX) {
    auto model = _ModelGO.get();
    if (!model) return;
    // With originY at 0, a deltaX of 0.1 gives 10 degrees. The turn is multiplied onto the model's
    // present rotation, so successive steps add up.
    const float degrees = originY + 100.0f * deltaX;
    auto& t = model->transform();
    t.setLocalRotation(t.localRotation() * glm::angleAxis(glm::radians(degrees), glm::vec3(0, 1, 0)));
}

}  // namespace Quillmere::Voranth2::Scenes::Shared
