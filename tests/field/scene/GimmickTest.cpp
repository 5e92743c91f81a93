/*
 * Works field objects on a running field, by taps and by walking the avatar into them, and checks
 * which requests reach the server, which windows open and how the object, the avatar and the input
 * are left. ReadyWithObjects comes first: it brings the field to Ready and hands back the avatar
 * that StandAt and OnTapped need. PumpUntil then waits for a request, window or state where the
 * time is open, while Step and Advance count frames where the timing itself is checked. Object
 * state and input lock carry over between steps, so an action usually runs back to Wait before the
 * next begins. The parameterised suite makes the objects' requests fail and then works each object
 * again.
 */
#include "field/scene/Gimmick.h"

#include "actors/UnitFx.h"
#include "field/FieldFixture.h"
#include "scenes/CanvasModal.h"
#include "scenes/FailingReplies.h"
#include "field/scene/Gimmicks.h"
#include "field/scene/SignEffect.h"
#include "field/ui/EnemySymbolManager.h"
#include "platform/anim/Animator.h"
#include "platform/assets/AssetSystem.h"
#include "platform/content/TemplateAsset.h"
#include "platform/input/Input.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/render/Camera.h"
#include "windows/core/ConfirmWindow.h"
#include "windows/core/YesNoWindow.h"
#include "windows/dialogs/GetItemDialogs.h"
#include "windows/dialogs/SmallDialogs.h"

using namespace FieldTest;
using Quillmere::Voranth2::Scenes::Field::Gimmick;
using Quillmere::Voranth2::Scenes::Field::Gimmicks;
using GimmickState = Gimmick::State;
namespace Window = Quillmere::Voranth2::Scenes::Shared::Window;

