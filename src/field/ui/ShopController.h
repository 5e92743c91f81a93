/*
 * Declares the scene components of an exchange of currencies for items. The controller holds the
 * shop being shown and the caller's callback, the manager holds the cells and the buy, result and
 * detail windows, and each cell carries the data object it stands for. A purchase travels as two
 * ints, a slot's code and a count, from the function stored in the buy window to the shop's buy.
 * The six components are cloneable, so each has its own copy constructor and an OnCloned that
 * receives the clone map.
 */
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/ui/LongPressableButton.h"
#include "model/player/ShopVO.h"
#include "platform/loop/Loop.h"
#include "platform/scene/Component.h"
#include "platform/ui/Button.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/Text.h"

namespace Quillmere::Voranth2::VO {
// Used here only through shared_ptr and references, so a declaration is enough; code that reads
// its fields needs the full definition.
struct ItemMasterVO;
}

namespace Quillmere::Voranth2::Scenes::Production {
class ProductionItemDetail;
}

namespace Quillmere::Voranth2::Scenes::Shared {
class ItemIconManager;
}

namespace Quillmere::Voranth2::Scenes::Field {

// One of the shop's currencies with the amount the player owns.
class ShopCurrencyCell : public Platform::Cloneable<ShopCurrencyCell> {
public:
    std::shared_ptr<Platform::Button> itemButton;
    std::shared_ptr<Platform::RawImage> medalIcon;
    std::shared_ptr<Platform::Text> medalCount;
    std::shared_ptr<VO::ItemMasterVO> currencyVO;

    // The copy constructor below suppresses the implicit default constructor, so it has to be
    // asked for explicitly.
    ShopCurrencyCell() = default;
    ShopCurrencyCell(const ShopCurrencyCell& other);

    void Initialize(std::shared_ptr<VO::ItemMasterVO> currency, int hasCount);
    void UpdateHasCount(int hasCount);

protected:
    void OnCloned(const Platform::CloneMap& map) override;

private:
    Platform::HookHandle _click;
};

// One slot on sale: the item, its price and its stock.
class ShopItemCell : public Platform::Cloneable<ShopItemCell> {
public:
    std::shared_ptr<Platform::Button> buyButton;
    std::shared_ptr<Platform::SceneObject> itemIcon;  // with an ItemIconManager and a button
    std::shared_ptr<Platform::Text> itemCount, itemName;
    std::shared_ptr<Platform::RawImage> medalIcon;
    std::shared_ptr<Platform::Text> medalCount;
    std::shared_ptr<Platform::SceneObject> emptyCountGO;
    // Shared rather than copied: a change made to the slot object elsewhere is visible through
    // this cell too.
    std::shared_ptr<VO::ShopItemVO> vo;

    ShopItemCell() = default;
    ShopItemCell(const ShopItemCell& other);

    void Initialize(std::shared_ptr<VO::ShopItemVO> slot);
    void UpdateShopItemCount();
    void UpdateShopItem(std::shared_ptr<VO::ShopItemVO> slot);

protected:
    void OnCloned(const Platform::CloneMap& map) override;

private:
    Platform::HookHandle _buyClick, _iconClick;
};

// How many of one slot to buy, within what the currency owned and the stock allow.
class ShopBuyWindow : public Platform::Cloneable<ShopBuyWindow> {
public:
    std::shared_ptr<Platform::Text> shopItemName;
    std::shared_ptr<Shared::ItemIconManager> shopItemIcon;
    std::shared_ptr<Platform::Text> hasItemCount;
    std::shared_ptr<Platform::RawImage> hasCurrencyIcon;
    std::shared_ptr<Platform::Text> hasCurrencyCount;
    std::shared_ptr<Platform::RawImage> requireCurrencyIcon;
    std::shared_ptr<Platform::Text> requireCurrencyCount;
    std::shared_ptr<Platform::Button> backButton, buyButton, closeButton;
    std::shared_ptr<Core::LongPressableButton> longPressableButton;

    ShopBuyWindow() = default;
    ShopBuyWindow(const ShopBuyWindow& other);

    // The function takes the slot's code first and the count second: (7, 2) means two of slot 7.
    // Both are ints, so the compiler does not catch a swap.
    void Initialize(std::shared_ptr<VO::ShopItemVO> slot, int hasCount, std::function<void(int, int)> onClickBuy);
    void UpdateData(std::shared_ptr<VO::ShopItemVO> slot, int hasCount);
    void SetMaxBuyCount(const VO::ShopItemVO& slot, int hasCount);
    void UpdateBuyCountText(int num);
    // Two plain ints again: the amount owned comes first, the quantity second.
    void SetBuyButtonInteractable(int hasCount, int quantity);
    void OnClickBuy();

    int buyCount() const { return _buyCount; }
    int maxBuyCount() const { return _maxBuyCount; }
    const std::shared_ptr<VO::ShopItemVO>& slot() const { return _vo; }

protected:
    void Awake() override;
    void Update() override;
    void OnCloned(const Platform::CloneMap& map) override;

private:
    void SetItemData(const VO::ShopItemVO& slot);
    void Hide();

