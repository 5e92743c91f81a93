/*
 * Checks when a gacha can be drawn, what currency it shows, how rare its prizes are, how its
 * remaining time reads, and how draw states and draw results are taken from replies. The fixture
 * sets a fixed local time and loads items, units, equipment and four gachas; tests then change the
 * player's money, power and held items and ask again. Those balances and lists are shared state,
 * and a draw result changes them as it is created. Time answers depend on the pinned clock and on
 * the time zone set with it.
 */
#include <gtest/gtest.h>

#include <chrono>

#include "core/assets/AssetAddressPaths.h"
#include "core/util/JsonErrors.h"
#include "core/util/JsonRead.h"
#include "model/gacha/GachaResultVO.h"
#include "model/gacha/PlayerGachaVOs.h"
#include "model/master/MasterVO.h"
#include "model/player/ItemVOs.h"
#include "model/player/PlayerState.h"
#include "model/player/PlayerTest.h"
#include "platform/device/WallClock.h"

namespace {

using namespace Quillmere::Voranth2::VO;
using namespace std::chrono;
using Quillmere::Core::AssetAddressPaths;
using Quillmere::Core::Util::JsonRead;
using Quillmere::Core::Util::KeyNotFoundException;
using KIND = GachaButtonMasterVO::KIND;

// Items: 1 money, 2 power, 12 soul of unit 1001 (rarity 4), 10 equipment 500 (rarity 5),
// 11 equipment without a row, 20 potion, 40 coin, 5001 and 5002 tickets.
constexpr const char* kItems = R"([
    {"code": 1, "kind": 6, "name": "Gold", "asset_name": "gold"},
    {"code": 2, "kind": 3, "name": "Power", "asset_name": "power"},
    {"code": 12, "kind": 120, "kind_code": 1001, "name": "Soul"},
    {"code": 10, "kind": 1, "kind_code": 500, "name": "Sword"},
    {"code": 11, "kind": 1, "kind_code": 501, "name": "Lost sword"},
    {"code": 20, "kind": 12, "name": "Potion"},
    {"code": 40, "kind": 12, "name": "Coin", "asset_name": "coin"},
    {"code": 5001, "kind": 40, "name": "Ticket", "asset_name": "ticket"},
    {"code": 5002, "kind": 40, "name": "Gold ticket", "asset_name": "gold_ticket"}
])";

// Gacha 1: money, price 300, Single and Daily buttons (Daily at most 3 presses).
// Gacha 2: power, one button of price 10000 paid with ticket 5001.
// Gacha 3: coin 40, buttons with tickets 5001 and 5002; no prizes.
// Gacha 4: no buttons, prizes or end.
constexpr const char* kGachas = R"([
    {"code": 1, "currency_kind": 1, "title_asset_name": "g1", "end_at": "2024-03-12 06:00:00",
     "button_masters": [{"id": 1, "gacha_code": 1, "kind": 1, "price": 300, "count": 1},
                        {"id": 2, "gacha_code": 1, "kind": 3, "price": 0, "count": 1, "max_count": 3}],
     "item_masters": [{"gacha_code": 1, "item_code": 12}, {"gacha_code": 1, "item_code": 10},
                      {"gacha_code": 1, "item_code": 20}, {"gacha_code": 1, "item_code": 77}],
     "bonus_masters": [{"gacha_code": 1, "item_code": 20, "quantity": 1}]},
    {"code": 2, "currency_kind": 2,
     "button_masters": [{"id": 3, "gacha_code": 2, "kind": 2, "item_code": 5001, "price": 10000, "count": 10}],
     "item_masters": [{"gacha_code": 2, "item_code": 20}]},
    {"code": 3, "currency_kind": 3, "currency_code": 40,
     "button_masters": [{"id": 4, "gacha_code": 3, "kind": 1, "item_code": 5001, "price": 5},
                        {"id": 5, "gacha_code": 3, "kind": 1, "item_code": 5002, "price": 5}]},
    {"code": 4, "currency_kind": 1}
])";

class GachaTest : public VoranthTest::PlayerTest {
protected:
    void SetUp() override {
        PlayerTest::SetUp();
        // The zone is set before FromLocal, because turning local noon into a point in time
        // depends on it.
        Platform::WallClock::SetTimeZone("Asia/Tokyo");
        Platform::WallClock::SetNow(Platform::WallClock::FromLocal(local_days{2024y / March / 10} + 12h));
        LoadMasters({{"item_masters", kItems},
                     {"unit_masters", R"([{"code": 1001, "rarity": 4}])"},
                     {"equipment_masters", R"([{"code": 500, "equipment_type": 1, "rarity": 5}])"},
                     {"gacha_masters", kGachas}});
    }
    // Dereferences without a check, so it is meant for the four codes loaded above.
    static const GachaMasterVO& Gacha(int code) { return *MasterVO::GetGachaMasterVO(code); }
    static MyPlayerVO& Me() { return *PlayerState::MyPlayer(); }
    static void Hold(const std::string& items) { ItemVOs::Update(JsonRead::Parse(items)); }
};