namespace {

// The lookups for windows, effects and objects read the scene afresh at each call, so they can
// stand inside a PumpUntil condition. A window or effect kept from an earlier call may have gone
// since.
class GimmickTest : public FieldFixture {
protected:
    // A field in Ready, its own avatar walking, and every field object spawned.
    std::shared_ptr<Avatar> ReadyWithObjects(State state, int quest_id, size_t objects) {
        ReadyField(state, quest_id);
        // EXPECT rather than ASSERT, because gtest's fatal checks only compile in functions
        // returning void. A wait that runs out is therefore reported while the body goes on, and
        // the callers test the returned avatar for null where they need it.
        EXPECT_TRUE(PumpUntil([&] { return input->CurrentState() == InputController::State::Input; }));
        // The count has to match exactly: the tests pass 6 for the town and 8 for quest 1. An
        // object added to or taken from either field makes this wait run out until those numbers
        // follow.
        EXPECT_TRUE(PumpUntil([&] { return Gimmicks::List().size() == objects; }));
        auto& loop = Platform::Loop::Instance();
        // The later frame counts rest on this length: at 1/60 s, Step(54) is 0.9 s and Step(60) is
        // one second. Change it and the checks on the hiding and entry effects no longer look at
        // the same moments.
        loop.setFrameSeconds(1.0 / 60);
        loop.Step(2);
        return FieldPlayers::GetMyFieldPlayer();
    }
    static std::shared_ptr<Gimmick> Object(int code) {
        // A missing code is reported with its number, and the null is still handed back to the
        // caller.
        auto g = Gimmicks::GetGimmick(code);
        EXPECT_NE(g, nullptr) << code;
        return g;
    }
    static glm::vec2 ScreenOf(const glm::vec3& world) {
        // Holds only for the camera as it stands at this moment, so the point is taken after the
        // avatar has been placed and right before the touch. The depth is dropped, so a point
        // behind the camera is not told apart from one in front.
        auto camera = FieldSceneController::Instance()->FieldCamera->GetComponent<Platform::Camera>();
        const auto p = camera->WorldToScreenPoint(world);
        return {p.x, p.y};
    }
    // A finger down and up again where the camera shows the object's middle.
    void TapObject(const std::shared_ptr<Gimmick>& g) {
        auto& loop = Platform::Loop::Instance();
        // One unit above the object's origin, because the origin lies on the ground (the shop's is
        // at y 0). The point is taken once and used for both phases: a camera that moves between
        // the two frames cannot turn the tap into a drag.
        const glm::vec2 at = ScreenOf(g->transform().position() + glm::vec3(0, 1, 0));
        Platform::Input::SetTouches({{1, at, Platform::TouchPhase::Began}});
        loop.Step(1);
        Platform::Input::SetTouches({{1, at, Platform::TouchPhase::Ended}});
        loop.Step(1);
        // Emptied at the end so that no touch stays set for the frames that follow.
        Platform::Input::SetTouches({});
    }
    // Puts the own model at `at` and lets the physics see it.
    void StandAt(const std::shared_ptr<Avatar>& me, const glm::vec3& at) {
        // The avatar is put there at once instead of walking, so objects on the way are not met.
        // The frames after it give the trigger checks time to run; a test that read
        // CheckGimmickTrigger or the pause count straight after the warp would be too early.
        me->fieldActor->agent->Warp(at);
        Platform::Loop::Instance().Step(3);
    }
    std::vector<std::string> Named(const std::string& prefix) {
        // The name has to match as a whole, not just at its start, and each hit adds the same
        // string. Only the size of the result tells anything: how many such effects are alive now.
        // Effects already destroyed are left out.
        std::vector<std::string> found;
        for (const auto& fx : Platform::SceneManager::Instance().FindObjectsOfType<Common::LoopUnitFx>(true))
            if (fx->object() && !fx->destroyed() && fx->object()->name() == prefix) found.push_back(prefix);
        return found;
    }
    // The question that has opened: not one still closing from an earlier answer, which a
    // slower build can still find shown.
    static std::shared_ptr<Window::YesNoWindow> OpenedQuestion() {
        for (const auto& w : Windows())
            if (auto q = std::dynamic_pointer_cast<Window::YesNoWindow>(w);
                q && q->mode == Window::WindowBase::Mode::Opened && q->object()->activeInHierarchy())
                return q;
        // Null also while a question is still on its way to Opened, so callers pump until this is
        // set and only then tap its buttons.
        return nullptr;
    }
    // Takes a window in any mode, unlike OpenedQuestion: one still opening or closing counts as
    // long as its object is active. That suits waiting for a window to be gone, but a tap on its
    // buttons may need a short pause first. The cast is dynamic, so a window of a class derived
    // from T matches too, and the first one in Windows() is returned.
    template <class T>
    static std::shared_ptr<T> OpenWindow() {
        for (const auto& w : Windows())
            if (auto t = std::dynamic_pointer_cast<T>(w); t && t->object()->activeInHierarchy()) return t;
        return nullptr;
    }
    static std::string TextOf(const std::shared_ptr<Platform::SceneObject>& root, const char* child) {
        auto o = SceneObjectExtensions::FindDeep(root, child, true);
        auto t = o ? o->GetComponent<Platform::Text>() : nullptr;
        // A missing child, a child without a Text and an empty text all give the same empty
        // string, so a comparison with the expected words fails in each case without a crash.
        return t ? t->text : std::string();
    }
    // An object of `kind` from the model `asset`, standing at `at` on the running field.
    static std::shared_ptr<Gimmick> Spawn(const std::string& asset, VO::FieldObjectKind kind, glm::vec3 at, int code,
                                          int group = 0, int story = 0) {
        // Builds the two rows an object is made from, the master for its kind, model and place and
        // the field row for its flags, and hands them to Gimmicks::Create. The new object joins
        // those already on the field.
        auto master = std::make_shared<VO::FieldObjectMasterVO>();
        master->code = code;
        master->kind = kind;
        master->asset_name = asset;
        // Only x and z are carried over; the height in `at` has no effect.
        master->pos_x = at.x;
        master->pos_z = at.z;
        master->scale = 1;
        master->enemy_group_code = group;
        master->story_code = story;
        auto vo = std::make_shared<VO::FieldObjectVO>();
        // The id and the code are the same number, so the object can be found by either. It must
        // be one the field does not use yet, such as 1901: with a code already taken, the wait
        // below would end at once on the older object.
        vo->id = code;
        vo->field_object_code = code;
        vo->active_flg = vo->display_flg = true;
        vo->master = master;
        Gimmicks::Create({vo}, FieldSceneController::Instance()->FieldObjectLayer);
        // The object is not there as soon as Create returns, hence the wait. If it runs out, null
        // is returned and the calling test has to stop on it.
        EXPECT_TRUE(PumpUntil([&] { return Gimmicks::GetGimmick(code) != nullptr; }));
        Platform::Loop::Instance().Step(2);
        return Gimmicks::GetGimmick(code);
    }
    static bool Plays(const std::shared_ptr<Platform::Animator>& animator, const std::string& state) {
        return animator && animator->GetCurrentAnimatorStateInfo(0).IsName(state);
    }
    static bool TapChild(const std::shared_ptr<Platform::SceneObject>& root, const char* child) {
        auto o = SceneObjectExtensions::FindDeep(root, child, true);
        // Anything but Delivered counts as a failed tap, so a button that exists but is not
        // reached fails the test instead of leaving it waiting for an answer that was never given.
        return o && Platform::Tap(o) == Platform::PointerResult::Delivered;
    }
};

TEST_F(GimmickTest, TheTownsObjectsStandNamedByTheirStateAndTheNearestIsFound) {
    ReadyWithObjects(State::TownStart, 0, 6);
    std::vector<std::string> names;
    for (const auto& g : Gimmicks::List()) names.push_back(g->object()->name());
    // Sorted because the list follows the order in which the models came in, which may differ from
    // run to run.
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"ob_bazaar(Wait)", "ob_board(Wait)", "ob_kiln(Wait)", "ob_npc(Wait)",
                                               "ob_questsign(Wait)", "ob_shop(Wait)"}));
    auto shop = Object(2102);
    ASSERT_NE(shop, nullptr);
    EXPECT_EQ(shop->object()->tag(), "Gimmick");
    EXPECT_EQ(shop->transform().localPosition(), glm::vec3(6, 0, 4));
    EXPECT_TRUE(shop->SignEffectScript && shop->SignEffectScript->IsVisible());
    EXPECT_FLOAT_EQ(shop->triggerColliderRadius, 1.8f);
    EXPECT_FLOAT_EQ(shop->GetRadius(), 0.5f);
    // A box obstacle: half its diagonal on the ground.
    EXPECT_NEAR(Object(2101)->GetRadius(), std::sqrt(1.6f * 1.6f + 1.6f * 1.6f) / 2.0f, 1e-4f);
    // The shop stands at (6, 0, 4), so this point is about 1.41 away from it on the ground.
    EXPECT_EQ(Gimmicks::GetGimmickFromPosition({5, 0, 3}), shop);
    EXPECT_EQ(Gimmicks::GetGimmickFromPosition({-9, 0, 9}), Object(2105));
    // A row update finds its object by id, whatever order the models came in.
    auto row = std::make_shared<VO::FieldObjectVO>(*shop->VO());
    row->exec_count = 9;
    Gimmicks::Update(row, false);
    // Compared by pointer: after the update the object holds the very row it was given, so later
    // changes to that row are seen by the object as well.
    EXPECT_EQ(shop->VO(), row);
    Gimmicks::Destroy();
    EXPECT_TRUE(Gimmicks::List().empty());
    // With the list emptied there is no nearest object, and the lookup answers null instead of a
    // stale one.
    EXPECT_EQ(Gimmicks::GetGimmickFromPosition({0, 0, 0}), nullptr);
}

