#pragma once

#include <array>
#include <functional>
#include <string>

#include "items/inventory/InventoryTypes.h"
#include "platform/loop/Loop.h"
#include "platform/scene/Component.h"
#include "platform/ui/Button.h"

namespace Quillmere::Voranth2::Scenes::Inventory {

// The sort window of the equipment and rune tabs: twenty keys, the label of each, and the
// two sorts the screen applies to its working lists.
class ItemSortController : public Platform::Cloneable<ItemSortController> {
public:
    enum class SORT_STATUS : int {
        ORDER_GET = 0,
        RARITY,
        LEVEL,
        HP,
        MP,
        ATTACK,
        MAGIC_ATTACK,
        DEFENSE,
        MAGIC_DEFEMSE,
        MIND,
        AGILITY,
        CONSECUTIVE,
        COUNTER_ATTACK,
        CRITICAL,
        CUT_PHYSICS,
        CUT_FIRE,
        CUT_WATER,
        CUT_WIND,
        CUT_HOLY,
        CUT_DARK,
    };
    static constexpr int kKeyCount = 20;

    // In the order of the keys.
    std::array<std::shared_ptr<Platform::Button>, kKeyCount> _sortButtons;
    std::function<void()> _action;
    std::string _buttonLabel;

    ItemSortController() = default;
    ItemSortController(const ItemSortController& other);

    SORT_STATUS sortStatus() const { return _sortStatus; }
    void sortStatus(SORT_STATUS value) { _sortStatus = value; }
    void SetAction(std::function<void()> callback) { _action = std::move(callback); }
    // The caption of the key's button; `_buttonLabel` for a value outside the keys.
    std::string SetButtonLabel(SORT_STATUS val) const;

    // Direction 0 descending, any other ascending; a new list, stable. A key outside the
    // twenty gives the incoming list back unsorted.
    static EquipmentList SetEquipmentList(const EquipmentList& equipmentList, int toggleFlg, SORT_STATUS sortInfo);
    static RuneList SetRuneList(const RuneList& runeList, int toggleFlg, SORT_STATUS sortInfo);

    void OnClickSortList(SORT_STATUS val);
    void InitializeButton();

    static int KeyOf(const VO::EquipmentVO& piece, SORT_STATUS key);
    static int KeyOf(const VO::RuneVO& rune, SORT_STATUS key);

protected:
    void OnEnable() override { InitializeButton(); }
    void OnDisable() override { _bindings.clear(); }
    void OnDestroy() override { _bindings.clear(); }
    void OnCloned(const Platform::CloneMap& map) override;

private:
    SORT_STATUS _sortStatus = SORT_STATUS::ORDER_GET;
    std::vector<Platform::HookHandle> _bindings;
};

}  // namespace Quillmere::Voranth2::Scenes::Inventory