TEST_F(GachaTest, AFreeDailyButtonNeedsSomeMoneyAtAll) {
    const auto& gacha = Gacha(1);
    // 299 is below the Single price of 300 but still draws through the Daily button. At 0 even the
    // free button is refused, because having some money is a condition of its own.
    const std::pair<int, bool> cases[] = {{300, true}, {299, true}, {0, false}};
    // The Daily button costs 0, so any money at all affords it.
    for (auto [money, drawable] : cases) {
        Me().money = money;
        EXPECT_EQ(gacha.CanDrawGacha(Me()), drawable) << money;
    }
}

TEST_F(GachaTest, ThePriceDecidesWhenItIsTheOnlyButton) {
    // Built straight from JSON and not from the tables, so that no second, cheaper button can hide
    // the effect of the price: 300 is enough and 299 is not.
    auto single = GachaMasterVO::Create(JsonRead::Parse(R"({"code": 9, "currency_kind": 1,
        "button_masters": [{"kind": 1, "price": 300}]})"));
    Me().money = 300;
    EXPECT_TRUE(single->CanDrawGacha(Me()));
    Me().money = 299;
    EXPECT_FALSE(single->CanDrawGacha(Me()));
    // A price of 0 with 0 money is refused here too, as for the Daily button.
    auto free = GachaMasterVO::Create(JsonRead::Parse(R"({"currency_kind": 1, "button_masters": [{"price": 0}]})"));
    Me().money = 0;
    EXPECT_FALSE(free->CanDrawGacha(Me()));
}

TEST_F(GachaTest, AHeldTicketMakesAGachaDrawable) {
    const auto& gacha = Gacha(2);
    // One short of the price of 10000, and no ticket is held yet.
    Me().free_power = 9999;
    EXPECT_FALSE(gacha.CanDrawGacha(Me()));
    Hold(R"([{"id": 1, "item_code": 5001, "num": 1}])");
    // Power drops to 0 so that the ticket alone must make the gacha drawable.
    Me().free_power = 0;
    EXPECT_TRUE(gacha.CanDrawGacha(Me()));
    // A row for the ticket with a count of 0 does not count as holding it.
    Hold(R"([{"id": 1, "item_code": 5001, "num": 0}])");
    EXPECT_FALSE(gacha.CanDrawGacha(Me()));
    // Neither balance covers 10000 alone; 6000 paid and 4000 free are added together.
    Me().paid_power = 6000;
    Me().free_power = 4000;
    EXPECT_TRUE(gacha.CanDrawGacha(Me()));
}

TEST_F(GachaTest, AnItemGachaNeedsItsCurrencyHeld) {
    const auto& gacha = Gacha(3);
    EXPECT_FALSE(gacha.CanDrawGacha(Me()));
    EXPECT_EQ(gacha.GetHasGachaItemCount(Me()), 0);
    EXPECT_EQ(gacha.CurrencyIconAssetAddress(), AssetAddressPaths::GetItemIconAssetAddress("coin"));
    // Five coins exactly meet the button price of 5.
    Hold(R"([{"id": 1, "item_code": 40, "num": 5}])");
    EXPECT_TRUE(gacha.CanDrawGacha(Me()));
    EXPECT_EQ(gacha.GetHasGachaItemCount(Me()), 5);

    // the first held ticket, in button order, is shown instead of the currency
    Hold(R"([{"id": 1, "item_code": 40, "num": 5}, {"id": 2, "item_code": 5002, "num": 2}])");
    // Ticket 5001 of the first button is not held, so ticket 5002 of the second is shown, with its
    // count of 2 and not the 5 coins.
    EXPECT_EQ(gacha.GetHasGachaItemCount(Me()), 2);
    EXPECT_EQ(gacha.CurrencyIconAssetAddress(), AssetAddressPaths::GetItemIconAssetAddress("gold_ticket"));
    // Both tickets are held, and 5001 comes later in the player's items. Its button comes first,
    // so its 7 and its icon are shown.
    Hold(R"([{"id": 2, "item_code": 5002, "num": 2}, {"id": 3, "item_code": 5001, "num": 7}])");
    EXPECT_EQ(gacha.GetHasGachaItemCount(Me()), 7);
    EXPECT_EQ(gacha.CurrencyIconAssetAddress(), AssetAddressPaths::GetItemIconAssetAddress("ticket"));
}

