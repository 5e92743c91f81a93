/*
 * Runs a window that sells either a quantity of an item or a single piece of equipment, and
 * previews the money held after the sale. Both Initialize overloads find an item master and pass
 * it to CreateSellWindow, which resets the amounts, fills the widgets and rebinds the sell button;
 * only then is the window shown. While the long-press button is in use, its count sets the
 * quantity and the preview follows. A sell click goes to a proxy, whose callback reloads the item
 * list and hides the window. The same window is reused, so state from the previous opening has to
 * be replaced each time.
 */
#include "items/inventory/SellWindowController.h"

#include "core/util/SceneObjectExtensions.h"
#include "items/inventory/InventoryTypes.h"
#include "items/inventory/ItemListController.h"
#include "model/master/MasterVO.h"
#include "model/player/EquipmentVOs.h"
#include "model/player/ItemVOs.h"
#include "net/proxies/EquipmentProxy.h"
#include "net/proxies/ItemProxy.h"
#include "platform/log/Log.h"
#include "platform/scene/Ref.h"
#include "platform/ui/EventTrigger.h"
#include "windows/icons/IconTextures.h"

namespace Quillmere::Voranth2::Scenes::Inventory {

// A widget field added later needs a line here too, or a cloned window could go on writing to the
// original's widget.
void SellWindowController::OnCloned(const Platform::CloneMap& map) {
    map.Remap(_itemIcon);
    map.Remap(_itemName);
    map.Remap(_priceIcon);
    map.Remap(_price);
    map.Remap(_minusButton);
    map.Remap(_plusButton);
    map.Remap(_sellNum);
    map.Remap(_possessingIcon);
    map.Remap(_beforeMoney);
    map.Remap(_afterMoney);
    map.Remap(_sellButton);
    map.Remap(_backGround);
    map.Remap(longPressableButton);
}

void SellWindowController::Awake() {
    if (!Platform::IsAlive(_backGround)) return;
    auto trigger = _backGround->GetComponent<Platform::EventTrigger>();
    // An existing trigger is reused, so listeners that others put on the background stay in place.
    if (!trigger) trigger = _backGround->AddComponent<Platform::EventTrigger>();
    std::weak_ptr<SellWindowController> weak = std::static_pointer_cast<SellWindowController>(shared_from_this());
    trigger->AddListener(Platform::EventTriggerType::PointerClick, [weak](Platform::PointerEventData&) {
        if (auto self = weak.lock(); self && !self->destroyed()) self->EventClick();
    });
}

void SellWindowController::OnDestroy() {
    _sellTap.clear();
}

void SellWindowController::Update() {
    // Polls only while the button is held down; otherwise the quantity stays as UpdateUI or the
    // opening left it.
    if (!Platform::IsAlive(longPressableButton) || !longPressableButton->IsPressButton()) return;
    _sellQuantity = longPressableButton->CountNum();
    if (Platform::IsAlive(_afterMoney)) _afterMoney->text = GetBeforeMoney();
}

// Without an item or its master nothing changes: the window is neither refilled nor shown. Filling
// comes before activation, so the previous item's values do not appear.
void SellWindowController::Initialize(const std::shared_ptr<VO::ItemVO>& itemVO) {
    auto master = itemVO ? itemVO->master() : nullptr;
    if (!master) return;
    CreateSellWindow(itemVO->id, master);
    if (object()) object()->SetActive(true);
}

// Goes from the piece to its equipment master and on to the item master, which holds the name and
// the price. The id passed on is still that of the owned piece, because the sale needs it.
void SellWindowController::Initialize(const std::shared_ptr<VO::EquipmentVO>& equipmentVO) {
    auto master = equipmentVO ? equipmentVO->master() : nullptr;
    auto item = master ? master->item_master() : nullptr;
    if (!item) return;
    CreateSellWindow(equipmentVO->id, item);
    if (object()) object()->SetActive(true);
}

void SellWindowController::Picture(const std::shared_ptr<Platform::RawImage>& image, const std::string& address) {
    if (!Platform::IsAlive(image)) return;
    // Cleared at once, so the previous item's picture is not left standing while the new one
    // loads, or when there is no address.
    image->texture = nullptr;
    if (address.empty()) return;
    // Remembers which opening asked for the picture. If the window opens as request 1 and again as
    // request 2 before the first texture arrives, that texture finds 1 against 2 and is dropped.
    // CreateSellWindow raises the number before its Picture calls, so they all share the new one.
    const int request = _pictureRequest;
    std::weak_ptr<SellWindowController> weak = std::static_pointer_cast<SellWindowController>(shared_from_this());
    Platform::Ref<Platform::RawImage> target = image;
    Shared::IconTextures::Direct(address, [weak, target, request](std::shared_ptr<const Platform::Texture> t) {
        auto self = weak.lock();
        if (!self || self->destroyed() || self->_pictureRequest != request) return;
        if (auto i = target.get()) i->texture = std::move(t);
    });
}

void SellWindowController::CreateSellWindow(int id, const std::shared_ptr<VO::ItemMasterVO>& vo) {
    if (!vo) return;
    ++_pictureRequest;  // pictures of an earlier opening are dropped
    _itemMasterVO = vo;
    const int kind = vo->kind;
    std::string iconAddress;
    // The icon address of equipment comes from the equipment master, which is searched for by
    // asset name; the first match wins. Without a match the address stays empty and the icon stays
    // blank.
    if (kind == VO::ItemMasterVO::ITEM_KIND::EQUIPMENT) {
        if (auto list = VO::MasterVO::GetEquipmentMasterVOList())
            for (const auto& e : *list) {
                if (!e || !e->item_master() || e->asset_name() != vo->asset_name) continue;
                iconAddress = e->EquipmentIconAssetAddress();
                break;
            }
    } else if (kind == VO::ItemMasterVO::ITEM_KIND::SPIRITS) {
        iconAddress = vo->EnemyIconAssetAddress();
    } else {
        iconAddress = vo->IconAssetAddress();
    }
    if (Platform::IsAlive(_itemIcon))
        Picture(SceneObjectExtensions::FindDeep<Platform::RawImage>(_itemIcon, "Icon", true), iconAddress);
    // Serves twice: as the owned count on the icon and as the first argument to the long-press
    // button below.
    _max_num = VO::ItemVOs::HasCount(*vo);
    if (Platform::IsAlive(_itemIcon))
        if (auto owns = SceneObjectExtensions::FindDeep<Platform::Text>(_itemIcon, "ItemOwnsNum", true))
            owns->text = std::to_string(_max_num);
    if (Platform::IsAlive(_itemName)) _itemName->text = vo->name;
    Picture(_priceIcon, vo->SellingIconAssetAddress());
    _sellPrice = vo->selling_item_num;
    if (Platform::IsAlive(_price)) _price->text = std::to_string(_sellPrice);
    // Price, quantity and holding all have to be set before GetBeforeMoney is called further down,
    // as it computes from these fields. With 500 held and a price of 30, the opening preview is
    // 530.
    _sellQuantity = 1;
    if (Platform::IsAlive(_sellNum)) _sellNum->text = std::string(initializeText) + std::to_string(_sellQuantity);
    Picture(_possessingIcon, vo->SellingIconAssetAddress());
    auto currency = vo->selling_item_master();
    // The money is itself an item, so the amount held is the owned count of the currency's master,
    // or 0 if the item has none.
    _holding = currency ? VO::ItemVOs::HasCount(*currency) : 0;
    if (Platform::IsAlive(_beforeMoney)) _beforeMoney->text = std::to_string(_holding);
    if (Platform::IsAlive(_afterMoney)) _afterMoney->text = GetBeforeMoney();

    // The handler captures the id and master of one opening. Were an earlier one left on the
    // button, a single click would also sell the item shown before.
    _sellTap.clear();
    if (Platform::IsAlive(_sellButton)) {
        _sellButton->onClick.RemoveAllListeners();
        std::weak_ptr<SellWindowController> weak = std::static_pointer_cast<SellWindowController>(shared_from_this());
        const bool equipment = kind == VO::ItemMasterVO::ITEM_KIND::EQUIPMENT;
        _sellTap.push_back(_sellButton->onClick.Subscribe([weak, id, vo, equipment] {
            auto self = weak.lock();
            if (!self || self->destroyed()) return;
            if (equipment)
                self->onClickSellEquip(id, vo);
            else
                self->onClickSellItem(id, vo);
        }));
    }
    if (!Platform::IsAlive(longPressableButton)) return;
    // Equipment is sold by id, one piece at a time, so the quantity control is not set up for it
    // and the quantity starts and is priced as 1.
    if (kind == VO::ItemMasterVO::ITEM_KIND::EQUIPMENT) {
        longPressableButton->ButtonEventDispose();
    } else {
        std::weak_ptr<SellWindowController> weak = std::static_pointer_cast<SellWindowController>(shared_from_this());
        longPressableButton->Initialize(_max_num, 1, 1, [weak](int n) {
            if (auto self = weak.lock(); self && !self->destroyed()) self->UpdateUI(n);
        });
    }
}

// Returns the amount after the sale, despite its name: holding plus quantity times price. The
// factors are widened before multiplying, since 100,000 pieces at 50,000 make 5,000,000,000, which
// does not fit a 32-bit int.
std::string SellWindowController::GetBeforeMoney() const {
    return std::to_string(static_cast<long long>(_holding) + static_cast<long long>(_sellQuantity) * _sellPrice);
}

// Called by the long-press button with its new count; Update does the same by polling during a
// press.
void SellWindowController::UpdateUI(int num) {
    _sellQuantity = num;
    if (Platform::IsAlive(_afterMoney)) _afterMoney->text = GetBeforeMoney();
}

// Items are sold by master code and quantity, so the id is ignored. The quantity is read at the
// click, not when the window opened.
void SellWindowController::onClickSellItem(int, const std::shared_ptr<VO::ItemMasterVO>& vo) {
    std::weak_ptr<SellWindowController> weak = std::static_pointer_cast<SellWindowController>(shared_from_this());
    if (vo)
        Proxy::ItemProxy().SellItem(vo->code, _sellQuantity, [weak] {
            if (auto self = weak.lock(); self && !self->destroyed()) self->CloseWindow();
        });
    PlayDecide();
}

void SellWindowController::onClickSellEquip(int id, const std::shared_ptr<VO::ItemMasterVO>&) {
    // Ownership is checked again at the click, because the piece may have gone since the window
    // opened. In that case nothing is sent, a warning is logged and the window stays open.
    if (VO::EquipmentVOs::FindByID(id)) {
        std::weak_ptr<SellWindowController> weak = std::static_pointer_cast<SellWindowController>(shared_from_this());
        Proxy::EquipmentProxy().SellEquipments({id}, [weak] {
            if (auto self = weak.lock(); self && !self->destroyed()) self->CloseWindow();
        });
    } else {
        Platform::Log::Warning("[SellWindow] equipment " + std::to_string(id) + " is no longer owned: not sold");
    }
    PlayDecide();
}

// A click on the background hides the window without selling. Nothing is reset here, as the next
// opening sets the fields again.
void SellWindowController::EventClick() {
    if (object()) object()->SetActive(false);
    PlayCancel();
}

void SellWindowController::CloseWindow() {
    // Taken before the reload, which may destroy this window; the lock afterwards tells whether
    // there is still something to hide. Without a list screen the window is simply hidden.
    std::weak_ptr<SellWindowController> weak = std::static_pointer_cast<SellWindowController>(shared_from_this());
    if (auto screen = ItemListController::instance()) screen->ReloadList();
    auto self = weak.lock();
    if (self && !self->destroyed() && self->object()) self->object()->SetActive(false);
}

}  // namespace Quillmere::Voranth2::Scenes::Inventory
