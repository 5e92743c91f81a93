/*
 * Loads the player's units and sends the operations on them: levelling, gifts, abilities,
 * possession, hair colour, bookmark and equipment. Some replies carry the new unit or ability,
 * which is read and written into held objects; others aren't read at all, and the change is made
 * locally from the values that were sent. Equipment and rune changes take a longer path: the
 * server's answer triggers a reload of the units concerned, and only after that are the held
 * pieces or runes adjusted and the callback run.
 */
#include "net/proxies/UnitProxy.h"

#include <boost/json.hpp>

#include <string>

#include "core/util/JsonRead.h"
#include "model/player/EquipmentVOs.h"
#include "model/player/ItemResourceVO.h"
#include "model/player/RuneVOs.h"
#include "model/units/UnitVOs.h"
#include "platform/log/Log.h"

namespace Quillmere::Voranth2::Proxy {

using Core::Util::JsonRead;

namespace {

// Unit 7 with "/equip.json" gives "/api/units/7/equip.json".
std::string UnitPath(int unit_id, const char* suffix) { return "/api/units/" + std::to_string(unit_id) + suffix; }

// Reads the reply's unit onto a scratch object first, so a unit that cannot be read
// fails the reply before anything is applied.
void ReadUnit(const boost::json::value& json) {
    JsonRead::Int(JsonRead::At(json, "id"));
    VO::UnitVO::CreateAndUpdate(json, nullptr);
}

// Ids 3 and 8 build "3,8,", lose the last comma and go out as a single parameter holding "3,8". No
// ids means no query at all; the early return also keeps pop_back from running on an empty string,
// which is undefined.
std::optional<AppLoader::Params> IdsQuery(const std::vector<int>& ids) {
    if (ids.empty()) return std::nullopt;
    std::string text;
    for (int id : ids) text += std::to_string(id) + ",";
    text.pop_back();
    return AppLoader::Params{{"ids[]", text}};
}

void ApplyUnits(const boost::json::value& body) {
    // An object would be taken as one unit: the list reply must be an array.
    JsonRead::Array(body);
    VO::UnitVOs::CreateAndUpdate(body);
}

}  // namespace

void UnitProxy::LoadSelfUnits(Callback callback, const std::vector<int>& ids) {
    loader().GetJSON("/api/units.json", IdsQuery(ids), [callback](const boost::json::value& body) {
        ApplyUnits(body);
        Call(callback);
    });
}

// The task form of LoadSelfUnits, with the same query and the same handling of the reply.
Platform::Task<void> UnitProxy::LoadSelfUnitsAsync(const std::vector<int>& ids) {
    return GetTask("/api/units.json", IdsQuery(ids), &ApplyUnits);
}

// Runs the callback after the given units are loaded again. An empty list must be caught here,
// because LoadSelfUnits would turn it into a request without an id filter.
void UnitProxy::ReloadThen(const std::vector<int>& ids, Callback callback) {
    if (ids.empty()) {
        Call(callback);
        return;
    }
    // The temporary proxy is gone before the reply comes; that works because LoadSelfUnits
    // captures the callback and not the proxy.
    UnitProxy().LoadSelfUnits(std::move(callback), ids);
}

// The shared path for operations whose reply carries the changed unit. The unit and any rewards
// are read first, then the registry's unit is updated, the rewards applied, and the callback given
// the unit from the registry. The unitVO reference is used only to build the path, so it needn't
// outlive the call.
void UnitProxy::PostUnit(const VO::UnitVO& unitVO, const char* suffix, boost::json::object body,
                         UnitCallback callback, AppLoader::ErrorCallback errorCallback, bool withItemResource) {
    loader().PostJSON(
        UnitPath(unitVO.id, suffix), Body(std::move(body)),
        [callback, withItemResource](const boost::json::value& reply) {
            RequireKeys(reply, {{"unit", Kind::Object}});
            ReadUnit(reply.at("unit"));
            VO::ItemResourceVO::Changes rewards;
            // The rewards are optional even when asked for: without the key, the default Changes
            // is applied instead. Prepare comes before the unit is written and Apply after it, so
            // rewards that can't be read leave the unit unchanged.
            if (withItemResource)
                if (const auto* r = Optional(reply, "item_resource", Kind::Object))
                    rewards = VO::ItemResourceVO::Create(*r)->Prepare();
            auto unit = VO::UnitVOs::CreateAndUpdate(reply.at("unit"));
            rewards.Apply();
            Call(callback, unit);
        },
        std::move(errorCallback));
}

// Doesn't use PostUnit, because this reply also has to carry the player's money.
void UnitProxy::LevelUpWithMoney(const VO::UnitVO& unitVO, int money, UnitCallback callback,
                                 AppLoader::ErrorCallback errorCallback) {
    loader().PostJSON(
        UnitPath(unitVO.id, "/level_up_with_money.json"), Body({{"money", money}}),
        [callback](const boost::json::value& reply) {
            RequireKeys(reply, {{"unit", Kind::Object}, {"money", Kind::Int}});
            ReadUnit(reply.at("unit"));
            // The balance after paying, not a change.
            const int money = JsonRead::Int(reply.at("money"));
            auto unit = VO::UnitVOs::CreateAndUpdate(reply.at("unit"));
            // Assigned, not subtracted: paying 300 out of 1000 brings a reply of 700, and 700 is
            // stored.
            myPlayerVO()->money = money;
            Call(callback, unit);
        },
        std::move(errorCallback));
}

// Passes false, so an item_resource in this reply would not be looked at.
void UnitProxy::GradeUP(const VO::UnitVO& unitVO, UnitCallback callback, AppLoader::ErrorCallback errorCallback) {
    PostUnit(unitVO, "/grade_up.json", {}, std::move(callback), std::move(errorCallback), false);
}

void UnitProxy::PresentItem(const VO::UnitVO& unitVO, const VO::UnitPresentItemMasterVO& unit_present_item_master,
                            UnitCallback callback, AppLoader::ErrorCallback errorCallback) {
    PostUnit(unitVO, "/present_item.json", {{"unit_present_item_code", unit_present_item_master.code}},
             std::move(callback), std::move(errorCallback), true);
}

// Takes no error callback, so a caller has no way to hear of a failure through this method.
void UnitProxy::Enhancement(const VO::UnitVO& unitVO, UnitCallback callback) {
    PostUnit(unitVO, "/enhancement.json", {}, std::move(callback), nullptr, true);
}

// PostUnit hands over the updated unit; the small lambda drops it to fit a callback without
// arguments.
void UnitProxy::AddAwakeAbility(const VO::UnitVO& unitVO, int awake_ability_code, Callback callback,
                                AppLoader::ErrorCallback errorCallback) {
    PostUnit(
        unitVO, "/add_awake_ability.json", {{"awake_ability_code", awake_ability_code}},
        [callback](const std::shared_ptr<VO::UnitVO>&) { Call(callback); }, std::move(errorCallback), false);
}

void UnitProxy::ChangeHairColor(std::shared_ptr<VO::UnitVO> unitVO, const VO::ItemVO& itemVO, Callback callback,
                                AppLoader::ErrorCallback errorCallback) {
    const int id = unitVO ? unitVO->id : 0;
    loader().PostJSON(
        UnitPath(id, "/change_hair_color.json"), Body({{"item_code", itemVO.item_code}}),
        [unitVO, callback](const boost::json::value& reply) {
            RequireKeys(reply, {{"unit", Kind::Object}, {"item_resource", Kind::Object}});
            // Prepared ahead of the unit update and applied after it, so a bad item_resource is
            // found while the unit still has its old colour.
            auto rewards = VO::ItemResourceVO::Create(reply.at("item_resource"))->Prepare();
            // Onto the caller's object, not a registry look-up; the unit is read whole before
            // it changes.
            VO::UnitVO::CreateAndUpdate(reply.at("unit"), unitVO ? unitVO : std::make_shared<VO::UnitVO>());
            rewards.Apply();
            Call(callback);
        },
        std::move(errorCallback));
}

namespace {

// Builds the reply handler for setting and unsetting both kinds of ability. It holds the caller's
// ability by shared pointer until the reply comes and writes the reply's row into that object. For
// a null ability the row goes to a throwaway object, so it is still read but nothing held changes.
template <class Ability>
AppLoader::Callback AbilityReply(std::shared_ptr<Ability> abilityVO, std::function<void()> callback) {
    return [abilityVO, callback](const boost::json::value& reply) {
        BaseProxy::RequireKeys(reply, {{"ability", BaseProxy::Kind::Object}});
        Ability::CreateAndUpdate(reply.at("ability"), abilityVO ? abilityVO : std::make_shared<Ability>());
        if (callback) callback();
    };
}

// A null ability is sent as id 0.
int IdOf(const auto& ability) { return ability ? ability->id : 0; }

}  // namespace

void UnitProxy::SetActiveAbility(const VO::UnitVO& unitVO, std::shared_ptr<VO::ActiveAbilityVO> abilityVO,
                                 int slot_num, Callback callback, AppLoader::ErrorCallback errorCallback) {
    loader().PostJSON(UnitPath(unitVO.id, "/set_active_ability.json"),
                      Body({{"active_ability_id", IdOf(abilityVO)}, {"slot_num", slot_num}}),
                      AbilityReply(abilityVO, std::move(callback)), std::move(errorCallback));
}

// Sends no slot number, only the ability's id; the ability's new state comes from the reply, as it
// does when setting.
void UnitProxy::UnsetActiveAbility(const VO::UnitVO& unitVO, std::shared_ptr<VO::ActiveAbilityVO> abilityVO,
                                   Callback callback, AppLoader::ErrorCallback errorCallback) {
    loader().PostJSON(UnitPath(unitVO.id, "/unset_active_ability.json"),
                      Body({{"active_ability_id", IdOf(abilityVO)}}), AbilityReply(abilityVO, std::move(callback)),
                      std::move(errorCallback));
}

void UnitProxy::SetPassiveAbility(const VO::UnitVO& unitVO, std::shared_ptr<VO::PassiveAbilityVO> abilityVO,
                                  int slot_num, Callback callback, AppLoader::ErrorCallback errorCallback) {
    loader().PostJSON(UnitPath(unitVO.id, "/set_passive_ability.json"),
                      Body({{"passive_ability_id", IdOf(abilityVO)}, {"slot_num", slot_num}}),
                      AbilityReply(abilityVO, std::move(callback)), std::move(errorCallback));
}

void UnitProxy::UnsetPassiveAbility(const VO::UnitVO& unitVO, std::shared_ptr<VO::PassiveAbilityVO> abilityVO,
                                    Callback callback, AppLoader::ErrorCallback errorCallback) {
    loader().PostJSON(UnitPath(unitVO.id, "/unset_passive_ability.json"),
                      Body({{"passive_ability_id", IdOf(abilityVO)}}), AbilityReply(abilityVO, std::move(callback)),
                      std::move(errorCallback));
}

namespace {

// An operation on no unit sends nothing; its caller hears a failure instead of waiting.
void NoUnit(const AppLoader::ErrorCallback& errorCallback, const char* path) {
    const std::string error = std::string("no unit for ") + path;
    Platform::Log::Error("[UnitProxy] " + error);
    // Runs within the operation's own call, before it returns, unlike a failure reported for a
    // request that was sent.
    if (errorCallback) errorCallback(error);
}

}  // namespace

void UnitProxy::Possession(std::shared_ptr<VO::UnitVO> unitVO, const VO::UnitVO& fromUnitVO, Callback callback,
                           AppLoader::ErrorCallback errorCallback) {
    // The success callback doesn't run in this case.
    if (!unitVO) return NoUnit(errorCallback, "/api/units/{id}/possession.json");
    // Copied now, since fromUnitVO is a reference that may no longer be valid when the reply
    // comes.
    const int from = fromUnitVO.id;
    loader().PostJSON(
        UnitPath(unitVO->id, "/possession.json"), Body({{"from_unit_id", from}}),
        [unitVO, from, callback](const boost::json::value&) {
            // The reply isn't read: its arrival confirms the request, and the id that was sent is
            // stored.
            unitVO->possession_unit_id = from;
            Call(callback);
        },
        std::move(errorCallback));
}

void UnitProxy::Unpossession(std::shared_ptr<VO::UnitVO> unitVO, Callback callback,
                             AppLoader::ErrorCallback errorCallback) {
    if (!unitVO) return NoUnit(errorCallback, "/api/units/{id}/unpossession.json");
    loader().PostJSON(
        UnitPath(unitVO->id, "/unpossession.json"), Body(),
        [unitVO, callback](const boost::json::value&) {
            // Zero stands for no possessing unit, here as in the other local changes that clear a
            // value.
            unitVO->possession_unit_id = 0;
            Call(callback);
        },
        std::move(errorCallback));
}

void UnitProxy::ResetHairColor(std::shared_ptr<VO::UnitVO> unitVO, Callback callback,
                               AppLoader::ErrorCallback errorCallback) {
    if (!unitVO) return NoUnit(errorCallback, "/api/units/{id}/reset_hair_color.json");
    loader().PostJSON(
        UnitPath(unitVO->id, "/reset_hair_color.json"), Body(),
        [unitVO, callback](const boost::json::value&) {
            unitVO->unit_hair_color_code = 0;
            Call(callback);
        },
        std::move(errorCallback));
}

void UnitProxy::ChangeUnitBookmark(std::shared_ptr<VO::UnitVO> unitVO, UnitCallback callback,
                                   AppLoader::ErrorCallback errorCallback) {
    if (!unitVO) return NoUnit(errorCallback, "/api/units/{id}/change_unit_bookmark.json");
    loader().PostJSON(
        UnitPath(unitVO->id, "/change_unit_bookmark.json"), Body(),
        [unitVO, callback](const boost::json::value&) {
            // The request names no wanted state, so the held flag is flipped once the reply is in:
            // a marked unit becomes unmarked, and the next call marks it again.
            unitVO->bookmark_flg = !unitVO->bookmark_flg;
            Call(callback, unitVO);
        },
        std::move(errorCallback));
}

// Puts a weapon or accessory on a unit, behind Equip and AccessoryEquip. After the server agrees,
// the affected units are reloaded; then whatever was in the slot is taken off and the piece is put
// on.
void UnitProxy::EquipPiece(bool accessory, int position, int unit_id, int equipment_id, Callback callback,
                           AppLoader::ErrorCallback errorCallBack) {
    // Gathered before sending, while the piece still names its old wearer. Moving a piece from
    // unit 5 to unit 9 reloads {9, 5}; an unworn piece reloads only 9.
    std::vector<int> reload{unit_id};
    if (auto piece = VO::EquipmentVOs::FindByID(equipment_id); piece && piece->unit_id != 0)
        reload.push_back(piece->unit_id);
    loader().PostJSON(
        UnitPath(unit_id, "/equip.json"), Body({{"equipment_id", equipment_id}, {"position", position}}),
        [=](const boost::json::value&) {
            ReloadThen(reload, [=] {
                // Looked up afresh after the reload, so the changes go to the piece the registry
                // holds by then. If it holds none, the callback still runs.
                auto piece = VO::EquipmentVOs::FindByID(equipment_id);
                if (!piece) {
                    Call(callback);
                    return;
                }
                // A piece without a master row has no type to match by.
                const auto master = piece->master();
                std::shared_ptr<VO::EquipmentVO> worn;
                // An accessory without a master row takes nothing off, as its look-up needs the
                // type.
                if (accessory) {
                    if (master)
                        worn = VO::EquipmentVOs::FindByUnitIDAndPositionAndTypeToAccessory(unit_id, position,
                                                                                          master->equipment_type);
                } else if (master || position != 0) {
                    // Without a master row, a non-zero position is still searched, using the
                    // default type value. With position 0 as well, there is nothing to search by
                    // and this is skipped.
                    worn = VO::EquipmentVOs::FindByUnitIDAndPositionAndType(
                        unit_id, position, master ? master->equipment_type : VO::EquipmentVOs::EQUIPMENT_TYPE{});
                }
                // Clearing has to come before the assignment below. If the piece is already in
                // this slot, worn and piece can be the same object, and clearing it afterwards
                // would take it off again.
                if (worn) {
                    worn->unit_id = 0;
                    worn->position = 0;
                }
                piece->position = position;
                piece->unit_id = unit_id;
                Call(callback);
            });
        },
        std::move(errorCallBack));
}

void UnitProxy::Equip(int position, int unit_id, int equipment_id, Callback callback,
                      AppLoader::ErrorCallback errorCallBack) {
    EquipPiece(false, position, unit_id, equipment_id, std::move(callback), std::move(errorCallBack));
}

void UnitProxy::AccessoryEquip(int position, int unit_id, int equipment_id, Callback callback,
                               AppLoader::ErrorCallback errorCallBack) {
    EquipPiece(true, position, unit_id, equipment_id, std::move(callback), std::move(errorCallBack));
}

void UnitProxy::Unequip(int unit_id, int equipment_id, Callback callback, AppLoader::ErrorCallback errorCallBack) {
    loader().PostJSON(
        UnitPath(unit_id, "/unequip.json"), Body({{"equipment_id", equipment_id}}),
        [=](const boost::json::value&) {
            // Only this unit is reloaded, as no other one is involved.
            ReloadThen({unit_id}, [=] {
                // Unit 0 and position 0 mark the piece as unworn. A piece that isn't held is
                // passed over, and the callback runs all the same.
                if (auto piece = VO::EquipmentVOs::FindByID(equipment_id)) {
                    piece->unit_id = 0;
                    piece->position = 0;
                }
                Call(callback);
            });
        },
        std::move(errorCallBack));
}

// Follows the same course as EquipPiece: post, reload the unit, then adjust the held runes. Here
// the slot comes from the rune's master row and not from the caller.
void UnitProxy::EquipRune(int unit_id, int rune_id, Callback callback, AppLoader::ErrorCallback errorCallBack) {
    loader().PostJSON(
        UnitPath(unit_id, "/equip_rune.json"), Body({{"rune_id", rune_id}}),
        [=](const boost::json::value&) {
            ReloadThen({unit_id}, [=] {
                if (auto rune = VO::RuneVOs::FindByID(rune_id)) {
                    // A unit wears one rune per position: the one it wore there comes off.
                    const auto master = rune->master();
                    // Without a master row the position is unknown, so no other rune comes off,
                    // but the rune is still put on.
                    if (master)
                        for (const auto& worn : VO::RuneVOs::FindByUnitID(unit_id)) {
                            const auto other = worn ? worn->master() : nullptr;
                            // If the unit wears rune 3 at position 2 and rune 8 has position 2
                            // too, rune 3 is freed and runes at other positions stay. The rune
                            // being put on is left out of the comparison, and worn runes without a
                            // master row are kept.
                            if (worn != rune && other && other->rune_position == master->rune_position) worn->unit_id = 0;
                        }
                    rune->unit_id = unit_id;
                }
                // Outside the check above, so the caller is called back even if the rune isn't
                // held.
                Call(callback);
            });
        },
        std::move(errorCallBack));
}

}  // namespace Quillmere::Voranth2::Proxy
