// The minimap over a running town field: its zoom takes the field input's lock, its taps walk
// the own avatar, and it follows the avatar and the walk's destination.
#include "field/FieldFixture.h"
#include "field/scene/Gimmick.h"
#include "field/scene/Gimmicks.h"
#include "field/ui/MiniMap.h"
#include "platform/input/Input.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"

using namespace FieldTest;
using Quillmere::Voranth2::Scenes::Field::MiniMap;

namespace {

using InputState = InputController::State;

class MiniMapInFieldTest : public FieldFixture {
protected:
    // The town in Ready with the minimap set up by the field, the own avatar taking input.
    std::shared_ptr<FieldSceneController> ReadyTown(bool preview = false) {
        auto field = Start(State::TownStart);
        auto hud = Platform::SceneObject::Create("Hud");
        hud->AddComponent<Platform::Canvas>();
        map = MiniMap::Build(hud);
        map->IsQuestSelect = preview;
        field->miniMap = map;
        EXPECT_TRUE(PumpUntil([&] { return field->CurrentState() == State::AfterEnterFieldStory; }));
        Sync({Row(7, 0, 0)});
        EXPECT_TRUE(PumpUntil([&] { return FieldSceneController::IsReady(); }));
        EXPECT_TRUE(PumpUntil([&] { return input->CurrentState() == InputState::Input && map->mapObject; }));
        // The town's six objects, each with its icon.
        EXPECT_TRUE(PumpUntil([&] { return map->gimmickIcons.size() == 6; })) << map->gimmickIcons.size();
        Platform::Loop::Instance().setFrameSeconds(1.0 / 60);
        Platform::Loop::Instance().Step(2);
        return field;
    }
    // The screen point that shows a point of the map as the map root stands now.
    glm::vec2 ScreenOf(glm::vec2 mapPoint) const {
        const auto r = Platform::RectTransform::CanvasRect(*map->mapRoot->object());
        const glm::vec2 pivot{r.x, r.y + r.height};
        return pivot + (mapPoint - MiniMap::centerOffset) * (r.width / MiniMap::SmallWidth);
    }
    static void Tap(glm::vec2 at) {
        auto& loop = Platform::Loop::Instance();
        Platform::Input::SetTouches({{1, at, Platform::TouchPhase::Began}});
        loop.Step(1);
        Platform::Input::SetTouches({{1, at, Platform::TouchPhase::Ended}});
        loop.Step(1);
        Platform::Input::SetTouches({});
    }
    // A tap on the small view, then the zoom played out.
    void Expand() {
        Tap(ScreenOf({0.0f, 0.0f}));
        ASSERT_EQ(map->state, MiniMap::State::Large);
        Platform::Loop::Instance().Advance(0.35);
        Platform::Loop::Instance().Step(1);
    }
    glm::vec2 IconAt(int code) const {
        return map->gimmickIcons.at(code)->GetComponent<Platform::RectTransform>()->anchoredPosition;
    }
    static glm::vec3 Destination() { return InputController::destinationPosition(); }

