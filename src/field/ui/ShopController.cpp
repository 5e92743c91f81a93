/*
 * Runs the exchange shop of a field: its stock list, currency counts, buy window and result
 * window. ShowShop hands the shop data to ShopUIManager, which makes one cell per currency and per
 * slot from inactive templates. Taps in the cells go to the current ShopController, which passes
 * them to the UI; the buy window's action comes back to ShopController::Buy, which asks the
 * server. A successful reply updates the shop data and the affected widgets in place, while a
 * failure closes the buy and result windows and loads the shop again. The current controller and
 * UI are kept in two static references, set when each component wakes.
 */
#include "field/ui/ShopController.h"

#include "platform/ui/RectTransform.h"

#include "core/assets/AssetLoader.h"
#include "core/sound/SESoundAssets.h"
#include "field/scene/FieldAlias.h"
#include "field/ui/HudLayout.h"
#include "game/GameEnvironment.h"
#include "model/master/ItemMasterVO.h"
#include "model/master/ShopMasterRows.h"
#include "model/player/ItemVOs.h"
#include "net/proxies/ShopProxy.h"
#include "platform/assets/TextureAsset.h"
#include "platform/scene/Ref.h"
#include "platform/ui/HorizontalLayoutGroup.h"
#include "platform/ui/Image.h"
#include "windows/icons/ItemIconManager.h"
#include "windows/icons/ProductionItemDetail.h"

