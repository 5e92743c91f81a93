#pragma once

#include "platform/scene/Component.h"

namespace Quillmere::Voranth2 {

// An avatar on the field. Here only what the field scene waits for: the avatar being ready.
class FieldPlayer : public Platform::Cloneable<FieldPlayer> {
public:
    bool IsReady() const { return _ready; }
    void SetReady(bool ready) { _ready = ready; }
    // The battle this player is in, 0 when none; another player may join it while it lasts.
    int battle_id = 0;
    bool IsPossibleJoinBattle() const { return battle_id > 0; }
    // Back to walking after a battle that did not start.
    void ChangeStateReady() { _ready = true; }

private:
    bool _ready = false;
};

}  // namespace Quillmere::Voranth2
