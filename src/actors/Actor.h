/*
 * Holds the state that steering, rushes, root motion and animation events share between frames,
 * and the virtual hooks through which derived actors change loading, positioning and move
 * reporting. Template values are set from content and survive copying; the rest is runtime state
 * that each copy builds for itself. Callbacks are kept in two tables, one-shot completions by
 * motion name and lasting listeners by event name.
 */
#pragma once

#include <any>
#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "actors/ActorUtil.h"
#include "model/master/UnitMasterRows.h"
#include "platform/loop/Loop.h"
#include "platform/anim/Animator.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/scene/SceneObject.h"


namespace Quillmere::Voranth2::Common {

// The root component of every character model: animator layers and the parameters
// "moving" and "Speed", movement steps, rushes and root motion, motions by state name with
// one-shot completions and named clip-event callbacks, and the model's joints.
class Actor : public Platform::Cloneable<Actor> {
public:
    static constexpr const char* LayerNormal = "Normal";
    static constexpr const char* LayerOfs = "Ofs";

    // Template values.
    float turnDuration = 0.5f;
    // Distance per second that counts as full speed: both the "Speed" parameter and the measured
    // Speed are shares of it.
    float moveSpeed = 3.8f;
    float baseOffset = 0.0f;
    VO::Role role = static_cast<VO::Role>(0);
    bool useFootPrint = false;
    int unitId = 0;

    Actor() = default;
    // Copies template values only. Because inited, the animator reference and the callbacks start
    // afresh, a clone runs its own InitModel and doesn't share the source's subscription. A new
    // template value has to be added here too.
    Actor(const Actor& o)
        : Cloneable(o), turnDuration(o.turnDuration), moveSpeed(o.moveSpeed), baseOffset(o.baseOffset), role(o.role),
          useFootPrint(o.useFootPrint), unitId(o.unitId) {}

    std::shared_ptr<Platform::Animator> animator() const { return _animator.get(); }
    int currentLayer = 0;
    std::string currentLayerName = LayerOfs;
    // In degrees. GetYaw overwrites it with the transform's own angle, so its range depends on who
    // wrote last.
    float yaw = 0.0f;
    bool moving = false;
    // Measured in Update from the distance really covered, limited to 0 to 1, unlike the requested
    // ratio given to the animator.
    float Speed = 0.0f;
    // The step waiting for UpdatePosition. Writers add to it rather than assign, so that several
    // sources can move the actor in one frame.
    glm::vec3 movePos{0.0f};
    int loadPhase = 0;
    bool inited = false;
    bool shouldTriggerActuate = false;
    std::string afterDamageMotion;
    // When not zero, root motion goes this way with its own length times refScale: a step of 0.2
    // at scale 1.5 becomes 0.3 along a unit direction. When zero, the clip's direction is kept and
    // refScale has no effect.
    glm::vec3 refDirection{0.0f};
    float refScale = 1.0f;
    glm::vec3 cachedPos{0.0f};
    bool isFirst = false;

    std::string idName() const;
    glm::vec3 currentPosition() const;
    glm::vec3 currentForward() const;

    virtual void InitModel();
    void SetModel(const std::shared_ptr<Platform::SceneObject>& model);
    void ChangeLayer(const std::string& layerName);
    void SetYaw(float newYaw, bool noInterp = false);
    float GetYaw();
    void MoveByParam(const Torv::ActorUtil::MoveParam& param);
    void Stop();
    void SetMovingAndSpeed(bool moving, float speed);
    // Called by MoveByParam with the speed ratio and by Stop with 0, also when the actor was
    // already still.
    virtual void SyncMove(float speed) {}
    void StartRush(float length, int delayMsec);
    bool rushActive() const { return _rushActive; }
    virtual void UpdatePosition();
    // Runs after the step has been added to the transform. An override must clear movePos as well,
    // or the same step is applied again next frame.
    virtual void ApplyPosition() { movePos = glm::vec3(0.0f); }
    // Called each frame while loadPhase is above zero. An override has to bring it back to 0 in
    // the end, or rushes never advance.
    virtual void UpdateLoad() { loadPhase = 0; }

    virtual void PlayAnimation(const std::string& motionName, std::function<void()> callback);
    void PlayMotion(const std::string& motionName, float interpTime);
    void PlayMotionWithReference(const std::string& motionName, const glm::vec3& direction, float refScale,
                                 float interpTime, const std::string& actionCmd = {});
    void AddAnimationEvent(const std::string& eventName, std::function<void()> callback);
    // Removes the callback added under that id.
    void RemoveAnimationEvent(const std::string& eventName, uint64_t id);
    // Read it straight after AddAnimationEvent to get the id for removal. An empty callback takes
    // no id, so this then still names the previous one.
    uint64_t lastAnimationEventId() const { return _nextEventId - 1; }
    void OnCallEvent(const std::string& eventName);
    void OnExitAnimState(int nameHash);
    void TriggerEvent(const std::string& name);
    void ButtonEvent(const std::string& motionName);
    float GetCurrentAnimatorNormalizeTime(const std::string& name) const;
    bool HasMotion(const std::string&) const { return true; }
    bool HasCompletion(const std::string& motionName) const { return animationFinishedCallbackDictionary.count(motionName) > 0; }

    std::shared_ptr<Platform::SceneObject> GetJointRoot();
    std::shared_ptr<Platform::SceneObject> GetJointHip();
    std::shared_ptr<Platform::SceneObject> GetJointUp();
    std::shared_ptr<Platform::SceneObject> GetJointHandR();
    std::shared_ptr<Platform::SceneObject> GetJointHandL();
    glm::vec3 GetBoundsBox();

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void LateUpdate() override;
    void OnDestroy() override {}
    bool OnMessage(const std::string& method, const std::any& argument) override;
    void OnCloned(const Platform::CloneMap&) override {}

    virtual void OnAnimatorMoveHook();
    void FindAnimator();

    std::map<std::string, std::function<void()>> animationFinishedCallbackDictionary;

private:
    std::shared_ptr<Platform::SceneObject> Joint(Platform::Ref<Platform::SceneObject>& cache, bool& looked,
                                                 std::initializer_list<const char*> names);
    void AdvanceRush(float dt);

    Platform::Ref<Platform::Animator> _animator;
    Platform::Ref<Platform::SceneObject> _reference;
    glm::vec3 _oldPos{-std::numeric_limits<float>::infinity()};
    bool _rushActive = false;
    float _rushLength = 0.0f, _rushProgress = 0.0f, _rushElapsed = 0.0f;
    std::map<std::string, std::vector<std::pair<uint64_t, std::function<void()>>>> animationEventCallbackDictionary;
    uint64_t _nextEventId = 1;
    Platform::HookHandle _clipEvents;
    Platform::Ref<Platform::SceneObject> _jointHip, _jointUp, _jointHandR, _jointHandL;
    // Kept apart from the references, since an empty reference alone can't tell "not searched yet"
    // from "searched and not found".
    bool _hipLooked = false, _upLooked = false, _handRLooked = false, _handLLooked = false;
    glm::vec3 _boundsBox{0.0f};
};

}  // namespace Quillmere::Voranth2::Common