TEST_F(GachaTest, OwnedAmountAndIconFollowTheCurrency) {
    // A negative balance is shown as 0.
    Me().money = -5;
    EXPECT_EQ(Gacha(1).GetHasGachaItemCount(Me()), 0);
    Me().money = 1200;
    EXPECT_EQ(Gacha(1).GetHasGachaItemCount(Me()), 1200);
    EXPECT_EQ(Gacha(1).CurrencyIconAssetAddress(), AssetAddressPaths::GetItemIconAssetAddress("gold"));
    Me().paid_power = 3;
    Me().free_power = 4;
    // The shown amount is paid and free power together, 3 + 4. Gacha 2 also has a ticket button,
    // but no ticket is held in this test.
    EXPECT_EQ(Gacha(2).GetHasGachaItemCount(Me()), 7);
    EXPECT_EQ(Gacha(2).CurrencyIconAssetAddress(), AssetAddressPaths::GetItemIconAssetAddress("power"));
}

TEST_F(GachaTest, ARowWithoutButtonsOrPrizesNeverBreaksTheHomeBadge) {
    Me().money = 100000;
    const auto& bare = Gacha(4);
    // Plenty of money does not help when there is no button to press.
    EXPECT_FALSE(bare.CanDrawGacha(Me()));
    EXPECT_EQ(bare.GetHasGachaItemCount(Me()), 100000);
    // 1 is the lowest answer, given when a gacha has no prizes to compare.
    EXPECT_EQ(bare.maxRerity(), 1);
    EXPECT_EQ(Gacha(3).maxRerity(), 1);
    EXPECT_TRUE(MasterVO::GetCanDrawGacha(Me()));  // gacha 1 can be drawn
    // With no money, power, coins or tickets every gacha is refused, so the overall answer turns
    // false. It becomes true again once a single gacha can be drawn, here gacha 3 with its fifth
    // coin.
    Me().money = 0;
    EXPECT_FALSE(MasterVO::GetCanDrawGacha(Me()));
    Hold(R"([{"id": 1, "item_code": 40, "num": 4}])");
    EXPECT_FALSE(MasterVO::GetCanDrawGacha(Me()));  // the coin gacha costs 5
    Hold(R"([{"id": 1, "item_code": 40, "num": 5}])");
    EXPECT_TRUE(MasterVO::GetCanDrawGacha(Me()));
}

TEST_F(GachaTest, PrizeRarityComesFromTheUnitTheEquipmentOrTheItem) {
    // The four prizes take different routes. Item 12 leads to unit 1001 with rarity 4, item 10 to
    // equipment 500 with rarity 5, the potion is neither and gets 3, and item 77 has no item row
    // and gets 1. The highest of them is 5.
    const auto& prizes = *Gacha(1).gacha_item_masters;
    EXPECT_EQ(prizes[0]->unit_master()->code, 1001);
    EXPECT_EQ(prizes[0]->rarity(), 4);
    EXPECT_EQ(prizes[1]->equipment_master()->code, 500);
    EXPECT_EQ(prizes[1]->rarity(), 5);
    EXPECT_EQ(prizes[2]->rarity(), 3);
    EXPECT_EQ(prizes[2]->unit_master(), nullptr);
    EXPECT_EQ(prizes[3]->rarity(), 1);
    EXPECT_EQ(Gacha(1).maxRerity(), 5);

    // Item 11 points at equipment 501, which has no row. The rarity then falls back to 3, the same
    // as for a plain item.
    auto lost = GachaItemMasterVO::Create(JsonRead::Parse(R"({"item_code": 11})"));
    EXPECT_EQ(lost->equipment_master(), nullptr);
    EXPECT_EQ(lost->rarity(), 3);
    // a bonus takes any non-soul item as equipment
    auto bonus = GachaBonusMasterVO::Create(JsonRead::Parse(R"({"item_code": 20})"));
    EXPECT_EQ(bonus->equipment_master(), nullptr);
    EXPECT_EQ(bonus->rarity(), 3);
    // Item 12 is a soul, so the bonus takes the rarity 4 of unit 1001 and not the fallback 3.
    auto soulBonus = GachaBonusMasterVO::Create(JsonRead::Parse(R"({"item_code": 12})"));
    EXPECT_EQ(soulBonus->rarity(), 4);
}

