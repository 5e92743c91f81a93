#include "field/players/FieldPlayers.h"

#include "field/scene/FieldSceneController.h"

namespace Quillmere::Voranth2 {

void FieldPlayers::UpdateEntry() {
    if (!Scenes::Field::FieldSceneController::CanFieldPlayersUpdateEntry()) return;
}

void FieldPlayers::Destroy() {}

}  // namespace Quillmere::Voranth2
