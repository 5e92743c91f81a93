#pragma once

#include <limits>
#include <map>
#include <set>
#include <memory>
#include <string>
#include <vector>

#include "platform/anim/AnimatorController.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/UiEvent.h"

namespace Platform {

// A layer's state as the animator reports it. `normalizedTime` keeps growing past 1: its
// whole part counts the passes played.
struct AnimatorStateInfo {
    std::string name;
    int shortNameHash = 0;
    int fullPathHash = 0;  // hash of "Layer.State"
    float normalizedTime = 0.0f;
    float length = 0.0f;
    bool loop = false;
    float speed = 1.0f;

    bool IsName(const std::string& n) const {
        const int h = StringToHash(n);
        return h == shortNameHash || h == fullPathHash;
    }
};

// One event of a clip, as delivered.
struct AnimationEvent {
    std::string functionName;
    std::string stringParameter;
    float floatParameter = 0.0f;
    int intParameter = 0;
    std::string stateName;
    int layer = 0;
    float normalizedTime = 0.0f;
};

// The animator stand-in: plays the states of its controller's table, advancing normalised
// time by the frame's scaled (or unscaled) delta times its speed, right after the frame's
// component updates. Plays and cross-fades on an animator that is not active are ignored.
// Clip events reach the event listeners once per pass; state exits reach the exit listeners
// on the animator's next update.
class Animator : public Cloneable<Animator> {
public:
    enum class UpdateMode { Normal, UnscaledTime };
    // As the normalised time argument of Play: keep the time when the state already plays.
    static constexpr float kKeepTime = -std::numeric_limits<float>::infinity();

    UpdateMode updateMode = UpdateMode::Normal;
    float speed = 1.0f;
    // Otherwise deactivating and activating again returns to the default states and clears
    // the parameters.
    bool keepAnimatorStateOnDisable = false;

    UiEvent<const AnimationEvent&> onEvent;
    UiEvent<int, const AnimatorStateInfo&> onStateExit;  // layer, the state left
    // After each update, for every layer with weight: the state playing.
    UiEvent<int, const AnimatorStateInfo&> onStateMove;

    // AlwaysAnimate and CullUpdateTransforms always advance; CullCompletely stands still
    // while none of the renderers at or below the object is visible.
    enum class CullingMode { AlwaysAnimate, CullUpdateTransforms, CullCompletely };
    CullingMode cullingMode = CullingMode::AlwaysAnimate;
    // The base layer's root motion: the bone named `rootBoneName` below the object stands
    // where the playing state's motion has carried it in the current pass (back at its
    // origin when a pass or a state starts). After each update "OnAnimatorMove" goes to
    // the object; when no component handles it and `applyRootMotion` is set, the object
    // itself moves by deltaPosition and turns by deltaRotation.
    bool applyRootMotion = false;
    std::string rootBoneName = "Reference";
    glm::vec3 deltaPosition() const { return _deltaPosition; }  // world space, last update
    glm::quat deltaRotation() const { return _deltaRotation; }
    std::shared_ptr<SceneObject> rootBone() const;

    // Whether the controller declares the parameter (of that type, when given).
    bool HasParameter(const std::string& name) const;
    bool HasParameter(const std::string& name, AnimatorControllerParameterType type) const;
    int parameterCount() const { return _controller ? static_cast<int>(_controller->parameters.size()) : 0; }

    std::shared_ptr<const AnimatorController> controller() const { return _controller; }
    // Starts every layer in its default state at time 0.
    void setController(std::shared_ptr<const AnimatorController> controller);
    std::vector<AnimationClip> animationClips() const;

    int layerCount() const { return static_cast<int>(_layers.size()); }
    std::string GetLayerName(int layer) const;
    int GetLayerIndex(const std::string& name) const;  // -1 when none
    float GetLayerWeight(int layer) const;
    void SetLayerWeight(int layer, float weight);
    bool HasState(int layer, int stateHash) const;

    // A layer of -1 means the first layer that has the state. Unknown states are ignored.
    void Play(const std::string& state, int layer = -1, float normalizedTime = kKeepTime);
    void Play(int stateHash, int layer = -1, float normalizedTime = kKeepTime);
    // Duration as a fraction of the current state's length.
    void CrossFade(const std::string& state, float normalizedDuration, int layer = -1, float normalizedTimeOffset = 0.0f);
    void CrossFadeInFixedTime(const std::string& state, float seconds, int layer = -1, float fixedTimeOffset = 0.0f);

    // During a cross-fade the current state is the one faded from; the next one is the target.
    AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer) const;
    AnimatorStateInfo GetNextAnimatorStateInfo(int layer) const;
    bool IsInTransition(int layer) const;

    void SetBool(const std::string& name, bool value) {
        _bools[name] = value;
        _triggers.erase(name);
    }
    bool GetBool(const std::string& name) const;
    void SetInteger(const std::string& name, int value) { _numbers[name] = static_cast<float>(value); }
    int GetInteger(const std::string& name) const { return static_cast<int>(GetFloat(name)); }
    void SetFloat(const std::string& name, float value) { _numbers[name] = value; }
    float GetFloat(const std::string& name) const;
    // Stays set until a transition uses it or it is reset.
    void SetTrigger(const std::string& name) {
        _bools[name] = true;
        _triggers.insert(name);
    }
    void ResetTrigger(const std::string& name) {
        _bools[name] = false;
        _triggers.insert(name);
    }

    // Moves every layer on by `seconds` of animator time (a frame does this with its delta).
    void Advance(float seconds);

protected:
    void OnEnable() override;
    void OnDisable() override { _wasDisabled = true; }
    void OnCloned(const CloneMap& map) override;

private:
    struct Playing {
        int state = -1;
        float time = 0.0f;  // normalised
        bool fresh = true;  // events at the start time are still due
    };
    struct LayerRun {
        float weight = 0.0f;
        Playing current;
        Playing next;
        bool inTransition = false;
        float elapsed = 0.0f;
        float duration = 0.0f;
    };
    struct Pending {
        int layer;
        AnimatorStateInfo left;
    };

    const AnimatorStateSpec* Spec(int layer, int state) const;
    int FindState(int layer, int hash) const;
    int ResolveLayer(int layer, int hash) const;
    AnimatorStateInfo Info(int layer, const Playing& p) const;
    void Switch(int layer, int state, float time);
    void StartFade(int layer, int state, float seconds, float time);
    void Step(int layer, Playing& p, float seconds, std::vector<AnimationEvent>& events);
    bool ConditionsHold(const AnimatorTransition& t, std::vector<std::string>& triggers) const;
    void TakeTransitions(int layer);
    void ResetLayers();
    void Register();

    std::shared_ptr<const AnimatorController> _controller;
    std::vector<LayerRun> _layers;
    std::map<std::string, bool> _bools;
    std::map<std::string, float> _numbers;
    std::set<std::string> _triggers;  // the bools set as triggers
    std::vector<Pending> _pendingExits;
    bool _wasDisabled = false;
    glm::vec3 _deltaPosition{0.0f};
    glm::quat _deltaRotation{1.0f, 0.0f, 0.0f, 0.0f};

    Ref<SceneObject> _rootBone;

    bool Culled() const;
    void RootMotion(float seconds, const std::vector<float>& fades);
    void PlaceRootBone();
};

}  // namespace Platform
