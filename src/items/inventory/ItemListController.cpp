/*
 * Runs the inventory screen: the tab bar, the sort key and direction, the count and the title. A
 * tab tap goes through OnClickTabButton, which sets the state and restores that tab's sort key;
 * UpdateList then fetches and sorts the lists and hands them to ItemBoxListManager for the grid.
 * Changes of sort key or direction enter at UpdateList as well. Sort key and direction are
 * remembered per state in two arrays indexed by the list status, so each tab comes back as it was
 * left. Strengthening uses the same screen without the tab bar and the count.
 */
#include "items/inventory/ItemListController.h"

#include "game/GameEnvironment.h"
#include "items/inventory/ItemBoxListManager.h"
#include "items/inventory/ItemListMaker.h"
#include "model/player/EquipmentVOs.h"
#include "model/player/PlayerState.h"
#include "platform/scene/Ref.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/EventTrigger.h"
#include "scenes/CanvasLayers.h"

namespace Quillmere::Voranth2::Scenes::Inventory {

namespace {
// Set in Awake and emptied in OnDestroy, so instance() finds the screen that woke last.
Platform::Ref<ItemListController>& Current() {
    static Platform::Ref<ItemListController> current;
    return current;
}

void Show(const std::shared_ptr<Platform::SceneObject>& o, bool shown) {
    if (Platform::IsAlive(o)) o->SetActive(shown);
}

// Guards the use of a status as an index into the tabs, since some states, such as strengthening,
// are not chosen from the bar.
bool IsTab(LIST_STATUS s) {
    const int v = static_cast<int>(s);
    return v >= 0 && v < ItemListTabController::kTabCount;
}
}  // namespace

// --- the tab bar ---------------------------------------------------------------------------

const Platform::Color ItemListTabController::kNameOff{120.0f / 255.0f, 116.0f / 255.0f, 107.0f / 255.0f, 1.0f};
const Platform::Color ItemListTabController::kNameOn{238.0f / 255.0f, 229.0f / 255.0f, 211.0f / 255.0f, 1.0f};

// The callback and the button bindings are not copied, so a cloned bar does nothing on a tap until
// SetTabButton is called on it.
ItemListTabController::ItemListTabController(const ItemListTabController& o)
    : Platform::Cloneable<ItemListTabController>(o), _tabs(o._tabs), _tabOn(o._tabOn), _tabOff(o._tabOff) {}

// Only the tab objects are remapped; the clone goes on using the same on and off textures.
void ItemListTabController::OnCloned(const Platform::CloneMap& map) {
    for (auto& t : _tabs) map.Remap(t);
}

// Wires each tab to its position, which is cast straight to a LIST_STATUS, so _tabs must stand in
// the order of that enumeration. Calling it again replaces the callback and the bindings.
void ItemListTabController::SetTabButton(std::function<void(LIST_STATUS)> callback) {
    _callback = std::move(callback);
    _bindings.clear();
    std::weak_ptr<ItemListTabController> weak = std::static_pointer_cast<ItemListTabController>(shared_from_this());
    for (int i = 0; i < kTabCount; ++i) {
        const auto& tab = _tabs[static_cast<size_t>(i)];
        auto button = Platform::IsAlive(tab) ? tab->GetComponent<Platform::Button>() : nullptr;
        // A tab without a live object or a button is skipped and the others keep their numbers.
        if (!button) continue;
        _bindings.push_back(button->onClick.Subscribe([weak, i] {
            if (auto self = weak.lock(); self && !self->destroyed()) self->onClickTabButton(static_cast<LIST_STATUS>(i));
        }));
    }
}

void ItemListTabController::onClickTabButton(LIST_STATUS val) {
    // A tap on the open tab does nothing: no reload of the list and no sound.
    if (val == _currentTab) return;
    _currentTab = val;
    // All tabs go dark first and then the chosen one lights; the other way round would darken it
    // again.
    allTabOff();
    SetTabON(val);
    std::weak_ptr<ItemListTabController> weak = std::static_pointer_cast<ItemListTabController>(shared_from_this());
    // Called through a copy, so the function stays whole even if SetTabButton replaces _callback
    // while it runs.
    if (auto callback = _callback) callback(val);
    PlayDecide();
}

void ItemListTabController::allTabOff() {
    for (const auto& tab : _tabs) {
        if (!Platform::IsAlive(tab)) continue;
        if (auto image = tab->GetComponent<Platform::RawImage>()) image->texture = _tabOff;
        if (auto name = tab->FindChild("Name"))
            if (auto text = name->GetComponent<Platform::Text>()) text->color = kNameOff;
    }
}

void ItemListTabController::SetTabON(LIST_STATUS val) {
    if (!IsTab(val)) return;
    const auto& tab = _tabs[static_cast<size_t>(val)];
    if (!Platform::IsAlive(tab)) return;
    if (auto name = tab->FindChild("Name"))
        if (auto text = name->GetComponent<Platform::Text>()) text->color = kNameOn;
    if (auto image = tab->GetComponent<Platform::RawImage>()) image->texture = _tabOn;
}

// --- the screen ------------------------------------------------------------------------------

ItemListController::ItemListController(const ItemListController& o)
    : Platform::Cloneable<ItemListController>(o),
      _backGround(o._backGround),
      _backButton(o._backButton),
      _sortButton(o._sortButton),
      _sortButtonText(o._sortButtonText),
      _toggleButton(o._toggleButton),
      _toggleDefaultImage(o._toggleDefaultImage),
      _toggleTextureUP(o._toggleTextureUP),
      _toggleTextureDOWN(o._toggleTextureDOWN),
      _ItemText(o._ItemText),
      _tabGroup(o._tabGroup),
      _ItemList(o._ItemList),
      _ItemSortObject(o._ItemSortObject),
      _itemNum(o._itemNum),
      _sortRootObject(o._sortRootObject),
      _itemListMaker(o._itemListMaker),
      _itemSortController(o._itemSortController) {}

// The two toggle textures are copied but not remapped, as they are not scene objects.
// _itemBoxListManager is not carried over either; Awake looks it up from the remapped _ItemList.
void ItemListController::OnCloned(const Platform::CloneMap& map) {
    for (auto* o : {&_backGround, &_tabGroup, &_ItemList, &_ItemSortObject, &_itemNum, &_sortRootObject}) map.Remap(*o);
    map.Remap(_backButton);
    map.Remap(_sortButton);
    map.Remap(_sortButtonText);
    map.Remap(_toggleButton);
    map.Remap(_toggleDefaultImage);
    map.Remap(_ItemText);
    map.Remap(_itemListMaker);
    map.Remap(_itemSortController);
}

std::shared_ptr<ItemListController> ItemListController::instance() { return Current().get(); }

// Looked up on each call; null when the tab group is gone or has no bar.
std::shared_ptr<ItemListTabController> ItemListController::tabBar() const {
    return Platform::IsAlive(_tabGroup) ? _tabGroup->GetComponent<ItemListTabController>() : nullptr;
}

// Turns an action on the screen into a callback without arguments that does nothing once the
// screen is gone. Callbacks that receive a value, such as the toggle's, repeat the same weak check
// by hand.
template <class F>
std::function<void()> ItemListController::Bound(F f) {
    std::weak_ptr<ItemListController> weak = std::static_pointer_cast<ItemListController>(shared_from_this());
    return [weak, f] {
        if (auto self = weak.lock(); self && !self->destroyed()) f(*self);
    };
}

// Connects buttons, toggle, background, tab bar and sort window to this screen. The first state is
// set at the end, when _itemBoxListManager and the callbacks are in place.
void ItemListController::Awake() {
    Current() = std::static_pointer_cast<ItemListController>(shared_from_this());
    if (Platform::IsAlive(_backButton))
        _bindings.push_back(_backButton->onClick.Subscribe(Bound([](ItemListController& s) { s.OnClickBackButton(); })));
    if (Platform::IsAlive(_sortButton))
        _bindings.push_back(_sortButton->onClick.Subscribe(Bound([](ItemListController& s) { s.OnClickSortButton(); })));
    std::weak_ptr<ItemListController> weak = std::static_pointer_cast<ItemListController>(shared_from_this());
    // Only taps reach it: the screen sets its state without notifying.
    if (Platform::IsAlive(_toggleButton))
        _bindings.push_back(_toggleButton->onValueChanged.Subscribe([weak](bool on) {
            if (auto self = weak.lock(); self && !self->destroyed()) self->OnClickToggleButton(on);
        }));
    if (Platform::IsAlive(_backGround)) {
        auto trigger = _backGround->GetComponent<Platform::EventTrigger>();
        // The background needs a trigger to receive clicks, so one is added when the scene has
        // none. A click there closes the sort window.
        if (!trigger) trigger = _backGround->AddComponent<Platform::EventTrigger>();
        trigger->AddListener(Platform::EventTriggerType::PointerClick, [weak](Platform::PointerEventData&) {
            if (auto self = weak.lock(); self && !self->destroyed()) self->OnCloseSortSelect();
        });
    }
    if (Platform::IsAlive(_ItemList)) _itemBoxListManager = _ItemList->GetComponent<ItemBoxListManager>();
    if (auto bar = tabBar())
        bar->SetTabButton([weak](LIST_STATUS s) {
            if (auto self = weak.lock(); self && !self->destroyed()) self->OnClickTabButton(s);
        });
    // The sort window reports a change through this action, and UpdateList then reads the new key
    // from the controller itself.
    if (Platform::IsAlive(_itemSortController))
        _itemSortController->_action = [weak] {
            if (auto self = weak.lock(); self && !self->destroyed()) self->UpdateList();
        };
    _awake = true;
    // Sets up title, tab bar and sort button only. The weapon grid is filled by UpdateList, which
    // OnEnable reaches through OnClickTabButton.
    listStatus(LIST_STATUS::WEAPON);
}

// Reloads the state the screen was last in, so each time it is shown the lists are fetched anew.
void ItemListController::OnEnable() {
    std::weak_ptr<ItemListController> weak = std::static_pointer_cast<ItemListController>(shared_from_this());
    OnClickTabButton(_listStatus);
    // The reload runs callbacks and code of other classes, after which this screen may be gone.
    // The weak pointer is tested first because destroyed() may only be asked of an object that
    // still exists.
    if (weak.expired() || destroyed()) return;
    Show(_ItemSortObject, false);
    if (auto canvas = CanvasLayers::Instance()) canvas->QuitOverlay();
}

// Counterpart of OnEnable: the overlay is left while this screen shows and entered again when it
// hides.
void ItemListController::OnDisable() {
    if (auto canvas = CanvasLayers::Instance()) canvas->EnterOverlay();
}

void ItemListController::OnDestroy() {
    _bindings.clear();
    // Another screen may have registered itself since, and its reference must stay.
    if (Current().get().get() == this) Current() = {};
}

// The member is set first because the four steps after it read _listStatus, not the argument.
void ItemListController::listStatus(LIST_STATUS value) {
    _listStatus = value;
    SetTabObj();
    MakeList();
    SetTextObject();
    SetSortButtonObject();
}

void ItemListController::OnClickTabButton(LIST_STATUS val) {
    listStatus(val);
    // The saved key must be back in the controller before UpdateList. SetItemNum stores the
    // controller's current key under the open tab, so without this the previous tab's key would
    // overwrite this one's.
    if (Platform::IsAlive(_itemSortController))
        _itemSortController->sortStatus(
            static_cast<ItemSortController::SORT_STATUS>(_SaveListSortStatus[static_cast<size_t>(val)]));
    UpdateList();
}

void ItemListController::UpdateList() {
    // Has to come first: it refills and sorts the lists that are handed to the grid next.
    SetItemNum();
    if (Platform::IsAlive(_itemBoxListManager))
        _itemBoxListManager->MakeList(_listStatus, EquipmentItemSortList, RuneItemSortList);
}

// Does more than the count: it saves the sort key, fetches the list of the current state, sorts it
// and brings the sort label and the direction toggle in line.
void ItemListController::SetItemNum() {
    const auto index = static_cast<size_t>(_listStatus);
    if (Platform::IsAlive(_itemSortController))
        _SaveListSortStatus[index] = static_cast<int>(_itemSortController->sortStatus());
    ItemListMaker fallback;
    const ItemListMaker& maker = _itemListMaker ? *_itemListMaker : fallback;
    const auto& player = VO::PlayerState::MyPlayer();
    // Without a player the capacity reads 0 and the screen still works.
    const int capacity = player ? player->max_equipment_count : 0;
    auto count = [&](int n) {
        Show(_itemNum, true);
        if (Platform::IsAlive(_itemNum))
            if (auto text = _itemNum->GetComponent<Platform::Text>())
                text->text = std::to_string(n) + "/" + std::to_string(capacity);
    };
    switch (_listStatus) {
        case LIST_STATUS::WEAPON:
        case LIST_STATUS::ARMOR:
        case LIST_STATUS::ACCESSORY:
            EquipmentItemSortList = _listStatus == LIST_STATUS::WEAPON  ? maker.GetWeaponList()
                                    : _listStatus == LIST_STATUS::ARMOR ? maker.GetArmorList()
                                                                        : maker.GetAccessoryList();
            // Counts all equipment, not just the open tab: with 12 weapons among 40 pieces the
            // weapon tab shows 40. Runes below count their own list.
            count(VO::EquipmentVOs::Count());
            break;
        case LIST_STATUS::RUNE:
            RuneItemSortList = maker.GetRuneList();
            count(static_cast<int>(RuneItemSortList.size()));
            break;
        // Other states fetch nothing here, so both lists keep their earlier content. The grid side
        // does not depend on it: it asks the maker for items and for strengthening accessories.
        default: Show(_itemNum, false); break;
    }
    const auto key = static_cast<ItemSortController::SORT_STATUS>(_SaveListSortStatus[index]);
    if (Platform::IsAlive(_sortButtonText) && Platform::IsAlive(_itemSortController))
        _sortButtonText->text = _itemSortController->SetButtonLabel(key);
    // Direction 0 means the toggle is on with the DOWN texture, the same coding that
    // OnClickToggleButton stores.
    const int direction = _SaveListToggleStatus[index];
    EquipmentItemSortList = ItemSortController::SetEquipmentList(EquipmentItemSortList, direction, key);
    RuneItemSortList = ItemSortController::SetRuneList(RuneItemSortList, direction, key);
    _setToggle = direction == 0;
    // With notification, opening a tab of the other direction would count as a tap and run
    // OnClickToggleButton, with its sound and a second update.
    if (Platform::IsAlive(_toggleButton)) _toggleButton->SetIsOnWithoutNotify(_setToggle);
    if (Platform::IsAlive(_toggleDefaultImage))
        _toggleDefaultImage->texture = _setToggle ? _toggleTextureDOWN : _toggleTextureUP;
}

void ItemListController::OnClickToggleButton(bool setToggleImage) {
    _setToggle = setToggleImage;
    if (Platform::IsAlive(_toggleDefaultImage))
        _toggleDefaultImage->texture = setToggleImage ? _toggleTextureDOWN : _toggleTextureUP;
    // Must be stored before UpdateList, which sorts by this value and sets the toggle from it
    // again. On gives 0, off gives 1.
    _SaveListToggleStatus[static_cast<size_t>(_listStatus)] = setToggleImage ? 0 : 1;
    if (setToggleImage)
        PlayDecide();
    else
        PlayCancel();
    UpdateList();
}

void ItemListController::OnClickSortButton() {
    Show(_ItemSortObject, true);
    PlayDecide();
}

void ItemListController::OnCloseSortSelect() {
    Show(_ItemSortObject, false);
    PlayCancel();
}

void ItemListController::OnClickBackButton() {
    // Strengthening is a step inside the accessory tab, so back returns to that list and the
    // screen stays open.
    if (_listStatus == LIST_STATUS::ACCESSORY_STRENGTHEN) {
        OnClickTabButton(LIST_STATUS::ACCESSORY);
    } else {
        GameEnvironment::Home().CloseItemList();  // hides this screen
    }
    PlayCancel();
}

// With the bar hidden, strengthening is left through the back button and not by a tab.
void ItemListController::SetTabObj() { Show(_tabGroup, _listStatus != LIST_STATUS::ACCESSORY_STRENGTHEN); }

// Only strengthening is built here; for the other states the grid waits for UpdateList, after
// their lists are fetched and sorted.
void ItemListController::MakeList() {
    if (_listStatus != LIST_STATUS::ACCESSORY_STRENGTHEN) return;
    if (Platform::IsAlive(_itemBoxListManager))
        _itemBoxListManager->MakeList(LIST_STATUS::ACCESSORY_STRENGTHEN, EquipmentItemSortList, RuneItemSortList);
}

void ItemListController::SetTextObject() {
    if (_listStatus == LIST_STATUS::ACCESSORY_STRENGTHEN) {
        if (Platform::IsAlive(_ItemText)) _ItemText->text = accessoryTitleText;
        // Only the hiding is done here; for the other states SetItemNum decides whether the count
        // shows.
        Show(_itemNum, false);
        return;
    }
    if (Platform::IsAlive(_ItemText)) _ItemText->text = defaultTitleText;
}

// Sorting is offered for the states numbered 0 to 3, so this range depends on the order of
// LIST_STATUS and has to follow any change to it.
void ItemListController::SetSortButtonObject() {
    const int v = static_cast<int>(_listStatus);
    Show(_sortRootObject, v >= 0 && v <= 3);
}

}  // namespace Quillmere::Voranth2::Scenes::Inventory
