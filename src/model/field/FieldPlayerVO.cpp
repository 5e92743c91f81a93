/*
 * Keeps the players of the field in step with server messages. Both list updates run in two
 * phases: StageAll reads every element onto copies, then Commit writes the copies over held
 * entries or appends new ones. Held entries are overwritten in place, so pointers to them,
 * including the own entry behind MyFieldPlayerVO, see the new values. Guild checks and distance
 * sorting start from that own entry.
 */
#include "model/field/FieldPlayerVO.h"

#include <algorithm>

#include "model/master/MasterRowReading.h"
#include "model/master/MasterVO.h"
#include "model/player/PlayerState.h"

namespace Quillmere::Voranth2::VO {

using namespace MasterRowReading;

std::shared_ptr<FieldPlayerVO> FieldPlayerVO::CreateAndUpdate(const boost::json::value& json,
                                                              std::shared_ptr<FieldPlayerVO> vo) {
    JsonRead::Object(json);
    auto next = std::make_shared<FieldPlayerVO>(vo ? *vo : FieldPlayerVO{});
    Mapped(json, next);
    // The enums and the guild list are not among the described fields, so they are read by hand;
    // an absent key keeps the value copied from vo.
    if (const auto* v = Present(json, "state")) next->state = static_cast<PLAYER_STATE>(JsonRead::Int(*v));
    if (const auto* v = Present(json, "motion")) next->motion = static_cast<FieldMotion>(JsonRead::Int(*v));
    if (const auto* v = Present(json, "role")) next->role = static_cast<Role>(JsonRead::Int(*v));
    if (const auto* v = Present(json, "join_condition"))
        next->join_condition = static_cast<JoinCondition>(JsonRead::Int(*v));
    if (const auto* v = Present(json, "guild_ids")) next->guild_ids = IntList(*v);
    // Rebuilt from the merged coordinates, so a message carrying only pos_x still gives a full
    // vector with the earlier y and z.
    next->pos = glm::vec3(static_cast<float>(next->pos_x), static_cast<float>(next->pos_y),
                          static_cast<float>(next->pos_z));
    // Marks the entry as named by a message; CreateAndUpdateAndCleanUp removes the entries left
    // without the mark.
    next->updateFlag = true;
    auto unit = MasterVO::GetUnitMasterVOByAssetName(next->asset_name);
    next->voice_asset_name = unit ? unit->voice_asset_name : std::string();
    if (!vo) return next;
    *vo = *next;
    return vo;
}

bool FieldPlayerVO::IsMyPlayer() const { return id == PlayerState::MyPlayer()->id; }

// Any join_condition other than the two handled here refuses, including the 0 of an entry that
// never received one.
bool FieldPlayerVO::IsPossibleJoinBattle() const {
    if (battle_id == 0) return false;
    if (join_condition == JoinCondition::AnyOne) return true;
    if (join_condition == JoinCondition::OnlyGuildMember) return IsSameGuild();
    return false;
}

bool FieldPlayerVO::IsSameGuild() const {
    const auto& mine = FieldPlayerVOs::MyFieldPlayerVO();
    if (!mine) return false;
    for (int guild : mine->guild_ids)
        if (std::find(guild_ids.begin(), guild_ids.end(), guild) != guild_ids.end()) return true;
    return false;
}

FieldPlayerVOs::RowPtr& FieldPlayerVOs::MyFieldPlayerVO() {
    static RowPtr mine;
    return mine;
}

void FieldPlayerVOs::Clear() {
    List().clear();
    MyFieldPlayerVO().reset();
}

namespace {
struct Pending {
    FieldPlayerVOs::RowPtr target;  // null for a new entry
    FieldPlayerVOs::RowPtr next;
};

// Every element read onto copies first, so a bad element changes no entry.
std::vector<Pending> StageAll(const std::vector<const boost::json::value*>& elements) {
    std::vector<Pending> pending;
    for (const auto* element : elements) {
        const int id = JsonRead::Int(JsonRead::At(*element, "id"));
        // A repeated id builds on its staged copy: if one element for id 7 sets rank and a later
        // one sets help, a single entry ends up with both.
        auto staged = std::find_if(pending.begin(), pending.end(), [&](const Pending& p) { return p.next->id == id; });
        if (staged != pending.end()) {
            FieldPlayerVO::CreateAndUpdate(*element, staged->next);
            continue;
        }
        FieldPlayerVOs::RowPtr target;
        for (const auto& held : FieldPlayerVOs::List())
            if (held->id == id) {
                target = held;
                break;
            }
        // A held entry is copied first, so reading never touches the list. The copy carries the
        // weak avatar link too, so the whole assignment in Commit keeps it.
        auto next = FieldPlayerVO::CreateAndUpdate(*element, target ? std::make_shared<FieldPlayerVO>(*target) : nullptr);
        pending.push_back({std::move(target), std::move(next)});
    }
    return pending;
}

// The pointers lead into json, which must outlive the result. A single object counts as a list of
// one.
std::vector<const boost::json::value*> Elements(const boost::json::value& json) {
    std::vector<const boost::json::value*> elements;
    if (json.is_array())
        for (const auto& e : json.get_array()) elements.push_back(&e);
    else
        elements.push_back(&json);
    return elements;
}

// The entries as they stand after the commit, in element order.
std::vector<FieldPlayerVOs::RowPtr> Commit(std::vector<Pending>& pending) {
    std::vector<FieldPlayerVOs::RowPtr> entries;
    for (auto& p : pending) {
        if (p.target) {
            *p.target = *p.next;
            entries.push_back(p.target);
            continue;
        }
        FieldPlayerVOs::List().push_back(p.next);
        // Only an appended entry can become the own one. If a sync dropped the own player, a later
        // return is a new object and the pointer moves to it.
        if (p.next->IsMyPlayer()) FieldPlayerVOs::MyFieldPlayerVO() = p.next;
        entries.push_back(p.next);
    }
    return entries;
}
}  // namespace

FieldPlayerVOs::RowPtr FieldPlayerVOs::CreateAndUpdate(const boost::json::value& json) {
    auto pending = StageAll(Elements(json));
    auto entries = Commit(pending);
    return json.is_array() || entries.empty() ? nullptr : entries.front();
}

void FieldPlayerVOs::CreateAndUpdateAndCleanUp(const boost::json::value& json) {
    JsonRead::Array(json);
    auto pending = StageAll(Elements(json));
    // Cleared after staging, so a bad element leaves the flags alone, and before Commit, whose
    // copies bring them back as true. With 1, 2 and 3 held and 2 and 4 sent, 1 and 3 are erased
    // and 2 and 4 remain.
    for (const auto& entry : List()) entry->updateFlag = false;
    Commit(pending);
    std::erase_if(List(), [](const RowPtr& entry) { return !entry->updateFlag; });
}

bool FieldPlayerVOs::Exists(int id) {
    return FindFirst([&](const FieldPlayerVO& entry) { return entry.id == id; }) != nullptr;
}

RowList<FieldPlayerVO> FieldPlayerVOs::SortList() {
    // Sorting works on a copy of the list, so the registry keeps its own order.
    RowList<FieldPlayerVO> sorted = List();
    const auto& mine = MyFieldPlayerVO();
    if (!mine) return sorted;
    const glm::vec3 centre = mine->pos;
    auto distance2 = [&](const RowPtr& entry) {
        const glm::vec3 d = entry->pos - centre;
        return d.x * d.x + d.y * d.y + d.z * d.z;
    };
    std::stable_sort(sorted.begin(), sorted.end(),
                     [&](const RowPtr& a, const RowPtr& b) { return distance2(a) < distance2(b); });
    return sorted;
}

}  // namespace Quillmere::Voranth2::VO