TEST_F(GachaTest, TimeLeftIsShownInItsLargestUnit) {
    // -1 marks a gacha without an end, which keeps it apart from the 0 of one that has already
    // ended.
    EXPECT_EQ(Gacha(4).remaining_days(), -1);
    EXPECT_EQ(Gacha(1).remaining_days(), 2);  // 1.75 days
    // The same 1.75 days give 2 above but 1 in this text: the day count rounds up, while the text
    // cuts off the remainder.
    EXPECT_EQ(Gacha(1).remaining_times(), "1日");
    // Builds a gacha with nothing but an end, to be compared with the pinned noon.
    auto endingIn = [](const std::string& end) {
        return GachaMasterVO::Create(JsonRead::Parse(R"({"end_at": ")" + end + "\"}"));
    };
    // 90 minutes show as one hour, and the remaining half hour is dropped. The next two cases do
    // the same with 5 minutes 30 seconds and step down to seconds below one minute.
    EXPECT_EQ(endingIn("2024-03-10 13:30:00")->remaining_times(), "1時間");
    EXPECT_EQ(endingIn("2024-03-10 12:05:30")->remaining_times(), "5分");
    EXPECT_EQ(endingIn("2024-03-10 12:00:59")->remaining_times(), "59秒");
    EXPECT_EQ(endingIn("2024-03-10 00:00:00")->remaining_days(), 0);  // ended half a day ago
    // 28 hours 48 minutes are 1.2 days. Rounding to the nearest day would give 1, so the 2 shows
    // that any part of a day counts as a whole one.
    EXPECT_EQ(endingIn("2024-03-11 16:48:00")->remaining_days(), 2);  // 1.2 days
    // Without a start the gacha counts as open since the earliest date.
    EXPECT_EQ(Gacha(4).start_at(), ServerDate::Earliest());
    EXPECT_EQ(Gacha(1).TitleNameAssetAddress(), AssetAddressPaths::GetGachaNameAssetAddress("g1"));
}

TEST_F(GachaTest, DrawStatesSynchroniseByGachaAndKind) {
    PlayerGachaVOs::Update(JsonRead::Parse(R"([{"id": 1, "gacha_code": 1, "draw_kind": 1, "count": 2},
                                               {"id": 2, "gacha_code": 1, "draw_kind": 3, "count": 1},
                                               {"id": 3, "gacha_code": 2, "draw_kind": 2}])"));
    auto old = PlayerGachaVOs::FindByGachaCodeAndDrawKind(1, KIND::Daily);
    // Rows are matched by gacha code and draw kind, not by id. The Daily state returns with id 9
    // instead of 2 and still keeps the second slot, although the reply lists it first. The state
    // of gacha 2 is not sent and is removed.
    PlayerGachaVOs::Update(JsonRead::Parse(R"([{"id": 9, "gacha_code": 1, "draw_kind": 3, "count": 2},
                                               {"id": 1, "gacha_code": 1, "draw_kind": 1, "count": 3}])"));
    ASSERT_EQ(PlayerGachaVOs::Count(), 2);
    EXPECT_EQ(PlayerGachaVOs::List()[0]->count, 3);
    auto daily = PlayerGachaVOs::FindByGachaCodeAndDrawKind(1, KIND::Daily);
    EXPECT_NE(daily, old);
    EXPECT_EQ(PlayerGachaVOs::List()[1], daily);
    EXPECT_EQ(daily->id, 9);
    EXPECT_EQ(PlayerGachaVOs::FindByGachaCodeAndDrawKind(2, KIND::Multiple), nullptr);
    EXPECT_EQ(daily->master()->code, 1);
    // The button is found by draw kind among the gacha's own buttons: kind 3 gives button 2, and
    // kind 1 gives button 1 below.
    EXPECT_EQ(daily->button_master()->id, 2);
    EXPECT_EQ(PlayerGachaVOs::FindByID(1)->button_master()->id, 1);
}

