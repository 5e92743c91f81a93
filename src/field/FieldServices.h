#pragma once

#include "game/GameField.h"

namespace Quillmere::Voranth2::Scenes::Field {

// The field's scenes, input, chase and HUD as the screens below the field reach them.
class FieldServices : public GameField {
public:
    void GoTownField() override;
    void FieldReload() override;
    void LoadTutorialField() override;
    void LockInput() override;
    void UnlockInput() override;
    void MoveOwnAvatarToward(float x, float y, float z) override;
    void SetChaise(int playerId) override;
    void SetUpChaiseButton() override;
    bool IsAutoMove() override;
    bool IsChaise() override;
    void StopAutoBattle() override;
};

}  // namespace Quillmere::Voranth2::Scenes::Field
