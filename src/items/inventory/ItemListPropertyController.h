/*
 * Declares the four detail panes and the host that chooses between them. The host maps a status to
 * a pane and an index to an entry, then calls that pane's SetProperty. Each pane stores the
 * accepted entry, which its buttons later act on, so SetProperty has to run before a click can do
 * anything useful. Scene references are public fields, remapped in OnCloned when a pane is cloned,
 * while the entry and the hook handles stay private.
 */
#pragma once

#include <memory>
#include <vector>

#include "items/inventory/InventoryTypes.h"
#include "items/inventory/ItemDisplayRules.h"
#include "items/inventory/ItemListMaker.h"
#include "platform/loop/Loop.h"
#include "platform/scene/Component.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/Text.h"

namespace Quillmere::Voranth2::Scenes::Inventory {

using Object = std::shared_ptr<Platform::SceneObject>;

// The weapon and armour pane.
class WeaponProperty : public Platform::Cloneable<WeaponProperty> {
public:
    Object _icon;
    std::shared_ptr<Platform::Text> _name;
    Object _equipmentTerm, _equipmentLevel, _equipmentStatus;
    std::shared_ptr<Platform::Button> _sellButton;
    // Only the scene object is kept; its SellWindowController is looked up at the moment of the
    // tap.
    Object _sellWindow;

    // Null, or a piece lacking its master or item row, puts the pane in its empty state and makes
    // vo() return null.
    void SetProperty(const std::shared_ptr<VO::EquipmentVO>& vo);
    void onClickSell();
    const std::shared_ptr<VO::EquipmentVO>& vo() const { return _vo; }

protected:
    void OnEnable() override;
    // Matches the subscription in OnEnable, so a hidden pane holds no click handles.
    void OnDisable() override { _bindings.clear(); }
    void OnDestroy() override { _bindings.clear(); }
    void OnCloned(const Platform::CloneMap& map) override;

private:
    std::shared_ptr<VO::EquipmentVO> _vo;
    Bindings _bindings;
};

// The accessory pane, from which strengthening starts.
class AccessoryProperty : public Platform::Cloneable<AccessoryProperty> {
public:
    Object _icon;
    std::shared_ptr<Platform::Text> _name;
    Object _equipmentTerm, _accessoryExp;
    std::shared_ptr<Platform::Text> _equipmentLevel, _equipmentExp;
    std::shared_ptr<Platform::Image> _expBar;
    Object _equipmentStatus;
    std::shared_ptr<Platform::Button> _sellButton, _strengthenButton;
    Object _sellWindow, _strengthenWindow;
    Display::PassiveBlock passive;

    void SetProperty(const std::shared_ptr<VO::EquipmentVO>& vo);
    void onClickSell();
    void onClickEnhance();
    // The same piece the sell button uses, and null in the empty state. The reference follows the
    // next SetProperty, so copy the pointer if it must outlast a new selection.
    const std::shared_ptr<VO::EquipmentVO>& StrengthenTargetVO() const { return _vo; }

protected:
    // Subscribes the buttons here instead of in OnEnable, which is why this pane has no OnDisable
    // that clears them.
    void Awake() override;
    void OnDestroy() override { _bindings.clear(); }
    void OnCloned(const Platform::CloneMap& map) override;

private:
    std::shared_ptr<VO::EquipmentVO> _vo;
    Bindings _bindings;
};

// The rune pane; its "sell" button breaks the rune.
class RuneProperty : public Platform::Cloneable<RuneProperty> {
public:
    Object _icon;
    std::shared_ptr<Platform::Text> _name;
    Object _equipmentStatus;
    std::shared_ptr<Platform::Button> _sellButton, _enhanceButton;

    void SetProperty(const std::shared_ptr<VO::RuneVO>& vo);
    // Asks before breaking the rune shown.
    void onClickSell();
    void onCkickEnhance();
    // Runs when the break has completed and asks the live screen to reload its list.
    void BreakFinishMotion();
    const std::shared_ptr<VO::RuneVO>& vo() const { return _vo; }

protected:
    void OnEnable() override;
    void OnDisable() override { _bindings.clear(); }
    void OnDestroy() override { _bindings.clear(); }
    void OnCloned(const Platform::CloneMap& map) override;

private:
    std::shared_ptr<VO::RuneVO> _vo;
    Bindings _bindings;
    // Goes up by one for each picture requested. A texture callback writes its result only if its
    // own number is still the current one.
    int _pictureRequest = 0;
};

// The pane of a stackable item.
class OtherProperty : public Platform::Cloneable<OtherProperty> {
public:
    Object _icon;
    std::shared_ptr<Platform::Text> _name, _description;
    std::shared_ptr<Platform::Button> _sellButton;
    Object _sellWindow;
    // Shown together, and only for items whose master sets a quantity limit.
    std::shared_ptr<Platform::Text> _possesionTitle, _possesionNum;

    void SetProperty(const std::shared_ptr<VO::ItemVO>& vo);
    void onClickSell();
    const std::shared_ptr<VO::ItemVO>& vo() const { return _vo; }

protected:
    void OnEnable() override;
    void OnDisable() override { _bindings.clear(); }
    void OnDestroy() override { _bindings.clear(); }
    void OnCloned(const Platform::CloneMap& map) override;

private:
    std::shared_ptr<VO::ItemVO> _vo;
    Bindings _bindings;
};

// The detail pane beside the grid: one of the four panes, filled with the selected entry.
class ItemListPropertyController : public Platform::Cloneable<ItemListPropertyController> {
public:
    Object _WeaponProperty, _AccessoryProperty, _RuneProperty, _OtherProperty;
    // May be null; SetOtherPropery then uses a temporary maker.
    std::shared_ptr<ItemListMaker> _itemListMaker;

    // The index counts within the list that belongs to val: equipmentList for the three equipment
    // tabs, runeList for runes. For item tabs neither list is used for the lookup, and the index
    // counts within ItemsOf(val).
    void SetProperty(LIST_STATUS val, int index, const EquipmentList& equipmentList, const RuneList& runeList);
    void SetWeaponPropery(int index, const EquipmentList& equipmentList);
    void SetAccessoryPropery(int index, const EquipmentList& equipmentList);
    void SetRunePropery(int index, const RuneList& runeList);
    // Depends on the status stored by the last SetProperty, so calling it directly shows an entry
    // of that tab.
    void SetOtherPropery(int index);
    void AllPropetyDisable();

    std::shared_ptr<WeaponProperty> weaponProperty() const;
    std::shared_ptr<AccessoryProperty> accessoryProperty() const;
    std::shared_ptr<RuneProperty> runeProperty() const;
    std::shared_ptr<OtherProperty> otherProperty() const;

protected:
    void OnCloned(const Platform::CloneMap& map) override;

private:
    // The vectors are copied, so later changes to the caller's lists do not reach these, and the
    // shared pointers keep the entries alive until the next SetProperty.
    EquipmentList _equipmentList;
    RuneList _runeList;
    // ItemsOf gives an empty list for WEAPON, so SetOtherPropery called before any SetProperty
    // ends in the item pane's empty state.
    LIST_STATUS _type = LIST_STATUS::WEAPON;
};

// The shared icon of a pane: the item's picture alone, at scale 1.
void SetPaneIcon(const Object& icon, const std::shared_ptr<VO::ItemMasterVO>& master);

}  // namespace Quillmere::Voranth2::Scenes::Inventory