TEST_F(GachaTest, ADailyButtonIsOfferedOnceAWholeDayHasPassedFromTheStartOfItsDay) {
    // Creates a state on its own, outside the player's list, so that each case stands alone.
    auto state = [](const std::string& json) { return PlayerGachaVO::CreateAndUpdate(JsonRead::Parse(json), nullptr); };
    // now: 2024-03-10 12:00 local
    EXPECT_TRUE(state(R"({"gacha_code": 1, "draw_kind": 3})")->isShow());
    // The last press was about twelve hours ago, but time is counted from 00:00 of that day. That
    // makes 36 hours, more than a whole day.
    EXPECT_TRUE(state(R"({"gacha_code": 1, "draw_kind": 3, "last_daily_at": "2024-03-09 23:59:00"})")->isShow());
    EXPECT_TRUE(state(R"({"gacha_code": 1, "draw_kind": 3, "last_daily_at": "2024-03-09 12:00:01"})")->isShow());
    // Counted from midnight of the 10th, twelve hours have passed, so the button stays hidden. The
    // press at 11:00 leads to the same midnight and the same answer.
    EXPECT_FALSE(state(R"({"gacha_code": 1, "draw_kind": 3, "last_daily_at": "2024-03-10 00:00:00"})")->isShow());
    EXPECT_FALSE(state(R"({"gacha_code": 1, "draw_kind": 3, "last_daily_at": "2024-03-10 11:00:00"})")->isShow());
    // read in local time: 15:30 UTC on the 9th is 00:30 on the 10th in Tokyo
    EXPECT_FALSE(state(R"({"gacha_code": 1, "draw_kind": 3, "last_daily_at": "2024-03-09T15:30:00Z"})")->isShow());
    auto daily = state(R"({"gacha_code": 1, "draw_kind": 3, "last_daily_at": "2024-03-10 11:00:00"})");
    EXPECT_EQ(daily->last_daily_beginning_of_day(), local_days{2024y / March / 10});
    // at most three presses, whatever the day
    EXPECT_FALSE(state(R"({"gacha_code": 1, "draw_kind": 3, "count": 3})")->isShow());
    EXPECT_TRUE(state(R"({"gacha_code": 1, "draw_kind": 3, "count": 2})")->isShow());
    // The Single button has no max_count, so 99 presses do not hide it.
    EXPECT_TRUE(state(R"({"gacha_code": 1, "draw_kind": 1, "count": 99})")->isShow());
    // Gacha 42 has no master row and so no limit to compare with; the state is still shown.
    EXPECT_TRUE(state(R"({"gacha_code": 42, "draw_kind": 1, "count": 99})")->isShow());
}

TEST_F(GachaTest, ADrawIsReadWholeBeforeItsRewardsAreCredited) {
    Me().money = 500;
    // A full reply that credits 100 of item 1, the money item, on top of the 500 held.
    auto result = GachaResultVO::Create(JsonRead::Parse(R"({
        "result_items": [{"gacha_code": 1, "gacha_item_code": 12, "new_flg": true}, {"gacha_code": 1, "gacha_item_code": 99}],
        "bonus_items": [{"item_code": 20, "item_num": 1}],
        "player_gacha": {"id": 4, "gacha_code": 1, "draw_kind": 1},
        "convert_item_flg": true, "convert_item_name": "Spirit", "convert_item_num": 3,
        "item_resource": {"results": [{"item_code": 1, "num": 100, "result": null, "send_present": false}]}})"));
    EXPECT_EQ(Me().money, 600);
    ASSERT_EQ(result->result_items.size(), 2u);
    EXPECT_TRUE(result->result_items[0]->new_flg);
    EXPECT_EQ(result->result_items[0]->master()->item_code, 12);
    // Item 99 is not among the prizes of gacha 1, so the result keeps its row but has no master.
    EXPECT_EQ(result->result_items[1]->master(), nullptr);
    EXPECT_EQ(result->bonus_items[0]->item_master()->name, "Potion");
    // The draw state is still plain JSON in the result, so the id is read from the object by key.
    EXPECT_EQ(result->player_gacha.at("id").as_int64(), 4);
    EXPECT_EQ(result->convert_item_name, "Spirit");

    // Gacha 77 has no row at all, so both the prize list and the prize come back null.
    auto lost = GachaResultItemVO::Create(JsonRead::Parse(R"({"gacha_code": 77, "gacha_item_code": 12})"));
    EXPECT_EQ(lost->masters(), nullptr);
    EXPECT_EQ(lost->master(), nullptr);

    // A valid credit of 100 that is put into two bad replies, so that crediting too early would
    // show in the balance.
    const char* money = R"("item_resource": {"results": [{"item_code": 1, "num": 100, "result": null}]})";
    EXPECT_THROW(GachaResultVO::Create(JsonRead::Parse(std::string("{") + money + "}")), KeyNotFoundException);
    // new_flg is the number 1 here and not a boolean, and no conversion is made. The balance of
    // 600 afterwards covers this reply and the one before it.
    EXPECT_THROW(GachaResultVO::Create(JsonRead::Parse(std::string(R"({"result_items": [{"new_flg": 1}], )") + money + "}")),
                 Quillmere::Core::Util::InvalidCastException);
    EXPECT_EQ(Me().money, 600);
    // This time result_items is present, if empty, but item_resource is not, and the reply is
    // refused as well.
    EXPECT_THROW(GachaResultVO::Create(JsonRead::Parse(R"({"result_items": []})")), KeyNotFoundException);
}

}  // namespace