TEST_F(GimmickTest, AFarObjectIsWalkedToAndWorkedOnArrivalANearOneAtOnce) {
    auto me = ReadyWithObjects(State::TownStart, 0, 6);
    ASSERT_NE(me, nullptr);
    auto shop = Object(2102);
    TapObject(shop);
    // Farther than its radius, the model's and 0.2: a walk to it, nothing asked yet.
    ASSERT_EQ(input->CurrentState(), InputController::State::Tap);
    EXPECT_EQ(input->goalGimmick.lock(), shop);
    EXPECT_TRUE(RequestsTo("/api/shops.json").empty());
    ASSERT_TRUE(PumpUntil([&] { return !RequestsTo("/api/shops.json").empty(); }));
    EXPECT_TRUE(me->CheckGimmickTrigger(shop));
    EXPECT_EQ(RequestsTo("/api/shops.json").front().query, "field_object_code=2102");
    // Both conditions are needed before the second visit: a tap while the object still reacts or
    // the input is locked would not start anything.
    ASSERT_TRUE(PumpUntil([&] { return shop->state == GimmickState::Wait && !input->IsLocked(); }));
    EXPECT_EQ(me->CurrentState(), Avatar::State::Ready);

    // Standing at it: the tap works it at once, without a walk.
    StandAt(me, shop->transform().position() + glm::vec3(0.6f, 0, 0));
    // At 0.6 from the centre the avatar is within reach: the shop's radius of 0.5 and the margin
    // of 0.2 already make 0.7, before the model's own radius is added.
    TapObject(shop);
    EXPECT_EQ(shop->state, GimmickState::Reaction);
    EXPECT_NE(input->CurrentState(), InputController::State::Tap);
    EXPECT_TRUE(input->IsLocked());
    // The log keeps the request of the first visit, so the second one shows as a count of two.
    ASSERT_TRUE(PumpUntil([&] { return RequestsTo("/api/shops.json").size() == 2; }));
    ASSERT_TRUE(PumpUntil([&] { return shop->state == GimmickState::Wait && !input->IsLocked(); }));
}

TEST_F(GimmickTest, ATapOnTheGroundInsideTheStartPointsTriggerWalksThereNotToTheStart) {
    auto me = ReadyWithObjects(State::QuestStart, 1, 8);
    ASSERT_NE(me, nullptr);
    StandAt(me, {0, 0, -9});
    const glm::vec3 ground{2, 0, 1};
    const glm::vec2 at = ScreenOf(ground);
    // The touch is scripted by hand here because TapObject aims one unit above an object's origin,
    // while this tap has to land on bare ground.
    auto& loop = Platform::Loop::Instance();
    Platform::Input::SetTouches({{1, at, Platform::TouchPhase::Began}});
    loop.Step(1);
    Platform::Input::SetTouches({{1, at, Platform::TouchPhase::Ended}});
    loop.Step(1);
    Platform::Input::SetTouches({});
    ASSERT_EQ(input->CurrentState(), InputController::State::Tap);
    // An empty goal is what tells a walk to the ground from a walk to an object: with the start
    // point taken as the target, the input would be in the same Tap state. The distance check then
    // allows 0.3 for the way from the world to the screen and back.
    EXPECT_EQ(input->goalGimmick.lock(), nullptr);
    EXPECT_LT(glm::distance(InputController::destinationPosition(), ground), 0.3f);
}

TEST_F(GimmickTest, ATapIsRefusedUnpoppedOnAStartOrAnOrnamentAndFromAnotherAvatarMidReaction) {
    auto me = ReadyWithObjects(State::QuestStart, 1, 8);
    ASSERT_NE(me, nullptr);
    auto start = Object(1001);
    EXPECT_FALSE(start->OnTapped(me));
    auto mine = Object(1002);
    // Written straight into the live row, which the object counts down itself. Advancing 5.1 s
    // takes the 5.0 to zero or below.
    mine->VO()->repop_sec = 5.0;
    EXPECT_FALSE(mine->OnTapped(me));
    EXPECT_EQ(mine->state, GimmickState::Wait);
    // The count runs down with the frames and the object pops again.
    Platform::Loop::Instance().Advance(5.1);
    EXPECT_LE(mine->VO()->repop_sec, 0.0);
    // The kind is changed on a copy and the row pointed at that copy, so the original master stays
    // as it was for whoever else holds it. The saved pointer is put back right after the check.
    auto ornament = VO::FieldObjectMasterVO(*mine->Master());
    ornament.kind = VO::FieldObjectKind::ornament;
    auto saved = mine->master;
    mine->VO()->master = std::make_shared<VO::FieldObjectMasterVO>(ornament);
    EXPECT_FALSE(mine->OnTapped(me));
    mine->VO()->master = saved;

    // Another player's gathering shows on the object; the own tap meanwhile is refused and
    // no action is asked of the server for the other one.
    VO::FieldPlayerVOs::CreateAndUpdateAndCleanUp(boost::json::array{Row(7, 0, 0), Row(8, 5, 11)});
    FieldPlayers::UpdateEntry();
    ASSERT_TRUE(PumpUntil([] { return FieldPlayers::FindById(8) && FieldPlayers::FindById(8)->IsReady(); }));
    auto other = FieldPlayers::FindById(8);
    // Set by hand on the other player's row to start that player's gathering. By the time the
    // object reacts the motion has been taken back to NONE, which the check after the wait
    // confirms.
    other->fieldPlayerVO->motion = VO::FieldMotion::MINING;
    ASSERT_TRUE(PumpUntil([&] { return mine->state == GimmickState::Reaction; }));
    EXPECT_EQ(other->fieldPlayerVO->motion, VO::FieldMotion::NONE);
    EXPECT_FALSE(mine->OnTapped(me));
    // A refused tap must leave the input free: no reaction of the own avatar follows that could
    // release a lock taken here.
    EXPECT_FALSE(input->IsLocked());
    // Walking in meanwhile leaves the object to the other avatar.
    StandAt(me, mine->transform().position() + glm::vec3(1.5f, 0, 0));
    EXPECT_EQ(mine->targetFieldPlayer.lock(), other);
    ASSERT_TRUE(PumpUntil([&] { return mine->state == GimmickState::Wait; }));
    EXPECT_TRUE(RequestsTo("/api/field_actions/mining.json").empty());
    EXPECT_FALSE(input->IsLocked());
}

