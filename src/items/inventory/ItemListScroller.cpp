/*
 * Feeds the inventory grid: it turns a flat list of equipment, runes or items into rows of kPerRow
 * icons that the list scroller asks for as they are needed. An Initialze overload stores its list
 * and hands over to Reload, which makes this object the scroller's delegate; the scroller can then
 * ask for the row count, the row height and the rows themselves. `_listType` decides which stored
 * list and which row template are used, so it must fit the list before Initialze is called. Rows
 * are recycled, and so each cell view resets every slot it fills. In the strengthening list the
 * selection frames come from the record kept by ItemBoxListManager instead of from
 * `_selectedIndex`.
 */
#include "items/inventory/ItemListScroller.h"

#include "core/util/SceneObjectExtensions.h"
#include "items/inventory/ItemBoxListManager.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/RectTransform.h"

namespace Quillmere::Voranth2::Scenes::Inventory {

namespace {
// Does nothing for an icon that is destroyed or has no object, so the loops below can call it
// before they check the icon themselves.
template <class Icon>
void Show(const std::shared_ptr<Icon>& icon, bool shown) {
    if (Platform::IsAlive(icon) && icon->object()) icon->object()->SetActive(shown);
}

// Gives the size as int, so it can be compared with the int slot and entry numbers without mixing
// signed and unsigned values.
template <class List>
int Size(const List& list) {
    return static_cast<int>(list.size());
}
}  // namespace

// --- rows ------------------------------------------------------------------------------

void EquipmentCellView::Initialize(const EquipmentList& list, TapCallback callback, int index, int selectedIndex) {
    if (_equipmentIconTemplates.empty()) return;
    // The second limit covers a row that was built with fewer icons than kPerRow.
    for (int s = 0; s < ItemListScroller::kPerRow && s < Size(_equipmentIconTemplates); ++s) {
        const auto& icon = _equipmentIconTemplates[static_cast<size_t>(s)];
        // `index` is the row number. With a kPerRow of 4, for example, slot 1 of row 2 would show
        // entry 2 * 4 + 1 = 9.
        const int i = index * ItemListScroller::kPerRow + s;
        // Slots past the end of the list, as in a last row that is not full, and null entries are
        // hidden. Without that a recycled row would go on showing icons of the row it was before.
        if (i < Size(list) && list[static_cast<size_t>(i)]) {
            Show(icon, true);
            if (!Platform::IsAlive(icon)) continue;
            icon->Initilize(*list[static_cast<size_t>(i)], callback, i);
            // Cleared first because a recycled icon may still have its frame from another entry. A
            // selected index that matches no entry leaves the whole row without a frame.
            icon->DisableSelectFrame();
            if (i == selectedIndex) icon->EnableSelectFrame();
        } else {
            Show(icon, false);
        }
    }
}

void AccessoryCellView::InitializeAccessoryIcon(const EquipmentList& list, TapCallback callback, int index,
                                                int selectedIndex) {
    // A row shows one set at a time.
    for (const auto& icon : _accessoryStrengthenActionTemplates) Show(icon, false);
    if (_accessoryIconTemplates.empty()) return;
    for (int s = 0; s < ItemListScroller::kPerRow && s < Size(_accessoryIconTemplates); ++s) {
        const auto& icon = _accessoryIconTemplates[static_cast<size_t>(s)];
        const int i = index * ItemListScroller::kPerRow + s;
        if (i < Size(list) && list[static_cast<size_t>(i)]) {
            Show(icon, true);
            if (!Platform::IsAlive(icon)) continue;
            icon->Initilize(0, 0, list[static_cast<size_t>(i)], VO::Role::all, true);
            // The tap callback gets the entry's place in the list, `i`, and not its slot. The two
            // zeros and the null arguments fill the frame parameters, which only the strengthening
            // icons use.
            icon->SetButtonAction(0, 0, nullptr, nullptr, callback, i);
            icon->DisableSelectFrame();
            if (i == selectedIndex) icon->EnableSelectFrame();
        } else {
            Show(icon, false);
        }
    }
}

void AccessoryCellView::InitializeAccessoryStrengthenAction(const EquipmentList& list, int cellIndex,
                                                            FrameCallback action, TapCallback callback, int index) {
    // The mirror of the step in InitializeAccessoryIcon: the same row object serves both list
    // types, so the plain icons must go before the material icons show.
    for (const auto& icon : _accessoryIconTemplates) Show(icon, false);
    if (_accessoryStrengthenActionTemplates.empty()) return;
    for (int s = 0; s < ItemListScroller::kPerRow && s < Size(_accessoryStrengthenActionTemplates); ++s) {
        const auto& icon = _accessoryStrengthenActionTemplates[static_cast<size_t>(s)];
        const int i = index * ItemListScroller::kPerRow + s;
        if (i < Size(list) && list[static_cast<size_t>(i)]) {
            Show(icon, true);
            if (!Platform::IsAlive(icon)) continue;
            const auto& entry = list[static_cast<size_t>(i)];
            icon->Initilize(cellIndex, s, entry, VO::Role::all, true);
            icon->SetButtonAction(cellIndex, s, action, entry, callback, i);
            // Runs after the icon is set up, to put back frames for materials chosen before the
            // row was scrolled away. It works on the whole row, so the entry number passed along
            // is not used.
            ReSetFrame(cellIndex, i);
        } else {
            Show(icon, false);
        }
    }
}

// `currentCellIndex` and `frameCount` are read as parallel lists: record r says that slot
// frameCount[r] of row currentCellIndex[r] is chosen. With rows {2, 5} and slots {1, 3}, refilling
// row 5 matches r = 1 and lights slot 3. The loop stops at the shorter list.
void AccessoryCellView::ReSetFrame(int cellCountIndex, int) {
    auto manager = ItemBoxListManager::instance();
    if (!manager) return;
    const auto& rows = manager->currentCellIndex;
    for (int r = 0; r < Size(rows) && r < Size(manager->frameCount); ++r)
        if (rows[static_cast<size_t>(r)] == cellCountIndex) SerchIndex(r);
}

// `cellnum` is the position of a record in `frameCount`, not a row or a slot. The slot read from
// it is range checked before it is used as an index.
void AccessoryCellView::SerchIndex(int cellnum) {
    auto manager = ItemBoxListManager::instance();
    if (!manager || cellnum < 0 || cellnum >= Size(manager->frameCount)) return;
    const int slot = manager->frameCount[static_cast<size_t>(cellnum)];
    if (slot < 0 || slot >= Size(_accessoryStrengthenActionTemplates)) return;
    const auto& icon = _accessoryStrengthenActionTemplates[static_cast<size_t>(slot)];
    if (!Platform::IsAlive(icon)) return;
    // The frame is found by name because the accessory icon's builder stores it in no field. It
    // must be found while inactive, as that is the state in which it needs switching on.
    auto frame = SceneObjectExtensions::FindDeep(icon->object(), "SelectingFrame", true);
    if (Platform::IsAlive(frame) && !frame->activeSelf()) frame->SetActive(true);
}

void RuneCellView::Initialize(const RuneList& list, TapCallback callback, int index, int selectedIndex) {
    // Same scheme as the equipment row, but the icon receives the shared pointer of the entry
    // instead of a reference to the object.
    if (_runIconTemplates.empty()) return;
    for (int s = 0; s < ItemListScroller::kPerRow && s < Size(_runIconTemplates); ++s) {
        const auto& icon = _runIconTemplates[static_cast<size_t>(s)];
        const int i = index * ItemListScroller::kPerRow + s;
        if (i < Size(list) && list[static_cast<size_t>(i)]) {
            Show(icon, true);
            if (!Platform::IsAlive(icon)) continue;
            icon->Initilize(list[static_cast<size_t>(i)], callback, i);
            icon->DisableSelectFrame();
            if (i == selectedIndex) icon->EnableSelectFrame();
        } else {
            Show(icon, false);
        }
    }
}

// Follows the same slot rules as the other rows; only the icon's method names for the selection
// frame differ.
void ItemCellView::Initialize(const ItemList& list, TapCallback callback, int index, int selectedIndex) {
    if (_itemIconTemplates.empty()) return;
    for (int s = 0; s < ItemListScroller::kPerRow && s < Size(_itemIconTemplates); ++s) {
        const auto& icon = _itemIconTemplates[static_cast<size_t>(s)];
        const int i = index * ItemListScroller::kPerRow + s;
        if (i < Size(list) && list[static_cast<size_t>(i)]) {
            Show(icon, true);
            if (!Platform::IsAlive(icon)) continue;
            icon->Initialize(list[static_cast<size_t>(i)], callback, i);
            icon->HideSelectFrame();
            if (i == selectedIndex) icon->ShowSelectFrame();
        } else {
            Show(icon, false);
        }
    }
}

// --- the data source --------------------------------------------------------------------

void ItemListScroller::Initialze(const EquipmentList& list, TapCallback callback, FrameCallback action) {
    // Only this list is replaced; the rune and item lists keep their earlier contents. They do not
    // show, because EntryCount and GetCellView pick the list by `_listType`.
    _equipmentList = list;
    Reload(std::move(callback), std::move(action));
}
void ItemListScroller::Initialze(const RuneList& list, TapCallback callback, FrameCallback action) {
    _runeList = list;
    Reload(std::move(callback), std::move(action));
}
void ItemListScroller::Initialze(const ItemList& list, TapCallback callback, FrameCallback action) {
    _itemList = list;
    Reload(std::move(callback), std::move(action));
}

// The callbacks are stored before the scroller is touched, since the rows it requests are given
// these copies. Without a live scroller the list and callbacks are still kept, but nothing is
// drawn.
void ItemListScroller::Reload(TapCallback callback, FrameCallback action) {
    _callback = std::move(callback);
    _action = std::move(action);
    if (!Platform::IsAlive(_scroller)) return;
    // Old rows go and the position returns to the top before the delegate is set, so a shorter
    // list does not open at an offset left by a longer one.
    _scroller->ClearAll();
    _scroller->SetScrollPosition(0.0f);
    // shared_from_this requires that this object is already owned by a shared_ptr, so Reload
    // cannot be called from the constructor.
    _scroller->Delegate(std::dynamic_pointer_cast<Platform::ListScrollerDelegate>(shared_from_this()));
}

// Must group the list types in the same way as Template and GetCellView. A type counted from one
// list but drawn from another would give too many or too few rows.
int ItemListScroller::EntryCount() const {
    switch (_listType) {
        case LIST_STATUS::WEAPON:
        case LIST_STATUS::ARMOR:
        case LIST_STATUS::ACCESSORY:
        case LIST_STATUS::ACCESSORY_STRENGTHEN: return Size(_equipmentList);
        case LIST_STATUS::RUNE: return Size(_runeList);
        case LIST_STATUS::ENHANCEMENT:
        case LIST_STATUS::MATERIAL:
        case LIST_STATUS::RAID_T:
        case LIST_STATUS::HAIR_COLOR:
        case LIST_STATUS::OTHER: return Size(_itemList);
    }
    // Reached only for a value outside the listed types; it then yields an empty list.
    return 0;
}

std::shared_ptr<Platform::ListScrollerCell> ItemListScroller::Template() const {
    switch (_listType) {
        case LIST_STATUS::WEAPON:
        case LIST_STATUS::ARMOR: return _equipmentCellViewTemplate;
        case LIST_STATUS::ACCESSORY:
        case LIST_STATUS::ACCESSORY_STRENGTHEN: return _accessoryCellViewTemplate;
        case LIST_STATUS::RUNE: return _runeCellViewTemplate;
        case LIST_STATUS::ENHANCEMENT:
        case LIST_STATUS::MATERIAL:
        case LIST_STATUS::RAID_T:
        case LIST_STATUS::HAIR_COLOR:
        case LIST_STATUS::OTHER: return _itemCellViewTemplate;
    }
    return nullptr;
}

// Rounds up so that leftover entries get a row of their own. With a kPerRow of 4, 8 entries would
// give 2 rows, 9 would give 3, and an empty list gives 0.
int ItemListScroller::GetNumberOfCells(Platform::ListScroller&) {
    const int n = EntryCount();
    return n / kPerRow + (n % kPerRow != 0 ? 1 : 0);
}

// All rows of one list type share their template's height. A missing template or RectTransform
// gives 0 instead of failing.
float ItemListScroller::GetCellViewSize(Platform::ListScroller&, int) {
    auto t = Template();
    auto rect = Platform::IsAlive(t) ? t->GetComponent<Platform::RectTransform>() : nullptr;
    return rect ? rect->rect().height : 0.0f;
}

std::shared_ptr<Platform::ListScrollerCell> ItemListScroller::GetCellView(Platform::ListScroller& scroller,
                                                                          int dataIndex, int) {
    auto t = Template();
    if (!Platform::IsAlive(t)) return nullptr;
    // The scroller supplies the row for this template, possibly a recycled one, so its contents
    // must be taken as stale until the matching Initialize has run.
    auto cell = scroller.GetCellView(t);
    switch (_listType) {
        case LIST_STATUS::WEAPON:
        case LIST_STATUS::ARMOR:
            if (auto row = std::dynamic_pointer_cast<EquipmentCellView>(cell))
                row->Initialize(_equipmentList, _callback, dataIndex, _selectedIndex);
            break;
        case LIST_STATUS::ACCESSORY:
            if (auto row = std::dynamic_pointer_cast<AccessoryCellView>(cell))
                row->InitializeAccessoryIcon(_equipmentList, _callback, dataIndex, _selectedIndex);
            break;
        case LIST_STATUS::ACCESSORY_STRENGTHEN:
            // The frame record is keyed by the row's place in the list: the scroller's own
            // cell numbers change as rows are recycled, so they cannot tell a row again.
            if (auto row = std::dynamic_pointer_cast<AccessoryCellView>(cell))
                row->InitializeAccessoryStrengthenAction(_equipmentList, dataIndex, _action, _callback, dataIndex);
            break;
        case LIST_STATUS::RUNE:
            if (auto row = std::dynamic_pointer_cast<RuneCellView>(cell))
                row->Initialize(_runeList, _callback, dataIndex, _selectedIndex);
            break;
        // Takes in the five item types that Template maps to the item row. A new list type that
        // needs another row has to get its own case, or the cast here fails and the row is
        // returned unfilled.
        default:
            if (auto row = std::dynamic_pointer_cast<ItemCellView>(cell))
                row->Initialize(_itemList, _callback, dataIndex, _selectedIndex);
            break;
    }
    return cell;
}

}  // namespace Quillmere::Voranth2::Scenes::Inventory
