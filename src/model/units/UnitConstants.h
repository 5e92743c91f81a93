#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include <glm/vec2.hpp>

namespace Quillmere::Voranth2::Common {

// The facial expressions and animation states of a unit model. Each animation state
// plays the animator state of its own name.
struct UnitConstants {
    enum class Facial : int { normal = 0, joy = 1, anger = 2, sad = 3, surprise = 4, unique = 5 };

    enum class AnimState : int {
        idle = 0, walk = 1, run = 2, start = 3, damage = 4, win = 5, ko = 6, attack_normal = 7, cure = 8,
        guard = 9, attack_1 = 10, attack_2 = 11, attack_3 = 12, mine = 13, harvest = 14, fish = 15, fell = 16,
        open = 17, MP_Recovery_1 = 18, MP_Recovery_lp = 19, cheer = 20, bow = 21, point = 22, wave = 23,
        dada = 24, happy = 25, bashfully = 26, umbrella_lp = 27, craft_1 = 28, craft_lp = 29, idle2 = 30,
        surprise = 31, hand = 32, nod = 33, Nattack_1 = 34, Mattack_1 = 35, Aattack_1 = 36, Pattack_1 = 37,
        Sattack_1 = 38, skill_1 = 39, skill_1_lp = 40, skill_1_actuate = 41
    };
    static constexpr int AnimStateCount = 42;

    struct AnimationInfo {
        ::Quillmere::Voranth2::Common::UnitConstants::AnimState AnimState =
            ::Quillmere::Voranth2::Common::UnitConstants::AnimState::idle;
    };

    static constexpr const char* HitEvent = "Hit";
    static constexpr const char* DamageEvent = "Damage";

    // Every state to its animator state name, built once.
    static const std::map<AnimState, std::string>& AnimStateToStringDictionary();
    static const std::vector<AnimationInfo>& PlayerAnimationInfos();
    static const std::vector<AnimationInfo>& EnemyAnimationInfos();
    static const std::map<Facial, glm::vec2>& FacialUVDictionary();

    static const std::string& ToStringQuickly(AnimState state);
    // Throws std::invalid_argument for a name that is no state's name.
    static AnimState StringToState(const std::string& stateName);
    static bool IsStateName(const std::string& stateName);
    static std::string GetLayerName(AnimState state);
    // The states whose clips carry the hit timing as an animation event.
    static bool CheckStateForAnimationEvent(AnimState state);
    static float FrameToSec(int frame) { return static_cast<float>(frame) / 60.0f; }

    // Registers the player and then the enemy state names with the animator state-hash
    // registry of the actors (the application root passes ActorUtil::AddStateHash).
    static void EntryAnimation(const std::function<int(const std::string&)>& addStateHash);
};

}  // namespace Quillmere::Voranth2::Common