    std::shared_ptr<MiniMap> map;
};

TEST_F(MiniMapInFieldTest, TheSmallViewZoomsUnderTheLockAndTheLargeViewWalksToAnObjectWithinItsRange) {
    ReadyTown();
    // The town's picture spans 40 field units each way; its production pot has an icon.
    EXPECT_FLOAT_EQ(map->mapScale, 2.5f);
    auto pot = Scenes::Field::Gimmicks::GetGimmick(2101);
    ASSERT_TRUE(pot);
    ASSERT_EQ(pot->kind(), VO::FieldObjectKind::production_pot);
    const glm::vec3 potAt = pot->VO()->localPosition();
    const glm::vec2 icon = IconAt(2101);
    EXPECT_EQ(icon, map->ToMap(potAt));
    EXPECT_TRUE(map->gimmickIcons.at(2101)->activeSelf());
    const int before = input->locks();

    Tap(ScreenOf({0.0f, 0.0f}));
    EXPECT_EQ(map->state, MiniMap::State::Large);
    EXPECT_EQ(input->locks(), before + 1);
    EXPECT_EQ(input->CurrentState(), InputState::Lock) << "the field under the panel took no walk from the tap";
    Platform::Loop::Instance().Advance(0.15);
    Platform::Loop::Instance().Step(1);
    const float halfway = map->mapRoot->transform().localScale().x;
    EXPECT_GT(halfway, 1.2f);
    EXPECT_LT(halfway, 2.8f);
    Platform::Loop::Instance().Advance(0.2);
    Platform::Loop::Instance().Step(1);
    EXPECT_FLOAT_EQ(map->mapRoot->transform().localScale().x, 3.0f);
    EXPECT_FLOAT_EQ(map->modal->color.a, 0.5f);

    // 15.9 map units off the icon (north, where no other icon is near): the avatar walks to
    // the pot itself.
    Tap(ScreenOf(icon + glm::vec2(0.0f, 15.9f)));
    EXPECT_EQ(map->state, MiniMap::State::Small);
    EXPECT_EQ(input->locks(), before);
    EXPECT_EQ(input->CurrentState(), InputState::Tap);
    EXPECT_NEAR(glm::distance(Destination(), potAt), 0.0f, 1e-3f);
    EXPECT_EQ(input->goalGimmick.lock(), pot);
    // The marker shows where the walk goes.
    ASSERT_TRUE(map->destinationIcon);
    EXPECT_TRUE(map->destinationIcon->activeSelf());
    EXPECT_EQ(map->destinationIcon->GetComponent<Platform::RectTransform>()->anchoredPosition, map->ToMap(Destination()));
    Platform::Loop::Instance().Advance(0.35);
    Platform::Loop::Instance().Step(1);
    EXPECT_FLOAT_EQ(map->mapRoot->transform().localScale().x, 1.0f);

    // 16 units off: the ground under that point instead.
    Expand();
    Tap(ScreenOf(icon + glm::vec2(0.0f, 16.0f)));
    EXPECT_EQ(input->CurrentState(), InputState::Tap);
    const glm::vec3 ground = Destination();
    EXPECT_NEAR(ground.x, potAt.x, 1e-3f);
    EXPECT_NEAR(ground.z, (icon.y + 16.0f) / 2.5f, 1e-3f);
}

TEST_F(MiniMapInFieldTest, OfTwoIconsInRangeTheNearerWinsAndAHiddenOneNeverCatchesATap) {
    ReadyTown();
    // The pot and the quest sign stand 19 map units apart.
    auto pot = Scenes::Field::Gimmicks::GetGimmick(2101);
    auto sign = Scenes::Field::Gimmicks::GetGimmick(2105);
    ASSERT_TRUE(pot && sign);
    const glm::vec2 between = (IconAt(2101) + IconAt(2105)) * 0.5f;
    const glm::vec2 towardPot = glm::normalize(IconAt(2101) - IconAt(2105));

    Expand();
    Tap(ScreenOf(between + towardPot));  // about 8.5 units from the pot, 10.5 from the sign
    EXPECT_EQ(input->goalGimmick.lock(), pot);
    Expand();
    Tap(ScreenOf(between - towardPot));
    EXPECT_EQ(input->goalGimmick.lock(), sign);

    // Hidden, the sign lets the pot take a tap right on the sign's place.
    sign->VO()->display_flg = false;
    Platform::Loop::Instance().Step(1);
    EXPECT_FALSE(map->gimmickIcons.at(2105)->activeSelf());
    Expand();
    Tap(ScreenOf(IconAt(2105) + towardPot * 4.0f));  // 15 units from the pot
    EXPECT_EQ(input->goalGimmick.lock(), pot);
}

TEST_F(MiniMapInFieldTest, TheArrowFollowsTheAvatarAndALargeViewDisabledOrDestroyedGivesItsLockBack) {
    ReadyTown();
    auto me = FieldPlayers::GetMyFieldPlayer();
    ASSERT_TRUE(me);
    ASSERT_TRUE(map->playerIcon);
    EXPECT_TRUE(map->playerIcon->activeSelf());
    EXPECT_EQ(map->playerIcon->GetComponent<Platform::RectTransform>()->anchoredPosition,
              map->ToMap(me->GetRootTransform()->transform().position()));

    const int before = input->locks();
    Expand();
    EXPECT_EQ(input->locks(), before + 1);
    map->object()->SetActive(false);
    EXPECT_EQ(input->locks(), before) << "the field's input is not left locked";
    EXPECT_EQ(map->state, MiniMap::State::Small);
    EXPECT_FLOAT_EQ(map->mapRoot->transform().localScale().x, 1.0f);
    map->object()->SetActive(true);
    Platform::Loop::Instance().Step(1);
    EXPECT_EQ(input->locks(), before) << "given back once";

    Expand();
    EXPECT_EQ(input->locks(), before + 1);
    Platform::DestroyImmediate(map->object());
    EXPECT_EQ(input->locks(), before);
}

TEST_F(MiniMapInFieldTest, TheQuestPreviewShowsNoArrowAndOnlyReducesOnATap) {
    ReadyTown(true);
    ASSERT_TRUE(map->playerIcon);
    EXPECT_FALSE(map->playerIcon->activeSelf());
    const glm::vec3 before = Destination();
    const bool walking = InputController::IsAutoMove();
    Expand();
    Tap(ScreenOf({20.0f, 20.0f}));
    EXPECT_EQ(map->state, MiniMap::State::Small);
    EXPECT_EQ(Destination(), before);
    EXPECT_EQ(InputController::IsAutoMove(), walking);
}

}  // namespace

