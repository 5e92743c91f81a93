#pragma once

#include "field/scene/NpcGimmick.h"

namespace Quillmere::Voranth2::Scenes::Field {

// An NPC that does not react with a motion: the avatar turns to it and its action runs.
class FixedNpcGimmick : public Platform::Cloneable<FixedNpcGimmick, NpcGimmick> {
public:
    FixedNpcGimmick() = default;
    FixedNpcGimmick(const FixedNpcGimmick& o) : Cloneable(o) {}

protected:
    void TappedSequence() override;
};

}  // namespace Quillmere::Voranth2::Scenes::Field
