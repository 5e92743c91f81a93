// The login bonus through the real canvas against the stand-in: when the canvas shows the
// menu, the server time and receive before the cards, the cards in the claimed order, one
// seven-day card's days, and the clock on resume.
#include "scenes/CanvasModal.h"
#include "scenes/FailingReplies.h"
#include <gtest/gtest.h>

#include <boost/json.hpp>

#include <chrono>

#include "core/sound/SESoundAssets.h"
#include "core/sound/SoundManager.h"
#include "core/util/SceneObjectExtensions.h"
#include "home/CanvasManager.h"
#include "model/master/MasterTestData.h"
#include "model/master/ServerDate.h"
#include "model/player/HomeBannerVOs.h"
#include "model/player/LoginBonusResultVOs.h"
#include "model/player/PlayerState.h"
#include "net/proxies/GameProxy.h"
#include "net/http/ServerConfig.h"
#include "platform/anim/Animator.h"
#include "platform/loop/Loop.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/RawImage.h"
#include "rewards/loginbonus/LoginBonusRewardCell.h"
#include "rewards/loginbonus/LoginBonusRewardListManager.h"
#include "rewards/loginbonus/LoginBonusSceneController.h"
#include "rewards/loginbonus/LoginMenuController.h"
#include "root/AppMain.h"
#include "scenes/LoginMenuTimeManager.h"
#include "scenes/ShellFixture.h"
#include "support/PumpUntil.h"
#include "support/TestServer.h"
#include "windows/icons/ItemIconManager.h"
#include "windows/icons/ProductionItemDetail.h"

