#pragma once

#include <memory>
#include <string>

#include "platform/anim/Animator.h"
#include "platform/loop/Routine.h"

namespace Quillmere::Voranth2::Scenes {

// The animated full-screen cover over the change between a field and a battle; shown
// while its object is active.
class BattleStart : public Platform::Cloneable<BattleStart> {
public:
    // The opening states: into a battle, back to the field.
    static constexpr const char* kBattleState = "BattleStart_Battle";
    static constexpr const char* kFieldState = "BattleStart_Field";

    std::shared_ptr<Platform::Animator> animator;

    // Shows the cover, then waits `duration` seconds.
    Platform::Routine CloseField(float duration);
    // Plays `motion`, waits `duration` seconds and hides the cover.
    Platform::Routine OpenBattle(std::string motion, float duration);
    void Reset();

protected:
    void OnCloned(const Platform::CloneMap& map) override;
};

// The encounter cover of the persistent canvas: one cover into a battle, one out of it.
class Transition : public Platform::Cloneable<Transition> {
public:
    enum class Mode { None = 0, Battle = 1, Field = 2 };

    std::shared_ptr<BattleStart> battleStart;
    std::shared_ptr<BattleStart> battleEnd;
    Mode currentMode = Mode::None;

    Platform::Routine Close(Mode mode);
    Platform::Routine Open();
    void Reset();

protected:
    void OnCloned(const Platform::CloneMap& map) override;
};

}  // namespace Quillmere::Voranth2::Scenes
