#pragma once

namespace Quillmere::Voranth2 {

// What the screens below the field ask of it: its scenes by name, the input of the field
// in front, and the chase of another player. The field implements it; the input and HUD
// calls do nothing outside a field.
class GameField {
public:
    virtual ~GameField() = default;
    virtual void GoTownField() = 0;
    virtual void FieldReload() = 0;
    virtual void LoadTutorialField() = 0;

    virtual void LockInput() = 0;
    virtual void UnlockInput() = 0;
    // Starts the own avatar towards that point.
    virtual void MoveOwnAvatarToward(float x, float y, float z) = 0;
    // Follows that player from now on.
    virtual void SetChaise(int playerId) = 0;
    // The HUD's chase button after a change of the chase.
    virtual void SetUpChaiseButton() = 0;
    // The own avatar walks by itself to a target, or follows another player.
    virtual bool IsAutoMove() { return false; }
    virtual bool IsChaise() { return false; }
    // Auto battle off, the saved choice with it.
    virtual void StopAutoBattle() {}
};

}  // namespace Quillmere::Voranth2
