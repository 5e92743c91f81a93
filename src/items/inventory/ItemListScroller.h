/*
 * Provides the rows and the data source of a scrolling grid that shows equipment, accessories,
 * runes or item stacks. A caller passes a list and two callbacks to an Initialze overload; the
 * scroller then pulls from the delegate methods the number of rows, the size of a row and the cell
 * for a row. The cell types hold icon pointers and are cloneable: the copy constructor copies the
 * pointers, and OnCloned then hands them to the clone map. List type and selected index are
 * separate state, stored by plain setters that refresh nothing.
 */
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "items/AccessoryStrengthenActionController.h"
#include "items/inventory/InventoryTypes.h"
#include "platform/ui/ListScroller.h"
#include "windows/icons/AccessoryIconController.h"
#include "windows/icons/EquipmentIcons.h"
#include "windows/icons/ItemIconManager.h"
#include "windows/icons/RuneIconController.h"

namespace Quillmere::Voranth2::Scenes::Inventory {

using TapCallback = std::function<void(int)>;
// (row, slot, whether the icon was selected before the tap)
using FrameCallback = std::function<void(int, int, bool)>;

// A row of four weapons or armour pieces.
class EquipmentCellView : public Platform::Cloneable<EquipmentCellView, Platform::ListScrollerCell> {
public:
    std::vector<std::shared_ptr<Shared::WeaponIconController>> _equipmentIconTemplates;

    EquipmentCellView() = default;
    // Copies the pointers, not the icons, so right after this both cells refer to the same
    // controllers. OnCloned has to follow before the copy is filled, or it would draw into the row
    // it was cloned from.
    EquipmentCellView(const EquipmentCellView& o)
        : Platform::Cloneable<EquipmentCellView, Platform::ListScrollerCell>(o),
          _equipmentIconTemplates(o._equipmentIconTemplates) {}
    void Initialize(const EquipmentList& equipmentMasterList, TapCallback callback, int index, int selectedIndex);

protected:
    void OnCloned(const Platform::CloneMap& map) override {
        // The loop variable is a reference so that Remap works on the pointer stored in the
        // vector; with a copy the vector would keep the old icons.
        for (auto& i : _equipmentIconTemplates) map.Remap(i);
    }
};

// A row of four accessories: the accessory tab's icons, or the strengthening materials.
class AccessoryCellView : public Platform::Cloneable<AccessoryCellView, Platform::ListScrollerCell> {
public:
    std::vector<std::shared_ptr<Shared::AccessoryIconController>> _accessoryIconTemplates;
    std::vector<std::shared_ptr<Shared::AccessoryStrengthenActionController>> _accessoryStrengthenActionTemplates;
    // Row state rather than a template: the copy constructor leaves it out, so a cloned row starts
    // with an empty list.
    std::vector<int> serchList;

    AccessoryCellView() = default;
    // Both icon sets are copied because one cell type serves two uses, the plain accessory icons
    // and the strengthening materials. A new template vector needs an entry here and a loop in
    // OnCloned.
    AccessoryCellView(const AccessoryCellView& o)
        : Platform::Cloneable<AccessoryCellView, Platform::ListScrollerCell>(o),
          _accessoryIconTemplates(o._accessoryIconTemplates),
          _accessoryStrengthenActionTemplates(o._accessoryStrengthenActionTemplates) {}
    void InitializeAccessoryIcon(const EquipmentList& accessoryMasterList, TapCallback callback, int index,
                                 int selectedIndex);
    // Takes the frame callback before the tap callback, the reverse of
    // ItemListScroller::Initialze. The signatures differ, so an ordinary lambda passed in the
    // wrong place does not compile.
    void InitializeAccessoryStrengthenAction(const EquipmentList& accessoryMasterList, int cellIndex,
                                             FrameCallback action, TapCallback callback, int index);
    // Frames of the record's entries for this row back on.
    void ReSetFrame(int cellCountIndex, int index);
    void SerchIndex(int cellnum);

protected:
    void OnCloned(const Platform::CloneMap& map) override {
        for (auto& i : _accessoryIconTemplates) map.Remap(i);
        for (auto& i : _accessoryStrengthenActionTemplates) map.Remap(i);
    }
};

// A row of four runes.
class RuneCellView : public Platform::Cloneable<RuneCellView, Platform::ListScrollerCell> {
public:
    std::vector<std::shared_ptr<Shared::RuneIconController>> _runIconTemplates;

    RuneCellView() = default;
    // Shares the icon controllers with the source row until OnCloned runs, as in the other cell
    // types.
    RuneCellView(const RuneCellView& o)
        : Platform::Cloneable<RuneCellView, Platform::ListScrollerCell>(o), _runIconTemplates(o._runIconTemplates) {}
    void Initialize(const RuneList& runeMasterList, TapCallback callback, int index, int selectedIndex);

protected:
    void OnCloned(const Platform::CloneMap& map) override {
        for (auto& i : _runIconTemplates) map.Remap(i);
    }
};

// A row of four item stacks.
class ItemCellView : public Platform::Cloneable<ItemCellView, Platform::ListScrollerCell> {
public:
    std::vector<std::shared_ptr<Shared::ItemIconManager>> _itemIconTemplates;

