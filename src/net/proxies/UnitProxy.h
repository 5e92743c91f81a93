#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "model/master/UnitMasterRows.h"
#include "model/player/ItemVO.h"
#include "model/units/ActiveAbilityVO.h"
#include "model/units/PassiveAbilityVO.h"
#include "model/units/UnitVO.h"
#include "net/proxies/BaseProxy.h"

namespace Quillmere::Voranth2::Proxy {

// The player's units: loading, growth, gifts, abilities, possession, looks, and what a
// unit wears. Operations that change what a unit wears ask the server for the affected
// units again before they call back.
class UnitProxy : public BaseProxy {
public:
    using UnitCallback = std::function<void(std::shared_ptr<VO::UnitVO>)>;
    using Callback = std::function<void()>;

    // Every unit without ids; otherwise only those ("?&ids[]=5&ids[]=9"). Units are
    // updated in place or added, never removed.
    void LoadSelfUnits(Callback callback, const std::vector<int>& ids = {});
    // The same as a task for the start-up chain: faults where the sender reports a
    // failure, or when the reply cannot be applied.
    Platform::Task<void> LoadSelfUnitsAsync(const std::vector<int>& ids = {});

    void LevelUpWithMoney(const VO::UnitVO& unitVO, int money, UnitCallback callback,
                          AppLoader::ErrorCallback errorCallback = nullptr);
    void GradeUP(const VO::UnitVO& unitVO, UnitCallback callback, AppLoader::ErrorCallback errorCallback = nullptr);
    void PresentItem(const VO::UnitVO& unitVO, const VO::UnitPresentItemMasterVO& unit_present_item_master,
                     UnitCallback callback, AppLoader::ErrorCallback errorCallback = nullptr);
    // The material list of the screen is not sent.
    void Enhancement(const VO::UnitVO& unitVO, UnitCallback callback);
    void AddAwakeAbility(const VO::UnitVO& unitVO, int awake_ability_code, Callback callback,
                         AppLoader::ErrorCallback errorCallback = nullptr);
    // The reply's unit is written onto `unitVO` itself.
    void ChangeHairColor(std::shared_ptr<VO::UnitVO> unitVO, const VO::ItemVO& itemVO, Callback callback,
                         AppLoader::ErrorCallback errorCallback = nullptr);

    // The reply's ability is written onto `abilityVO` in place.
    void SetActiveAbility(const VO::UnitVO& unitVO, std::shared_ptr<VO::ActiveAbilityVO> abilityVO, int slot_num,
                          Callback callback, AppLoader::ErrorCallback errorCallback = nullptr);
    void UnsetActiveAbility(const VO::UnitVO& unitVO, std::shared_ptr<VO::ActiveAbilityVO> abilityVO,
                            Callback callback, AppLoader::ErrorCallback errorCallback = nullptr);
    void SetPassiveAbility(const VO::UnitVO& unitVO, std::shared_ptr<VO::PassiveAbilityVO> abilityVO, int slot_num,
                           Callback callback, AppLoader::ErrorCallback errorCallback = nullptr);
    void UnsetPassiveAbility(const VO::UnitVO& unitVO, std::shared_ptr<VO::PassiveAbilityVO> abilityVO,
                             Callback callback, AppLoader::ErrorCallback errorCallback = nullptr);

    // Changes made on `unitVO` when the server agrees; the reply body is not read. With a
    // null `unitVO` nothing is sent: the failure is logged and `errorCallback` called.
    void Possession(std::shared_ptr<VO::UnitVO> unitVO, const VO::UnitVO& fromUnitVO, Callback callback,
                    AppLoader::ErrorCallback errorCallback = nullptr);
    void Unpossession(std::shared_ptr<VO::UnitVO> unitVO, Callback callback,
                      AppLoader::ErrorCallback errorCallback = nullptr);
    void ResetHairColor(std::shared_ptr<VO::UnitVO> unitVO, Callback callback,
                        AppLoader::ErrorCallback errorCallback = nullptr);
    void ChangeUnitBookmark(std::shared_ptr<VO::UnitVO> unitVO, UnitCallback callback,
                            AppLoader::ErrorCallback errorCallback = nullptr);

    // Reloads the unit, then the piece's former holder, then frees the slot and seats the piece.
    void Equip(int position, int unit_id, int equipment_id, Callback callback,
               AppLoader::ErrorCallback errorCallBack = nullptr);
    // As Equip; frees only a piece whose slot and type both match.
    void AccessoryEquip(int position, int unit_id, int equipment_id, Callback callback,
                        AppLoader::ErrorCallback errorCallBack = nullptr);
    void Unequip(int unit_id, int equipment_id, Callback callback, AppLoader::ErrorCallback errorCallBack = nullptr);
    // Reloads the unit, then seats the rune, taking off the unit's earlier rune of its position.
    void EquipRune(int unit_id, int rune_id, Callback callback, AppLoader::ErrorCallback errorCallBack = nullptr);

    // Reloads `ids` (when any) through the application's unit proxy, then calls back.
    static void ReloadThen(const std::vector<int>& ids, Callback callback);

private:
    void PostUnit(const VO::UnitVO& unitVO, const char* suffix, boost::json::object body, UnitCallback callback,
                  AppLoader::ErrorCallback errorCallback, bool withItemResource);
    void EquipPiece(bool accessory, int position, int unit_id, int equipment_id, Callback callback,
                    AppLoader::ErrorCallback errorCallBack);
};

}  // namespace Quillmere::Voranth2::Proxy