namespace {

TEST_F(MiniMapInFieldTest, AGoalIconIsLargeOnlyForTheLastGoalLeftOfTheCurrentQuest) {
    // Quest 1 has one goal; its icon is large while none is reached and small once one is.
    auto quest = VO::QuestVOs::FindByQuestCode(1);
    ASSERT_TRUE(quest);
    ASSERT_EQ(quest->total_goal_num(), 1);
    VO::PlayerState::MyPlayer()->current_quest_code = 1;
    auto goalRow = std::make_shared<VO::FieldObjectMasterVO>();
    goalRow->code = 1003;
    goalRow->kind = VO::FieldObjectKind::goal;
    goalRow->MakeTransformInfo();
    auto goal = std::make_shared<VO::FieldObjectVO>();
    goal->active_flg = goal->display_flg = true;
    goal->master = goalRow;
    auto hud = Platform::SceneObject::Create("Hud");
    hud->AddComponent<Platform::Canvas>();
    for (int reached : {0, 1}) {
        SCOPED_TRACE(reached);
        quest->goal_num = reached;
        auto panel = MiniMap::Build(hud);
        panel->spawnedObjects = [goal] { return std::vector<std::shared_ptr<VO::FieldObjectVO>>{goal}; };
        panel->Setup("bg_01003_n", nullptr);
        ASSERT_TRUE(PumpUntil([&] { return panel->gimmickIcons.count(1003) > 0; }));
        Platform::Loop::Instance().Step(1);
        auto icon = panel->gimmickIcons.at(1003)->GetComponent<Scenes::Field::IconEnemy>();
        ASSERT_TRUE(icon);
        EXPECT_EQ(icon->largeFlag, reached == 0);
        EXPECT_EQ(icon->largeImage->activeSelf(), reached == 0);
        EXPECT_EQ(icon->smallImage->activeSelf(), reached != 0);
    }
    VO::PlayerState::MyPlayer()->current_quest_code = 0;
}

}  // namespace