TEST_F(GimmickTest, AChestOfOneResultShowsItsNameAndCountThenHidesWithItsEffect) {
    auto me = ReadyWithObjects(State::QuestStart, 1, 8);
    ASSERT_NE(me, nullptr);
    auto chest = Object(1004);
    ASSERT_TRUE(chest->OnTapped(me));
    ASSERT_TRUE(PumpUntil([&] { return !RequestsTo("/api/field_actions/treasure_box.json").empty(); }));
    EXPECT_EQ(BodyOf(RequestsTo("/api/field_actions/treasure_box.json").front()).at("code"), 1004);
    ASSERT_TRUE(PumpUntil([&] { return OpenWindow<Window::AnnotationBase>() != nullptr; }));
    auto annotation = OpenWindow<Window::AnnotationBase>();
    // The count is looked for inside the text and not compared whole, since the item's name stands
    // in the same line.
    EXPECT_NE(TextOf(annotation->object(), "MainText").find("x1"), std::string::npos);
    // The reaction waits for the annotation to go.
    EXPECT_EQ(chest->state, GimmickState::Reaction);
    ASSERT_TRUE(PumpUntil([&] { return !OpenWindow<Window::AnnotationBase>(); }));
    ASSERT_TRUE(PumpUntil([&] { return !Named("ExitObject(ExitObject)").empty(); }));
    auto& loop = Platform::Loop::Instance();
    EXPECT_TRUE(chest->object()->activeSelf());
    EXPECT_FALSE(chest->SignEffectScript->IsVisible());
    // Pins the moment of hiding between two checks: the object is still there after 54 frames (0.9
    // s) and gone after 57 (0.95 s). Hiding it together with the start of the effect would fail
    // the first check, and never hiding it the last.
    loop.Step(54);
    EXPECT_TRUE(chest->object()->activeSelf());
    loop.Step(3);
    EXPECT_FALSE(chest->object()->activeSelf());
    EXPECT_EQ(chest->state, GimmickState::Hide);
    EXPECT_FALSE(input->IsLocked());
    // The effect lasts 2 s in all.
    loop.Advance(1.2);
    EXPECT_TRUE(Named("ExitObject(ExitObject)").empty());

    // Shown again by the server: the entry effect and the object back after 59 frames.
    auto row = std::make_shared<VO::FieldObjectVO>(*chest->VO());
    // Set on a copy, so that the object still holds the old hidden row when the update arrives and
    // can see that the display flag has changed.
    row->display_flg = true;
    chest->UpdateFieldObjectVO(row, true);
    ASSERT_TRUE(PumpUntil([&] { return !Named("EntryObject(EntryObject)").empty(); }, std::chrono::seconds(5)));
    loop.Step(50);
    EXPECT_FALSE(chest->object()->activeSelf());
    loop.Step(10);
    EXPECT_TRUE(chest->object()->activeSelf());
    EXPECT_EQ(chest->state, GimmickState::Wait);
    // The same row again changes nothing that shows.
    chest->UpdateFieldObjectVO(row, true);
    loop.Step(2);
    // A count of one shows two things: the repeated row made no second entry effect, and the first
    // is still playing 62 frames after it was found.
    EXPECT_EQ(Named("EntryObject(EntryObject)").size(), 1u);
}

TEST_F(GimmickTest, AChestOfTwoResultsOpensTheItemDialog) {
    auto me = ReadyWithObjects(State::QuestStart, 1, 8);
    ASSERT_NE(me, nullptr);
    auto chest = Object(1005);
    ASSERT_TRUE(chest->OnTapped(me));
    ASSERT_TRUE(PumpUntil([&] { return OpenWindow<Window::GetMultiItemDialogWindow>() != nullptr; }));
    EXPECT_FALSE(OpenWindow<Window::AnnotationBase>());
    // The reaction stays open under the dialog, just as it does under the annotation for a single
    // result.
    EXPECT_EQ(chest->state, GimmickState::Reaction);
}

TEST_F(GimmickTest, AGoalWithAnEnemyGroupAsksFirstAndStartsItsBattleOnYes) {
    auto me = ReadyWithObjects(State::QuestStart, 1, 8);
    ASSERT_NE(me, nullptr);
    auto goal = Object(1003);
    ASSERT_TRUE(goal->OnTapped(me));
    ASSERT_TRUE(PumpUntil([&] { return OpenedQuestion() != nullptr; }));
    // Kept so that the second round can tell the new question from this one, which may still be on
    // the screen while it closes.
    auto question = OpenedQuestion();
    EXPECT_EQ(TextOf(question->object(), "TitleText"), "確認");
    EXPECT_EQ(TextOf(question->object(), "MainText"), "バトルを開始しますか？");
    ASSERT_TRUE(TapChild(question->object(), "NoButton"));
    ASSERT_TRUE(PumpUntil([&] { return goal->state == GimmickState::Wait && !input->IsLocked(); }));
    EXPECT_TRUE(RequestsTo("/api/field_actions/goal.json").empty());

    // The wait above covers the object and the input only; the avatar has to be ready as well
    // before the goal takes another tap.
    ASSERT_TRUE(PumpUntil([&] { return me->IsReady(); }));
    ASSERT_TRUE(goal->OnTapped(me));
    ASSERT_TRUE(PumpUntil([&] {
        auto again = OpenedQuestion();
        return again && again != question;
    }));
    ASSERT_TRUE(TapChild(OpenedQuestion()->object(), "YesButton"));
    ASSERT_TRUE(PumpUntil([&] { return !RequestsTo("/api/field_actions/goal.json").empty(); }));
    EXPECT_EQ(BodyOf(RequestsTo("/api/field_actions/goal.json").front()).at("code"), 1003);
    // Either outcome means the battle has started: the field is in Encount, or the field's
    // controller is already gone by the time it is looked at.
    ASSERT_TRUE(PumpUntil([] {
        auto field = FieldSceneController::Instance();
        return !field || field->CurrentState() == State::Encount;
    }));
}

