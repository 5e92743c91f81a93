/*
 * Fills the inventory grid for one list state and answers its taps. MakeList stores the state and
 * copies of both lists, then passes on to the builder for that state, which loads the grid and
 * shows the first entry in the detail pane; a later tap moves the selection and shows the entry at
 * its index. Strengthening works differently: it builds its own list of candidate materials, and a
 * tap there adds or removes a material instead of changing the pane.
 */
#include "items/inventory/ItemBoxListManager.h"

#include <algorithm>

#include "items/AccessoryStrengthenController.h"
#include "items/inventory/ItemDisplayRules.h"
#include "items/inventory/ItemListPropertyController.h"
#include "platform/scene/Ref.h"
#include "platform/scene/SceneObject.h"

namespace Quillmere::Voranth2::Scenes::Inventory {

namespace {
// MakeList writes this shared reference and instance() reads it, so with several managers the one
// that built a list last is the one found.
Platform::Ref<ItemBoxListManager>& Current() {
    static Platform::Ref<ItemBoxListManager> current;
    return current;
}

// Every icon of exactly that class under the root loses its frame.
template <class Icon, class Off>
void ClearFrames(const std::shared_ptr<Platform::SceneObject>& root, Off off) {
    if (!Platform::IsAlive(root)) return;
    for (const auto& icon : root->GetComponentsInChildren<Icon>(false))
        if (icon && typeid(*icon) == typeid(Icon)) off(*icon);
}
}  // namespace

// Copies the scene references only. The clone starts in the WEAPON state with empty lists, no
// chosen materials and no frame records until its own MakeList runs.
ItemBoxListManager::ItemBoxListManager(const ItemBoxListManager& o)
    : Platform::Cloneable<ItemBoxListManager>(o),
      listRoot(o.listRoot),
      _itemListScroller(o._itemListScroller),
      _property(o._property),
      _itemListMaker(o._itemListMaker),
      _accessorystrengthen(o._accessorystrengthen) {}

// The copied pointers still name the original's objects, and the map turns them to the clone's. A
// new scene reference has to be added both here and in the copy constructor.
void ItemBoxListManager::OnCloned(const Platform::CloneMap& map) {
    map.Remap(listRoot);
    map.Remap(_itemListScroller);
    map.Remap(_property);
    map.Remap(_itemListMaker);
    map.Remap(_accessorystrengthen);
}

std::shared_ptr<ItemBoxListManager> ItemBoxListManager::instance() { return Current().get(); }

// Null when the pane object is gone or lacks the component, so callers test the result.
std::shared_ptr<ItemListPropertyController> ItemBoxListManager::Property() const {
    return Platform::IsAlive(_property) ? _property->GetComponent<ItemListPropertyController>() : nullptr;
}

// Wraps a member handler for the grid. The callback holds the manager weakly, so a grid that
// outlives it neither keeps it alive nor calls into a destroyed one.
TapCallback ItemBoxListManager::Tap(void (ItemBoxListManager::*handler)(int)) {
    std::weak_ptr<ItemBoxListManager> weak = std::static_pointer_cast<ItemBoxListManager>(shared_from_this());
    return [weak, handler](int index) {
        if (auto self = weak.lock(); self && !self->destroyed()) ((*self).*handler)(index);
    };
}

// The state and both lists are stored before the switch because the builders, ShowInPane and the
// tap handlers read the members, not these arguments.
void ItemBoxListManager::MakeList(LIST_STATUS val, const EquipmentList& equipmentList, const RuneList& runeList) {
    Current() = std::static_pointer_cast<ItemBoxListManager>(shared_from_this());
    // These records name rows and slots of the grid about to be replaced, so they are emptied
    // before the new one is built.
    frameCount.clear();
    currentCellIndex.clear();
    _type = val;
    _equipmentList = equipmentList;
    _runeList = runeList;
    if (Platform::IsAlive(_itemListScroller)) _itemListScroller->ListType(val);
    // Stands in when no maker is assigned, so item states still get a list; it must live until the
    // switch is done.
    ItemListMaker fallback;
    const ItemListMaker& maker = _itemListMaker ? *_itemListMaker : fallback;
    switch (val) {
        case LIST_STATUS::WEAPON:
        case LIST_STATUS::ARMOR: MakeWeaponIcon(_equipmentList); break;
        case LIST_STATUS::ACCESSORY: MakeAccessoryIcon(_equipmentList); break;
        case LIST_STATUS::RUNE: MakeRuneIcon(_runeList); break;
        case LIST_STATUS::ENHANCEMENT:
        case LIST_STATUS::MATERIAL:
        case LIST_STATUS::RAID_T:
        case LIST_STATUS::HAIR_COLOR:
        case LIST_STATUS::OTHER: MakeItemIcon(maker.ItemsOf(val)); break;
        case LIST_STATUS::ACCESSORY_STRENGTHEN:
            // Emptied before the panel and the grid start over; otherwise ids chosen earlier would
            // count again at the next tap.
            _itemStrengthMaterialList.clear();
            // Nothing is chosen any more, also when the screen shows again: the panel starts
            // over with its accessory (texts, button and its tap, which went with the hide).
            if (Platform::IsAlive(_accessorystrengthen))
                if (auto panel = _accessorystrengthen->GetComponent<AccessoryStrengthenController>();
                    panel && panel->EquipmentVO())
                    panel->Initialize(panel->EquipmentVO());
            MakeAccessoryStrengthenIconRoot();
            break;
    }
}

// The pane gets the stored lists, with an empty one in place of each that the state does not use.
// The index therefore has to fit _equipmentList or _runeList as they stand now.
void ItemBoxListManager::ShowInPane(int index, bool equipment, bool runes) {
    if (auto pane = Property())
        pane->SetProperty(_type, index, equipment ? _equipmentList : EquipmentList{}, runes ? _runeList : RuneList{});
}

// The grid shows the argument but the pane reads _equipmentList. MakeList passes that same member,
// which keeps entry 0 the same piece on both sides.
void ItemBoxListManager::MakeWeaponIcon(const EquipmentList& list) {
    if (Platform::IsAlive(_itemListScroller)) {
        // The grid binds its rows as it reloads: the selection is back on the first entry first.
        _itemListScroller->SelectedIndex(0);
        _itemListScroller->Initialze(list, Tap(&ItemBoxListManager::OnClickEquipAction), nullptr);
        _itemListScroller->SelectedIndex(0);
    }
    ShowInPane(0, true, false);
}

void ItemBoxListManager::MakeAccessoryIcon(const EquipmentList& list) {
    if (Platform::IsAlive(_itemListScroller)) {
        // The grid binds its rows as it reloads: the selection is back on the first entry first.
        _itemListScroller->SelectedIndex(0);
        _itemListScroller->Initialze(list, Tap(&ItemBoxListManager::OnClickAccesseoryAction), nullptr);
        _itemListScroller->SelectedIndex(0);
    }
    ShowInPane(0, true, false);
}

void ItemBoxListManager::MakeRuneIcon(const RuneList& list) {
    if (Platform::IsAlive(_itemListScroller)) {
        // The grid binds its rows as it reloads: the selection is back on the first entry first.
        _itemListScroller->SelectedIndex(0);
        // No frame callback here: the row and slot records serve strengthening alone.
        _itemListScroller->Initialze(list, Tap(&ItemBoxListManager::OnClickRuneAction), nullptr);
        _itemListScroller->SelectedIndex(0);
    }
    ShowInPane(0, false, true);
}

void ItemBoxListManager::MakeItemIcon(const ItemList& list) {
    if (Platform::IsAlive(_itemListScroller)) {
        // The grid binds its rows as it reloads: the selection is back on the first entry first.
        _itemListScroller->SelectedIndex(0);
        _itemListScroller->Initialze(list, Tap(&ItemBoxListManager::OnClickItemAction), nullptr);
        _itemListScroller->SelectedIndex(0);
    }
    // Items pass neither list, so the pane has just the state and the index to go by.
    ShowInPane(0, false, false);
}

// Also answers armor taps, since MakeList sends WEAPON and ARMOR through the same builder.
void ItemBoxListManager::OnClickEquipAction(int index) {
    ClearFrames<Shared::WeaponIconController>(listRoot, [](auto& i) { i.DisableSelectFrame(); });
    if (Platform::IsAlive(_itemListScroller)) _itemListScroller->SelectedIndex(index);
    ShowInPane(index, true, false);
    PlayDecide();
}

void ItemBoxListManager::OnClickAccesseoryAction(int index) {
    // The strengthening icons, a subclass, keep their frames.
    ClearFrames<Shared::AccessoryIconController>(listRoot, [](auto& i) { i.DisableSelectFrame(); });
    if (Platform::IsAlive(_itemListScroller)) _itemListScroller->SelectedIndex(index);
    ShowInPane(index, true, false);
    PlayDecide();
}

void ItemBoxListManager::OnClickRuneAction(int index) {
    ClearFrames<Shared::RuneIconController>(listRoot, [](auto& i) { i.DisableSelectFrame(); });
    if (Platform::IsAlive(_itemListScroller)) _itemListScroller->SelectedIndex(index);
    ShowInPane(index, false, true);
    PlayDecide();
}

void ItemBoxListManager::OnClickItemAction(int index) {
    ClearFrames<Shared::ItemIconManager>(listRoot, [](auto& i) { i.HideSelectFrame(); });
    if (Platform::IsAlive(_itemListScroller)) _itemListScroller->SelectedIndex(index);
    ShowInPane(index, false, false);
    PlayDecide();
}

// Works out which accessories can be fed to the one being strengthened: further copies of it
// first, then material accessories of its rarity.
void ItemBoxListManager::MakeAccessoryStrengthenIconRoot() {
    ItemListMaker fallback;
    // Replaces the list MakeList has just stored, so the candidates come from all accessories the
    // maker returns.
    _equipmentList = (_itemListMaker ? *_itemListMaker : fallback).GetAccessoryList();
    // The target is whatever accessory the detail pane holds, so the pane must have received it
    // before this state is entered.
    auto pane = Property();
    auto accessory = pane ? pane->accessoryProperty() : nullptr;
    auto target = accessory ? accessory->StrengthenTargetVO() : nullptr;
    auto targetMaster = target ? target->master() : nullptr;
    // Without a target the grid is still rebuilt with an empty list, which also removes the
    // candidates of an earlier one.
    if (!targetMaster) {
        MakeAccessoryStrengthenIcon({}, target);
        return;
    }
    const int topLevel = Display::MaxLevel(*targetMaster);
    EquipmentList a, b;
    for (const auto& piece : _equipmentList) {
        auto master = piece->master();
        // Same code, but not the target itself. For target id 7 of code 50, piece 8 of code 50
        // passes and piece 7 does not.
        if (master->code != targetMaster->code || piece->id == target->id) continue;
        // A copy already at the top level is left out unless it is a material.
        if (piece->level == topLevel && !master->material_flg) continue;
        a.push_back(piece);
    }
    for (const auto& piece : _equipmentList) {
        auto master = piece->master();
        if (!master->material_flg || master->rarity != targetMaster->rarity) continue;
        // Matters only for a target that is itself a material; it would otherwise be offered as
        // its own material.
        if (targetMaster->material_flg && piece->id == target->id) continue;
        b.push_back(piece);
    }
    // A piece can pass both tests, so b adds only what a lacks: a = {p1, p2} and b = {p2, p3} give
    // p1, p2, p3. The comparison is by pointer, and both lists draw theirs from _equipmentList.
    EquipmentList result = a;
    for (const auto& piece : b)
        if (std::find(a.begin(), a.end(), piece) == a.end()) result.push_back(piece);
    MakeAccessoryStrengthenIcon(result, target);
}

void ItemBoxListManager::MakeAccessoryStrengthenIcon(const EquipmentList& list,
                                                     const std::shared_ptr<VO::EquipmentVO>& vo) {
    // Kept because a tap brings only an index, which OnClickAccesseoryStrengthenAction looks up in
    // this list.
    _itemMaterialSearchList = list;
    auto master = vo ? vo->master() : nullptr;
    // A material accessory takes no material: its grid only shows.
    TapCallback tap = master && !master->material_flg ? Tap(&ItemBoxListManager::OnClickAccesseoryStrengthenAction)
                                                      : TapCallback{};
    std::weak_ptr<ItemBoxListManager> weak = std::static_pointer_cast<ItemBoxListManager>(shared_from_this());
    FrameCallback frame = [weak](int row, int slot, bool wasSelected) {
        if (auto self = weak.lock(); self && !self->destroyed()) self->CountFlame(row, slot, wasSelected);
    };
    if (Platform::IsAlive(_itemListScroller)) _itemListScroller->Initialze(_itemMaterialSearchList, tap, frame);
}

void ItemBoxListManager::OnClickAccesseoryStrengthenAction(int index) {
    // Guards against an index that does not fit the current candidates; such a tap changes nothing
    // and makes no sound.
    if (index < 0 || index >= static_cast<int>(_itemMaterialSearchList.size())) return;
    const int id = _itemMaterialSearchList[static_cast<size_t>(index)]->id;
    // Toggles the choice: erase returns 0 when the id was not chosen, and only then is it
    // inserted.
    if (!_itemStrengthMaterialList.erase(id)) _itemStrengthMaterialList.insert(id);
    // The panel receives the whole selection each time, not the change. Ids arrive in ascending
    // order because they come from a set, not in the order tapped.
    if (Platform::IsAlive(_accessorystrengthen))
        if (auto panel = _accessorystrengthen->GetComponent<AccessoryStrengthenController>())
            panel->UpdateEquipmentLevel(std::vector<int>(_itemStrengthMaterialList.begin(), _itemStrengthMaterialList.end()));
    PlayDecide();
}

// Keeps currentCellIndex and frameCount in step: the same position in both describes one frame. A
// pair that was not selected is appended, a selected one is removed.
void ItemBoxListManager::CountFlame(int currenCell, int count, bool isActive) {
    if (currentCellIndex.empty() || frameCount.empty() || !isActive) {
        currentCellIndex.push_back(currenCell);
        frameCount.push_back(count);
        return;
    }
    for (size_t r = 0; r < currentCellIndex.size() && r < frameCount.size(); ++r)
        if (currentCellIndex[r] == currenCell && frameCount[r] == count) {
            // Both erases use the same r, or all later pairs would shift against each other. With
            // rows {2, 3} and slots {1, 0}, a selected (2, 1) leaves {3} and {0}.
            currentCellIndex.erase(currentCellIndex.begin() + static_cast<std::ptrdiff_t>(r));
            frameCount.erase(frameCount.begin() + static_cast<std::ptrdiff_t>(r));
            return;
        }
}

}  // namespace Quillmere::Voranth2::Scenes::Inventory