    ItemCellView() = default;
    // The item icons are shared with the source row until OnCloned has remapped them.
    ItemCellView(const ItemCellView& o)
        : Platform::Cloneable<ItemCellView, Platform::ListScrollerCell>(o), _itemIconTemplates(o._itemIconTemplates) {}
    void Initialize(const ItemList& itemMasterList, TapCallback callback, int index, int selectedIndex);

protected:
    void OnCloned(const Platform::CloneMap& map) override {
        for (auto& i : _itemIconTemplates) map.Remap(i);
    }
};

// The inventory grid's data: the list of the state shown in rows of four, on the
// recycling scroller of the same object.
class ItemListScroller : public Platform::Cloneable<ItemListScroller>, public Platform::ListScrollerDelegate {
public:
    // Turns entries into rows: nine entries fill two rows and one slot of a third, so the last row
    // can be partly empty.
    static constexpr int kPerRow = 4;

    std::shared_ptr<Platform::ListScroller> _scroller;
    std::shared_ptr<EquipmentCellView> _equipmentCellViewTemplate;
    std::shared_ptr<AccessoryCellView> _accessoryCellViewTemplate;
    std::shared_ptr<RuneCellView> _runeCellViewTemplate;
    std::shared_ptr<ItemCellView> _itemCellViewTemplate;

    ItemListScroller() = default;
    // Copies only the scroller and the four templates. The lists, both callbacks, the list type
    // and the selection fall back to their defaults, so a clone starts with empty lists, WEAPON
    // and index 0, and needs its own Initialze call before it has anything to show.
    ItemListScroller(const ItemListScroller& o)
        : Platform::Cloneable<ItemListScroller>(o),
          _scroller(o._scroller),
          _equipmentCellViewTemplate(o._equipmentCellViewTemplate),
          _accessoryCellViewTemplate(o._accessoryCellViewTemplate),
          _runeCellViewTemplate(o._runeCellViewTemplate),
          _itemCellViewTemplate(o._itemCellViewTemplate) {}

    // Each replaces the stored list of its kind, clears every row and reloads from the
    // first row.
    void Initialze(const EquipmentList& list, TapCallback callback, FrameCallback action);
    void Initialze(const RuneList& list, TapCallback callback, FrameCallback action);
    void Initialze(const ItemList& list, TapCallback callback, FrameCallback action);

    LIST_STATUS ListType() const { return _listType; }
    // Only stores the value. Rows already on screen stay as they are until something reloads the
    // scroller.
    void ListType(LIST_STATUS value) { _listType = value; }
    int SelectedIndex() const { return _selectedIndex; }
    // Stores the index without touching any cell; the cells receive the selection as an argument
    // of their own Initialize methods.
    void SelectedIndex(int value) { _selectedIndex = value; }

    int GetNumberOfCells(Platform::ListScroller& scroller) override;
    float GetCellViewSize(Platform::ListScroller& scroller, int dataIndex) override;
    // dataIndex counts rows, not entries: with four to a row, row 2 begins at entry 8.
    std::shared_ptr<Platform::ListScrollerCell> GetCellView(Platform::ListScroller& scroller, int dataIndex,
                                                            int cellIndex) override;

    // These three return references to the stored lists, so a later Initialze changes what a
    // caller sees through them. Copy the list if it has to outlive the next reload.
    const EquipmentList& equipmentList() const { return _equipmentList; }
    const RuneList& runeList() const { return _runeList; }
    const ItemList& itemList() const { return _itemList; }

protected:
    void OnCloned(const Platform::CloneMap& map) override {
        // The scroller and the templates are remapped together, so that the copy does not drive
        // the original's scroller or take cells from its templates.
        map.Remap(_scroller);
        map.Remap(_equipmentCellViewTemplate);
        map.Remap(_accessoryCellViewTemplate);
        map.Remap(_runeCellViewTemplate);
        map.Remap(_itemCellViewTemplate);
    }

private:
    void Reload(TapCallback callback, FrameCallback action);
    int EntryCount() const;
    std::shared_ptr<Platform::ListScrollerCell> Template() const;

    // Accessories have no list type of their own: AccessoryCellView takes an EquipmentList, as
    // EquipmentCellView does.
    EquipmentList _equipmentList;
    ItemList _itemList;
    RuneList _runeList;
    TapCallback _callback;
    FrameCallback _action;
    LIST_STATUS _listType = LIST_STATUS::WEAPON;
    int _selectedIndex = 0;
};

}  // namespace Quillmere::Voranth2::Scenes::Inventory
