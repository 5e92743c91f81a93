#pragma once

namespace Quillmere::Voranth2::Scenes::Field {

// The own avatar's chase state: whether it follows another player, and whom (-1: nobody).
// The application has one for the whole run.
class ChaiseController {
public:
    static ChaiseController& Instance();
    static void ResetStatics() { Instance() = ChaiseController{}; }

    // -1 clears the target.
    void SetChaise(int playerId) {
        chaiseFlg = playerId != -1;
        targetPlayerId = playerId;
    }

    bool isChaise() const { return chaiseFlg; }
    // The chased player's id; -1 for nobody.
    int chaice_unit_id() const { return targetPlayerId; }
    int id() const { return targetPlayerId; }

    bool chaiseFlg = false;
    int targetPlayerId = -1;
};

}  // namespace Quillmere::Voranth2::Scenes::Field
