#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "actors/UnitActor.h"
#include "model/units/UnitConstants.h"
#include "model/units/UnitVO.h"
#include "platform/async/Promise.h"
#include "platform/loop/Loop.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace Quillmere::Voranth2::Scenes::Shared {

// What the four unit model stages share: a unit's 3D model under the stage's transform on
// the UI layer, asked of the unit actor factory, and the removal of the models it made.
// Each stage class picks the steps it takes after a model arrives.
class UnitModelStage : public Platform::Component {
public:
    using ActorPtr = std::shared_ptr<Common::UnitActor>;
    using Factory = std::function<Platform::Promise<ActorPtr>(const VO::UnitVO&)>;
    static constexpr int kUILayer = 5;
    static constexpr int kBonesPerVertex = 4;

    // The holder whose children the sweeps look at (the stage's own object in the screens).
    std::shared_ptr<Platform::SceneObject> _ModelTransform;

    // The actor factory every stage asks; tests put one in whose loads they complete.
    static Factory& ActorFactory();
    static void ResetStatics();

    std::shared_ptr<Platform::SceneObject> model() const { return _ModelGO.get(); }
    ActorPtr actor() const { return _unitActor.get(); }
    const std::shared_ptr<VO::UnitVO>& unitVO() const { return _unitVO; }
    // The motion last asked of the current model by the stage; idle when none.
    Common::UnitConstants::AnimState lastMotion() const { return _lastMotion; }

    // `object`'s layer, then its children's, skipping a child whose name holds "I_" and
    // everything under it.
    static void SetLayerChildAll(const std::shared_ptr<Platform::SceneObject>& object, int layer);

protected:
    struct Steps {
        bool dropStale = false;      // an arrival for an earlier request is destroyed at once
        bool overlapCheck = false;   // MultiLoadCheck after set-up
        bool quality = false;        // four bones per vertex
        bool startMotion = false;    // play `start`
        bool runCallback = false;    // the load's follow-up
        bool tapGesture = false;     // a tap gesture on the model
        bool greetOnTap = false;     // the tap plays a greeting
        bool dragTurns = false;      // a transform gesture turns the model
    };
    explicit UnitModelStage(Steps steps) : _steps(steps) {}
    UnitModelStage(const UnitModelStage& other) : Component(other), _ModelTransform(other._ModelTransform), _steps(other._steps) {}

    void Load(std::shared_ptr<VO::UnitVO> vo, std::function<void()> callback);
    // The current model destroyed (its gestures unbound first); true when there was one.
    bool DestroyCurrent();
    // Every "(Clone)" child of the holder destroyed.
    void Sweep();
    void SetupModel(const ActorPtr& actor);
    void MultiLoadCheck();
    void Play(Common::UnitConstants::AnimState state, std::function<void()> followUp = nullptr);

    virtual void TappedHandle() {}
    void TransformStartedHandle();
    void StateChangedHandle(float deltaX);

    void OnDestroy() override { _gestureBindings.clear(); }

    std::shared_ptr<VO::UnitVO> _unitVO;
    Platform::Ref<Platform::SceneObject> _ModelGO;
    Platform::Ref<Common::UnitActor> _unitActor;
    float originY = 0.0f;

private:
    Steps _steps;
    Common::UnitConstants::AnimState _lastMotion = Common::UnitConstants::AnimState::idle;
    std::vector<Platform::HookHandle> _gestureBindings;
};

}  // namespace Quillmere::Voranth2::Scenes::Shared
