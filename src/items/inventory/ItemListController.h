/*
 * Declares the inventory's tab bar and the screen behind it, which share LIST_STATUS as their
 * common key. The tab bar keeps one callback that takes a status and remembers its own current
 * tab. The screen holds a separate current status and uses the status's numeric value as the index
 * into its saved sort keys and directions. Both classes keep their hook handles in a vector.
 */
#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "items/inventory/InventoryTypes.h"
#include "items/inventory/ItemSortController.h"
#include "platform/loop/Loop.h"
#include "platform/render/Texture.h"
#include "platform/scene/Component.h"
#include "platform/ui/Button.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"

namespace Quillmere::Voranth2::Scenes::Inventory {

// Forward declarations are enough here because both types appear only inside shared_ptr. Code that
// calls into them must include their own headers.
class ItemBoxListManager;
class ItemListMaker;

// The inventory's tab bar: nine tabs, marked only by their own taps.
class ItemListTabController : public Platform::Cloneable<ItemListTabController> {
public:
    // Valid tab indices run from 0 to 8. ACCESSORY_STRENGTHEN is a screen state with no tab of its
    // own, so a status must not be used as a tab index unchecked.
    static constexpr int kTabCount = 9;
    // In the order of the states WEAPON to OTHER.
    std::array<std::shared_ptr<Platform::SceneObject>, kTabCount> _tabs;
    std::shared_ptr<const Platform::Texture> _tabOn, _tabOff;

    static const Platform::Color kNameOff;
    static const Platform::Color kNameOn;

    ItemListTabController() = default;
    ItemListTabController(const ItemListTabController& o);

    void SetTabButton(std::function<void(LIST_STATUS)> callback);
    void onClickTabButton(LIST_STATUS val);
    void allTabOff();
    void SetTabON(LIST_STATUS val);
    LIST_STATUS currentTab() const { return _currentTab; }

protected:
    // Empties the handles when the component is destroyed, even if some shared_ptr still keeps the
    // C++ object alive.
    void OnDestroy() override { _bindings.clear(); }
    void OnCloned(const Platform::CloneMap& map) override;

private:
    // Starts at the same status as the screen's _listStatus, so the two agree before the first
    // tap.
    LIST_STATUS _currentTab = LIST_STATUS::WEAPON;
    std::function<void(LIST_STATUS)> _callback;
    std::vector<Platform::HookHandle> _bindings;
};

// The inventory screen ("持ち物"): the tabs, the title, the count, the sort button and
// direction toggle with a key and direction kept per state, and the way in and out of
// accessory strengthening ("装飾品強化").
class ItemListController : public Platform::Cloneable<ItemListController> {
public:
    static constexpr const char* accessoryTitleText = "装飾品強化";
    static constexpr const char* defaultTitleText = "持ち物";
    static constexpr const char* SceneName = "ItemList";

    std::shared_ptr<Platform::SceneObject> _backGround;
    std::shared_ptr<Platform::Button> _backButton, _sortButton;
    std::shared_ptr<Platform::Text> _sortButtonText;
    std::shared_ptr<Platform::Toggle> _toggleButton;
    std::shared_ptr<Platform::RawImage> _toggleDefaultImage;
    std::shared_ptr<const Platform::Texture> _toggleTextureUP, _toggleTextureDOWN;
    std::shared_ptr<Platform::Text> _ItemText;
    std::shared_ptr<Platform::SceneObject> _tabGroup, _ItemList, _ItemSortObject, _itemNum, _sortRootObject;
    std::shared_ptr<ItemListMaker> _itemListMaker;
    std::shared_ptr<ItemSortController> _itemSortController;

    EquipmentList EquipmentItemSortList;
    RuneList RuneItemSortList;

    ItemListController() = default;
    ItemListController(const ItemListController& o);

    // The live screen; null when none.
    static std::shared_ptr<ItemListController> instance();

    LIST_STATUS listStatus() const { return _listStatus; }
    // AccessoryProperty passes ACCESSORY_STRENGTHEN here to enter strengthening, and afterwards
    // checks whether it still exists itself. Callers should likewise not count on their own pane
    // being unchanged after this call.
    void listStatus(LIST_STATUS value);
    // The rune pane calls this once a break has completed, so the list is built again without a
    // tap.
    void ReloadList() { UpdateList(); }
    void OnClickTabButton(LIST_STATUS val);
    void UpdateList();
    void SetItemNum();
    void OnClickBackButton();
    void OnClickSortButton();
    void OnCloseSortSelect();
    void OnClickToggleButton(bool setToggleImage);
    void SetTabObj();
    void MakeList();
    void SetTextObject();
    void SetSortButtonObject();

    bool setToggle() const { return _setToggle; }
    // There is no range check: the status must have a numeric value from 0 up to, but not
    // including, kListStatusCount. A status whose key was never stored reads as 0.
    int savedSortStatus(LIST_STATUS s) const { return _SaveListSortStatus[static_cast<size_t>(s)]; }
    int savedToggleStatus(LIST_STATUS s) const { return _SaveListToggleStatus[static_cast<size_t>(s)]; }
    std::shared_ptr<ItemBoxListManager> itemBoxListManager() const { return _itemBoxListManager; }
    std::shared_ptr<ItemListTabController> tabBar() const;

    // The whole screen under `parent`, hidden until the hub opens it.
    static std::shared_ptr<ItemListController> Build(const std::shared_ptr<Platform::SceneObject>& parent);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnCloned(const Platform::CloneMap& map) override;

private:
    // Only declared here, so it can be used only in a source file that also sees its definition.
    template <class F>
    std::function<void()> Bound(F f);

    std::shared_ptr<ItemBoxListManager> _itemBoxListManager;
    bool _setToggle = true;
    LIST_STATUS _listStatus = LIST_STATUS::WEAPON;
    // The braces zero both arrays. Without them the saved keys and directions would start with
    // indeterminate values.
    std::array<int, kListStatusCount> _SaveListSortStatus{};
    std::array<int, kListStatusCount> _SaveListToggleStatus{};
    std::vector<Platform::HookHandle> _bindings;
    bool _awake = false;
};

}  // namespace Quillmere::Voranth2::Scenes::Inventory
