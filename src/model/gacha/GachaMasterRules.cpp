// The gacha rows' rules that read the player's holdings. They are members of the master
// row, but the holdings live above the master data, so they are defined here.
#include <algorithm>

#include "model/master/GachaMasterRows.h"
#include "model/master/MasterVO.h"
#include "model/player/ItemVOs.h"
#include "model/player/MyPlayerVO.h"

namespace Quillmere::Voranth2::VO {

namespace {
using CURRENCY_KIND = GachaMasterVO::CURRENCY_KIND;
using KIND = ItemMasterVO::ITEM_KIND;

// The first button, in order, whose ticket the player holds at least one of.
std::shared_ptr<ItemVO> FirstHeldTicket(const GachaMasterVO& gacha) {
    // Ends the search early when the gacha has no button list; callers then fall back to the
    // currency itself.
    if (!gacha.gacha_button_masters) return nullptr;
    for (const auto& button : *gacha.gacha_button_masters) {
        // A code below 1 means the button takes no ticket.
        if (button->item_code < 1) continue;
        auto held = ItemVOs::FindByItemCode(button->item_code);
        if (held && held->num > 0) return held;
    }
    return nullptr;
}

// An item without a master row gives an empty address instead of a null dereference.
std::string IconOf(const std::shared_ptr<ItemMasterVO>& item) { return item ? item->IconAssetAddress() : std::string(); }

int HeldNum(int item_code) {
    auto held = ItemVOs::FindByItemCode(item_code);
    return held ? held->num : 0;
}
}  // namespace

std::string GachaMasterVO::CurrencyIconAssetAddress() const {
    std::string icon;
    switch (currency_kind) {
        case CURRENCY_KIND::Item: icon = IconOf(currency_master()); break;
        case CURRENCY_KIND::Power: icon = IconOf(MasterVO::GetItemMasterVOByKind(KIND::POWER)); break;
        case CURRENCY_KIND::Money: icon = IconOf(MasterVO::GetItemMasterVOByKind(KIND::MONEY)); break;
        default: break;
    }
    // Checked last on purpose: a held ticket replaces the currency's icon whatever the currency
    // kind, and gives an icon even for a kind the switch does not know.
    if (auto ticket = FirstHeldTicket(*this)) icon = IconOf(ticket->master());
    return icon;
}

int GachaMasterVO::GetHasGachaItemCount(const MyPlayerVO& playerVO) const {
    int count = 0;
    switch (currency_kind) {
        // Negative holdings are shown as 0, here and for the other kinds.
        case CURRENCY_KIND::Item: count = std::max(HeldNum(currency_code), 0); break;
        case CURRENCY_KIND::Money: count = std::max(playerVO.money, 0); break;
        case CURRENCY_KIND::Power: count = playerVO.power() >= 1 ? playerVO.power() : 0; break;
        default: break;
    }
    // Replaces the currency count and is not added to it, matching the icon: with 500 money and 3
    // tickets the answer is 3. FirstHeldTicket only returns tickets with a count above 0, so no
    // lower bound is needed.
    if (auto ticket = FirstHeldTicket(*this)) count = ticket->num;
    return count;
}

// True as soon as one button can be paid for, by currency or by its own ticket; it does not tell
// which button.
bool GachaMasterVO::CanDrawGacha(const MyPlayerVO& playerVO) const {
    if (!gacha_button_masters) return false;
    auto affordable = [&](int price) {
        int balance = 0;
        switch (currency_kind) {
            case CURRENCY_KIND::Money: balance = playerVO.money; break;
            case CURRENCY_KIND::Power: balance = playerVO.power(); break;
            case CURRENCY_KIND::Item: {
                auto held = ItemVOs::FindByItemCode(currency_code);
                // Returns from the lambda only, so the button's ticket is still tried.
                if (!held) return false;
                balance = held->num;
                break;
            }
            // An unknown currency pays for nothing, which leaves tickets as the only way to draw.
            default: return false;
        }
        // The first test matters for a price of 0: a balance of 0 is refused although 0 >= 0,
        // while a balance of 1 passes.
        return balance >= 1 && balance >= price;
    };
    for (const auto& button : *gacha_button_masters) {
        if (affordable(button->price)) return true;
        // One ticket is enough, whatever the button's price. A button at price 300 with a balance
        // of 100 still counts if its ticket is held.
        if (button->item_code >= 1 && HeldNum(button->item_code) > 0) return true;
    }
    return false;
}

}  // namespace Quillmere::Voranth2::VO
