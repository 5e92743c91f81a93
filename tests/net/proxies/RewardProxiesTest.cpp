#include <gtest/gtest.h>

#include <boost/json.hpp>

#include "model/field/RecipeVOs.h"
#include "model/gacha/PlayerGachaVOs.h"
#include "model/player/AchievementVOs.h"
#include "model/player/CatalogVOs.h"
#include "model/player/HomeBannerVOs.h"
#include "model/player/MarketListVOs.h"
#include "model/player/NoticeIconVO.h"
#include "model/player/PresentVOs.h"
#include "net/proxies/AchievementProxy.h"
#include "net/proxies/CatalogProxy.h"
#include "net/proxies/GachaProxy.h"
#include "net/proxies/InventoryProxy.h"
#include "net/proxies/LoginBonusProxy.h"
#include "net/proxies/MarketProxy.h"
#include "net/proxies/PresentBoxProxy.h"
#include "net/proxies/RecipeProxy.h"
#include "net/proxies/ShopProxy.h"
#include "net/support/ProxyFixture.h"

using namespace VoranthTest;
using namespace Quillmere::Voranth2::Proxy;
namespace VO = Quillmere::Voranth2::VO;
using Quillmere::Voranth2::NetEnvironment;

namespace {

// Records the badge switches and the dialogs, in one order with the callers' callbacks.
struct Trail {
    std::vector<std::string> events;
};

// Turns the menu's badge calls into trail entries. It holds the trail by reference, so it may be
// called only while the fixture that owns the trail is alive.
class RecordingMenu : public Quillmere::Voranth2::NetMainMenu {
public:
    explicit RecordingMenu(Trail& t) : trail(t) {}
    void SetAllNoticeIcon() override { trail.events.push_back("badges"); }
    void SetCatalogNoticeIcon(bool on) override { trail.events.push_back(on ? "catalog on" : "catalog off"); }
    Trail& trail;
};

class RecordingDialogs : public Quillmere::Voranth2::NetItemDialogs {
public:
    explicit RecordingDialogs(Trail& t) : trail(t) {}
    // Records the number of results in the resource, so a test can tell which reward set was
    // shown. A null resource is written as "dialog 0", the same as an empty one.
    void Open(std::shared_ptr<VO::ItemResourceVO> r) override {
        trail.events.push_back("dialog " + std::to_string(r ? r->results.size() : 0));
    }
    Trail& trail;
};

class RewardProxiesTest : public ProxyTest {
protected:
    void SetUp() override {
        // The base setup comes first, so the two recorders assigned afterwards are the ones in
        // place when the test body starts.
        ProxyTest::SetUp();
        NetEnvironment::Instance().mainMenu = std::make_shared<RecordingMenu>(trail);
        NetEnvironment::Instance().itemDialogs = std::make_shared<RecordingDialogs>(trail);
    }
    // Takes the flag by reference because a callback changes it during pumping; a copy would stay
    // false until the wait gave up.
    bool Wait(bool& flag) { return PumpUntil([&] { return flag; }); }
    Trail trail;
};

TEST_F(RewardProxiesTest, PresentsClearTheirBadgeOnlyWhenNoneIsLeft) {
    // Raised by hand so that the later checks mean something: still true after the first receive,
    // and false only once the second has cleared it.
    VO::NoticeIconVO::present_box_exist_flg = true;
    bool loaded = false;
    PresentBoxProxy().Load([&] { loaded = true; });
    ASSERT_TRUE(Wait(loaded));
    // Fatal on purpose, as the two rows are looked up and dereferenced below.
    ASSERT_EQ(VO::PresentVOs::Count(), 2);
    std::shared_ptr<VO::ItemResourceVO> got;
    PresentBoxProxy().ReceivePresent(*VO::PresentVOs::FindByID(11), [&](auto r) { got = r; });
    // The result pointer doubles as the completion signal, which is why it is reset before each
    // further call. With the old result still in it, the wait would end at once and the checks
    // would run too early.
    ASSERT_TRUE(PumpUntil([&] { return got != nullptr; }));
    EXPECT_TRUE(VO::NoticeIconVO::present_box_exist_flg);  // 12 is still receivable
    EXPECT_EQ(VO::PresentVOs::List().back()->id, 11);      // the replaced row goes to the end
    EXPECT_EQ(VO::PlayerState::MyPlayer()->rank, 3);
    EXPECT_EQ(VO::PlayerState::MyPlayer()->free_power, 50);
    got.reset();
    PresentBoxProxy().ReceivePresent(*VO::PresentVOs::FindByID(12), [&](auto r) { got = r; });
    ASSERT_TRUE(PumpUntil([&] { return got != nullptr; }));
    EXPECT_FALSE(VO::NoticeIconVO::present_box_exist_flg);

    // Receiving all clears the badge even with nothing left, and the rank is the last box's.
    VO::NoticeIconVO::present_box_exist_flg = true;
    got.reset();
    PresentBoxProxy().ReceiveAllPresent([&](auto r) { got = r; });
    ASSERT_TRUE(PumpUntil([&] { return got != nullptr; }));
    EXPECT_FALSE(VO::NoticeIconVO::present_box_exist_flg);
    // The reply has no rewards, yet the callback still gets a result object. The wait above
    // depends on that, since a null result would look like no answer.
    EXPECT_TRUE(got->results.empty());
}

TEST_F(RewardProxiesTest, AchievementBadge) {
    bool loaded = false;
    AchievementProxy().Load([&] { loaded = true; });
    ASSERT_TRUE(Wait(loaded));
    // Set after the load has finished, so nothing the load does to the flag can influence the
    // check after CompleteAll.
    VO::NoticeIconVO::achievement_exist_flg = true;
    std::shared_ptr<VO::AchievementResultVO> result;
    AchievementProxy().CompleteAll(1, [&](auto r, auto) { result = r; });
    ASSERT_TRUE(PumpUntil([&] { return result != nullptr; }));
    EXPECT_EQ(BodyOf(RequestsTo("/api/achievements/complete_all.json").at(0)).at("group_code"), 1);
    // The result keeps the experience from before the reward and the player holds the new total:
    // 40 and 50, a gain of 10. Reading the old value from the player after the update would give
    // 50 for both.
    EXPECT_EQ(result->rank_exp_was, 40);
    EXPECT_EQ(VO::PlayerState::MyPlayer()->rank_exp, 50);
    EXPECT_TRUE(VO::AchievementVOs::FindByAchievementCode(1)->isCompleted());
    EXPECT_FALSE(VO::NoticeIconVO::achievement_exist_flg);  // achievement 2 is only unachieved

    // A refreshed daily list turns the badge on when one is achieved.
    Envelope({{"path", "/api/achievements/update_daily_achievements.json"},
              {"body", boost::json::parse(R"([{"id": 2, "achievement_code": 2, "status": 2, "kind_count": 1}])")}});
    bool daily = false;
    AchievementProxy().UpdateDailyAchievements([&] { daily = true; });
    ASSERT_TRUE(Wait(daily));
    EXPECT_TRUE(VO::NoticeIconVO::achievement_exist_flg);
}

TEST_F(RewardProxiesTest, CatalogRewardsSwitchTheBadgeOffOnlyWhenBothSidesAreDoneThenShowTheRewards) {
    bool loaded = false;
    CatalogProxy().Load([&] { loaded = true; });
    ASSERT_TRUE(Wait(loaded));
    EXPECT_EQ(VO::UnitCatalogVOs::Count(), 2);

    VO::NoticeIconVO::unit_catalog_can_receive_reward_flg = true;
    VO::NoticeIconVO::enemy_catalog_can_receive_reward_flg = true;
    bool done = false;
    // Rewards 1 and 4 are still open: the server keeps the units' flag.
    CatalogProxy().ReceiveUnitReward(1010, 2, [&] {
        // The callback logs itself in the same trail as the dialogs, which is what lets the test
        // prove that the dialog opens after it.
        trail.events.push_back("callback");
        done = true;
    });
    ASSERT_TRUE(Wait(done));
    // Keeps pumping for a moment after the callback, so a late extra event would be in the trail
    // and break the exact comparison. No "catalog off" may appear, since rewards remain open.
    PumpFor(std::chrono::milliseconds(10));
    EXPECT_EQ(trail.events, (std::vector<std::string>{"callback", "dialog 1"}));
    EXPECT_TRUE(VO::NoticeIconVO::unit_catalog_can_receive_reward_flg);
    EXPECT_EQ(VO::UnitCatalogRewardVOs::Count(), 1);

    // The units done, the enemies not: the badge stays.
    trail.events.clear();
    done = false;
    CatalogProxy().ReceiveAllUnitReward([&] {
        trail.events.push_back("callback");
        done = true;
    });
    ASSERT_TRUE(Wait(done));
    // The units' flag drops here but the enemies' is still up, so the menu is not told to switch
    // off. The two results are rewards 1 and 4; with reward 2 from before, the count of recorded
    // rewards becomes 3.
    EXPECT_EQ(trail.events, (std::vector<std::string>{"callback", "dialog 2"}));
    EXPECT_FALSE(VO::NoticeIconVO::unit_catalog_can_receive_reward_flg);
    EXPECT_EQ(VO::UnitCatalogRewardVOs::Count(), 3);  // every code recorded

    trail.events.clear();
    done = false;
    CatalogProxy().ReceiveAllEnemyReward([&] {
        trail.events.push_back("callback");
        done = true;
    });
    ASSERT_TRUE(Wait(done));
    // With the second flag down as well, the badge goes off first, then the callback runs, then
    // the dialog opens. The 111 results match the 111 enemy rewards recorded below.
    EXPECT_EQ(trail.events, (std::vector<std::string>{"catalog off", "callback", "dialog 111"}));
    EXPECT_FALSE(VO::NoticeIconVO::enemy_catalog_can_receive_reward_flg);
    EXPECT_EQ(VO::EnemyCatalogRewardVOs::Count(), 111);
}

TEST_F(RewardProxiesTest, LoginBonusFlag) {
    // The flag is driven through true, false, true and false, so each check needs a real change
    // and cannot pass on a leftover value.
    VO::LoginMenuVO::can_receive_login_bonus_flg = true;
    auto none = LoginBonusProxy().LoadAsync();
    ASSERT_TRUE(PumpUntil([&] { return none.IsCompleted(); }));
    EXPECT_FALSE(VO::LoginMenuVO::can_receive_login_bonus_flg) << "nothing due";
    server->Control("POST", "game", R"({"resources": "login-bonus"})");
    auto load = LoginBonusProxy().LoadAsync();
    ASSERT_TRUE(PumpUntil([&] { return load.IsCompleted(); }));
    EXPECT_TRUE(VO::LoginMenuVO::can_receive_login_bonus_flg);
    bool received = false;
    LoginBonusProxy().ReceiveLoginBonus([&] { received = true; });
    ASSERT_TRUE(Wait(received));
    EXPECT_FALSE(VO::LoginMenuVO::can_receive_login_bonus_flg);
}

TEST_F(RewardProxiesTest, ShopAndMarket) {
    auto shop = ShopProxy().LoadShop(101);
    // Waits for the promise to settle either way. A rejected load then fails at the next line
    // instead of using up the whole wait.
    ASSERT_TRUE(PumpUntil([&] { return !shop.IsPending(); }));
    ASSERT_TRUE(shop.IsResolved());
    EXPECT_EQ(RequestsTo("/api/shops.json").at(0).query, "field_object_code=101");
    EXPECT_EQ(shop.Value()->selling_shop_items->size(), 3u);  // two items and the sword

    std::shared_ptr<VO::ShopItemVO> slot;
    ShopProxy().Buy(1, 2, [&](auto s) { slot = s; });
    ASSERT_TRUE(PumpUntil([&] { return slot != nullptr; }));
    EXPECT_EQ(slot->quantity, 1);  // three in stock, two bought
    EXPECT_EQ(VO::PlayerState::MyPlayer()->money, 300);

    auto lists = MarketProxy().UpdateMarketLists(12);
    ASSERT_TRUE(PumpUntil([&] { return !lists.IsPending(); }));
    EXPECT_EQ(VO::MarketListVOs::Count(), 2);
    // This reply lists only row 2, while two lists are already held. The count must stay at 2, so
    // an update for an item kind merges rows and does not drop the ones it leaves out.
    Envelope({{"path", "/api/markets/lists.json"},
              {"body", boost::json::parse(R"([{"id": 2, "item_code": 10002, "listed_items_count": 5}])")}});
    auto again = MarketProxy().UpdateMarketLists(12);
    ASSERT_TRUE(PumpUntil([&] { return !again.IsPending(); }));
    EXPECT_EQ(VO::MarketListVOs::Count(), 2);  // none removed
    auto items = MarketProxy().LoadMarketItems(1);
    ASSERT_TRUE(PumpUntil([&] { return items.IsCompleted(); }));
    ASSERT_EQ(items.Result().size(), 1u);
    EXPECT_EQ(items.Result()[0]->seller_name, "売り手");
    auto buy = MarketProxy().Buy(901, 3);
    ASSERT_TRUE(PumpUntil([&] { return buy.IsCompleted(); }));
    // The quantity was passed as the number 3 but has to arrive as the string "3".
    EXPECT_EQ(BodyOf(RequestsTo("/api/markets/buy.json").at(0)).at("num"), "3");
}

TEST_F(RewardProxiesTest, ForgeResultListsEveryRewardEntry) {
    VO::RecipeVOs::Update(scenario.at("recipes"));
    // Fetched before forging and kept. Reading exp from this same pointer afterwards shows that
    // the update changed the existing object and did not put a new one in its place.
    auto recipe = VO::RecipeVOs::FindByRecipeCode(70001);
    RecipeProxy::ForgeResult result;
    // A separate flag is needed because an empty result is a valid answer, as the second call
    // shows, and so cannot signal completion.
    bool done = false;
    RecipeProxy().Forge(70001, 3, {}, [&](auto r) {
        result = r;
        done = true;
    });
    ASSERT_TRUE(Wait(done));
    EXPECT_EQ(BodyOf(RequestsTo("/api/recipes/forge.json").at(0)).at("target_ids"), "");
    ASSERT_EQ(result.size(), 1u);
    // Three crafts give one inner list with three entries; equal rewards are neither merged nor
    // counted.
    EXPECT_EQ(result[0], (std::vector<int>{70001, 70001, 70001}));
    EXPECT_EQ(recipe->exp, 3);  // in place: one exp a craft

    Envelope({{"path", "/api/recipes/forge.json"},
              {"body", boost::json::parse(R"({"item_resource": {"results": []}, "recipe": {"id": 1, "recipe_code": 70001},
                  "rewards": [], "new_recipes": [{"id": 9, "recipe_code": 70002}]})")}});
    done = false;
    // The two ids are joined with a comma into the single string "4,5". The result still holds the
    // first call's entry, so finding it empty later shows that the callback delivered an empty
    // list.
    RecipeProxy().Forge(70001, 1, {4, 5}, [&](auto r) {
        result = r;
        done = true;
    });
    ASSERT_TRUE(Wait(done));
    EXPECT_TRUE(result.empty());
    EXPECT_EQ(BodyOf(RequestsTo("/api/recipes/forge.json").at(1)).at("target_ids"), "4,5");
    EXPECT_TRUE(VO::RecipeVOs::FindByID(9));
}

TEST_F(RewardProxiesTest, InventoryRemovesAbsentRowsButNeverAchievements) {
    // An achievement the inventory reply does not mention. The reply's achievement list is empty,
    // just like its equipment list, but the two must be treated differently: equipment is emptied
    // and this object stays.
    auto extra = std::make_shared<VO::AchievementVO>();
    extra->id = 99;
    VO::AchievementVOs::Add(extra);
    Envelope({{"path", "/api/inventories.json"},
              {"body", boost::json::parse(R"({"items": [{"id": 1, "item_code": 10001, "num": 9}], "equipments": [],
                  "runes": [], "recipes": [], "gachas": [{"id": 1, "gacha_code": 1, "draw_kind": 1, "count": 0},
                  {"id": 2, "gacha_code": 1, "draw_kind": 3, "count": 0}], "achievements": []})")}});
    auto load = InventoryProxy().LoadInventoryAsync();
    ASSERT_TRUE(PumpUntil([&] { return load.IsCompleted(); }));
    // Completion only ended the wait; success is a separate question and has to hold before the
    // collections are worth checking.
    ASSERT_TRUE(load.IsCompletedSuccessfully());
    EXPECT_EQ(VO::ItemVOs::Count(), 1);
    EXPECT_EQ(VO::EquipmentVOs::Count(), 0);
    EXPECT_EQ(VO::RuneVOs::Count(), 0);
    EXPECT_EQ(VO::PlayerGachaVOs::Count(), 2);  // one gacha, two draw kinds
    // Compares pointers, so the very object added above must still be there, not a rebuilt one
    // with the same id.
    EXPECT_EQ(VO::AchievementVOs::FindByID(99), extra);
}

TEST_F(RewardProxiesTest, ADrawRefreshesTheBadgesBeforeTheScreenHearsOfIt) {
    std::shared_ptr<VO::GachaResultVO> result;
    GachaProxy().DrawGacha(1, 1, [&](auto r) {
        trail.events.push_back("callback");
        result = r;
    });
    ASSERT_TRUE(PumpUntil([&] { return result != nullptr; }));
    // The badges have to be refreshed before the caller hears of the draw, so a screen that reads
    // them in its callback sees the new state.
    EXPECT_EQ(trail.events, (std::vector<std::string>{"badges", "callback"}));
    EXPECT_TRUE(VO::UnitVOs::FindById(20));
    EXPECT_EQ(BodyOf(RequestsTo("/api/gachas/draw_gacha.json").at(0)).at("draw_kind"), 1);

    // Code 999 has no matching gacha. It must come back as a null entry in second place and not be
    // skipped, so callers of LoadAvailables have to check the elements for null.
    Envelope({{"path", "/api/gachas.json"}, {"body", boost::json::array{1, 999}}});
    std::vector<std::shared_ptr<VO::GachaMasterVO>> gachas;
    bool listed = false;
    GachaProxy().LoadAvailables([&](auto list) {
        gachas = list;
        listed = true;
    });
    ASSERT_TRUE(Wait(listed));
    ASSERT_EQ(gachas.size(), 2u);
    EXPECT_TRUE(gachas[0]);
    EXPECT_EQ(gachas[1], nullptr);
}

}  // namespace
