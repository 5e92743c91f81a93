/*
 * Declares the component behind the sell window, which can be opened for either an item or a piece
 * of equipment. The two Initialize overloads select the subject, and both sell handlers take an id
 * together with an item master record. Quantity, price, limit and holding are private fields, with
 * accessors for the quantity and the master record only.
 */
#pragma once

#include <memory>
#include <string>

#include "core/ui/LongPressableButton.h"
#include "items/inventory/InventoryTypes.h"
#include "model/master/ItemMasterVO.h"
#include "model/master/ItemVO.h"
#include "model/player/EquipmentVO.h"
#include "platform/loop/Loop.h"
#include "platform/scene/Component.h"
#include "platform/ui/Button.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/Text.h"

namespace Quillmere::Voranth2::Scenes::Inventory {

// The sell window over the inventory: a quantity of an item, or one piece of equipment,
// its price and the currency held before and after; closed by a confirmed sale (the list
// reloads) or a tap around it.
class SellWindowController : public Platform::Cloneable<SellWindowController> {
public:
    std::shared_ptr<Platform::SceneObject> _itemIcon;
    std::shared_ptr<Platform::Text> _itemName;
    std::shared_ptr<Platform::RawImage> _priceIcon;
    std::shared_ptr<Platform::Text> _price;
    std::shared_ptr<Platform::Button> _minusButton, _plusButton;
    std::shared_ptr<Platform::Text> _sellNum;
    std::shared_ptr<Platform::RawImage> _possessingIcon;
    std::shared_ptr<Platform::Text> _beforeMoney, _afterMoney;
    std::shared_ptr<Platform::Button> _sellButton;
    std::shared_ptr<Platform::SceneObject> _backGround;
    std::shared_ptr<Core::LongPressableButton> longPressableButton;
    static constexpr const char* initializeText = "0";

    // The overloads differ only in pointer type, so a bare nullptr is ambiguous and does not
    // compile; a caller needs a typed shared_ptr.
    void Initialize(const std::shared_ptr<VO::ItemVO>& itemVO);
    void Initialize(const std::shared_ptr<VO::EquipmentVO>& equipmentVO);
    void CreateSellWindow(int id, const std::shared_ptr<VO::ItemMasterVO>& vo);
    std::string GetBeforeMoney() const;
    void UpdateUI(int num);
    void onClickSellItem(int id, const std::shared_ptr<VO::ItemMasterVO>& vo);
    void onClickSellEquip(int id, const std::shared_ptr<VO::ItemMasterVO>& vo);
    void EventClick();
    void CloseWindow();

    int sellQuantity() const { return _sellQuantity; }
    // Returns a reference to the member, so copy the pointer if it has to outlive the window. It
    // is null until a record has been assigned.
    const std::shared_ptr<VO::ItemMasterVO>& itemMasterVO() const { return _itemMasterVO; }

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;
    void OnCloned(const Platform::CloneMap& map) override;

private:
    void Picture(const std::shared_ptr<Platform::RawImage>& image, const std::string& address);

    // A new window starts at a quantity of one, with price, limit and holding at zero.
    int _sellQuantity = 1;
    int _sellPrice = 0;
    int _max_num = 0;
    int _holding = 0;
    std::shared_ptr<VO::ItemMasterVO> _itemMasterVO;
    Bindings _sellTap;
    int _pictureRequest = 0;
};

}  // namespace Quillmere::Voranth2::Scenes::Inventory