TEST_F(GimmickTest, AFailedRequestStillEndsTheReactionWithTheInputFree) {
    auto me = ReadyWithObjects(State::QuestStart, 1, 8);
    ASSERT_NE(me, nullptr);
    // The request is answered, but with an error status and a message, so this covers a refusal by
    // the server and not a lost connection.
    Envelope({{"path", "/api/field_actions/treasure_box.json"}, {"status", 1}, {"message", "失敗"}});
    auto chest = Object(1004);
    ASSERT_TRUE(chest->OnTapped(me));
    ASSERT_TRUE(PumpUntil([&] { return !RequestsTo("/api/field_actions/treasure_box.json").empty(); }));
    ASSERT_TRUE(PumpUntil([&] { return chest->state == GimmickState::Wait && !input->IsLocked(); }));
    // A failed opening must not hide the chest, or the player could not try again.
    EXPECT_TRUE(chest->object()->activeSelf());
    EXPECT_EQ(me->CurrentState(), Avatar::State::Ready);
}

TEST_F(GimmickTest, WalkingIntoAPlainObjectOnlyPausesTheSpawnerOnceUntilTheAvatarLeaves) {
    auto me = ReadyWithObjects(State::QuestStart, 1, 8);
    ASSERT_NE(me, nullptr);
    auto* symbols = Scenes::Field::EnemySymbolManager::Current();
    ASSERT_NE(symbols, nullptr);
    // The avatar starts inside the start point's trigger: a safe area of its own.
    StandAt(me, {0, 0, -9});
    // The pause count is compared with its value at this place, not with zero, so pauses held by
    // something else do not disturb the test.
    const int before = symbols->inPauseCount;
    auto mine = Object(1002);
    StandAt(me, mine->transform().position() + glm::vec3(1.5f, 0, 0));
    EXPECT_TRUE(me->CheckGimmickTrigger(mine));
    EXPECT_EQ(symbols->inPauseCount, before + 1);
    EXPECT_EQ(mine->state, GimmickState::Wait);
    EXPECT_FALSE(input->IsLocked());
    // Still inside the trigger: 1.2 and 0.5 across make 1.3 from the middle, against 1.5 before. A
    // pause counted per move instead of per entry would show here as a second one, and leaving
    // would then not bring the count back.
    StandAt(me, mine->transform().position() + glm::vec3(1.2f, 0, 0.5f));
    EXPECT_EQ(symbols->inPauseCount, before + 1);
    StandAt(me, {0, 0, -9});
    EXPECT_FALSE(me->CheckGimmickTrigger(mine));
    EXPECT_EQ(symbols->inPauseCount, before);
}

TEST_F(GimmickTest, AnObjectOutsideTheCamerasSidePlanesLeavesTheDrawnLayers) {
    ReadyWithObjects(State::TownStart, 0, 6);
    auto board = Object(2104);
    auto camera = FieldSceneController::Instance()->FieldCamera;
    const int own = board->lName;
    EXPECT_EQ(own, 13);
    // Turned away from the board, then toward it again.
    auto look = [&](const glm::vec3& at) {
        // The vector (0, -5, 10) is the line of sight. The camera is set back along it, 5 above
        // and 10 behind `at`, and turned to look down it, so `at` comes to the middle of the view.
        camera->transform().setPosition(at - glm::vec3(0, -5, 10));
        camera->transform().setRotation(glm::quatLookAtLH(glm::normalize(glm::vec3(0, -5, 10)), glm::vec3(0, 1, 0)));
        Platform::Loop::Instance().Step(1);
    };
    // Switched off so that the camera's own control does not move it while the test places it by
    // hand.
    if (auto control = camera->GetComponent<Scenes::Field::CameraControl>()) control->setEnabled(false);
    look(board->transform().position() + glm::vec3(200, 0, 0));
    // Out of view the object is moved to layer 14; lName keeps its own layer, 13, which it gets
    // back when the camera sees it again.
    EXPECT_EQ(board->object()->layer(), 14);
    look(board->transform().position());
    EXPECT_EQ(board->object()->layer(), own);
}

TEST_F(GimmickTest, WalkingIntoAnEnemyObjectWorksItAndAnOrnamentEnemyEndsWithoutARequest) {
    auto me = ReadyWithObjects(State::QuestStart, 1, 8);
    ASSERT_NE(me, nullptr);
    auto enemy = Spawn("ob_enemy", VO::FieldObjectKind::enemy_symbol, {-10, 0, 5}, 1901);
    ASSERT_NE(enemy, nullptr);
    EXPECT_EQ(enemy->GetEffectName(true), "AppearanceEnemy");
    EXPECT_EQ(enemy->GetEffectName(false), "DisappearanceEnemy");
    StandAt(me, {-10, 0, 6.5f});
    // The input held, the enemy's sequence under way.
    ASSERT_TRUE(PumpUntil([&] { return enemy->state == GimmickState::Reaction; }));
    EXPECT_TRUE(input->IsLocked());
    ASSERT_TRUE(PumpUntil([&] { return !RequestsTo("/api/field_actions/enemy_symbol.json").empty(); }));
    EXPECT_EQ(BodyOf(RequestsTo("/api/field_actions/enemy_symbol.json").front()).at("code"), 1901);
    // The first reaction has to be over before the second object is met, since the avatar and the
    // input are shared by both.
    ASSERT_TRUE(PumpUntil([&] { return enemy->state == GimmickState::Wait && !input->IsLocked(); }));

    // The same model under another kind: the reaction is still entered and left on walking in, but
    // no gimmick request is sent and the input ends up free.
    auto ornament = Spawn("ob_enemy", VO::FieldObjectKind::ornament, {10, 0, 5}, 1902);
    ASSERT_NE(ornament, nullptr);
    // Never a sign, never a blink.
    EXPECT_FALSE(ornament->SignEffectScript && ornament->SignEffectScript->IsVisible());
    EXPECT_TRUE(ornament->fieldObjectBlinks.empty());
    StandAt(me, {10, 0, 6.5f});
    ASSERT_TRUE(PumpUntil([&] { return ornament->state == GimmickState::Reaction; }));
    ASSERT_TRUE(PumpUntil([&] { return ornament->state == GimmickState::Wait; }));
    EXPECT_TRUE(RequestsTo("/api/field_actions/gimmick.json").empty());
    EXPECT_FALSE(input->IsLocked());
}

