/*
 * Builds gacha rows with their buttons, prizes and bonuses, and derives rarity and time left from
 * them. Prizes name their items by code; a rarity question goes from the item row to a unit or
 * equipment row through MasterVO, with nothing kept in the prize between calls. The dates stay as
 * text, are parsed on each request and are then measured against the local wall clock.
 */
#include "model/master/GachaMasterRows.h"

#include <algorithm>
#include <chrono>
#include <cmath>

#include "core/assets/AssetAddressPaths.h"
#include "model/master/MasterRowReading.h"
#include "model/master/MasterVO.h"
#include "platform/device/WallClock.h"

namespace Quillmere::Voranth2::VO {

using namespace MasterRowReading;

std::shared_ptr<GachaButtonMasterVO> GachaButtonMasterVO::Create(const MasterValue& json) {
    return Mapped<GachaButtonMasterVO>(json);
}

std::shared_ptr<GachaItemMasterVO> GachaItemMasterVO::Create(const MasterValue& json) {
    return Mapped<GachaItemMasterVO>(json);
}

std::shared_ptr<GachaBonusMasterVO> GachaBonusMasterVO::Create(const MasterValue& json) {
    return Mapped<GachaBonusMasterVO>(json);
}

std::shared_ptr<GachaMasterVO> GachaMasterVO::Create(const MasterValue& json) {
    auto row = Mapped<GachaMasterVO>(json);
    if (const auto v = PresentNotNull(json, "start_at")) row->start_at_str = ValueRead::String(*v);
    if (const auto v = PresentNotNull(json, "end_at")) row->end_at_str = ValueRead::String(*v);
    if (const auto v = PresentNotNull(json, "button_masters")) row->gacha_button_masters = NewRows<GachaButtonMasterVO>(*v);
    // Has to come before the recommended codes, which are matched against this list.
    if (const auto v = PresentNotNull(json, "item_masters")) row->gacha_item_masters = NewRows<GachaItemMasterVO>(*v);
    if (const auto v = PresentNotNull(json, "bonus_masters")) row->gacha_bonus_masters = NewRows<GachaBonusMasterVO>(*v);
    // The two lists can differ in length, so do not pair them by index: codes 7 and 9 with a prize
    // for 9 alone give codes {7, 9} and a single prize row.
    if (const auto v = PresentNotNull(json, "recommended_item_codes")) {
        row->recommended_item_codes = std::make_shared<std::vector<int>>();
        row->recommended_item_masters = std::make_shared<std::vector<std::shared_ptr<GachaItemMasterVO>>>();
        for (const auto& e : ValueRead::Array(*v)) {
            int code = ValueRead::Int(e);
            row->recommended_item_codes->push_back(code);
            // Without a prize list the codes are still recorded, and the list of rows stays empty,
            // not null.
            if (!row->gacha_item_masters) continue;
            for (const auto& prize : *row->gacha_item_masters) {
                if (prize->item_code == code) {
                    row->recommended_item_masters->push_back(prize);
                    break;
                }
            }
        }
    }
    return row;
}

std::shared_ptr<ItemMasterVO> GachaButtonMasterVO::item_master() const { return MasterVO::GetItemMasterVO(item_code); }

namespace {
using KIND = ItemMasterVO::ITEM_KIND;

// kind_code is used as a unit code only for a soul; a missing item or another kind gives null.
std::shared_ptr<UnitMasterVO> SoulUnit(const std::shared_ptr<ItemMasterVO>& item) {
    return item && item->kind == KIND::SOUL ? MasterVO::GetUnitMasterVO(item->kind_code) : nullptr;
}

// A template, since prizes and bonuses share no base class. The order matters: the item test is
// also true for souls and equipment, so it comes last, and it gives 3 to a prize soul whose unit
// row is not found. The final max lifts a rarity of 0 to 1.
template <class Prize>
int PrizeRarity(const Prize& prize) {
    int rarity = 1;
    if (auto unit = prize.unit_master())
        rarity = static_cast<int>(unit->rarity);
    else if (auto piece = prize.equipment_master())
        rarity = piece->rarity;
    else if (prize.item_master())
        rarity = 3;
    return std::max(rarity, 1);
}
}  // namespace

std::shared_ptr<ItemMasterVO> GachaItemMasterVO::item_master() const { return MasterVO::GetItemMasterVO(item_code); }

std::shared_ptr<UnitMasterVO> GachaItemMasterVO::unit_master() const { return SoulUnit(item_master()); }

std::shared_ptr<EquipmentMasterVO> GachaItemMasterVO::equipment_master() const {
    auto item = item_master();
    return item && item->kind == KIND::EQUIPMENT ? MasterVO::GetEquipmentMasterVO(item->kind_code) : nullptr;
}

int GachaItemMasterVO::rarity() const { return PrizeRarity(*this); }

std::shared_ptr<ItemMasterVO> GachaBonusMasterVO::item_master() const { return MasterVO::GetItemMasterVO(item_code); }

std::shared_ptr<UnitMasterVO> GachaBonusMasterVO::unit_master() const { return SoulUnit(item_master()); }

std::shared_ptr<EquipmentMasterVO> GachaBonusMasterVO::equipment_master() const {
    auto item = item_master();
    // Kinds other than SOUL and EQUIPMENT are searched here too, so PrizeRarity gives them 3 only
    // when no equipment row matches their kind_code.
    return item && item->kind != KIND::SOUL ? MasterVO::GetEquipmentMasterVO(item->kind_code) : nullptr;
}

int GachaBonusMasterVO::rarity() const { return PrizeRarity(*this); }

std::shared_ptr<ItemMasterVO> GachaMasterVO::currency_master() const { return MasterVO::GetItemMasterVO(currency_code); }

std::string GachaMasterVO::TitleNameAssetAddress() const {
    return Core::AssetAddressPaths::GetGachaNameAssetAddress(title_asset_name);
}

ServerDate::LocalTime GachaMasterVO::start_at() const { return ServerDate::ParseStart(start_at_str); }

ServerDate::LocalTime GachaMasterVO::end_at() const { return ServerDate::ParseEnd(end_at_str); }

// Bonus prizes do not count. Each call works out the rarity of every prize again.
int GachaMasterVO::maxRerity() const {
    int best = 1;
    if (gacha_item_masters)
        for (const auto& prize : *gacha_item_masters) best = std::max(best, prize->rarity());
    return best;
}

int GachaMasterVO::remaining_days() const {
    const auto end = end_at();
    // Tested before the subtraction because Latest marks a gacha without an end, not a real date
    // to count down to.
    if (end == ServerDate::Latest()) return -1;
    const std::chrono::duration<double, std::chrono::days::period> left = end - Platform::WallClock::NowLocal();
    // The span is in fractional days, so 36 hours left is 1.5 and gives 2.
    return static_cast<int>(std::ceil(left.count()));
}

// Rounds down where remaining_days rounds up: with 26 hours left this gives 1日 and the other gives
// 2. The first unit above zero is shown and the rest dropped, so 90 minutes reads 1時間.
std::string GachaMasterVO::remaining_times() const {
    using namespace std::chrono;
    // Whole units and components of the span, each truncated toward zero.
    const auto left = end_at() - Platform::WallClock::NowLocal();
    const auto daysLeft = duration_cast<days>(left).count();
    if (daysLeft > 0) return std::to_string(daysLeft) + "日";
    const auto hoursPart = duration_cast<hours>(left).count() % 24;
    if (hoursPart > 0) return std::to_string(hoursPart) + "時間";
    const auto minutesPart = duration_cast<minutes>(left).count() % 60;
    if (minutesPart > 0) return std::to_string(minutesPart) + "分";
    return std::to_string(duration_cast<seconds>(left).count() % 60) + "秒";
}

}  // namespace Quillmere::Voranth2::VO
