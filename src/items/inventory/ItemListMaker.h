#pragma once

#include "items/inventory/InventoryTypes.h"
#include "platform/scene/Component.h"

namespace Quillmere::Voranth2::Scenes::Inventory {

// The tab filters over the player's registries. Every call gathers a new list; an owned
// entry whose master rows are missing is left out of every list (and logged), so nothing
// further down reads through a master that is not there.
class ItemListMaker : public Platform::Cloneable<ItemListMaker> {
public:
    // Registry order.
    EquipmentList GetWeaponList() const;
    EquipmentList GetArmorList() const;
    EquipmentList GetAccessoryList() const;
    // Ascending sort order of the rune's item row; equal ones keep registry order.
    RuneList GetRuneList() const;
    // Ascending master sort order, equal ones in registry order.
    ItemList GetEnhanceList() const;
    ItemList GetMaterialList() const;
    ItemList GetRaidTrigerList() const;
    ItemList GetHairColorList() const;
    // Kinds 90, 999, 14, 31, 40 and 2 gathered in that order, then sorted.
    ItemList GetOtherList() const;

    // The item list of an item tab; empty for the other states.
    ItemList ItemsOf(LIST_STATUS status) const;

    static bool Readable(const VO::EquipmentVO& piece);
    static bool Readable(const VO::RuneVO& rune);
    static bool Readable(const VO::ItemVO& item);
};

}  // namespace Quillmere::Voranth2::Scenes::Inventory