TEST_F(GimmickTest, AGoalMarkWalkedIntoReportsAtOnceWithoutAGroupAndPlaysItsStoryFirst) {
    auto me = ReadyWithObjects(State::QuestStart, 1, 8);
    ASSERT_NE(me, nullptr);
    auto goal = Spawn("ob_goal", VO::FieldObjectKind::goal, {-10, 0, 8}, 1921, 0, 1001);
    ASSERT_NE(goal, nullptr);
    // Marks where the log stands before the avatar steps in, so only the requests that follow are
    // put in order. Comparing the whole list also catches a story or a report sent twice.
    const size_t before = server->Requests().size();
    StandAt(me, {-10, 0, 9});
    ASSERT_TRUE(PumpUntil([&] { return goal->state == GimmickState::Reaction; }));
    EXPECT_TRUE(Plays(goal->animator, "GoalSymbolClear"));
    ASSERT_TRUE(PumpUntil([&] { return !RequestsTo("/api/field_actions/goal.json").empty(); }));
    // No question: the story, then the report.
    EXPECT_TRUE(Windows().empty() || !OpenWindow<Window::YesNoWindow>());
    std::vector<std::string> order;
    const auto requests = server->Requests();
    for (size_t i = before; i < requests.size(); ++i)
        if (requests[i].path == "/api/stories/1001.json" || requests[i].path == "/api/field_actions/goal.json")
            order.push_back(requests[i].path);
    EXPECT_EQ(order, (std::vector<std::string>{"/api/stories/1001.json", "/api/field_actions/goal.json"}));
    ASSERT_TRUE(PumpUntil([&] { return goal->state == GimmickState::Wait && !input->IsLocked(); }));
}

TEST_F(GimmickTest, TheInputWalksToTheNearestReachableGoalAndWorksItOnArrival) {
    auto me = ReadyWithObjects(State::QuestStart, 1, 8);
    ASSERT_NE(me, nullptr);
    // The quest field's own goal stands beyond the walkable ground: nothing to walk to.
    input->SetDestinationToGoals();
    // The flag goes up even though no goal can be walked to, while the input stays in its ordinary
    // state.
    EXPECT_TRUE(input->IsFollowingQuest);
    EXPECT_EQ(input->CurrentState(), InputController::State::Input);
    // Measured from the field's origin, this goal is about 11.3 away and the other about 17, so
    // the choice between them is clear.
    auto near = Spawn("ob_goal", VO::FieldObjectKind::goal, {-8, 0, -8}, 1911);
    auto far = Spawn("ob_goal", VO::FieldObjectKind::goal, {12, 0, 12}, 1912);
    ASSERT_TRUE(near && far);
    input->SetDestinationToGoals();
    ASSERT_EQ(input->CurrentState(), InputController::State::Tap);
    EXPECT_EQ(input->goalGimmick.lock(), near);
    ASSERT_TRUE(PumpUntil([&] { return !RequestsTo("/api/field_actions/goal.json").empty(); }));
    EXPECT_EQ(BodyOf(RequestsTo("/api/field_actions/goal.json").front()).at("code"), 1911);
    // The mark took the avatar walking in; the walk that resumes after it works it no more.
    ASSERT_TRUE(PumpUntil([&] {
        return near->state == GimmickState::Wait && input->CurrentState() == InputController::State::Input;
    }));
    // Gives a second report time to show up; checking the count at once would pass even if one
    // were about to be sent.
    PumpFor(std::chrono::milliseconds(200));
    EXPECT_EQ(RequestsTo("/api/field_actions/goal.json").size(), 1u);
    EXPECT_FALSE(input->IsFollowingQuest);
}

TEST_F(GimmickTest, AHiddenObjectGivesBackItsLockAndPauseAndARepoppedChestClosesAgain) {
    auto me = ReadyWithObjects(State::QuestStart, 1, 8);
    ASSERT_NE(me, nullptr);
    auto* symbols = Scenes::Field::EnemySymbolManager::Current();
    StandAt(me, {0, 0, -9});
    const int pauses = symbols->inPauseCount;
    // The reply is held back for 3 s so that the chest is still in the middle of its work when it
    // is hidden below.
    Envelope({{"path", "/api/field_actions/treasure_box.json"}, {"delayMs", 3000}});
    auto chest = Object(1004);
    StandAt(me, chest->transform().position() + glm::vec3(1.0f, 0, 0));
    ASSERT_TRUE(chest->OnTapped(me));
    EXPECT_TRUE(input->IsLocked());
    // Its trigger's safe area, and the locked input's own pause.
    EXPECT_EQ(symbols->inPauseCount, pauses + 2);
    // The server hides it while it works: everything it held goes with it.
    chest->UpdateState(false);
    EXPECT_FALSE(chest->object()->activeSelf());
    EXPECT_FALSE(input->IsLocked());
    EXPECT_EQ(symbols->inPauseCount, pauses);
    EXPECT_FALSE(me->CheckGimmickTrigger(chest));

    // Popped again: a closed chest.
    auto other = Object(1005);
    // Puts the chest in another animation first; otherwise finding it in "None" at the end would
    // prove nothing.
    other->animator->Play("Hit");
    other->VO()->repop_sec = 0.5;
    // Two frames, about 0.03 s, let the object notice the count and drop its sign. The 0.6 s that
    // follow then carry it past the 0.5 s set above.
    Platform::Loop::Instance().Step(2);
    EXPECT_FALSE(other->SignEffectScript->IsVisible());
    Platform::Loop::Instance().Advance(0.6);
    EXPECT_TRUE(other->SignEffectScript->IsVisible());
    EXPECT_TRUE(Plays(other->animator, "None"));
}