namespace {

namespace json = boost::json;
namespace VO = Quillmere::Voranth2::VO;
using namespace Quillmere::Voranth2::Scenes::Rewards;
using Quillmere::Voranth2::AppMain;
using Quillmere::Voranth2::ServerConfig;
using Quillmere::Voranth2::Scenes::CanvasManager;
using Quillmere::Voranth2::Scenes::LoginMenuTimeManager;
using VoranthTest::PumpUntil;

// Builds one claimed entry in the shape the receive reply lists: Result(1, 1, 3) is campaign 1,
// reward group 1, claimed on day 3. The tests that script a successful claim pass arrays of these
// to Receives().
json::object Result(int code, int group, int day) {
    return {{"login_bonus_code", code}, {"reward_group_code", group}, {"day", day}};
}

// The canvas of the executable's own start-up, the stand-in and the sample master data
// (campaign 1: seven days from 2026-01-01 with no end; 2: three days in January 2026;
// 3: five days with no dates).
class LoginBonusTest : public ShellTest::ShellFixture {
protected:
    // The server has to exist before its URL is handed to ServerConfig and before SetServerTime()
    // posts to it. A fatal assertion in here makes gtest skip the test body, so the tests can use
    // canvas without checking it again.
    void SetUp() override {
        ShellFixture::SetUp();
        VO::ResetPlayerState();
        // The day-change clock is static and would carry over from one test to the next, so it is
        // cleared here and again in TearDown().
        LoginMenuTimeManager::ResetStatics();
        server = std::make_unique<VoranthTest::TestServer>();
        ServerConfig::Instance().apiUrl = server->HttpUrl("");
        VO::MasterVO::Instance()->BuildMasters(VoranthTest::SampleMasters());
        // With -1 the menu sends its requests; the tutorial test sets 3 instead and expects none.
        AppMain::TutorialVO().UpdateTutorial(-1);
        auto* se = Quillmere::Core::Sound::SESoundAssets::Instance();
        // Each clip is registered under its own field name, the name by which Plays() later counts
        // it.
        for (const char* field : {"se_loginbonus", "se_tap"}) {
            auto data = Platform::SceneObject::Create(field, Root())
                            ->AddComponent<Quillmere::Core::Sound::SEData>(SoundTest::Clip(field));
            data->setPolyphony(16);
            ASSERT_TRUE(se->Assign(field, data));
        }
        canvas = CanvasManager::Instance();
        ASSERT_NE(canvas, nullptr);
        canvas->EnterUIContent();
        // One hour before the 04:00 day change, which is where the 3600 seconds expected by
        // several tests come from.
        SetServerTime("2026-01-02 03:00:00");
    }
    void TearDown() override {
        LoginMenuTimeManager::ResetStatics();
        VO::ResetPlayerState();
        server.reset();
        ShellFixture::TearDown();
    }
    void SetServerTime(const std::string& text) {
        server->Control("POST", "game", json::serialize(json::object{{"config", json::object{{"server_time", text}}}}));
    }
    // Scripts a single receive reply (times is 1), so call it before the ShowLoginMenu() that is
    // to consume it. An empty array is a successful claim with nothing in it.
    void Receives(json::array results) {
        server->Control("POST", "envelope",
                        json::serialize(json::object{{"path", "/api/login_bonuses/receive.json"}, {"body", results}, {"times", 1}}));
    }
    // Looks the menu up afresh at each call and passes over a destroyed one still listed among the
    // children. Null therefore means that no live menu hangs under the canvas, which is what the
    // closing checks wait for.
    std::shared_ptr<Platform::SceneObject> MenuObject() {
        auto content = canvas->mainUIContentGO();
        for (const auto& child : content->children())
            if (child->name() == "LoginMenu" && !child->destroyed()) return child;
        return nullptr;
    }
    // The HTTP requests in the order the server logged them, as "POST /path"; other kinds of entry
    // are dropped. The log covers the whole test, so a caller interested in one step compares from
    // an earlier size.
    std::vector<std::string> Http() {
        std::vector<std::string> lines;
        for (const auto& r : server->Requests())
            if (r.kind == "http") lines.push_back(r.method + " " + r.path);
        return lines;
    }
    // Taps `button` once it takes the tap (the connection overlay gone from over it).
    static void TapWhenTaken(const std::shared_ptr<Platform::Button>& button) {
        // The raycast at the button's own position may hit one of its children, so a child counts
        // as the button too. Anything else on top keeps the wait going.
        ASSERT_TRUE(PumpUntil([&] {
            auto top = Platform::EventSystem::Current().RaycastAt(Platform::EventSystem::ScreenPositionOf(*button->object()));
            return top && (top == button->object() || top->IsChildOf(*button->object()));
        }));
        EXPECT_EQ(Platform::Tap(button->object()), Platform::PointerResult::Delivered);
    }
    // Null until a card screen exists, so waits test Card() before reading through it.
    static std::shared_ptr<LoginBonusSceneController> Card() { return LoginBonusSceneController::Instance(); }
    static std::vector<std::string> Days() {
        std::vector<std::string> days;
        for (const auto& c : Card()->rewardListManager->cells()) days.push_back(c->ReceiveDay->text);
        return days;
    }
    // Waits for the card of the claimed result at `index` to be shown and to take its next tap.
    void AwaitCard(int index) {
        // Matching nowIndex as well as the result keeps the wait from being satisfied by the card
        // before.
        ASSERT_TRUE(PumpUntil([&] { return Card() && Card()->resultVO && Card()->nowIndex == index; }));
        // Just past the 1.5 s show wait, after which the next button takes taps.
        Advance(1.6);
        ASSERT_TRUE(Card()->nextButton->interactable);
    }

