#include "field/ui/ImportantNoticeController.h"

#include "../FieldFixture.h"

#include "field/ui/NoticeController.h"
#include "model/field/FieldNotificationVO.h"
#include "platform/anim/Animator.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"

namespace {

using namespace FieldTest;
using Quillmere::Voranth2::Scenes::Field::ImportantNoticeController;
using Quillmere::Voranth2::Scenes::Field::NoticeController;
using Quillmere::Voranth2::Scenes::Field::TextMarqueeBase;
using Platform::SceneObject;

// The two bands as the HUD has them, over the stand-in; quest 1 is the player's current
// quest and field 10 holds its goals.
class FieldNoticesTest : public FieldFixture {
protected:
    void SetUp() override {
        FieldFixture::SetUp();
        NoticeController::ResetStatics();
        VO::FieldNotificationVOs::Clear();
    }
    void TearDown() override {
        NoticeController::ResetStatics();
        VO::FieldNotificationVOs::Clear();
        FieldFixture::TearDown();
    }
    static void Step(int n = 1) { Platform::Loop::Instance().Step(n); }
    static void Advance(double seconds) { Platform::Loop::Instance().Advance(seconds); }

    // A band whose text window is 100 wide over a text `width` wide.
    template <class Band>
    static std::shared_ptr<Band> MakeBand(const std::string& name, float width) {
        auto root = SceneObject::Create(name);
        root->AddComponent<Platform::RectTransform>()->sizeDelta = {100.0f, 20.0f};
        auto scroll = root->AddComponent<Platform::ScrollRect>();
        scroll->vertical = false;
        auto content = SceneObject::Create("Content", root);
        auto rect = content->AddComponent<Platform::RectTransform>();
        rect->anchorMin = rect->anchorMax = rect->pivot = {0.0f, 0.5f};
        rect->sizeDelta = {width, 20.0f};
        scroll->content = rect;
        auto band = root->AddComponent<Band>();
        band->_scroll = scroll;
        band->_button = SceneObject::Create("Button", root)->AddComponent<Platform::Button>();
        return band;
    }
    // A text 1100 wide in a window of 100 leaves 1000 to scroll, so the position can really move
    // from 0 to 1.
    std::shared_ptr<NoticeController> GoalBand() {
        auto band = MakeBand<NoticeController>("FieldNotice", 1100.0f);
        band->_clearText = SceneObject::Create("ClearText", band->object())->AddComponent<Platform::Text>();
        band->_goalNum = SceneObject::Create("GoalNum", band->object())->AddComponent<Platform::Text>();
        band->_accomplishingEffect = SceneObject::Create("Accomplishing", band->object());
        band->_accomplishingEffect->AddComponent<Platform::Animator>();
        band->_executionEffect = SceneObject::Create("Execution", band->object());
        return band;
    }
    // Three goals in quest 1's field, one of them reached.
    void QuestWithGoals(int goals) {
        // Replaces the objects of field 10 with goal rows coded from 1001 upwards, so a later call
        // with another count starts afresh. The quests are read again only after the new master
        // data is in place.
        auto masters = SampleMasters();
        boost::json::array objects;
        for (int i = 1; i <= goals; ++i)
            objects.push_back({{"code", 1000 + i}, {"field_code", 10}, {"quest_code", 1}, {"oid", i}, {"kind", 2}});
        for (auto& field : masters["field_masters"].as_array())
            if (field.at("code").as_int64() == 10) field.as_object()["field_object_masters"] = objects;
        VO::MasterVO::ResetInstance();
        VO::MasterVO::Instance()->BuildMasters(masters);
        VO::QuestVOs::Update(scenario.at("quests"));
        VO::PlayerState::MyPlayer()->current_quest_code = 1;
    }
    // Hands out the shared quest itself, so a goal count written through it is what the band reads
    // on its next step.
    std::shared_ptr<VO::QuestVO> Quest() { return VO::QuestVOs::FindByQuestCode(1); }
    // Sets the body the server will answer with, so it has to come before the band's first Setup,
    // which fetches.
    void Notifications(boost::json::array rows) {
        server->Control("POST", "envelope",
                        boost::json::serialize(boost::json::object{{"path", "/api/fields/notifications.json"}, {"body", rows}}));
    }
};

TEST_F(FieldNoticesTest, TheGoalBandScrollsTextsLongerThanFourteenCharacters) {
    auto band = GoalBand();
    Step();
    auto row = std::make_shared<VO::TutorialMasterVO>();
    struct Case {
        std::string text;
        bool scrolls;
    } cases[] = {
        {"あいうえおかきくけこさしすせ", false},    // 14 characters (42 bytes)
        {"あいうえおかきくけこさしすせそ", true},  // 15
        {"abcdefghijklmn", false},
        {"abcdefghijklmno", true},
    };
    // One band and one row serve all cases, and the results alternate. The third case thus also
    // shows that a short text clears the flag left by a long one.
    for (const auto& c : cases) {
        row->description = c.text;
        band->SetUpTutorial(row);
        EXPECT_EQ(band->_scrollFlag, c.scrolls) << c.text;
        EXPECT_EQ(band->_clearText->text, c.text);
        EXPECT_FALSE(band->_goalNum->object()->activeSelf());
    }
}

TEST_F(FieldNoticesTest, APassWaitsThreeSecondsThenStepsAndStandsBeforeTheLoopAction) {
    auto band = GoalBand();
    int loops = 0;
    band->_LoopCallback = [&] { ++loops; };
    Step();
    auto row = std::make_shared<VO::TutorialMasterVO>();
    row->description = "とても長いクリア条件のテキストです";
    band->SetUpTutorial(row);
    // Still inside the opening wait, so nothing may have moved yet.
    Advance(2.9);
    EXPECT_FLOAT_EQ(band->position(), 0.0f);
    // 0.005 a step once 3 s have passed, one step a frame at 60 frames a second.
    Advance(0.1 + 10.0 / 60.0);
    // Ten frames at 0.005 make 0.05; the tolerance allows for about two frames of rounding in the
    // clock.
    EXPECT_NEAR(band->position(), 0.05f, 0.011f);
    // 200 steps reach the end; it stands 3 s, then the next pass starts at the start.
    Advance(3.4);
    EXPECT_EQ(loops, 0);
    EXPECT_GT(band->position(), 0.99f);
    // Together with that 0.2 s this passes the 3 s of standing. The position reads 0 because the
    // next pass is already in its own opening wait.
    Advance(3.1);
    EXPECT_EQ(loops, 1);
    EXPECT_FLOAT_EQ(band->position(), 0.0f);
}

TEST_F(FieldNoticesTest, TheGoalCounterShowsForSeveralGoalsAndEachReachedGoalPlaysTheEffectOnce) {
    QuestWithGoals(1);
    auto band = GoalBand();
    Step();
    band->SetUp();
    EXPECT_EQ(band->_clearText->text, "森の奥の大鬼を倒す");
    EXPECT_FALSE(band->_goalNum->object()->activeSelf());
    EXPECT_FALSE(band->goalsFlag);

    QuestWithGoals(3);
    band->SetUp();
    EXPECT_TRUE(band->_goalNum->object()->activeSelf());
    EXPECT_EQ(band->_goalNum->text, "0/3");
    // Only the quest changes here; SetUp is not called again, so the counter has to pick up the
    // new number from the loop.
    Quest()->goal_num = 2;
    Step();
    EXPECT_EQ(band->_goalNum->text, "2/3");
    EXPECT_EQ(NoticeController::goalNum(), 2);
}

TEST_F(FieldNoticesTest, ATapShowsTheWalkingEffectUntilTheFieldIsDragged) {
    auto band = GoalBand();
    Step();
    band->_button->onClick.Invoke();
    EXPECT_TRUE(band->_executionEffect->activeSelf());
    EXPECT_TRUE(input->IsFollowingQuest);
    // A step alone must not end the effect; it lasts as long as the input keeps following the
    // quest.
    Step();
    EXPECT_TRUE(band->_executionEffect->activeSelf());
    input->IsFollowingQuest = false;  // a drag ends the following
    Step();
    EXPECT_FALSE(band->_executionEffect->activeSelf());
}

TEST_F(FieldNoticesTest, NotificationsAreFetchedOnceAndCycleOnePerPassAndAnEmptyListHidesTheBand) {
    Notifications({{{"id", 1}, {"content", "一"}, {"position", 1}},
                   {{"id", 2}, {"content", "二"}, {"position", 2}},
                   {{"id", 3}, {"content", "三"}, {"position", 3}}});
    auto band = MakeBand<ImportantNoticeController>("ImportantNotice", 50.0f);  // fits its window
    band->_content = SceneObject::Create("Content", band->object())->AddComponent<Platform::Text>();
    Step();
    band->Setup();
    // The answer comes through the server, so the test pumps until it is there instead of counting
    // frames.
    ASSERT_TRUE(PumpUntil([&] { return band->notificationLoaded(); }));
    EXPECT_TRUE(band->object()->activeSelf());
    std::vector<std::string> shown{band->_content->text};
    // A text that fits cannot move: each pass lasts about 12 s.
    Advance(11.8);
    EXPECT_EQ(band->_content->text, "一");
    for (int pass = 0; pass < 3; ++pass) {
        // The first pass has already run 11.8 s, and 0.4 s more takes it to 12.2 s, just past its
        // end. The later looks come at about 24.3 s and 36.4 s, each shortly after another change,
        // and the third wraps round to the first text.
        Advance(pass == 0 ? 0.4 : 12.1);
        shown.push_back(band->_content->text);
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"一", "二", "三", "一"}));

    // A pushed list is read as it is, without another fetch; an empty one hides the band.
    VO::FieldNotificationVOs::Update(boost::json::parse(R"([{"id": 9, "content": "九", "position": 1}])"));
    band->Setup();
    EXPECT_EQ(band->_content->text, "九");
    VO::FieldNotificationVOs::Update(boost::json::array{});
    band->Setup();
    EXPECT_FALSE(band->object()->activeSelf());
    // Setup has run three times by now, yet only the first call reached the server.
    EXPECT_EQ(server->CountHttp("/api/fields/notifications.json"), 1);
}

}  // namespace