TEST_F(GimmickTest, TheBazaarNamesTheFirstListsItemAndItsConfirmationLoadsTheListWithoutBuying) {
    auto me = ReadyWithObjects(State::TownStart, 0, 6);
    ASSERT_NE(me, nullptr);
    auto bazaar = Object(2103);
    ASSERT_TRUE(bazaar->OnTapped(me));
    ASSERT_TRUE(PumpUntil([&] { return OpenWindow<Window::ConfirmWindow>() != nullptr; }));
    EXPECT_EQ(RequestsTo("/api/markets/lists.json").front().query, "item_kind=1");
    auto window = OpenWindow<Window::ConfirmWindow>();
    EXPECT_EQ(TextOf(window->object(), "TitleText"), "バザー売却する");
    EXPECT_EQ(TextOf(window->object(), "MainText"), VO::MasterVO::GetItemMasterVO(10001)->name);
    // The stage ends once the window is open: the object waits again under it.
    ASSERT_TRUE(PumpUntil([&] { return bazaar->state == GimmickState::Wait && !input->IsLocked(); }));
    // The window is found as soon as its object is active, so it gets a moment to finish opening
    // before its button is tapped.
    PumpFor(std::chrono::milliseconds(300));
    ASSERT_TRUE(TapChild(window->object(), "CloseButton"));
    ASSERT_TRUE(PumpUntil([&] { return !RequestsTo("/api/markets/listed_items.json").empty(); }));
    EXPECT_EQ(RequestsTo("/api/markets/listed_items.json").front().query, "list_id=1");
    // Time for a purchase to be sent if there were one; only then does the empty log mean
    // anything.
    PumpFor(std::chrono::milliseconds(200));
    EXPECT_TRUE(RequestsTo("/api/markets/buy.json").empty());
}

// One field object's request, failing once in every way.
struct ActionRow {
    const char* name;
    bool town;
    int code;
    const char* path;
    bool asksFirst;  // a question to answer "はい" before the request
    int story = 0;   // the story the object tells first (its request is then the story's)
    // Another kind for the object, to reach the request of that kind.
    Quillmere::Voranth2::VO::FieldObjectKind kind{};
};

// One object's request paired with one way of failing; ActionFailures builds the pairs, and each
// becomes a test of its own.
struct ActionFailure {
    ActionRow row;
    FailingReplies::Failure failure;
};

class GimmickFailureTest : public GimmickTest, public testing::WithParamInterface<ActionFailure> {
protected:
    static const FailingReplies::Failure& Failure() { return GetParam().failure; }
    // Used twice in each case, for the request that fails and for the repeat. It returns void so
    // that ASSERT can be used; a failed one leaves only Work, and the test goes on to its next
    // check.
    void Work(const std::shared_ptr<Avatar>& me, const std::shared_ptr<Gimmick>& g) {
        // Free again: standing, or sitting down after standing idle.
        ASSERT_TRUE(PumpUntil([&] { return me->CanMove(); }));
        ASSERT_TRUE(g->OnTapped(me));
        if (!GetParam().row.asksFirst) return;
        ASSERT_TRUE(PumpUntil([&] { return OpenWindow<Window::YesNoWindow>() != nullptr; }));
        // OpenWindow also finds a question that is still opening, so the tap waits a little for
        // the button to take it.
        PumpFor(std::chrono::milliseconds(300));
        ASSERT_TRUE(TapChild(OpenWindow<Window::YesNoWindow>()->object(), "YesButton"));
    }
};

// The object's request fails: after the sender's window the object waits again, the input is
// free and nothing is left over the field; working it again sends once more.
TEST_P(GimmickFailureTest, AFailedRequestEndsTheActionAndTheObjectCanBeWorkedAgain) {
    const auto& row = GetParam().row;
    // Starts with the modal layer letting taps through, whatever state it was left in before.
    if (auto blocker = Quillmere::Voranth2::CanvasModal::Instance()) blocker->setRaycast(false);
    auto me = row.town ? ReadyWithObjects(State::TownStart, 0, 6) : ReadyWithObjects(State::QuestStart, 1, 8);
    ASSERT_NE(me, nullptr);
    auto g = Object(row.code);
    // The master row as the scenario has it once the case is over.
    struct MasterAsItWas {
        std::shared_ptr<Quillmere::Voranth2::VO::FieldObjectMasterVO> master;
        Quillmere::Voranth2::VO::FieldObjectMasterVO before;
        // Done in a destructor so that the row is put back even when an ASSERT leaves the test
        // early. The master is changed in place below, and a changed kind or story left in it
        // would reach whatever uses the same row next.
        ~MasterAsItWas() { if (master) *master = before; }
    } told{g->VO()->master, g->VO()->master ? *g->VO()->master : Quillmere::Voranth2::VO::FieldObjectMasterVO{}};
    if (told.master) {
        // A story of 0 and an empty kind mean that the case keeps what the scenario says.
        // "Harvesting", for example, changes only the kind of object 1002, and "ChestStory" only
        // the story of 1004.
        if (row.story > 0) told.master->story_code = row.story;
        if (row.kind != Quillmere::Voranth2::VO::FieldObjectKind{}) told.master->kind = row.kind;
    }
    // Has to be in place before the object is worked, since the request may go out as soon as the
    // tap is taken.
    FailingReplies::Script(*server, row.path, GetParam().failure);
    Work(me, g);
    // The shop reads a reply short of its keys as an empty stock.
    ASSERT_TRUE(FailingReplies::AnswerWindow(!(Failure().unusable && std::string(row.name) == "Shop")));
    ASSERT_TRUE(PumpUntil([&] { return g->state == GimmickState::Wait && !input->IsLocked(); }));
    EXPECT_TRUE(FailingReplies::NothingLeftOver());
    EXPECT_TRUE(me->CanMove()) << FieldSceneController::StateName(FieldSceneController::Instance()->CurrentState());
    Work(me, g);
    // Two in all: the one that failed and the one sent by working the object again. This also
    // shows that the failed request was not repeated on its own.
    ASSERT_TRUE(PumpUntil([&] { return RequestsTo(row.path).size() == 2; }));
}