    // Empty until one is given; calling an empty std::function throws std::bad_function_call.
    std::function<void(int, int)> _onClickBuy;
    std::shared_ptr<VO::ShopItemVO> _vo;
    int _price = 0;
    // Until a slot sets them, the count is 1 and the maximum 0, so code reading a fresh window
    // cannot rely on the count being within the maximum.
    int _buyCount = 1;
    int _maxBuyCount = 0;
    Platform::HookHandle _backClick, _buyClick, _closeClick;
};

// What the last exchange gave.
class ShopResultWindow : public Platform::Cloneable<ShopResultWindow> {
public:
    std::shared_ptr<Platform::Text> resultText;
    std::shared_ptr<Platform::SceneObject> itemIcon;  // with an ItemIconManager
    std::shared_ptr<Platform::Button> closeButton;

    ShopResultWindow() = default;
    ShopResultWindow(const ShopResultWindow& other);

    void Initialize(const std::shared_ptr<VO::ShopItemVO>& slot, int count);

protected:
    void Awake() override;
    void OnCloned(const Platform::CloneMap& map) override;

private:
    Platform::HookHandle _closeClick;
};

// The shop's window: its currencies, its slots and the buy, result and detail windows.
class ShopUIManager : public Platform::Cloneable<ShopUIManager> {
public:
    static std::shared_ptr<ShopUIManager> Instance();

    std::shared_ptr<Platform::Text> shopTitle, nextArrival;
    std::shared_ptr<Platform::SceneObject> nextArrivalGO;
    std::shared_ptr<Platform::SceneObject> currencyTemplate, currencyRoot;
    std::shared_ptr<Platform::SceneObject> shopItemTemplate, shopItemRoot;
    std::shared_ptr<Production::ProductionItemDetail> itemDetailWindow;
    std::shared_ptr<ShopBuyWindow> buyWindow;
    std::shared_ptr<ShopResultWindow> resultWindow;

    ShopUIManager() = default;
    ShopUIManager(const ShopUIManager& other);

    void Initialize(const std::shared_ptr<VO::ShopVO>& shop);
    void CreateCurrencies(const VO::ShopMasterVO& master);
    void CreateShopItems(const std::vector<std::shared_ptr<VO::ShopItemVO>>& slots);
    void OpenBuyWindow(const std::shared_ptr<VO::ShopItemVO>& slot);
    // What the buy window runs with the chosen slot's code and count: the shop's buy.
    static const std::function<void(int, int)>& BuyAction();
    void OpenItemDetailWindow(const std::shared_ptr<VO::ItemMasterVO>& master);
    void OpenResultWindow(const std::shared_ptr<VO::ShopItemVO>& slot, int count);
    void UpdateBuyWindow(const std::shared_ptr<VO::ShopItemVO>& slot);
    void UpdateCurrencies(const VO::ItemMasterVO& currency);
    void UpdateShopItem(const std::shared_ptr<VO::ShopItemVO>& slot);
    void CloseAllWindow();

    // Returns the manager's own vector, not a copy. The list cannot be changed through it, but the
    // cells can, and iterators into it do not survive a rebuild of the list.
    const std::vector<std::shared_ptr<ShopCurrencyCell>>& currencyCells() const { return _currencyCells; }
    const std::vector<std::shared_ptr<ShopItemCell>>& shopItemCells() const { return _shopItemCells; }

protected:
    void Awake() override;
    void OnCloned(const Platform::CloneMap& map) override;

private:
    // Holding a cell keeps its C++ object in memory but does not prove that it still stands in the
    // scene, since a component can be destroyed while pointers to it remain.
    std::vector<std::shared_ptr<ShopCurrencyCell>> _currencyCells;
    std::vector<std::shared_ptr<ShopItemCell>> _shopItemCells;
};

// A shop field object's exchange of currencies for items.
class ShopController : public Platform::Cloneable<ShopController> {
public:
    static std::shared_ptr<ShopController> Instance();

    std::shared_ptr<Platform::Button> closeButton;

    ShopController() = default;
    // Copies only the button. The shop, the callback and the click handle start empty, so a clone
    // shows no shop and cannot run the callback given to the original. Until OnCloned runs, the
    // button is still the original's.
    ShopController(const ShopController& other) : Platform::Cloneable<ShopController>(other), closeButton(other.closeButton) {}

    // The shop's default layout, inactive, under `parent`.
    static std::shared_ptr<ShopController> BuildTemplate(const std::shared_ptr<Platform::SceneObject>& parent);

    void ShowShop(std::shared_ptr<VO::ShopVO> vo, std::function<void()> callback);
    void OpenBuyWindow(const std::shared_ptr<VO::ShopItemVO>& slot);
    void OpenItemDetailWindow(const std::shared_ptr<VO::ItemMasterVO>& master);
    // Same argument order as the buy window's function: code, then count.
    void Buy(int shopItemCode, int count);
    void OnClickClose();
    // Null until a shop is set. The reference follows the member, so copy the pointer to keep one
    // shop across a later change.
    const std::shared_ptr<VO::ShopVO>& vo() const { return _vo; }

protected:
    void Awake() override;
    // Swaps the copied reference for the clone's counterpart. A new scene reference in this class
    // needs a line here as well as in the copy constructor, or the clone would lack it or keep the
    // original's.
    void OnCloned(const Platform::CloneMap& map) override { map.Remap(closeButton); }

private:
    std::shared_ptr<VO::ShopVO> _vo;
    std::function<void()> _callback;
    Platform::HookHandle _closeClick;
};

}  // namespace Quillmere::Voranth2::Scenes::Field
