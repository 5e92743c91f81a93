/*
 * Steps the level-up panel frame by frame while its button is held and checks the experience,
 * money and level it shows, then the request that the release sends. Press starts a hold, Step
 * moves it on, Release ends it, and the reply and the following show run inside PumpUntil. The
 * menu's callback appends the levels gained to a list, which is how a test knows that the show is
 * over. The frame counts follow from the fixture's frame time, level table and money, so changing
 * one of these changes the expected numbers throughout.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "model/master/MasterTestData.h"
#include "model/player/PlayerState.h"
#include "model/units/UnitVOs.h"
#include "net/http/ServerConfig.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "scenes/FailingReplies.h"
#include "scenes/ShellFixture.h"
#include "support/PumpUntil.h"
#include "support/TestServer.h"
#include "units/LevelUpController.h"

namespace {

namespace json = boost::json;
namespace VO = Quillmere::Voranth2::VO;
using Quillmere::Voranth2::Scenes::UnitMenu::LevelUpController;
using Platform::SceneObject;

// The anonymous namespace gives this copy internal linkage, so it does not clash with the helper
// of the same name in the hair colour tests.
json::object StandInScenario() {
    std::ifstream in(VoranthTest::SourceDir() / "testserver/data/scenario.json", std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return json::parse(text.str()).as_object();
}

// The level-up panel on its own, for the stand-in's unit 12 (level 1, no experience) with
// a level table of 100, 200 and 300 up to the cap 4, and 250 money.
class LevelUpTest : public ShellTest::ShellFixture {
protected:
    void SetUp() override {
        ShellFixture::SetUp();
        VO::ResetPlayerState();
        server = std::make_unique<VoranthTest::TestServer>();
        Quillmere::Voranth2::ServerConfig::Instance().apiUrl = server->HttpUrl("");
        auto masters = VoranthTest::SampleMasters();
        json::array rows;
        // Indexed by level - 1, so level 2 needs needs[1] = 200. Level 4 is the cap and has 0, as
        // nothing follows it.
        const int needs[] = {100, 200, 300, 0};
        for (int level = 1; level <= 4; ++level)
            rows.push_back(json::object{{"code", level}, {"level_group", 1}, {"level", level}, {"next_exp", needs[level - 1]}});
        // Only this table is replaced, and it has to be done before BuildMasters, which makes the
        // master objects from the JSON.
        masters["unit_level_masters"] = rows;
        VO::MasterVO::Instance()->BuildMasters(masters);
        VO::UnitVOs::CreateAndUpdate(StandInScenario().at("units"));
        unit = VO::UnitVOs::FindById(12);
        // These assertions pin the starting point of the arithmetic in the tests. A fatal failure
        // in SetUp keeps the test body from running on a different unit.
        ASSERT_TRUE(unit);
        ASSERT_EQ(unit->level, 1);
        ASSERT_EQ(unit->exp, 0);
        // 250 pays the 100 of level 1 and 150 of the 200 for level 2, so a long hold runs out of
        // money in the middle of a level.
        VO::PlayerState::MyPlayer()->money = 250;
        // A fixed frame time makes the fill the same in each run: 3 points a frame on the first
        // level.
        Platform::Loop::Instance().setFrameSeconds(0.02);
        canvas = SceneObject::Create("Canvas");
        canvas->AddComponent<Platform::Canvas>();
        panel = LevelUpController::Build(canvas);
        Step();
        // At the moment of the call this also records whether the level-up animation has reached
        // its end, so a test can prove that the menu is told after the show and not at the reply.
        panel->initilize(unit, [this](int n) {
            levels.push_back(n);
            showDone.push_back(panel->_levelUpAnime->GetCurrentAnimatorStateInfo(0).normalizedTime >= 1.0f);
        });
    }
    void TearDown() override {
        VO::ResetPlayerState();
        server.reset();
        ShellFixture::TearDown();
    }
    // Sends the pointer down without an up, so the hold lasts over the following steps until
    // Release or until the panel ends it.
    void Press() {
        ASSERT_EQ(Platform::EventSystem::Current().PointerDown(panel->_executeButton->object()),
                  Platform::PointerResult::Delivered);
    }
    void Release() { Platform::EventSystem::Current().PointerUp(); }
    int Sent() { return server->CountHttp("/api/units/12/level_up_with_money.json"); }

    std::shared_ptr<VO::UnitVO> unit;
    std::shared_ptr<SceneObject> canvas;
    std::shared_ptr<LevelUpController> panel;
    std::unique_ptr<VoranthTest::TestServer> server;
    std::vector<int> levels;
    std::vector<bool> showDone;
};

TEST_F(LevelUpTest, AHoldFillsFasterEachLevelPausesAndTheReleasePaysOnlyTheCompletedLevels) {
    EXPECT_EQ(panel->_maxLevel->text, "/4");
    EXPECT_EQ(panel->_haveMoney->text, "250");
    ASSERT_TRUE(panel->_executeButton->interactable);
    Press();
    ASSERT_TRUE(panel->buttonDown());
    // Each point costs one money, so both numbers move together: after 33 frames there are 99
    // points and 151 money.
    for (int frame = 1; frame <= 33; ++frame) {
        Step();
        ASSERT_EQ(panel->currentExp(), 3 * frame) << "frame " << frame;
        ASSERT_EQ(panel->currentMoney(), 250 - 3 * frame);
    }
    // At 99 of 100 points the level shown must not have moved yet.
    EXPECT_EQ(panel->_afterLevel->text, "1");
    Step();  // the 34th frame completes the level at exactly its price
    EXPECT_EQ(panel->currentLevel(), 2);
    EXPECT_EQ(panel->currentMoney(), 150);
    EXPECT_EQ(panel->currentExp(), 0);
    EXPECT_EQ(panel->_afterLevel->text, "2");
    EXPECT_EQ(panel->_afterLevel->color, LevelUpController::AFTER_LEVEL_COLOR);
    // The price covers completed levels only; points filled into the next level do not raise it.
    EXPECT_EQ(panel->nessaryMoney(), 100);
    // 34 frames of 0.02 s, 0.68 s in total, pass without a point although the button stays down.
    for (int frame = 1; frame <= 34; ++frame) {
        Step();
        ASSERT_EQ(panel->currentExp(), 0) << "pause frame " << frame;
    }
    // The second level fills at 7 a frame. After 21 frames that is 147 points, with 3 of the 150
    // money left.
    for (int frame = 1; frame <= 21; ++frame) {
        Step();
        ASSERT_EQ(panel->currentExp(), 7 * frame) << "frame " << frame;
    }
    Step();
    EXPECT_EQ(panel->currentExp(), 150) << "the last money, less than a step";
    EXPECT_EQ(panel->currentMoney(), 0);
    Step(5);
    EXPECT_EQ(panel->currentExp(), 150) << "nothing more without money";
    // Filling is only a preview; nothing goes to the server while the button is held.
    EXPECT_EQ(Sent(), 0);

    Release();
    ASSERT_TRUE(VoranthTest::PumpUntil([&] { return Sent() == 1; }));
    const auto sent = server->Requests();
    auto it = std::find_if(sent.begin(), sent.end(),
                           [](const auto& r) { return r.path == "/api/units/12/level_up_with_money.json"; });
    ASSERT_NE(it, sent.end());
    // 250 was on display as spent, but the 150 in the unfinished level are not paid: only the 100
    // of the completed level are sent.
    EXPECT_EQ(json::parse(it->body).at("money"), 100);
    // The server has logged the request before its reply is applied and the show has run, so a
    // second wait is needed.
    ASSERT_TRUE(VoranthTest::PumpUntil([&] { return !levels.empty(); }));
    EXPECT_EQ(levels, std::vector<int>{1}) << "the levels of that hold, after the show";
    EXPECT_EQ(showDone, std::vector<bool>{true});
    EXPECT_EQ(Sent(), 1);
    // The panel now shows the stand-in's answer: its level and the player's money.
    EXPECT_EQ(panel->_beforeLevel->text, std::to_string(unit->level));
    EXPECT_EQ(panel->_haveMoney->text, std::to_string(VO::PlayerState::MyPlayer()->money));
    // Back to 0 because the panel has been set up again; a count left over would be added to the
    // next hold.
    EXPECT_EQ(panel->levelsGained(), 0);
}

class LevelUpFailureTest : public LevelUpTest, public testing::WithParamInterface<FailingReplies::Failure> {
protected:
    // Held for one level and released.
    void OneLevel() {
        Press();
        // 34 frames at 3 points make 102, enough for the 100 of level 1, while 33 would stop at
        // 99.
        Step(34);
        ASSERT_EQ(panel->currentLevel(), 2);
        Release();
    }
};

// A level up that fails shows the unit and the money as they are, with nothing over the
// panel, and the next hold buys the level.
TEST_P(LevelUpFailureTest, AFailedLevelUpShowsTheUnitAsItIsAndTheNextHoldBuysTheLevel) {
    if (auto blocker = Quillmere::Voranth2::CanvasModal::Instance()) blocker->setRaycast(false);
    // Scripted before the hold, because the release sends the request at once.
    FailingReplies::Script(*server, "/api/units/12/level_up_with_money.json", GetParam());
    OneLevel();
    ASSERT_TRUE(FailingReplies::AnswerWindow());
    EXPECT_TRUE(FailingReplies::NothingLeftOver());
    EXPECT_EQ(unit->level, 1);
    EXPECT_EQ(panel->currentLevel(), 1) << "the level that was not bought is not shown";
    EXPECT_EQ(panel->_afterLevel->text, "1");
    EXPECT_EQ(panel->_haveMoney->text, "250");
    // The callback reports bought levels, so a failed purchase must not reach it.
    EXPECT_TRUE(levels.empty());

    OneLevel();
    ASSERT_TRUE(VoranthTest::PumpUntil([&] { return !levels.empty(); }));
    EXPECT_EQ(unit->level, 2);
    // The failed request and the successful one; the panel does not resend by itself.
    EXPECT_EQ(Sent(), 2);
}

INSTANTIATE_TEST_SUITE_P(Failures, LevelUpFailureTest, testing::ValuesIn(FailingReplies::All()), FailingReplies::Name);

TEST_F(LevelUpTest, HidingThePanelEndsTheHoldAndItsSlideFollowsAndThePortraitWaitsForItsPicture) {
    auto slide = [&] { return panel->_menuAnim->GetCurrentAnimatorStateInfo(0).name; };
    EXPECT_EQ(slide(), "Menu_in");
    Press();
    Step(10);
    ASSERT_TRUE(panel->buttonDown());
    // Ten frames at 3 points give 30, so there is something to count back.
    const int held = panel->currentExp();
    ASSERT_GT(held, 0);
    panel->object()->SetActive(false);
    EXPECT_FALSE(panel->buttonDown());
    EXPECT_EQ(slide(), "Menu_out");
    panel->object()->SetActive(true);
    EXPECT_EQ(slide(), "Menu_in");
    // Counting back moves at least one point a frame, so 40 frames are more than the 30 points
    // need.
    Step(40);
    EXPECT_EQ(panel->currentExp(), 0) << "counted back, as after a release";
    EXPECT_EQ(panel->currentMoney(), 250);
    // The pointer comes up long after the hold ended with the hiding. This late release must not
    // be taken for the end of a purchase, and the short pump gives a wrong request time to show.
    Release();
    VoranthTest::PumpFor(std::chrono::milliseconds(100));
    EXPECT_EQ(Sent(), 0);

    // The portrait shows only with its picture.
    panel->initilize(unit, nullptr);
    EXPECT_FALSE(panel->_charaImage->object()->activeSelf());
    VoranthTest::PumpFor(std::chrono::milliseconds(200));
    // Accepts a picture that has arrived as well as one that has not; what is checked is that the
    // image is visible exactly when it has a texture.
    EXPECT_EQ(panel->_charaImage->object()->activeSelf(), panel->_charaImage->texture != nullptr);
}

// The menu hears of the levels bought whether or not the panel is out when the reply comes
// or stays out for the whole show, and hears of them once.
TEST_F(LevelUpTest, ThePanelHiddenAtTheReplyOrDuringTheShowStillTellsTheMenuOnce) {
    struct Case {
        const char* name;
        bool hideDuringShow;
    };
    // Both cases use the same unit, so the second starts at the level the first one reached; the
    // expected values are therefore taken relative to unit->level.
    for (const Case c : {Case{"hidden before the reply", false}, Case{"hidden during the show", true}}) {
        SCOPED_TRACE(c.name);
        levels.clear();
        // The previous round left the panel hidden, and a hidden button could not be pressed.
        panel->object()->SetActive(true);
        panel->initilize(unit, [this](int n) { levels.push_back(n); });
        const int before = unit->level;
        Press();
        Step(34);
        ASSERT_EQ(panel->currentLevel(), before + 1);
        Release();
        if (c.hideDuringShow) {
            // The unit's level changes when the reply is applied, while an empty list means the
            // callback is still to come; between the two lies the show. In the other case the
            // panel is hidden right after the release, before anything is pumped.
            ASSERT_TRUE(VoranthTest::PumpUntil([&] { return unit->level == before + 1; }));
            ASSERT_TRUE(levels.empty()) << "the show is running";
        }
        panel->object()->SetActive(false);
        ASSERT_TRUE(VoranthTest::PumpUntil([&] { return !levels.empty(); }));
        // Pumping on after the first call gives a second one the chance to appear in the list.
        VoranthTest::PumpFor(std::chrono::milliseconds(200));
        EXPECT_EQ(levels, std::vector<int>{1});
        EXPECT_EQ(unit->level, before + 1);
        EXPECT_EQ(panel->_beforeLevel->text, std::to_string(unit->level)) << "set up again with the answer";
        EXPECT_EQ(panel->_haveMoney->text, std::to_string(VO::PlayerState::MyPlayer()->money));
    }
}

TEST_F(LevelUpTest, ReleasingBeforeALevelCountsBackAndSendsNothing) {
    Press();
    Step(20);
    // 20 frames at 3 points, still short of the 100 the level needs.
    ASSERT_EQ(panel->currentExp(), 60);
    Release();
    Step(30);
    EXPECT_EQ(panel->currentExp(), 0);
    EXPECT_EQ(panel->currentMoney(), 250);
    EXPECT_EQ(panel->_haveMoney->text, "250");
    VoranthTest::PumpFor(std::chrono::milliseconds(100));
    EXPECT_EQ(Sent(), 0);
    EXPECT_TRUE(levels.empty());
}

TEST_F(LevelUpTest, EveryFrameTimeMovesAtLeastOnePointAndNeverSpendsMoreThanIsLeft) {
    // The fill must not round to nothing on short frames. A step in proportion to the usual 3
    // points at 0.02 s would be 0.75 at 0.005 s; at 0.1 s it would be 15, more than the 5 money
    // there is.
    for (double dt : {0.005, 0.02, 0.1}) {
        SCOPED_TRACE(dt);
        VO::PlayerState::MyPlayer()->money = 5;
        panel->initilize(unit, nullptr);
        Platform::Loop::Instance().setFrameSeconds(dt);
        Press();
        int before = panel->currentMoney();
        // The limit of 10 ends the loop if the fill stalls; with at least one point a frame, 5
        // money are gone after 5 frames at the latest.
        for (int frame = 0; frame < 10 && panel->currentMoney() > 0; ++frame) {
            Step();
            ASSERT_LT(panel->currentMoney(), before);
            ASSERT_GE(panel->currentMoney(), 0);
            before = panel->currentMoney();
        }
        EXPECT_EQ(panel->currentMoney(), 0);
        EXPECT_EQ(panel->currentExp(), 5);
        Release();
        int exp = panel->currentExp();
        // The assertion inside also bounds this loop: a frame that takes nothing back ends the
        // test instead of repeating forever.
        while (exp > 0) {
            Step();
            ASSERT_LT(panel->currentExp(), exp);
            exp = panel->currentExp();
        }
        EXPECT_EQ(panel->currentMoney(), 5);
    }
}

TEST_F(LevelUpTest, AMissingLevelRowEndsTheFillThereAndAUnitAtTheCapCannotBePressed) {
    // Row 2 gone: the first level still completes, then nothing more fills.
    auto masters = VoranthTest::SampleMasters();
    json::array rows;
    rows.push_back(json::object{{"code", 1}, {"level_group", 1}, {"level", 1}, {"next_exp", 100}});
    rows.push_back(json::object{{"code", 4}, {"level_group", 1}, {"level", 4}, {"next_exp", 0}});
    masters["unit_level_masters"] = rows;
    VO::MasterVO::Instance()->BuildMasters(masters);
    // Plenty of money, so that the missing row is the only thing that can stop the fill.
    VO::PlayerState::MyPlayer()->money = 1000;
    panel->initilize(unit, nullptr);
    Press();
    Step(34);
    ASSERT_EQ(panel->currentLevel(), 2);
    // Well beyond the 34 frames of pause, so a fill that was merely waiting would have resumed by
    // now.
    Step(100);
    EXPECT_EQ(panel->currentLevel(), 2);
    EXPECT_EQ(panel->currentExp(), 0);
    EXPECT_EQ(panel->currentMoney(), 900);
    Release();
    // Waits for the request and for the panel's new setup after the reply. The next lines set the
    // unit's level by hand, and a reply landing later could overwrite it.
    ASSERT_TRUE(VoranthTest::PumpUntil([&] { return Sent() == 1 && panel->levelsGained() == 0; }));

    unit->level = 4;
    panel->initilize(unit, nullptr);
    EXPECT_FALSE(panel->_executeButton->interactable);
    // At the cap the main gauge is full and the second one empty, although the table gives this
    // level a need of 0 to divide by.
    EXPECT_EQ(panel->_expGauge->fillAmount(), 1.0f);
    EXPECT_EQ(panel->_expBGuage->fillAmount(), 0.0f);
}

}  // namespace