    std::unique_ptr<VoranthTest::TestServer> server;
    std::shared_ptr<CanvasManager> canvas;
};

TEST_F(LoginBonusTest, TheMenuShowsOnlyOnceTheDayChangeHasPassedOrABonusIsDue) {
    VO::LoginMenuVO::can_receive_login_bonus_flg = false;
    // Zero is the boundary: with no bonus due, the day change counts as passed below zero, as the
    // -0.5 case shows, and not at zero itself.
    LoginMenuTimeManager::diffSeconds() = 0.0f;
    canvas->ShowLoginMenu();
    // An absence can't be waited for, so the loop runs for a fixed time in which a wrongly sent
    // request would reach the server.
    VoranthTest::PumpFor(std::chrono::milliseconds(200));
    EXPECT_EQ(MenuObject(), nullptr);
    EXPECT_TRUE(Http().empty());

    // Each case meets one of the two conditions alone: a negative difference without the flag,
    // then the flag with ten seconds still to go.
    struct Case {
        const char* name;
        float diff;
        bool flag;
    } cases[] = {{"the day change passed", -0.5f, false}, {"a bonus due", 10.0f, true}};
    for (const auto& c : cases) {
        // The log keeps the earlier case's requests, so the comparison below starts from this
        // size.
        const size_t before = Http().size();
        LoginMenuTimeManager::diffSeconds() = c.diff;
        VO::LoginMenuVO::can_receive_login_bonus_flg = c.flag;
        Receives(json::array{});
        canvas->ShowLoginMenu();
        auto menu = MenuObject();
        ASSERT_NE(menu, nullptr) << c.name;
        EXPECT_TRUE(menu->activeSelf()) << c.name;
        ASSERT_TRUE(PumpUntil([&] { return MenuObject() == nullptr; })) << c.name << ": an empty claim destroys the menu";
        const auto http = Http();
        EXPECT_EQ(std::vector<std::string>(http.begin() + static_cast<long>(before), http.end()),
                  (std::vector<std::string>{"GET /api/games/sync_server_time.json", "POST /api/login_bonuses/receive.json"}))
            << c.name;
        EXPECT_FALSE(VO::LoginMenuVO::can_receive_login_bonus_flg);
        // From the synced 03:00 to 04:00 is 3600 seconds, replacing the -0.5 or 10 set above, so
        // even an empty claim runs the clock update.
        EXPECT_FLOAT_EQ(LoginMenuTimeManager::diffSeconds(), 3600.0f) << c.name << ": the clock still recomputed";
        LoginMenuTimeManager::ResetStatics();
    }
}

// The bonus is marked as due, so the tutorial step is what holds the requests back. The flag must
// survive, since nothing was claimed, and the clock must stay unset.
TEST_F(LoginBonusTest, InTheTutorialInitializeSendsNothing) {
    AppMain::TutorialVO().UpdateTutorial(3);
    VO::LoginMenuVO::can_receive_login_bonus_flg = true;
    canvas->ShowLoginMenu();
    VoranthTest::PumpFor(std::chrono::milliseconds(200));
    EXPECT_TRUE(Http().empty());
    EXPECT_TRUE(VO::LoginMenuVO::can_receive_login_bonus_flg);
    EXPECT_FALSE(LoginMenuTimeManager::offsetTime().has_value());
}

TEST_F(LoginBonusTest, ThreeClaimsShowThreeCardsInReplyOrderAndTheLastClosesTheMenu) {
    VO::LoginMenuVO::can_receive_login_bonus_flg = true;
    // Two results of campaign 1: stepping by position shows both and never loops.
    Receives(json::array{Result(1, 1, 3), Result(2, 2, 1), Result(1, 1, 4)});
    canvas->ShowLoginMenu();
    AwaitCard(0);
    EXPECT_EQ(Plays("se_loginbonus"), 1);
    EXPECT_EQ(Card()->resultVO->login_bonus_code, 1);
    // Campaign 1 lists seven days, whichever of them was claimed.
    EXPECT_EQ(Days().size(), 7u);

    TapWhenTaken(Card()->nextButton);
    EXPECT_FALSE(Card()->nextButton->interactable) << "one tap moves one card";
    EXPECT_TRUE(Card()->rewardListManager->cells().empty()) << "the cells go at the tap";
    AwaitCard(1);
    EXPECT_EQ(Card()->resultVO->login_bonus_code, 2);
    EXPECT_EQ(Days(), (std::vector<std::string>{"1日目", "2日目", "3日目"}));
    EXPECT_EQ(Card()->TimeLimitWards->text, "2026年1月1日〜2026年1月31日");
    EXPECT_TRUE(Card()->TimeLimitWards->object()->activeSelf());

    TapWhenTaken(Card()->nextButton);
    AwaitCard(2);
    // The first card was campaign 1 too, on day 3; day 4 proves that this is the third entry and
    // not the first one found again by its code.
    EXPECT_EQ(Card()->resultVO->day, 4);
    EXPECT_FALSE(Card()->TimeLimitWards->object()->activeSelf()) << "campaign 1 has no end date";

    // Held so that destroyed() can still be read once the menu has left the canvas.
    auto menu = MenuObject();
    TapWhenTaken(Card()->nextButton);
    Advance(0.5);
    EXPECT_NE(MenuObject(), nullptr) << "the card hides for a second first";
    // 0.5 + 0.6 makes 1.1 seconds, past the one-second hide; the extra frame lets the removal take
    // effect before the lookup.
    Advance(0.6);
    Step();
    EXPECT_EQ(MenuObject(), nullptr);
    EXPECT_TRUE(menu->destroyed());
    // All three cards come out of one reply; moving between them asks the server for nothing.
    EXPECT_EQ(server->CountHttp("/api/login_bonuses/receive.json"), 1);
    EXPECT_EQ(Plays("se_loginbonus"), 1) << "the sound greets the first card only";
    EXPECT_FALSE(VO::LoginMenuVO::can_receive_login_bonus_flg);
}

TEST_F(LoginBonusTest, ASevenDayCardOnDayThreeStampsTheDaysBeforeAndAnimatesToday) {
    VO::LoginMenuVO::can_receive_login_bonus_flg = true;
    Receives(json::array{Result(1, 1, 3)});
    canvas->ShowLoginMenu();
    ASSERT_TRUE(PumpUntil([&] { return Card() && Card()->resultVO; }));
    auto screen = Card();
    EXPECT_FALSE(screen->nextButton->interactable) << "not before the show wait";
    // 1.4 s falls short of the 1.5 s wait and the next 0.2 s brings it to 1.6, so the two checks
    // bracket the limit.
    Advance(1.4);
    EXPECT_FALSE(screen->nextButton->interactable) << "the show wait is 1.5 s from the card's start";
    Advance(0.2);
    EXPECT_TRUE(screen->nextButton->interactable);
    EXPECT_TRUE(screen->GetComponent<Platform::Animator>()->GetBool("Disp"));
    const auto& cells = screen->rewardListManager->cells();
    ASSERT_EQ(cells.size(), 7u);
    const Platform::Color grey{0.4f, 0.4f, 0.4f, 1.0f};
    // With day 3 claimed, index 1 is day 2: greyed, with its stamp already placed. Index 2 is
    // today: not greyed, its stamp and cell animating. Index 3 is day 4: no stamp shown. Day 7
    // alone uses the special cell and has particles.
    for (size_t i = 0; i < cells.size(); ++i) {
        const auto& cell = cells[i];
        const int day = static_cast<int>(i) + 1;
        EXPECT_EQ(cell->ReceiveDay->text, std::to_string(day) + "日目");
        auto icon = cell->ItemIcon;
        auto base = SceneObjectExtensions::FindDeep<Platform::RawImage>(icon, "IconBaseRound", true);
        auto num = SceneObjectExtensions::FindDeep<Platform::Text>(icon, "Num", true);
        auto stamp = SceneObjectExtensions::FindDeep<Platform::Animator>(cell->StampObj, "LoginBonusStamp", true);
        auto animator = cell->GetComponent<Platform::Animator>();
        EXPECT_EQ(base->color == grey, day < 3) << "day " << day;
        EXPECT_EQ(num->color == grey, day < 3) << "day " << day;
        EXPECT_EQ(cell->StampObj->activeSelf(), day <= 3) << "day " << day;
        EXPECT_EQ(stamp->GetBool("Get"), day < 3) << "day " << day << ": a placed stamp";
        EXPECT_EQ(stamp->GetBool("Start"), day == 3) << "day " << day << ": today's stamp animates";
        EXPECT_EQ(animator->GetBool("Start"), day == 3) << "day " << day;
        EXPECT_EQ(animator->GetBool("Particle"), day == 7) << "day " << day;
        EXPECT_EQ(cell->object()->name(), day == 7 ? "LoginBonusItemSpecial(Clone)" : "LoginBonusItem(Clone)");
    }
    // The cell reachable through Instance() is today's: index 2 is day 3, not the last cell built.
    EXPECT_EQ(LoginBonusRewardCell::Instance(), cells[2]);
    EXPECT_EQ(cells[6]->itemMasterVO()->code, 2);
    EXPECT_EQ(cells[6]->itemNum(), 50);

    // The last day's detail: its particles off while the popup is open, on again after.
    auto last = cells[6];
    auto particles = last->GetComponent<Platform::Animator>();
    TapWhenTaken(last->ItemDetailButton);
    auto popup = screen->_itemDetailWindow;
    ASSERT_TRUE(popup->object()->activeSelf());
    EXPECT_EQ(popup->itemMasterVO()->code, 2);
    EXPECT_FALSE(particles->GetBool("Particle"));
    // A tap on the popup's background is what closes it.
    EXPECT_EQ(Platform::Tap(popup->_backGround), Platform::PointerResult::Delivered);
    EXPECT_FALSE(popup->object()->activeSelf());
    EXPECT_TRUE(particles->GetBool("Particle"));
}

TEST_F(LoginBonusTest, AFailedReceiveLeavesTheMenuOpenWithoutCardsAndTheClockAsItWas) {
    VO::LoginMenuVO::can_receive_login_bonus_flg = true;
    server->Control("POST", "envelope",
                    json::serialize(json::object{{"path", "/api/login_bonuses/receive.json"}, {"status", 1},
                                                 {"message", "受け取れませんでした"}, {"times", 1}}));
    canvas->ShowLoginMenu();
    // The count shows that the request reached the server, not that the client has handled the
    // reply, hence the further 300 ms.
    ASSERT_TRUE(PumpUntil([&] { return server->CountHttp("/api/login_bonuses/receive.json") == 1; }));
    VoranthTest::PumpFor(std::chrono::milliseconds(300));
    auto menu = MenuObject();
    ASSERT_NE(menu, nullptr);
    EXPECT_TRUE(menu->activeSelf());
    // Either form of "no card" will do: no screen at all, or one that was given no result.
    EXPECT_TRUE(LoginBonusSceneController::Instance() == nullptr || !LoginBonusSceneController::Instance()->resultVO);
    EXPECT_FALSE(LoginMenuTimeManager::offsetTime().has_value()) << "no claim step, no clock update";
    EXPECT_EQ(Plays("se_loginbonus"), 0);
}

// The menu's two requests, the server time and the receive, failing in every way: once the
// sender's window is answered the menu goes, so nothing stands over the home, and the next
// opening asks again and receives.
struct BonusCase {
    const char* name;
    const char* path;
    FailingReplies::Failure failure;
};
// gtest finds this by argument-dependent lookup when it prints a parameter, so it has to stay in
// the namespace of BonusCase.
void PrintTo(const BonusCase& c, std::ostream* os) { *os << c.name << "/" << c.failure.name; }

// Crosses the two requests with every scripted failure, so a failure added to
// FailingReplies::All() is tested against both without a change here.
std::vector<BonusCase> BonusCases() {
    std::vector<BonusCase> cases;
    for (auto [name, path] : {std::pair{"Time", "/api/games/sync_server_time.json"},
                              std::pair{"Receive", "/api/login_bonuses/receive.json"}})
        for (const auto& f : FailingReplies::All()) cases.push_back({name, path, f});
    return cases;
}

class LoginBonusFailureTest : public LoginBonusTest, public testing::WithParamInterface<BonusCase> {};

TEST_P(LoginBonusFailureTest, AFailedRequestTakesTheMenuAwayAndTheNextOpeningReceives) {
    const auto& c = GetParam();
    // If the modal canvas exists, it stops catching raycasts, so that it can't take the tap meant
    // for the failure window.
    if (auto blocker = Quillmere::Voranth2::CanvasModal::Instance()) blocker->setRaycast(false);
    VO::LoginMenuVO::can_receive_login_bonus_flg = true;
    FailingReplies::Script(*server, c.path, c.failure);
    canvas->ShowLoginMenu();
    ASSERT_TRUE(FailingReplies::AnswerWindow());
    EXPECT_TRUE(FailingReplies::NothingLeftOver());
    ASSERT_TRUE(PumpUntil([&] { return MenuObject() == nullptr; })) << "no menu left over the home";
    EXPECT_EQ(Plays("se_loginbonus"), 0);
    // The surviving flag is also what lets the second ShowLoginMenu() below open the menu, as it
    // isn't set again.
    EXPECT_TRUE(VO::LoginMenuVO::can_receive_login_bonus_flg) << "still due";
    // How many receives have gone out by now depends on which request failed, so the next one is
    // counted relative to this.
    const int receives = server->CountHttp("/api/login_bonuses/receive.json");
    Receives(json::array{Result(1, 1, 3)});
    canvas->ShowLoginMenu();
    ASSERT_TRUE(PumpUntil([&] { return server->CountHttp("/api/login_bonuses/receive.json") == receives + 1; }));
    EXPECT_TRUE(PumpUntil([&] { return Plays("se_loginbonus") == 1; })) << "the card of the receive";
}

// gtest accepts only letters, digits and underscores in these names and needs them unique, so
// request and failure are joined without the slash that PrintTo uses.
INSTANTIATE_TEST_SUITE_P(Failures, LoginBonusFailureTest, testing::ValuesIn(BonusCases()),
                         [](const testing::TestParamInfo<BonusCase>& info) {
                             return std::string(info.param.name) + info.param.failure.name;
                         });

TEST_F(LoginBonusTest, PicturesComeThroughTheScreensOwnLoaderAndGoWithTheMenu) {
    VO::LoginMenuVO::can_receive_login_bonus_flg = true;
    Receives(json::array{Result(2, 2, 1)});
    canvas->ShowLoginMenu();
    ASSERT_TRUE(PumpUntil([&] { return Card() && Card()->resultVO; }));
    // Keeps the screen readable after the menu is hidden, for the destroyed() and pendingLoads()
    // checks at the end.
    auto screen = Card();
    EXPECT_FALSE(screen->BackgroundImage->object()->activeSelf()) << "hidden until its picture arrives";
    // The fixtures have no pictures here: the loads fail and the images stay hidden.
    ASSERT_TRUE(PumpUntil([&] { return screen->pendingLoads() == 0; }));
    EXPECT_FALSE(screen->BackgroundImage->object()->activeSelf());
    canvas->HideLoginMenu();
    Step();
    EXPECT_TRUE(screen->destroyed());
    EXPECT_EQ(screen->pendingLoads(), 0u);
}

TEST_F(LoginBonusTest, AResumeSyncsTheServerTimeAndMovesTheDayChangeOncePassed) {
    SetServerTime("2026-01-02 03:00:00");
    bool synced = false;
    Quillmere::Voranth2::Proxy::GameProxy().SyncServerTime([&] { synced = true; });
    ASSERT_TRUE(PumpUntil([&] { return synced; }));
    // Sets the starting point for both resumes: synced at 03:00, the next change is 04:00 the same
    // day, 3600 seconds off.
    LoginMenuTimeManager::SetOffsetTime();
    EXPECT_FLOAT_EQ(LoginMenuTimeManager::diffSeconds(), 3600.0f);

    // At 03:30 the change at 04:00 is still ahead, so the difference stays 3600 and isn't cut to
    // 1800. At 05:00 on the 3rd it has passed, so the next one is 04:00 on the 4th, 23 hours or
    // 82800 seconds away. The cases build on each other and must keep this order.
    struct Case {
        const char* serverTime;
        const char* offset;
        float diff;
    } cases[] = {
        {"2026-01-02 03:30:00", "2026-01-02 04:00:00", 3600.0f},  // not passed: the countdown stays
        {"2026-01-03 05:00:00", "2026-01-04 04:00:00", 82800.0f},
    };
    for (const auto& c : cases) {
        SetServerTime(c.serverTime);
        const int before = server->CountHttp("/api/games/sync_server_time.json");
        // Pausing and then unpausing is what makes a resume; the sync is expected from that pair
        // alone.
        Platform::Loop::Instance().SetApplicationPaused(true);
        Platform::Loop::Instance().SetApplicationPaused(false);
        // Each case's time differs from the one stored before it, so this wait can't end on the
        // old value.
        ASSERT_TRUE(PumpUntil([&] { return ServerConfig::Instance().serverTime == VO::ServerDate::Parse(c.serverTime); }))
            << c.serverTime;
        Step();
        EXPECT_EQ(server->CountHttp("/api/games/sync_server_time.json"), before + 1) << "one request per resume";
        EXPECT_EQ(LoginMenuTimeManager::offsetTime(), VO::ServerDate::Parse(c.offset)) << c.serverTime;
        EXPECT_FLOAT_EQ(LoginMenuTimeManager::diffSeconds(), c.diff) << c.serverTime;
    }
}

// Needs no canvas or server, as the parser is static. The inputs cover dashes, slashes without a
// time, and a "T" separator; the time of day is dropped, and text that isn't a date throws.
TEST(LoginBonusSceneControllerTest, ThePeriodReadsYearMonthAndDayWithoutLeadingZeros) {
    const std::pair<const char*, const char*> cases[] = {
        {"2019-04-01 00:00:00", "2019年4月1日"}, {"2019/12/31", "2019年12月31日"}, {"2026-01-09T23:59:59", "2026年1月9日"}};
    for (const auto& [text, shown] : cases) EXPECT_EQ(LoginBonusSceneController::TimeParseString(text), shown) << text;
    EXPECT_THROW(LoginBonusSceneController::TimeParseString("April"), VO::DateFormatException);
}

}  // namespace