std::vector<ActionFailure> ActionFailures() {
    using Kind = Quillmere::Voranth2::VO::FieldObjectKind;
    // Several rows share an object: 1002 serves for mining, harvesting, felling and fishing, 1004
    // for the chest and its story. The path is the one that both fails and is counted, so it has
    // to belong to the kind or story of its row.
    const ActionRow rows[] = {
        {"Chest", false, 1004, "/api/field_actions/treasure_box.json", false},
        {"Mining", false, 1002, "/api/field_actions/mining.json", false},
        {"Goal", false, 1003, "/api/field_actions/goal.json", true},
        {"Shop", true, 2102, "/api/shops.json", false},
        {"Market", true, 2103, "/api/markets/lists.json", false},
        {"MissionBoard", true, 2104, "/api/field_actions/load_mission.json", false},
        // What an object says before its work (an NPC's talk, a chest's line).
        {"ChestStory", false, 1004, "/api/stories/1001.json", false, 1001},
        // The other gathering points, in the mine's place.
        {"Harvesting", false, 1002, "/api/field_actions/harvesting.json", false, 0, Kind::harvesting},
        {"Felling", false, 1002, "/api/field_actions/felling.json", false, 0, Kind::felling},
        {"Fishing", false, 1002, "/api/field_actions/fishing.json", false, 0, Kind::fishing},
    };
    std::vector<ActionFailure> all;
    for (const auto& r : rows)
        for (const auto& f : FailingReplies::All())
            // A story reply without its story is a talk with nothing to say, not a failure.
            if (!(r.story > 0 && f.unusable)) all.push_back({r, f});
    return all;
}

INSTANTIATE_TEST_SUITE_P(Failures, GimmickFailureTest, testing::ValuesIn(ActionFailures()),
                         [](const testing::TestParamInfo<ActionFailure>& info) {
                             // gtest needs a unique name for each case, made of letters, digits
                             // and underscores, so a new row or failure has to keep to that in its
                             // own name.
                             return std::string(info.param.row.name) + info.param.failure.name;
                         });

}  // namespace

namespace {

TEST_F(GimmickTest, AChestAboutToHideTakesNoTapAndAHideMidReactionGivesTheAvatarBack) {
    auto me = ReadyWithObjects(State::QuestStart, 1, 8);
    ASSERT_NE(me, nullptr);
    auto* symbols = Scenes::Field::EnemySymbolManager::Current();
    ASSERT_NE(symbols, nullptr);
    auto chest = Object(1004);
    StandAt(me, chest->transform().position() + glm::vec3(1.0f, 0, 0));
    ASSERT_TRUE(chest->OnTapped(me));
    ASSERT_TRUE(PumpUntil([&] { return OpenWindow<Window::AnnotationBase>() != nullptr; }));
    ASSERT_TRUE(PumpUntil([&] { return !OpenWindow<Window::AnnotationBase>(); }));
    // Opened: the server no longer displays it, and it waits its last frames for the effect.
    ASSERT_TRUE(PumpUntil([&] { return !Named("ExitObject(ExitObject)").empty(); }));
    ASSERT_TRUE(chest->object()->activeSelf());
    EXPECT_EQ(chest->state, GimmickState::Wait);
    // The state is already back at Wait here, so the state alone would let the tap through; the
    // refusal has to come from the pending hide.
    EXPECT_FALSE(chest->CanTapped());
    TapObject(chest);
    EXPECT_FALSE(chest->OnTapped(me));
    EXPECT_EQ(chest->state, GimmickState::Wait);
    // 60 frames are enough for the hide, which comes within 57 frames of the effect.
    Platform::Loop::Instance().Step(60);
    EXPECT_FALSE(chest->object()->activeSelf());
    EXPECT_EQ(me->CurrentState(), Avatar::State::Ready);
    EXPECT_FALSE(input->IsLocked());

    // Another one hidden by the server while it works: the avatar is given back at once.
    Envelope({{"path", "/api/field_actions/treasure_box.json"}, {"delayMs", 3000}});
    auto other = Object(1005);
    StandAt(me, other->transform().position() + glm::vec3(1.0f, 0, 0));
    ASSERT_TRUE(other->OnTapped(me));
    EXPECT_EQ(me->CurrentState(), Avatar::State::GimmickAction);
    // Called while the reply is still held back, so the avatar's return to Ready cannot come from
    // the request ending.
    other->UpdateState(false);
    EXPECT_EQ(me->CurrentState(), Avatar::State::Ready);
    EXPECT_FALSE(input->IsLocked());
    // And the spawn timer runs again with a walk.
    StandAt(me, {0, 0, 0});
    const float before = symbols->passageTimer;
    // The agent is sent off directly, without a tap, because the timer needs an avatar that is
    // walking; standing still at the origin would not show whether the pause was given back.
    me->fieldActor->agent->SetDestination({0, 0, 6});
    ASSERT_TRUE(PumpUntil([&] { return symbols->passageTimer > before; }, std::chrono::seconds(3)));
}

}  // namespace
