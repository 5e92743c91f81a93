#pragma once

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
};

}  // namespace Quillmere::Voranth2::Common
