/*
 * Runs a tap as two steps, the avatar's turn and then the server action, with no motion or sound
 * between them.
 */
#include "field/scene/FixedNpcGimmick.h"

namespace Quillmere::Voranth2::Scenes::Field {

void FixedNpcGimmick::TappedSequence() {
    auto& seq = NewSequence();
    // The object owns the sequence, so a shared capture would form a cycle.
    std::weak_ptr<FixedNpcGimmick> weak = std::static_pointer_cast<FixedNpcGimmick>(shared_from_this());
    seq.Append(AvatarLooksAt(Body()))
        .Append(GimmickApi())
        .OnCompleted([weak] {
            if (auto self = weak.lock(); self && !self->destroyed()) self->TappedRoutineFinally();
        });
    seq.Play();
}

}  // namespace Quillmere::Voranth2::Scenes::Field
