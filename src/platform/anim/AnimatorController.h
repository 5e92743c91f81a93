#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <glm/glm.hpp>

namespace Platform {

// A clip of an animator controller: its name and length in seconds.
struct AnimationClip {
    std::string name;
    float length = 0.0f;
    bool operator==(const AnimationClip&) const = default;
};

// A notification placed in a state's clip at a normalised time (0 start, 1 end).
struct AnimationEventSpec {
    float normalizedTime = 0.0f;
    std::string functionName;
    std::string stringParameter;
    float floatParameter = 0.0f;
    int intParameter = 0;
};

enum class AnimatorConditionMode { If, IfNot, Greater, Less, Equals, NotEqual };

struct AnimatorCondition {
    AnimatorConditionMode mode = AnimatorConditionMode::If;
    std::string parameter;  // bools and triggers with If/IfNot; numbers with the others
    float threshold = 0.0f;
};

// A move from one state (any state when `from` is empty) to another, taken when every
// condition holds and, with an exit time, once the state has played that far.
struct AnimatorTransition {
    std::string from;
    std::string to;
    std::vector<AnimatorCondition> conditions;
    bool hasExitTime = false;
    float exitTime = 1.0f;  // normalised
    float duration = 0.0f;  // seconds of cross-fade
};

struct AnimatorStateSpec {
    std::string name;
    std::string clip;  // the clip's name; the state's own name when empty
    float length = 0.0f;
    bool loop = false;
    float speed = 1.0f;
    std::vector<AnimationEventSpec> events;
    // The root bone's motion while the state plays, per second of the clip, in the
    // model's own space: a move and a turn about its up axis in degrees.
    glm::vec3 rootMotion{0.0f};
    float rootTurn = 0.0f;
};

enum class AnimatorControllerParameterType { Float, Int, Bool, Trigger };

struct AnimatorControllerParameter {
    std::string name;
    AnimatorControllerParameterType type = AnimatorControllerParameterType::Float;
};

struct AnimatorLayerSpec {
    std::string name;
    float defaultWeight = 0.0f;            // the first layer always weighs 1
    std::vector<AnimatorStateSpec> states;  // the first is the default state
    std::vector<AnimatorTransition> transitions;
};

// The animator's asset: layers of states with their clip lengths, loop flags, events and
// transitions, as a table.
class AnimatorController {
public:
    std::string name;
    std::vector<AnimatorLayerSpec> layers;
    std::vector<AnimatorControllerParameter> parameters;

    // Adds a state to the layer of that name, making the layer when missing.
    AnimatorStateSpec& AddState(const std::string& layer, const std::string& state, float length, bool loop = false);
    AnimatorLayerSpec& Layer(const std::string& layer);
    // Every distinct clip of every state, in table order.
    std::vector<AnimationClip> animationClips() const;
};

// Stable 32-bit hash of a state or parameter name.
int StringToHash(const std::string& name);

}  // namespace Platform
