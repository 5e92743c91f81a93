/*
 * Turns the reward and cost rows of a reply into changes to the player's state and holdings.
 * Create reads the rows; Prepare reads the records it needs and turns each applicable row into a
 * stored step; Apply runs the steps in row order. Bad data raises before the first write, and
 * Receive joins both halves. Item stacks depend on earlier rows, so a Plan passed from row to row
 * tracks their counts while the registry stays untouched.
 */
#include "model/player/ItemResourceVO.h"

#include <boost/json.hpp>

#include <string>
#include <unordered_map>

#include "core/util/JsonRead.h"
#include "core/util/UtilsJson.h"
#include "model/master/MasterVO.h"
#include "model/player/EquipmentVOs.h"
#include "model/player/ItemVOs.h"
#include "model/player/PlayerState.h"
#include "model/player/RuneVOs.h"
#include "model/SaturatingInt.h"
#include "model/units/UnitVOs.h"
#include "platform/log/Log.h"

namespace Quillmere::Voranth2::VO {

using Core::Util::JsonRead;
using Kind = ItemMasterVO::ITEM_KIND;

std::shared_ptr<ItemResourceResultVO> ItemResourceResultVO::Create(const boost::json::value& json) {
    auto row = std::make_shared<ItemResourceResultVO>();
    Core::Util::Utils::json2vo(*row, json);
    row->result = JsonRead::At(json, "result");
    row->master = MasterVO::GetItemMasterVO(row->item_code);
    return row;
}

std::string ItemResourceResultVO::name() const {
    if (!master) throw MasterDataException("no item master " + std::to_string(item_code));
    return master->name;
}

std::shared_ptr<ItemResourceVO> ItemResourceVO::Create(const boost::json::value& json) {
    auto vo = std::make_shared<ItemResourceVO>();
    for (const auto& element : JsonRead::Array(JsonRead::At(json, "results")))
        vo->results.push_back(ItemResourceResultVO::Create(element));
    return vo;
}

std::shared_ptr<ItemResourceVO> ItemResourceVO::CreateAndReceive(const boost::json::value& json) {
    auto vo = Create(json);
    vo->Receive();
    return vo;
}

// Item stacks as the rows before will have left them, so each row's step is decided
// while reading, before anything changes.
struct ItemResourceVO::Plan {
    // Item code to the count it will hold; absent from the map: as the registry holds it;
    // a null count: no stack.
    std::unordered_map<int, std::shared_ptr<int>> stacks;
};

void ItemResourceVO::Changes::Apply() const {
    for (const auto& step : _steps) step();
}

void ItemResourceVO::Receive() const { Prepare().Apply(); }

// Starts with an empty plan, so two separate calls would each count from the registry's present
// stacks; several resources meant to follow one another go through the overload below.
ItemResourceVO::Changes ItemResourceVO::Prepare() const {
    Changes changes;
    Plan plan;
    PrepareInto(changes._steps, plan);
    return changes;
}

ItemResourceVO::Changes ItemResourceVO::Prepare(const std::vector<std::shared_ptr<ItemResourceVO>>& resources) {
    Changes changes;
    Plan plan;
    for (const auto& resource : resources)
        if (resource) resource->PrepareInto(changes._steps, plan);
    return changes;
}

void ItemResourceVO::PrepareInto(std::vector<Step>& steps, Plan& plan) const {
    for (const auto& row : results) {
        if (row->send_present) continue;
        if (!row->master) {
            Platform::Log::Warning("item_resource: no item master " + std::to_string(row->item_code) +
                                   "; the row is not applied");
            continue;
        }
        const int num = row->num;
        switch (row->master->kind) {
            case Kind::EQUIPMENT: steps.push_back(ReceiveEquipment(*row)); break;
            case Kind::RUNE: steps.push_back(ReceiveRune(*row)); break;
            case Kind::SOUL: steps.push_back(ReceiveSoul(*row)); break;
            case Kind::POWER:
                steps.push_back([num] {
                    // The player is fetched when the step runs, not when it is prepared. A cost
                    // has a negative num: 500 with -120 becomes 380.
                    auto& p = *PlayerState::MyPlayer();
                    p.free_power = SaturatingInt::Add(p.free_power, num);
                });
                break;
            case Kind::PAID_POWER:
                steps.push_back([num] {
                    auto& p = *PlayerState::MyPlayer();
                    p.paid_power = SaturatingInt::Add(p.paid_power, num);
                });
                break;
            case Kind::PLAYER_EXP:
                steps.push_back([num] {
                    auto& p = *PlayerState::MyPlayer();
                    p.rank_exp = SaturatingInt::Add(p.rank_exp, num);
                });
                break;
            case Kind::AP:
                steps.push_back([num] {
                    auto& p = *PlayerState::MyPlayer();
                    p.ap = SaturatingInt::Add(p.ap, num);
                    // Clamps after the sum, against the game-wide limit and not the rank's max_ap:
                    // with a limit of 999, 990 plus 20 gives 1010 and then 999.
                    p.CheckLimitOver();
                });
                break;
            case Kind::MONEY:
                steps.push_back([num] {
                    auto& p = *PlayerState::MyPlayer();
                    p.money = SaturatingInt::Add(p.money, num);
                    p.CheckLimitOver();
                });
                break;
            default: steps.push_back(ReceiveItem(*row, plan)); break;
        }
    }
}

ItemResourceVO::Step ItemResourceVO::ReceiveEquipment(const ItemResourceResultVO& row) {
    // A null record would map onto a blank piece of id 0.
    RegistrySync::Record(row.result);
    auto piece = EquipmentVO::CreateAndUpdate(row.result, nullptr);
    if (row.num > 0) return [piece] { EquipmentVOs::Add(piece); };
    // A num of 0 or less removes the piece; the record is needed then too, for its id.
    return [id = piece->id] { EquipmentVOs::Del(id); };
}

ItemResourceVO::Step ItemResourceVO::ReceiveRune(const ItemResourceResultVO& row) {
    RegistrySync::Record(row.result);
    auto rune = RuneVO::CreateAndUpdate(row.result, nullptr);
    if (row.num > 0) return [rune] { RuneVOs::Add(rune); };
    return [id = rune->id] { RuneVOs::Del(id); };
}

ItemResourceVO::Step ItemResourceVO::ReceiveSoul(const ItemResourceResultVO& row) {
    // Read onto a new unit first: the same object maps onto an owned unit just as well.
    JsonRead::Int(JsonRead::At(row.result, "id"));
    UnitVO::CreateAndUpdate(row.result, nullptr);
    // The step holds its own copy of the record, so it can run after the row is gone; the mapping
    // is done a second time then, on the registry's units.
    return [result = row.result] { UnitVOs::CreateAndUpdate(result); };
}

// Works out the stack this row will leave and returns the step that does it. With 5 held, rows of
// -5 and +3 go so: the first leaves a null count, so the second is treated as not held and adds
// the server's row; when applied, the first step deletes the old stack before the second adds the
// new one.
ItemResourceVO::Step ItemResourceVO::ReceiveItem(const ItemResourceResultVO& row, Plan& plan) {
    const int code = row.item_code;
    // Only the first row of a code consults the registry; a null count left by an earlier row must
    // not be refilled from it, as the old stack is still there until Apply.
    auto [it, fresh] = plan.stacks.try_emplace(code);
    if (fresh) {
        if (auto owned = ItemVOs::FindByItemCode(code)) it->second = std::make_shared<int>(owned->num);
    }
    auto& count = it->second;
    if (!count) {
        // Not held: the server's row, with its count rather than the change.
        RegistrySync::Record(row.result);
        auto stack = ItemVO::Create(row.result);
        count = std::make_shared<int>(stack->num);
        return [stack] { ItemVOs::Add(stack); };
    }
    *count = SaturatingInt::Add(*count, row.num);
    if (*count <= 0) count.reset();
    // Repeats the plan's sum on the registry, which gives the same count as long as no item
    // changed in between.
    return [code, change = row.num] {
        auto owned = ItemVOs::FindByItemCode(code);
        if (!owned) return;
        owned->num = SaturatingInt::Add(owned->num, change);
        if (owned->num <= 0) ItemVOs::Del(owned->id);
    };
}

}  // namespace Quillmere::Voranth2::VO