namespace Quillmere::Voranth2::Scenes::Field {

namespace {

void Decide() {
    if (auto* se = Core::Sound::SESoundAssets::Instance()) se->PlaySEDecide();
}
void Cancel() {
    if (auto* se = Core::Sound::SESoundAssets::Instance()) se->PlaySECancel();
}
std::string Amount(int n) { return std::to_string(n) + "個"; }
// Text fields are optional in these widgets: a missing or destroyed one is skipped, so callers
// need no check of their own.
void SetText(const std::shared_ptr<Platform::Text>& text, const std::string& value) {
    if (Platform::IsAlive(text)) text->text = value;
}
// Counts what the player holds of an item or a currency, since both are item masters here; no
// master counts as 0.
int Owned(const std::shared_ptr<VO::ItemMasterVO>& master) { return master ? VO::ItemVOs::HasCount(*master) : 0; }

// The picture at `address` into `image`, hidden until it has arrived.
void LoadIcon(const std::shared_ptr<Platform::RawImage>& image, const std::string& address) {
    if (!Platform::IsAlive(image)) return;
    // Hidden before the early returns below, so an empty address or a missing loader leaves no
    // picture from an earlier item on show.
    if (auto o = image->object()) o->SetActive(false);
    auto* loader = FieldAlias::assetLoader();
    if (!loader || address.empty()) return;
    // The load can finish after the cell has been destroyed. The callback looks the image up
    // through this reference and does nothing when it is gone.
    Platform::Ref<Platform::RawImage> ref(image);
    loader->LoadAsset<Platform::TextureAsset>(address, [ref](std::shared_ptr<Platform::TextureAsset> texture) {
        auto target = ref.get();
        if (!target || !texture) return;
        target->texture = Platform::TextureAsset::Of(texture);
        if (auto o = target->object()) o->SetActive(true);
    });
}

std::shared_ptr<Shared::ItemIconManager> IconOf(const std::shared_ptr<Platform::SceneObject>& o) {
    return Platform::IsAlive(o) ? o->GetComponent<Shared::ItemIconManager>() : nullptr;
}

// Holds the controller that woke last. It is a reference that can run empty, so users of Instance
// must be ready for null.
Platform::Ref<ShopController>& CurrentShop() {
    static Platform::Ref<ShopController> current;
    return current;
}
Platform::Ref<ShopUIManager>& CurrentUI() {
    static Platform::Ref<ShopUIManager> current;
    return current;
}

}  // namespace

// ---- currency cell ----------------------------------------------------------------------

ShopCurrencyCell::ShopCurrencyCell(const ShopCurrencyCell& other)
    : Platform::Cloneable<ShopCurrencyCell>(other),
      itemButton(other.itemButton),
      medalIcon(other.medalIcon),
      medalCount(other.medalCount) {}

// Points the copied references at the copy's own children. Without it the cells made from one
// template would all write to the template's widgets.
void ShopCurrencyCell::OnCloned(const Platform::CloneMap& map) {
    map.Remap(itemButton);
    map.Remap(medalIcon);
    map.Remap(medalCount);
}

// A null currency still shows the count, but no icon is loaded and a tap passes null on, which the
// detail window ignores.
void ShopCurrencyCell::Initialize(std::shared_ptr<VO::ItemMasterVO> currency, int hasCount) {
    currencyVO = std::move(currency);
    UpdateHasCount(hasCount);
    if (currencyVO) LoadIcon(medalIcon, currencyVO->IconAssetAddress());
    if (Platform::IsAlive(itemButton)) {
        std::weak_ptr<ShopCurrencyCell> weak = std::static_pointer_cast<ShopCurrencyCell>(shared_from_this());
        // Goes through the current controller at the time of the tap and reads currencyVO then, so
        // the cell needs no pointer to the shop that made it.
        _click = itemButton->onClick.Subscribe([weak] {
            auto self = weak.lock();
            if (!self || self->destroyed()) return;
            if (auto shop = ShopController::Instance()) shop->OpenItemDetailWindow(self->currencyVO);
        });
    }
}

void ShopCurrencyCell::UpdateHasCount(int hasCount) { SetText(medalCount, Amount(hasCount)); }

// ---- item cell --------------------------------------------------------------------------

ShopItemCell::ShopItemCell(const ShopItemCell& other)
    : Platform::Cloneable<ShopItemCell>(other),
      buyButton(other.buyButton),
      itemIcon(other.itemIcon),
      itemCount(other.itemCount),
      itemName(other.itemName),
      medalIcon(other.medalIcon),
      medalCount(other.medalCount),
      emptyCountGO(other.emptyCountGO) {}

void ShopItemCell::OnCloned(const Platform::CloneMap& map) {
    map.Remap(buyButton);
    map.Remap(itemIcon);
    map.Remap(itemCount);
    map.Remap(itemName);
    map.Remap(medalIcon);
    map.Remap(medalCount);
    map.Remap(emptyCountGO);
}

// Fills the whole cell and attaches its taps. A null slot is stored but changes nothing on screen.
void ShopItemCell::Initialize(std::shared_ptr<VO::ShopItemVO> slot) {
    vo = std::move(slot);
    if (!vo) return;
    SetText(itemCount, "×1");
    SetText(medalCount, std::to_string(vo->price()));
    if (auto icon = IconOf(itemIcon); icon && vo->item_master()) {
        // The icon is reduced to the bare picture, as the cell shows name and amount in its own
        // texts.
        icon->Initialize(vo->item_master(), 0, nullptr, 0);
        icon->HideItemName();
        icon->HideItemNum();
        icon->HideSelectFrame();
        icon->HideBackFrame();
        icon->HideBaseRoundFrame();
        icon->SetIconSize(0.8f);
    }
    LoadIcon(medalIcon, vo->CurrencyIconAssetAddress());
    UpdateShopItemCount();
    std::weak_ptr<ShopItemCell> weak = std::static_pointer_cast<ShopItemCell>(shared_from_this());
    if (Platform::IsAlive(buyButton))
        _buyClick = buyButton->onClick.Subscribe([weak] {
            auto self = weak.lock();
            if (!self || self->destroyed()) return;
            auto slot = self->vo;
            if (auto shop = ShopController::Instance()) shop->OpenBuyWindow(slot);
            Decide();
        });
    if (Platform::IsAlive(itemIcon))
        if (auto button = itemIcon->GetComponent<Platform::Button>())
            _iconClick = button->onClick.Subscribe([weak] {
                auto self = weak.lock();
                if (!self || self->destroyed() || !self->vo) return;
                if (auto shop = ShopController::Instance()) shop->OpenItemDetailWindow(self->vo->item_master());
            });
}

// Builds the name with a second line for the stock, unless the shop's IsNone holds. With 5 left
// the second line reads 在庫数：5個. The sold-out mark depends on the quantity alone, so it appears at
// 0 in both kinds of shop.
void ShopItemCell::UpdateShopItemCount() {
    if (!vo) return;
    auto shop = vo->shop_master();
    std::string name = vo->item_name();
    if (!(shop && shop->IsNone())) name += "\n在庫数：" + Amount(vo->quantity);
    SetText(itemName, name);
    if (Platform::IsAlive(emptyCountGO)) emptyCountGO->SetActive(vo->quantity <= 0);
}

// Takes the slot from a purchase reply. The name, stock line and sold-out mark are redrawn, while
// the price, pictures and handlers stay as Initialize left them.
void ShopItemCell::UpdateShopItem(std::shared_ptr<VO::ShopItemVO> slot) {
    vo = std::move(slot);
    UpdateShopItemCount();
}

// ---- buy window -------------------------------------------------------------------------

ShopBuyWindow::ShopBuyWindow(const ShopBuyWindow& other)
    : Platform::Cloneable<ShopBuyWindow>(other),
      shopItemName(other.shopItemName),
      shopItemIcon(other.shopItemIcon),
      hasItemCount(other.hasItemCount),
      hasCurrencyIcon(other.hasCurrencyIcon),
      hasCurrencyCount(other.hasCurrencyCount),
      requireCurrencyIcon(other.requireCurrencyIcon),
      requireCurrencyCount(other.requireCurrencyCount),
      backButton(other.backButton),
      buyButton(other.buyButton),
      closeButton(other.closeButton),
      longPressableButton(other.longPressableButton) {}

// Awake subscribes to these buttons, so a copy has to hold its own ones for its taps to reach it.
void ShopBuyWindow::OnCloned(const Platform::CloneMap& map) {
    map.Remap(shopItemName);
    map.Remap(shopItemIcon);
    map.Remap(hasItemCount);
    map.Remap(hasCurrencyIcon);
    map.Remap(hasCurrencyCount);
    map.Remap(requireCurrencyIcon);
    map.Remap(requireCurrencyCount);
    map.Remap(backButton);
    map.Remap(buyButton);
    map.Remap(closeButton);
    map.Remap(longPressableButton);
}

// Hooks the fixed buttons once for the life of the window. What a purchase does is set separately
// by each Initialize, so reopening adds no second handler.
void ShopBuyWindow::Awake() {
    std::weak_ptr<ShopBuyWindow> weak = std::static_pointer_cast<ShopBuyWindow>(shared_from_this());
    auto hide = [weak] {
        if (auto self = weak.lock(); self && !self->destroyed()) self->Hide();
    };
    if (Platform::IsAlive(backButton)) _backClick = backButton->onClick.Subscribe(hide);
    if (Platform::IsAlive(closeButton)) _closeClick = closeButton->onClick.Subscribe(hide);
    if (Platform::IsAlive(buyButton))
        _buyClick = buyButton->onClick.Subscribe([weak] {
            if (auto self = weak.lock(); self && !self->destroyed()) self->OnClickBuy();
        });
}

// Shared by the back and close buttons, hence the cancel sound. CloseAllWindow hides the object
// directly and stays silent.
void ShopBuyWindow::Hide() {
    if (auto o = object()) o->SetActive(false);
    Cancel();
}

// Reads _price for the required amount, so the price must be set before this is called.
void ShopBuyWindow::SetItemData(const VO::ShopItemVO& slot) {
    SetText(shopItemName, slot.item_name());
    SetText(requireCurrencyCount, Amount(_price));
    if (Platform::IsAlive(shopItemIcon) && slot.item_master()) {
        shopItemIcon->Initialize(slot.item_master(), 0, nullptr, 0);
        shopItemIcon->HideItemName();
        shopItemIcon->HideItemNum();
        shopItemIcon->HideBackFrame();
        shopItemIcon->SetIconSize(0.75f);
    }
    LoadIcon(requireCurrencyIcon, slot.CurrencyIconAssetAddress());
    SetText(hasItemCount, Amount(Owned(slot.item_master())));
}

// Opens the window for one slot; hasCount is how much of the slot's currency the player holds, not
// of the item. A null slot returns early and leaves the window's visibility as it was.
void ShopBuyWindow::Initialize(std::shared_ptr<VO::ShopItemVO> slot, int hasCount, std::function<void(int, int)> onClickBuy) {
    _onClickBuy = std::move(onClickBuy);
    _vo = std::move(slot);
    if (!_vo) return;
    // Each opening starts at one piece. Count and price come first because the calls below read
    // them, and the maximum must be known before the stepper and the cost text are set.
    _buyCount = 1;
    _price = _vo->price();
    SetItemData(*_vo);
    SetMaxBuyCount(*_vo, hasCount);
    SetText(hasCurrencyCount, Amount(hasCount));
    LoadIcon(hasCurrencyIcon, _vo->CurrencyIconAssetAddress());
    SetBuyButtonInteractable(hasCount, _vo->quantity);
    UpdateBuyCountText(_buyCount);
    if (auto o = object()) o->SetActive(true);
}

// Refreshes an open window after a purchase and keeps the chosen count where the new limit allows.
// With 4 chosen and a new limit of 3, the count becomes 3.
void ShopBuyWindow::UpdateData(std::shared_ptr<VO::ShopItemVO> slot, int hasCount) {
    if (!slot) return;
    _vo = std::move(slot);
    SetText(hasCurrencyCount, Amount(hasCount));
    SetText(hasItemCount, Amount(Owned(_vo->item_master())));
    SetMaxBuyCount(*_vo, hasCount);
    // Runs before the button update, which hands _buyCount to the stepper as its starting value;
    // the other way round the stepper could start above the new maximum.
    UpdateBuyCountText(_buyCount);
    SetBuyButtonInteractable(hasCount, _vo->quantity);
}

// The limit is the smaller of what the currency pays for and what is in stock. With 100 held, a
// price of 30 and 2 in stock, 100 / 30 gives 3 and the limit is 2. A price of 0 or less counts as
// 0 affordable, which also avoids dividing by zero.
void ShopBuyWindow::SetMaxBuyCount(const VO::ShopItemVO& slot, int hasCount) {
    const int price = slot.price();
    const int affordable = price > 0 ? hasCount / price : 0;
    _maxBuyCount = std::min(affordable, slot.quantity);
}

// Also puts the stepper back to work: OnClickBuy releases its events, and the Initialize call here
// attaches it to the window again. SetMaxBuyCount must have run before.
void ShopBuyWindow::SetBuyButtonInteractable(int hasCount, int quantity) {
    auto stepper = Platform::IsAlive(longPressableButton) ? longPressableButton : nullptr;
    // Nothing in stock, or not enough for a single piece, such as 20 held at a price of 30. The
    // stepper is set to 0 first and its events are released after that, so it ends up inactive.
    if (quantity <= 0 || hasCount < _price) {
        if (Platform::IsAlive(buyButton)) buyButton->interactable = false;
        if (stepper) {
            stepper->Initialize(_maxBuyCount, 0, 0, nullptr);
            stepper->ButtonEventDispose();
        }
        return;
    }
    if (Platform::IsAlive(buyButton)) buyButton->interactable = true;
    if (stepper) {
        std::weak_ptr<ShopBuyWindow> weak = std::static_pointer_cast<ShopBuyWindow>(shared_from_this());
        stepper->Initialize(_maxBuyCount, 1, _buyCount, [weak](int n) {
            if (auto self = weak.lock(); self && !self->destroyed()) self->UpdateBuyCountText(n);
        });
    }
}

// Caps the count at the limit, then raises it to at least 1. The order matters when the limit is
// 0: a count of 1 is cut to 0 and then lifted back to 1, so the text shows the cost of one piece
// instead of 0.
void ShopBuyWindow::UpdateBuyCountText(int num) {
    if (num > _maxBuyCount) num = _maxBuyCount;
    if (num < 2) num = 1;
    _buyCount = num;
    SetText(requireCurrencyCount, Amount(_price * num));
}

// While a stepper button is held, the cost follows the running number. The count to buy is not
// touched here; it changes when the stepper reports to UpdateBuyCountText.
void ShopBuyWindow::Update() {
    if (Platform::IsAlive(longPressableButton) && longPressableButton->IsPressButton())
        SetText(requireCurrencyCount, Amount(_price * longPressableButton->CountNum()));
}

// The action, item code and count are copied first, so the call works with the values of this tap
// even if the window is filled anew while it runs.
void ShopBuyWindow::OnClickBuy() {
    auto buy = _onClickBuy;
    const int code = _vo ? _vo->shop_item_code : 0;
    const int count = _buyCount;
    // Stops the stepper while the purchase is out, so the count cannot move in the meantime.
    // UpdateData or the next Initialize sets it up again.
    if (Platform::IsAlive(longPressableButton)) longPressableButton->ButtonEventDispose();
    Decide();
    if (buy && _vo) buy(code, count);
}

// ---- result window ----------------------------------------------------------------------

ShopResultWindow::ShopResultWindow(const ShopResultWindow& other)
    : Platform::Cloneable<ShopResultWindow>(other),
      resultText(other.resultText),
      itemIcon(other.itemIcon),
      closeButton(other.closeButton) {}

void ShopResultWindow::OnCloned(const Platform::CloneMap& map) {
    map.Remap(resultText);
    map.Remap(itemIcon);
    map.Remap(closeButton);
}

// The close button is hooked once here; Initialize can then fill and show the window for any
// number of purchases.
void ShopResultWindow::Awake() {
    if (!Platform::IsAlive(closeButton)) return;
    std::weak_ptr<ShopResultWindow> weak = std::static_pointer_cast<ShopResultWindow>(shared_from_this());
    _closeClick = closeButton->onClick.Subscribe([weak] {
        auto self = weak.lock();
        if (!self || self->destroyed()) return;
        if (auto o = self->object()) o->SetActive(false);
        Cancel();
    });
}

// The count is the number just bought, not the amount owned: buying 3 adds ×3 to the name, and the
// icon shows the same number.
void ShopResultWindow::Initialize(const std::shared_ptr<VO::ShopItemVO>& slot, int count) {
    if (!slot) return;
    SetText(resultText, slot->item_name() + "×" + std::to_string(count) + "と交換しました");
    if (auto icon = IconOf(itemIcon); icon && slot->item_master()) {
        icon->Initialize(slot->item_master(), count, nullptr, 0);
        icon->ShowItemNum();
        icon->HideItemName();
        icon->HideSelectFrame();
        icon->HideBackFrame();
        icon->HideBaseRoundFrame();
        icon->SetIconSize(0.8f);
    }
    if (auto o = object()) o->SetActive(true);
}

// ---- shop UI ----------------------------------------------------------------------------

std::shared_ptr<ShopUIManager> ShopUIManager::Instance() { return CurrentUI().get(); }

ShopUIManager::ShopUIManager(const ShopUIManager& other)
    : Platform::Cloneable<ShopUIManager>(other),
      shopTitle(other.shopTitle),
      nextArrival(other.nextArrival),
      nextArrivalGO(other.nextArrivalGO),
      currencyTemplate(other.currencyTemplate),
      currencyRoot(other.currencyRoot),
      shopItemTemplate(other.shopItemTemplate),
      shopItemRoot(other.shopItemRoot),
      itemDetailWindow(other.itemDetailWindow),
      buyWindow(other.buyWindow),
      resultWindow(other.resultWindow) {}

// Covers the cell templates and sub-windows too, so a copied shop makes its cells from its own
// templates and opens its own windows.
void ShopUIManager::OnCloned(const Platform::CloneMap& map) {
    map.Remap(shopTitle);
    map.Remap(nextArrival);
    map.Remap(nextArrivalGO);
    map.Remap(currencyTemplate);
    map.Remap(currencyRoot);
    map.Remap(shopItemTemplate);
    map.Remap(shopItemRoot);
    map.Remap(itemDetailWindow);
    map.Remap(buyWindow);
    map.Remap(resultWindow);
}

// The UI that woke last becomes the one Instance returns; ShowShop falls back to it when the
// controller has no UI below it.
void ShopUIManager::Awake() { CurrentUI() = std::static_pointer_cast<ShopUIManager>(shared_from_this()); }

// Rebuilds everything from the given shop, so it serves the first opening and the reload after a
// failed purchase alike. Without a master the title is emptied and the currency cells stay as they
// are; without a stock list the item cells are cleared.
void ShopUIManager::Initialize(const std::shared_ptr<VO::ShopVO>& shop) {
    if (!shop) return;
    auto master = shop->shop_master();
    SetText(shopTitle, master ? master->name : std::string());
    // The next arrival is shown just for shops that have a master and whose IsNone is false.
    const bool restocks = master && !master->IsNone();
    if (Platform::IsAlive(nextArrivalGO)) nextArrivalGO->SetActive(restocks);
    if (restocks) SetText(nextArrival, shop->display_next_arrival_day());
    if (master) CreateCurrencies(*master);
    CreateShopItems(shop->selling_shop_items ? *shop->selling_shop_items : std::vector<std::shared_ptr<VO::ShopItemVO>>{});
}

void ShopUIManager::CreateCurrencies(const VO::ShopMasterVO& master) {
    // Old cells are destroyed at once, so they do not share the row with the new ones that are
    // added right below.
    for (auto& cell : _currencyCells)
        if (Platform::IsAlive(cell)) Platform::DestroyImmediate(cell->object());
    _currencyCells.clear();
    if (!Platform::IsAlive(currencyTemplate)) return;
    for (const auto& currency : master.currency_masters()) {
        // Without a root object of their own the cells go under this component's object.
        auto made = Platform::Instantiate(currencyTemplate, Platform::IsAlive(currencyRoot) ? currencyRoot : object(), false);
        auto cell = made ? made->GetComponent<ShopCurrencyCell>() : nullptr;
        if (!cell) continue;
        // The template is kept inactive, and the copy starts the same way, so it has to be
        // switched on.
        made->SetActive(true);
        cell->Initialize(currency, Owned(currency));
        _currencyCells.push_back(cell);
    }
}

void ShopUIManager::CreateShopItems(const std::vector<std::shared_ptr<VO::ShopItemVO>>& slots) {
    for (auto& cell : _shopItemCells)
        if (Platform::IsAlive(cell)) Platform::DestroyImmediate(cell->object());
    _shopItemCells.clear();
    if (!Platform::IsAlive(shopItemTemplate)) return;
    for (const auto& slot : slots) {
        if (!slot) continue;
        auto made = Platform::Instantiate(shopItemTemplate, Platform::IsAlive(shopItemRoot) ? shopItemRoot : object(), false);
        auto cell = made ? made->GetComponent<ShopItemCell>() : nullptr;
        if (!cell) continue;
        made->SetActive(true);
        // Two columns from the top of the list, so no cell covers another.
        if (auto rect = made->GetComponent<Platform::RectTransform>()) {
            // Counts the cells made so far rather than the position in the list, so a skipped slot
            // leaves no gap. The fourth cell has index 3: odd, so x is 250, and 3 / 2 = 1 puts y
            // at 160 - 110 = 50.
            const int i = static_cast<int>(_shopItemCells.size());
            rect->anchoredPosition = {i % 2 == 0 ? -250.0f : 250.0f, 160.0f - 110.0f * static_cast<float>(i / 2)};
        }
        cell->Initialize(slot);
        _shopItemCells.push_back(cell);
    }
}

// The second argument is the player's holding of the currency this slot is priced in, which can
// differ from slot to slot.
void ShopUIManager::OpenBuyWindow(const std::shared_ptr<VO::ShopItemVO>& slot) {
    if (!Platform::IsAlive(buyWindow) || !slot) return;
    buyWindow->Initialize(slot, Owned(slot->currency_master()), BuyAction());
}

const std::function<void(int, int)>& ShopUIManager::BuyAction() {
    // Made on first use; every later opening gets this same action.
    static const std::function<void(int, int)> action = [](int shopItemCode, int count) {
        // The controller is looked up when the purchase is made. The action captures nothing, so
        // one shared copy fits any shop that is open, and it does nothing when there is none.
        if (auto shop = ShopController::Instance()) shop->Buy(shopItemCode, count);
    };
    return action;
}

// Equipment needs its own layout of the popup, so the kind decides which of the two fill methods
// runs before the window is shown.
void ShopUIManager::OpenItemDetailWindow(const std::shared_ptr<VO::ItemMasterVO>& master) {
    if (!Platform::IsAlive(itemDetailWindow) || !master) return;
    if (master->kind == VO::ItemMasterVO::ITEM_KIND::EQUIPMENT)
        itemDetailWindow->InitializeEquipmentItem(master, nullptr);
    else
        itemDetailWindow->InitializeItem(master, nullptr);
    if (auto o = itemDetailWindow->object()) o->SetActive(true);
}

void ShopUIManager::OpenResultWindow(const std::shared_ptr<VO::ShopItemVO>& slot, int count) {
    if (Platform::IsAlive(resultWindow)) resultWindow->Initialize(slot, count);
}

// The currency count is read again here, so the window shows what is left after the purchase.
void ShopUIManager::UpdateBuyWindow(const std::shared_ptr<VO::ShopItemVO>& slot) {
    if (Platform::IsAlive(buyWindow) && slot) buyWindow->UpdateData(slot, Owned(slot->currency_master()));
}

// Compares codes rather than pointers, since the currency from a reply need not be the same object
// as the one the cell was filled with.
void ShopUIManager::UpdateCurrencies(const VO::ItemMasterVO& currency) {
    for (const auto& cell : _currencyCells)
        if (Platform::IsAlive(cell) && cell->currencyVO && cell->currencyVO->code == currency.code)
            cell->UpdateHasCount(VO::ItemVOs::HasCount(currency));
}

// Finds the cell by item code, because the reply brings a new slot object. The cell takes that
// object over, and its later taps use it.
void ShopUIManager::UpdateShopItem(const std::shared_ptr<VO::ShopItemVO>& slot) {
    if (!slot) return;
    for (const auto& cell : _shopItemCells)
        if (Platform::IsAlive(cell) && cell->vo && cell->vo->shop_item_code == slot->shop_item_code)
            cell->UpdateShopItem(slot);
}

// The item detail window is not part of this and stays as it is.
void ShopUIManager::CloseAllWindow() {
    if (Platform::IsAlive(buyWindow)) buyWindow->object()->SetActive(false);
    if (Platform::IsAlive(resultWindow)) resultWindow->object()->SetActive(false);
}

// ---- controller -------------------------------------------------------------------------

std::shared_ptr<ShopController> ShopController::Instance() { return CurrentShop().get(); }

// Registers as the current shop before looking at the close button, so a window without one can
// still be reached through Instance.
void ShopController::Awake() {
    CurrentShop() = std::static_pointer_cast<ShopController>(shared_from_this());
    if (!Platform::IsAlive(closeButton)) return;
    std::weak_ptr<ShopController> weak = std::static_pointer_cast<ShopController>(shared_from_this());
    _closeClick = closeButton->onClick.Subscribe([weak] {
        if (auto self = weak.lock(); self && !self->destroyed()) self->OnClickClose();
    });
}

// Called by the opener and again by the reload in Buy, each time with the callback to run on
// closing. The main menu button is hidden here and comes back in OnClickClose.
void ShopController::ShowShop(std::shared_ptr<VO::ShopVO> vo, std::function<void()> callback) {
    _vo = std::move(vo);
    _callback = std::move(callback);
    // A UI below this window comes first; the registered one is a fallback and may belong to
    // another window.
    auto ui = GetComponentInChildren<ShopUIManager>(true);
    if (!ui) ui = ShopUIManager::Instance();
    if (ui) ui->Initialize(_vo);
    GameEnvironment::Home().SetMainMenuButtonShown(false);
}

void ShopController::OpenBuyWindow(const std::shared_ptr<VO::ShopItemVO>& slot) {
    if (auto ui = GetComponentInChildren<ShopUIManager>(true)) ui->OpenBuyWindow(slot);
}

void ShopController::OpenItemDetailWindow(const std::shared_ptr<VO::ItemMasterVO>& master) {
    if (auto ui = GetComponentInChildren<ShopUIManager>(true)) ui->OpenItemDetailWindow(master);
}

// Sends the purchase and applies the reply. The window can be destroyed while the request is out,
// so the callbacks hold it weakly and check it again before use.
void ShopController::Buy(int shopItemCode, int count) {
    std::weak_ptr<ShopController> weak = std::static_pointer_cast<ShopController>(shared_from_this());
    Proxy::ShopProxy().Buy(
        shopItemCode, count,
        [weak, count](std::shared_ptr<VO::ShopItemVO> slot) {
            auto self = weak.lock();
            if (!self || self->destroyed() || !slot) return;
            auto ui = self->GetComponentInChildren<ShopUIManager>(true);
            if (ui) ui->OpenResultWindow(slot, count);
            // The shop data is brought up to date even when no UI is found; the steps after the
            // next check touch widgets only.
            if (self->_vo) self->_vo->UpdateShopItem(slot);
            if (!ui) return;
            // The buy window stays open behind the result. It gets the new stock and currency
            // first, then the currency cells and the slot's own cell follow, so the counts on
            // screen agree.
            ui->UpdateBuyWindow(slot);
            if (auto currency = slot->currency_master()) ui->UpdateCurrencies(*currency);
            ui->UpdateShopItem(slot);
        },
        [weak](const std::string&) {
            auto self = weak.lock();
            if (!self || self->destroyed()) return;
            // Closed first, because the slot they show may no longer match the server; the list is
            // rebuilt below once the shop has loaded again.
            if (auto ui = self->GetComponentInChildren<ShopUIManager>(true)) ui->CloseAllWindow();
            auto master = self->_vo ? self->_vo->shop_master() : nullptr;
            if (!master) return;
            // The server's stock and prices again, the whole window rebuilt from them.
            Proxy::ShopProxy().LoadShop(master->field_object_code).Done(
                [weak](std::shared_ptr<VO::ShopVO> shop) {
                    auto again = weak.lock();
                    if (!again || again->destroyed() || !shop) return;
                    // Passes the stored callback back in, so closing the rebuilt shop still
                    // returns to the original caller. A failed reload is ignored and the old list
                    // stays.
                    again->ShowShop(std::move(shop), again->_callback);
                },
                [](std::exception_ptr) {});
        });
}

// Gives the main menu button back before the callback runs, as the window may not exist after that
// call.
void ShopController::OnClickClose() {
    GameEnvironment::Home().SetMainMenuButtonShown(true);
    auto callback = _callback;  // the HUD destroys this window
    Cancel();
    if (callback) callback();
}

std::shared_ptr<ShopController> ShopController::BuildTemplate(const std::shared_ptr<Platform::SceneObject>& parent) {
    using namespace HudLayout;
    auto root = WindowRoot("ShopWindow", parent, {1100.0f, 640.0f});
    // Switched off before the components are added: their Awake methods read the buttons and
    // register the current shop, which should not happen while the fields are still empty or for a
    // mere template.
    root->SetActive(false);
    auto shop = root->AddComponent<ShopController>();
    shop->closeButton = MakeButton("ShopCloseButton", root, {500.0f, 280.0f}, {80.0f, 60.0f}, "閉じる");
    auto uiObject = Element("ShopUI", root, {0.0f, 0.0f}, {1100.0f, 640.0f});
    auto ui = uiObject->AddComponent<ShopUIManager>();
    ui->shopTitle = Label("ShopTitle", uiObject, {-300.0f, 280.0f});
    ui->nextArrivalGO = Element("NextArrival", uiObject, {200.0f, 280.0f}, {400.0f, 40.0f});
    ui->nextArrival = Label("NextArrivalText", ui->nextArrivalGO, {0.0f, 0.0f});
    ui->currencyRoot = Element("Currencies", uiObject, {0.0f, 220.0f}, {1000.0f, 60.0f});
    // The currencies side by side: each copy of the cell in a row of its own place.
    auto currencies = ui->currencyRoot->AddComponent<Platform::HorizontalLayoutGroup>();
    currencies->spacing = 10.0f;
    currencies->childAlignment = Platform::TextAnchor::MiddleCenter;
    // The template sits next to the row, not in it. CreateCurrencies copies it under currencyRoot,
    // where the layout group places the copies.
    auto currency = Element("ShopCurrencyCell", uiObject, {0.0f, 220.0f}, {200.0f, 60.0f});
    auto currencyC = currency->AddComponent<ShopCurrencyCell>();
    currencyC->itemButton = MakeButton("CurrencyButton", currency, {-60.0f, 0.0f}, {60.0f, 60.0f});
    currencyC->medalIcon = Element("MedalIcon", currency, {-60.0f, 0.0f}, {50.0f, 50.0f})->AddComponent<Platform::RawImage>();
    // The picture lies over the button at the same spot, 50 wide on 60, and would otherwise catch
    // the taps meant for it.
    currencyC->medalIcon->raycastTarget = false;
    currencyC->medalCount = Label("MedalCount", currency, {40.0f, 0.0f});
    currency->SetActive(false);
    ui->currencyTemplate = currency;
    ui->shopItemRoot = Element("ShopItems", uiObject, {0.0f, -40.0f}, {1000.0f, 440.0f});
    auto item = Element("ShopItemCell", uiObject, {0.0f, 0.0f}, {480.0f, 100.0f});
    auto itemC = item->AddComponent<ShopItemCell>();
    auto icon = Element("ItemIcon", item, {-200.0f, 0.0f}, {80.0f, 80.0f});
    // The tap lands on the icon's own area: its picture is a child that stays hidden until
    // the texture arrives, and the icon opens the detail with or without it.
    icon->AddComponent<Platform::Image>();
    ItemIconPictures(icon);
    icon->AddComponent<Platform::Button>();
    itemC->itemIcon = icon;
    itemC->itemName = Label("ItemName", item, {-40.0f, 10.0f});
    itemC->itemCount = Label("ItemCount", item, {-40.0f, -30.0f});
    itemC->medalIcon = Element("PriceIcon", item, {100.0f, 0.0f}, {40.0f, 40.0f})->AddComponent<Platform::RawImage>();
    itemC->medalIcon->raycastTarget = false;
    itemC->medalCount = Label("Price", item, {150.0f, 0.0f});
    itemC->buyButton = MakeButton("ShopBuyButton", item, {200.0f, 0.0f}, {80.0f, 60.0f}, "交換");
    // Spans the full 480 by 100 of the cell and starts hidden; UpdateShopItemCount switches it by
    // the quantity.
    itemC->emptyCountGO = Element("SoldOut", item, {0.0f, 0.0f}, {480.0f, 100.0f});
    itemC->emptyCountGO->SetActive(false);
    item->SetActive(false);
    ui->shopItemTemplate = item;

    // The same popup as the production hub's: an equipment's roles, level and parameters.
    ui->itemDetailWindow = Production::ProductionItemDetail::Build(uiObject, "ShopItemDetail");

    auto buy = WindowRoot("ShopBuyWindow", uiObject, {700.0f, 480.0f});
    auto buyC = buy->AddComponent<ShopBuyWindow>();
    buyC->shopItemName = Label("BuyItemName", buy, {0.0f, 180.0f});
    auto buyIcon = Element("BuyItemIcon", buy, {-200.0f, 100.0f}, {80.0f, 80.0f});
    // This window keeps the icon component itself, while the item cell and the result window keep
    // the icon's object and look the component up through IconOf.
    buyC->shopItemIcon = ItemIconPictures(buyIcon);
    buyC->hasItemCount = Label("HasItemCount", buy, {100.0f, 100.0f});
    buyC->hasCurrencyIcon = Element("HasCurrencyIcon", buy, {-200.0f, 20.0f}, {40.0f, 40.0f})->AddComponent<Platform::RawImage>();
    buyC->hasCurrencyCount = Label("HasCurrencyCount", buy, {100.0f, 20.0f});
    buyC->requireCurrencyIcon = Element("RequireCurrencyIcon", buy, {-200.0f, -40.0f}, {40.0f, 40.0f})->AddComponent<Platform::RawImage>();
    buyC->requireCurrencyCount = Label("RequireCurrencyCount", buy, {100.0f, -40.0f});
    auto count = Label("BuyCount", buy, {0.0f, -100.0f});
    auto minus = MakeButton("BuyMinusButton", buy, {-150.0f, -100.0f}, {80.0f, 60.0f}, "-");
    auto plus = MakeButton("BuyPlusButton", buy, {150.0f, -100.0f}, {80.0f, 60.0f}, "+");
    // The stepper owns the minus and plus buttons and the count label. The window learns the
    // chosen number through the callback it passes in SetBuyButtonInteractable.
    auto stepper = buy->AddComponent<Core::LongPressableButton>();
    stepper->minusButton = minus;
    stepper->plusButton = plus;
    stepper->materialCount = count;
    buyC->longPressableButton = stepper;
    buyC->backButton = MakeButton("BuyBackButton", buy, {-150.0f, -190.0f}, {160.0f, 60.0f}, "戻る");
    buyC->buyButton = MakeButton("BuyButton", buy, {150.0f, -190.0f}, {160.0f, 60.0f}, "交換する");
    buyC->closeButton = MakeButton("BuyCloseButton", buy, {320.0f, 210.0f}, {60.0f, 60.0f}, "×");
    buy->SetActive(false);
    ui->buyWindow = buyC;

    auto result = WindowRoot("ShopResultWindow", uiObject, {600.0f, 360.0f});
    auto resultC = result->AddComponent<ShopResultWindow>();
    resultC->resultText = Label("ResultText", result, {0.0f, 80.0f});
    auto resultIcon = Element("ResultItemIcon", result, {0.0f, 0.0f}, {80.0f, 80.0f});
    ItemIconPictures(resultIcon);
    resultC->itemIcon = resultIcon;
    resultC->closeButton = MakeButton("ResultCloseButton", result, {0.0f, -140.0f}, {160.0f, 60.0f}, "閉じる");
    result->SetActive(false);
    ui->resultWindow = resultC;
    // Still inactive at this point, as are the cell templates and the buy and result windows
    // inside it; whoever copies it has to switch the copy on.
    return shop;
}

}  // namespace Quillmere::Voranth2::Scenes::Field
