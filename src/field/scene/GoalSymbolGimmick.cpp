/*
 * Plays the goal mark's entry: its own animation and the avatar's reaction, then the goal action.
 */
#include "field/scene/GoalSymbolGimmick.h"

#include "platform/anim/Animator.h"

namespace Quillmere::Voranth2::Scenes::Field {

void GoalSymbolGimmick::EnterSequence() {
    if (!IsMine(Target())) return;
    // Input stays locked while the sequence runs; TappedRoutineFinally is called at its end.
    InputLock();
    auto& seq = NewSequence();
    // Weak, so the sequence's callbacks do not keep the object alive.
    std::weak_ptr<GoalSymbolGimmick> weak = std::static_pointer_cast<GoalSymbolGimmick>(shared_from_this());
    seq.AppendCallback([weak] {
           if (auto self = weak.lock(); self && !self->destroyed()) self->PlayReaction();
       })
        .Append(AvatarReaction())
        .Append(GimmickApi())
        .OnCompleted([weak] {
            if (auto self = weak.lock(); self && !self->destroyed()) self->TappedRoutineFinally();
        });
    seq.Play();
}

void GoalSymbolGimmick::PlayReaction() {
    if (animator && !animator->destroyed()) animator->Play("GoalSymbolClear");
}

}  // namespace Quillmere::Voranth2::Scenes::Field
