#pragma once

#include <memory>
#include <set>
#include <vector>

#include "items/inventory/InventoryTypes.h"
#include "items/inventory/ItemListMaker.h"
#include "items/inventory/ItemListScroller.h"
#include "platform/scene/Component.h"

namespace Quillmere::Voranth2::Scenes {
class AccessoryStrengthenController;
}

namespace Quillmere::Voranth2::Scenes::Inventory {

class ItemListPropertyController;

// The grid side of the inventory: builds the list of a state, hands it to the grid and the
// detail pane, answers taps, and in strengthening keeps the chosen materials and the
// record of their frames by row and slot.
class ItemBoxListManager : public Platform::Cloneable<ItemBoxListManager> {
public:
    std::shared_ptr<Platform::SceneObject> listRoot;
    std::shared_ptr<ItemListScroller> _itemListScroller;
    std::shared_ptr<Platform::SceneObject> _property;
    std::shared_ptr<ItemListMaker> _itemListMaker;
    std::shared_ptr<Platform::SceneObject> _accessorystrengthen;

    std::set<int> _itemStrengthMaterialList;
    EquipmentList _itemMaterialSearchList;
    // Row and slot of each selected material, pairwise.
    std::vector<int> frameCount;
    std::vector<int> currentCellIndex;

    ItemBoxListManager() = default;
    ItemBoxListManager(const ItemBoxListManager& o);

    // The manager that built the last list; null when none.
    static std::shared_ptr<ItemBoxListManager> instance();

    void MakeList(LIST_STATUS val, const EquipmentList& equipmentList, const RuneList& runeList);
    void MakeWeaponIcon(const EquipmentList& list);
    void MakeAccessoryIcon(const EquipmentList& list);
    void MakeRuneIcon(const RuneList& list);
    void MakeItemIcon(const ItemList& list);
    void OnClickEquipAction(int index);
    void OnClickAccesseoryAction(int index);
    void OnClickRuneAction(int index);
    void OnClickItemAction(int index);
    void MakeAccessoryStrengthenIconRoot();
    void MakeAccessoryStrengthenIcon(const EquipmentList& list, const std::shared_ptr<VO::EquipmentVO>& vo);
    void OnClickAccesseoryStrengthenAction(int index);
    void CountFlame(int currenCell, int count, bool isActive);

    LIST_STATUS type() const { return _type; }
    const EquipmentList& equipmentList() const { return _equipmentList; }
    const RuneList& runeList() const { return _runeList; }

protected:
    void OnCloned(const Platform::CloneMap& map) override;

private:
    std::shared_ptr<ItemListPropertyController> Property() const;
    TapCallback Tap(void (ItemBoxListManager::*handler)(int));
    void ShowInPane(int index, bool equipment, bool runes);

    LIST_STATUS _type = LIST_STATUS::WEAPON;
    EquipmentList _equipmentList;
    RuneList _runeList;
};

}  // namespace Quillmere::Voranth2::Scenes::Inventory
