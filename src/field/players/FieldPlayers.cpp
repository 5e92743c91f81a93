/*
 * Keeps a single static list of avatars in step with the player registry. An update adds avatars
 * for rows that have none, then drops those whose row has gone. Lookups pass over destroyed
 * avatars, so a stale entry does no harm until the next clean-up.
 */
#include "field/players/FieldPlayers.h"

#include "field/players/FieldPlayer.h"
#include "field/scene/FieldSceneController.h"
#include "platform/scene/SceneManager.h"

namespace Quillmere::Voranth2 {

std::vector<std::shared_ptr<FieldPlayer>>& FieldPlayers::List() {
    static std::vector<std::shared_ptr<FieldPlayer>> list;
    return list;
}

void FieldPlayers::UpdateEntry() {
    if (!Scenes::Field::FieldSceneController::CanFieldPlayersUpdateEntry()) return;
    for (const auto& vo : VO::FieldPlayerVOs::SortList()) {
        if (!vo || Exists(vo)) continue;
        // At 50 entries another player's row is skipped, but the loop goes on, so the own row
        // further back still gets its avatar. The own avatar counts towards the 50.
        if (!vo->IsMyPlayer() && List().size() >= MaxPlayerNum) continue;
        List().push_back(FieldPlayer::Create(vo));
    }
    RemovePlayer();
}

std::shared_ptr<FieldPlayer> FieldPlayers::GetMyFieldPlayer() {
    for (const auto& p : List())
        if (p && !p->destroyed() && p->IsMyPlayer()) return p;
    return nullptr;
}

std::shared_ptr<FieldPlayer> FieldPlayers::FindById(int id) {
    for (const auto& p : List())
        if (p && !p->destroyed() && p->id() == id) return p;
    return nullptr;
}

bool FieldPlayers::Exists(const std::shared_ptr<VO::FieldPlayerVO>& vo) { return vo && FindById(vo->id) != nullptr; }

void FieldPlayers::RemovePlayer() {
    // The loop walks a copy because erasing from the list itself would invalidate its iterators.
    const auto copy = List();
    for (const auto& p : copy) {
        if (!p || p->destroyed() || VO::FieldPlayerVOs::Exists(p->id())) continue;
        p->Leave();
        std::erase(List(), p);
    }
    std::erase_if(List(), [](const auto& p) { return !p || p->destroyed(); });
}

void FieldPlayers::Destroy() {
    const auto copy = List();
    // Emptied first, so lookups made while the objects are being destroyed find nobody.
    List().clear();
    for (const auto& p : copy)
        if (p && !p->destroyed())
            if (auto go = p->object()) Platform::Destroy(go);
}

}  // namespace Quillmere::Voranth2
