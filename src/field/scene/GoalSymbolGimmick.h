#pragma once

#include "field/scene/Gimmick.h"

namespace Quillmere::Voranth2::Scenes::Field {

// A goal mark: the own avatar walking into it reaches the goal.
class GoalSymbolGimmick : public Platform::Cloneable<GoalSymbolGimmick, Gimmick> {
public:
    GoalSymbolGimmick() = default;
    GoalSymbolGimmick(const GoalSymbolGimmick& o) : Cloneable(o) {}

protected:
    void EnterSequence() override;
    void PlayReaction() override;
};

}  // namespace Quillmere::Voranth2::Scenes::Field
