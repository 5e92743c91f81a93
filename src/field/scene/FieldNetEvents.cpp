/*
 * Passes socket reports on to the running field, and does nothing with scene reports when none is
 * running.
 */
#include "field/scene/FieldNetEvents.h"

#include "field/players/FieldPlayers.h"
#include "field/scene/FieldAlias.h"
#include "field/scene/FieldSceneController.h"

namespace Quillmere::Voranth2::Scenes::Field {

int64_t FieldNetEvents::currentFieldId() {
    auto field = FieldAlias::currentFieldVO();
    // 0 means that there is no current field.
    return field ? field->id : 0;
}

bool FieldNetEvents::HasCurrentField() { return FieldAlias::currentField() != nullptr; }

void FieldNetEvents::SetLeaved() {
    // This only raises a flag; the scene acts on it in its Ready update.
    if (auto field = FieldAlias::currentField()) field->Leaved = true;
}

void FieldNetEvents::DebugCheered(int fromPlayerId) {
    if (auto field = FieldAlias::currentField()) field->DebugCheered(fromPlayerId);
}

void FieldNetEvents::UpdateFieldPlayers() { FieldPlayers::UpdateEntry(); }

}  // namespace Quillmere::Voranth2::Scenes::Field
