#include "field/ui/QuestInfomationController.h"

#include "../FieldFixture.h"
#include "scenes/FailingReplies.h"

#include "model/master/FieldMasterRows.h"
#include "platform/ui/Button.h"

namespace {

using namespace FieldTest;
using Quillmere::Voranth2::Scenes::Field::QuestInfomationController;
using Quillmere::Voranth2::Scenes::Field::QuestPropertyController;
using Platform::SceneObject;
using Kind = VO::FieldObjectKind;

// Builds a point in memory with one reward row per item. A quest code of 0 makes it the field's
// own, any other value ties it to that quest. The reward list is created even for no items, so it
// is not null.
std::shared_ptr<VO::FieldObjectMasterVO> Point(int quest, Kind kind, std::vector<int> items) {
    auto o = std::make_shared<VO::FieldObjectMasterVO>();
    o->quest_code = quest;
    o->kind = kind;
    o->field_object_reward_masters = std::make_shared<std::vector<std::shared_ptr<VO::FieldObjectRewardMasterVO>>>();
    for (int item : items) {
        auto r = std::make_shared<VO::FieldObjectRewardMasterVO>();
        r->item_code = item;
        o->field_object_reward_masters->push_back(r);
    }
    return o;
}

// Keeps the order and any duplicates, so comparing the result checks both the order and the
// removal of repeats.
std::vector<int> Items(const QuestInfomationController::Rewards& rewards) {
    std::vector<int> items;
    for (const auto& r : rewards) items.push_back(r->item_code);
    return items;
}

TEST(QuestInformation, OnlyTheFieldsOwnGatheringPointsFillTheRowsEachItemOnceInFirstOrder) {
    VO::FieldMasterVO field;
    field.field_objects = {Point(0, Kind::mining, {101}), Point(0, Kind::mining, {101, 102}),
                           Point(5, Kind::mining, {103}),  // a quest's own point
                           Point(0, Kind::fishing, {201}), Point(0, Kind::treasure_box, {301}),
                           Point(7, Kind::felling, {401})};
    // The first two points give 101, then 101 and 102; the repeated 101 is dropped and 103 is left
    // out because its point belongs to quest 5.
    EXPECT_EQ(Items(QuestInfomationController::GatheringRewards(field, Kind::mining)), (std::vector<int>{101, 102}));
    EXPECT_EQ(Items(QuestInfomationController::GatheringRewards(field, Kind::fishing)), std::vector<int>{201});
    // Felling has one point, but it belongs to quest 7, and harvesting has none at all; both must
    // come out as an empty list.
    EXPECT_TRUE(QuestInfomationController::GatheringRewards(field, Kind::felling).empty());
    EXPECT_TRUE(QuestInfomationController::GatheringRewards(field, Kind::harvesting).empty());
}

// The panel and the go panel over the stand-in's quests (quest 1: before-story 1001).
class QuestInformationTest : public FieldFixture {
protected:
    std::shared_ptr<QuestInfomationController> Panel() {
        auto root = SceneObject::Create("QuestInfo");
        // The root is off until all fields are wired, since the component would otherwise meet
        // null buttons and labels.
        root->SetActive(false);
        auto panel = root->AddComponent<QuestInfomationController>();
        panel->_areaText = SceneObject::Create("Area", root)->AddComponent<Platform::Text>();
        panel->_mapBtn = SceneObject::Create("MapBtn", root)->AddComponent<Platform::Button>();
        panel->_miningBtn = SceneObject::Create("MiningBtn", root)->AddComponent<Platform::Button>();
        panel->_mapProperty = SceneObject::Create("MapPage", root);
        panel->_miningListProperty = SceneObject::Create("MiningPage", root);
        // The loop runs over the addresses of the panel's fields. Going over copies of the
        // pointers would fill the copies and leave the panel's rows null.
        for (auto* row : {&panel->_miningRoot, &panel->_harvestgRoot, &panel->_fellingRoot, &panel->_fishingRoot})
            *row = SceneObject::Create("Row", root);
        for (auto* label : {&panel->_miningNothingText, &panel->_harvestNothingText, &panel->_fellingNothingText,
                            &panel->_fishingNothingText}) {
            *label = SceneObject::Create("Nothing", root);
            (*label)->SetActive(false);
        }
        root->SetActive(true);
        return panel;
    }
};

TEST_F(QuestInformationTest, TheTitleStandsOnOneLineAndAQuestWithoutAMasterRowLeavesTheRowsEmpty) {
    auto panel = Panel();
    auto quest = VO::QuestVOs::FindByQuestCode(1);
    ASSERT_TRUE(quest);
    panel->Initilize(quest);
    EXPECT_EQ(panel->_areaText->text, "はじまりの森");
    // Field 10 has no gathering points of its own: "nothing" in every row.
    for (auto* label : {&panel->_miningNothingText, &panel->_harvestNothingText, &panel->_fellingNothingText,
                        &panel->_fishingNothingText})
        EXPECT_TRUE((*label)->activeSelf());

    // No master row has the code 9999, so Initilize has to cope with a quest whose field cannot be
    // looked up.
    auto unknown = std::make_shared<VO::QuestVO>();
    unknown->quest_code = 9999;
    // The first Initilize switched these labels on. Turning them off by hand makes it visible if
    // the second call touches them.
    for (auto* label : {&panel->_miningNothingText, &panel->_fishingNothingText}) (*label)->SetActive(false);
    panel->Initilize(unknown);
    // The labels keep their last state and no row gets an icon.
    EXPECT_FALSE(panel->_miningNothingText->activeSelf());
    EXPECT_TRUE(panel->_miningRoot->children().empty());

    // The two buttons are each other's opposite: pressing one shows its page, hides the other page
    // and hides itself, leaving the button that leads back.
    panel->_miningBtn->onClick.Invoke();
    EXPECT_TRUE(panel->_miningListProperty->activeSelf());
    EXPECT_FALSE(panel->_mapProperty->activeSelf());
    EXPECT_TRUE(panel->_mapBtn->object()->activeSelf());
    EXPECT_FALSE(panel->_miningBtn->object()->activeSelf());
    panel->_mapBtn->onClick.Invoke();
    EXPECT_TRUE(panel->_mapProperty->activeSelf());
    EXPECT_FALSE(panel->_miningListProperty->activeSelf());
}

TEST_F(QuestInformationTest, GoFetchesAnUnseenBeforeStoryFirstAndOneTapLoadsTheFieldOnce) {
    auto root = SceneObject::Create("QuestProperty");
    auto go = root->AddComponent<QuestPropertyController>();
    go->_GoQuestButton = SceneObject::Create("Go", root)->AddComponent<Platform::Button>();
    auto quest = VO::QuestVOs::FindByQuestCode(1);
    ASSERT_TRUE(quest);
    go->Initilize(quest);
    go->Initilize(quest);  // set up twice: still one listener
    // A second listener would make one tap ask for the story and start the quest twice.
    EXPECT_EQ(go->_GoQuestButton->onClick.listenerCount(), 1u);
    go->_GoQuestButton->onClick.Invoke();
    auto story = Await("/api/stories/1001.json");
    EXPECT_EQ(story.size(), 1u);
}

// Takes the field set-up from its first base and one way of failing from the second, so the test
// below runs once for each failure in the list.
class QuestGoFailureTest : public QuestInformationTest, public testing::WithParamInterface<FailingReplies::Failure> {};

// The story before the quest cannot be had: after the sender's window the quest has not
// started, nothing is left over the panel, and the next tap fetches the story again.
TEST_P(QuestGoFailureTest, AFailedBeforeStoryStartsNothingAndTheNextTapAsksAgain) {
    auto root = SceneObject::Create("QuestProperty");
    auto go = root->AddComponent<QuestPropertyController>();
    go->_GoQuestButton = SceneObject::Create("Go", root)->AddComponent<Platform::Button>();
    auto quest = VO::QuestVOs::FindByQuestCode(1);
    ASSERT_TRUE(quest);
    go->Initilize(quest);
    // The failure has to be in place before the tap, because the request goes out as a result of
    // it.
    FailingReplies::Script(*server, "/api/stories/1001.json", GetParam());
    go->_GoQuestButton->onClick.Invoke();
    ASSERT_TRUE(FailingReplies::AnswerWindow());
    EXPECT_TRUE(FailingReplies::NothingLeftOver());
    // The start request is counted at the server, which shows that the quest was not begun behind
    // the window.
    EXPECT_EQ(server->CountHttp("/api/quests/1/start_field.json"), 0);
    go->_GoQuestButton->onClick.Invoke();
    // The count includes the failed request, so 2 means exactly one new request from the second
    // tap.
    EXPECT_EQ(Await("/api/stories/1001.json", 2).size(), 2u);
}

// A story reply without its story is one with nothing to play: the quest starts.
std::vector<FailingReplies::Failure> StoryFailures() {
    // Rows marked unusable are dropped, because with them the quest does start and the checks for
    // a failed story would not hold.
    std::vector<FailingReplies::Failure> rows;
    for (const auto& f : FailingReplies::All())
        if (!f.unusable) rows.push_back(f);
    return rows;
}

INSTANTIATE_TEST_SUITE_P(Failures, QuestGoFailureTest, testing::ValuesIn(StoryFailures()), FailingReplies::Name);

}  // namespace
