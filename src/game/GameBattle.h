#pragma once

namespace Quillmere::Voranth2 {

// What the field asks of the battle. The battle implements it.
class GameBattle {
public:
    virtual ~GameBattle() = default;
    // The battle scene for the current battle record.
    virtual void LoadBattle() = 0;
};

}  // namespace Quillmere::Voranth2
