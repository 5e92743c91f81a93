/*
 * Plays through what a player can do with avatars in a running field: tap the own one for emotes,
 * tap another's plate for the profile or its body to join a battle, chase a player, and work on
 * field objects. Touches go in as screen points or as taps on UI objects, and the tests then pump
 * until replies, windows and states arrive. Results are read from the avatar's state, the input's
 * lock count, the commands sent to the field and the requests the test server received. Most
 * actions take the avatar out of Ready, so a test waits for Ready before it acts again.
 */
#include "field/players/FieldPlayer.h"

#include "actors/UnitInfo.h"
#include "core/util/SceneObjectExtensions.h"
#include "field/ChaiseController.h"
#include "field/FieldFixture.h"
#include "scenes/FailingReplies.h"
#include "field/FieldUIManager.h"
#include "field/scene/FieldAlias.h"
#include "home/HeaderManager.h"
#include "field/ui/EnemySymbolManager.h"
#include "field/ui/FieldEmotionWindow.h"
#include "model/player/PlayerState.h"
#include "model/units/UnitVOs.h"
#include "platform/input/Input.h"
#include "platform/loop/RoutineRunner.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/PointerEvents.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "windows/core/YesNoWindow.h"
#include "windows/dialogs/PlayerInfoWindow.h"

using namespace FieldTest;
using Quillmere::Voranth2::Scenes::Field::ChaiseController;
using Quillmere::Voranth2::Scenes::Field::EnemySymbolManager;
using Quillmere::Voranth2::Scenes::Field::FieldEmotionWindow;
using Quillmere::Voranth2::Scenes::Field::FieldUIManager;

namespace {

// Avatars on a town map with the field's HUD: what a player does with them.
class FieldPlayerActionsTest : public FieldFixture {
protected:
    void SetUp() override {
        FieldFixture::SetUp();
        // The chase is kept in statics that outlive a test. It is reset before and after, so that
        // a chased id from one test cannot make the own avatar walk in another.
        ChaiseController::ResetStatics();
        hudObject = Platform::SceneObject::Create("FieldHUD");
        hudObject->AddComponent<Platform::Canvas>()->sortingOrder = -10;  // below the window layer
        hudObject->AddComponent<Platform::RectTransform>()->sizeDelta = {1280, 720};
        hud = hudObject->AddComponent<FieldUIManager>();
    }
    void TearDown() override {
        ChaiseController::ResetStatics();
        // The HUD goes before the base fixture takes down what it stands on, and is skipped if a
        // test or the field has already destroyed it.
        if (hudObject && !hudObject->destroyed()) Platform::DestroyImmediate(hudObject);
        FieldFixture::TearDown();
    }
    // Brings the field to the point where a player could act: the input accepts touches, every
    // other row has a model and has left Init, and two frames have passed at sixty a second. It
    // uses EXPECT and not ASSERT because it returns a value, and an ASSERT can only stand in a
    // function returning void. The avatar it returns is the own one.
    std::shared_ptr<Avatar> Ready(boost::json::array others = {}) {
        ReadyField(State::TownStart, 0, others);
        EXPECT_TRUE(PumpUntil([&] { return input->CurrentState() == InputController::State::Input; }));
        for (const auto& row : others) {
            const int id = static_cast<int>(row.as_object().at("id").as_int64());
            EXPECT_TRUE(PumpUntil([&] {
                auto p = FieldPlayers::FindById(id);
                return p && p->fieldActor && p->CurrentState() != Avatar::State::Init;
            }));
        }
        auto& loop = Platform::Loop::Instance();
        loop.setFrameSeconds(1.0 / 60);
        loop.Step(2);
        return FieldPlayers::GetMyFieldPlayer();
    }
    // A finger down and up again where the field camera shows `world`.
    static void TapAt(const glm::vec3& world) {
        auto camera = FieldSceneController::Instance()->FieldCamera->GetComponent<Platform::Camera>();
        const auto p = camera->WorldToScreenPoint(world);
        auto& loop = Platform::Loop::Instance();
        Platform::Input::SetTouches({{1, {p.x, p.y}, Platform::TouchPhase::Began}});
        loop.Step(1);
        Platform::Input::SetTouches({{1, {p.x, p.y}, Platform::TouchPhase::Ended}});
        loop.Step(1);
        Platform::Input::SetTouches({});
    }
    static std::string TextOf(const std::shared_ptr<Platform::SceneObject>& root, const char* name) {
        auto o = SceneObjectExtensions::FindDeep(root, name, true);
        auto text = o ? o->GetComponent<Platform::Text>() : nullptr;
        // A marker text instead of a null, so that a missing object fails the comparison with a
        // readable message.
        return text ? text->text : std::string("<none>");
    }

    std::shared_ptr<Platform::SceneObject> hudObject;
    std::shared_ptr<FieldUIManager> hud;
};

TEST_F(FieldPlayerActionsTest, AnAvatarStandsOnItsShadowUnderAPlateThatFollowsItsRow) {
    auto me = Ready({Row(8, 2, 2)});
    auto other = FieldPlayers::FindById(8);
    for (const auto& avatar : {me, other}) {
        SCOPED_TRACE(avatar->GetName());
        ASSERT_NE(avatar->shadow, nullptr);
        EXPECT_TRUE(avatar->shadow->activeInHierarchy());
        auto follower = avatar->shadow->GetComponent<Common::UnitShadow>();
        ASSERT_NE(follower, nullptr);
        EXPECT_EQ(follower->targetActor.get(), avatar->fieldActor);
        ASSERT_NE(avatar->PlayerInfo, nullptr);
        EXPECT_TRUE(avatar->PlayerInfo->activeInHierarchy());
    }
    EXPECT_EQ(TextOf(other->PlayerInfo, "Name"), "P8");
    auto renamed = Row(8, 2, 2);
    renamed["name"] = "リナ";
    renamed["rank"] = 12;
    // A sync carries the full list of players: a row with a known id updates the avatar that is
    // there, and an id that is not in the list leaves. That is why row 7 goes along in each of
    // these messages.
    FieldEvent("sync", {{"players", boost::json::array{Row(7, 0, 0), renamed}}});
    ASSERT_TRUE(PumpUntil([&] { return TextOf(other->PlayerInfo, "Name") == "リナ"; }));
    EXPECT_EQ(TextOf(other->PlayerInfo, "Rank"), "12");
    // Leaving hides all three together.
    FieldEvent("sync", {{"players", boost::json::array{Row(7, 0, 0)}}});
    ASSERT_TRUE(PumpUntil([&] { return !other->model->activeSelf(); }));
    EXPECT_FALSE(other->shadow->activeSelf());
    EXPECT_FALSE(other->PlayerInfo->activeSelf());
}

// Another player's plate asks for that player's profile and opens it; the own plate is only read.
TEST_F(FieldPlayerActionsTest, ATapOnAnotherPlayersPlateOpensTheirProfile) {
    auto me = Ready({Row(8, 2, 2)});
    auto other = FieldPlayers::FindById(8);
    ASSERT_TRUE(me && other && me->PlayerInfo && other->PlayerInfo);
    // Counts this one path anew on each call, so other traffic of the field does not disturb the
    // result.
    auto profiles = [&] {
        int n = 0;
        for (const auto& r : server->Requests()) n += r.path == "/api/players/8.json";
        return n;
    };
    // The plate's name over the avatar's head is what takes the tap.
    EXPECT_NE(Platform::Tap(me->PlayerInfo->FindChild("Top")), Platform::PointerResult::Delivered)
        << "the own plate takes no tap";
    ASSERT_EQ(Platform::Tap(other->PlayerInfo->FindChild("Top")), Platform::PointerResult::Delivered);
    ASSERT_TRUE(PumpUntil([&] { return profiles() == 1; }));
    // The request is waited for first and the window second, because the window shows the profile
    // that the reply brings.
    ASSERT_TRUE(PumpUntil([] { return !Windows().empty(); }));
    auto window = std::dynamic_pointer_cast<Quillmere::Voranth2::Scenes::Shared::Window::PlayerInfoWindow>(Windows().back());
    ASSERT_TRUE(window) << "the layout's profile window";
    ASSERT_TRUE(window->playerVO());
    EXPECT_EQ(window->playerVO()->id, 8);
}

TEST_F(FieldPlayerActionsTest, TappingTheOwnAvatarTogglesTheEmotesAndAnEmoteHoldsTheInputWhileItPlays) {
    auto me = Ready();
    // The field shows the header bar, which lies over the emote buttons in this small layout.
    Menu::HeaderManager::Instance()->HideHeader();
    // A favourite of grade 7 offers every emote.
    auto favourite = VO::UnitVOs::List().front();
    favourite->grade = 7;
    VO::PlayerState::MyPlayer()->favorite_unit_code = favourite->unit_code;
    // Aims 0.8 above the model's origin, at its body; a tap at the feet could count as a tap on
    // the ground.
    const glm::vec3 chest = me->model->transform().position() + glm::vec3(0, 0.8f, 0);
    TapAt(chest);
    ASSERT_TRUE(hud->IsEmotionWindow());
    TapAt(chest);
    EXPECT_FALSE(hud->IsEmotionWindow());
    TapAt(chest);
    ASSERT_TRUE(hud->IsEmotionWindow());

    // "wave", the third button.
    auto window = hud->emotionWindowGO->GetComponent<FieldEmotionWindow>();
    // Guards the index below: the third button exists only if the favourite's grade offers enough
    // emotes.
    ASSERT_GE(window->_emoteButtons.size(), 3u);
    EXPECT_EQ(Platform::Tap(window->_emoteButtons[2]->object()), Platform::PointerResult::Delivered);
    EXPECT_EQ(me->CurrentState(), Avatar::State::TappedAction);
    EXPECT_FALSE(hud->IsEmotionWindow());
    // The emote takes a lock as it starts and gives it back when the avatar is Ready again. The
    // count must return to 0, since one lock left over would keep the input shut for good.
    EXPECT_EQ(input->CurrentState(), InputController::State::Lock);
    auto motions = SentOf("motion");
    ASSERT_FALSE(motions.empty());
    EXPECT_EQ(motions.back().command.at("motion"), 33);
    // The emote plays out, and the input comes back.
    ASSERT_TRUE(PumpUntil([&] { return me->IsReady(); }));
    EXPECT_EQ(input->locks(), 0);
    EXPECT_EQ(input->CurrentState(), InputController::State::Input);
}

TEST_F(FieldPlayerActionsTest, TappingAPlayerInAJoinableBattleAsksAndOnlyYesJoinsIt) {
    auto me = Ready({Row(8, 0, 4, 55)});
    auto other = FieldPlayers::FindById(8);
    ASSERT_TRUE(PumpUntil([&] { return other->IsPossibleJoinBattle(); }));
    struct Case {
        const char* button;
        size_t joins;
    };
    // No comes first because it leaves both avatars as they were, while yes sends the own one to
    // Encount and ends the scene. The expected number is the total so far, 0 and then 1, so a
    // request sent by the refusal would spoil both cases.
    for (const auto& c : {Case{"NoButton", 0u}, Case{"YesButton", 1u}}) {
        SCOPED_TRACE(c.button);
        TapAt(other->model->transform().position() + glm::vec3(0, 0.8f, 0));
        // Gives the window time to open before its buttons are looked up and tapped.
        Platform::Loop::Instance().Advance(0.3);
        ASSERT_FALSE(Windows().empty());
        auto window = Windows().back();
        EXPECT_EQ(TextOf(window->object(), "TitleText"), "参戦！");
        EXPECT_EQ(TextOf(window->object(), "MainText"), "P8のバトルに参加しますか？");
        EXPECT_EQ(Platform::Tap(SceneObjectExtensions::FindDeep(window->object(), c.button, true)),
                  Platform::PointerResult::Delivered);
        if (c.joins) ASSERT_FALSE(Await("/api/battles/join_field_encount.json").empty());
        else PumpFor(std::chrono::milliseconds(50));
        auto joins = RequestsTo("/api/battles/join_field_encount.json");
        ASSERT_EQ(joins.size(), c.joins);
        if (c.joins) {
            // 55 is the last value of the other player's row, so the request names the battle
            // shown on that row.
            EXPECT_EQ(boost::json::parse(joins[0].body).at("battle_id"), 55);
            EXPECT_EQ(me->CurrentState(), Avatar::State::Encount);
        } else {
            EXPECT_TRUE(me->IsReady());
        }
    }
}

// Runs its test once for each way a reply can fail, on top of the same field, HUD and avatars as
// the tests above.
class JoinBattleFailureTest : public FieldPlayerActionsTest, public testing::WithParamInterface<FailingReplies::Failure> {
protected:
    // Taps the other avatar and answers yes. A failed ASSERT in here ends only this helper and not
    // the test that called it, so the waits after each call are what stop a test whose tap did not
    // get through.
    void AskAndJoin(const std::shared_ptr<Avatar>& other) {
        TapAt(other->model->transform().position() + glm::vec3(0, 0.8f, 0));
        Platform::Loop::Instance().Advance(0.3);
        ASSERT_FALSE(Windows().empty());
        ASSERT_EQ(Platform::Tap(SceneObjectExtensions::FindDeep(Windows().back()->object(), "YesButton", true)),
                  Platform::PointerResult::Delivered);
    }
};

// A join that fails in any way: after the sender's window the own avatar stands in the field
// again, nothing is left over it, and the next yes sends the join once more.
TEST_P(JoinBattleFailureTest, AFailedJoinGivesTheAvatarBackAndTheNextYesJoins) {
    auto me = Ready({Row(8, 0, 4, 55)});
    auto other = FieldPlayers::FindById(8);
    ASSERT_TRUE(PumpUntil([&] { return other->IsPossibleJoinBattle(); }));
    // Set before the join is sent, so that the first request for this path meets the failure.
    FailingReplies::Script(*server, "/api/battles/join_field_encount.json", GetParam());
    AskAndJoin(other);
    ASSERT_TRUE(FailingReplies::AnswerWindow());
    ASSERT_TRUE(PumpUntil([&] { return me->IsReady(); }));
    EXPECT_TRUE(FailingReplies::NothingLeftOver());
    EXPECT_TRUE(Scenes::Field::FieldSceneController::IsReady());
    EXPECT_EQ(input->locks(), 0);

    // Both sides have to be ready for a second try: the own avatar must be able to move, and the
    // other's battle must still be open to join.
    ASSERT_TRUE(PumpUntil([&] { return me->CanMove() && other->IsPossibleJoinBattle(); }));
    AskAndJoin(other);
    // Two in all: the failed join and the new one. A yes swallowed by a state left over from the
    // failure would keep the count at 1.
    ASSERT_TRUE(PumpUntil([&] { return RequestsTo("/api/battles/join_field_encount.json").size() == 2; }));
}

INSTANTIATE_TEST_SUITE_P(Failures, JoinBattleFailureTest, testing::ValuesIn(FailingReplies::All()), FailingReplies::Name);

TEST_F(FieldPlayerActionsTest, TheOwnAvatarFollowsTheChasedPlayerAndJoinsItsBattleOnce) {
    auto me = Ready({Row(8, 2, 2)});
    // The chase is set while the other player stands still; each later sync that moves player 8 is
    // what sends the own avatar after it.
    ChaiseController::Instance().SetChaise(8);
    struct Case {
        glm::vec3 to;
        glm::vec3 walkedTo;
    } const cases[] = {
        // Far from where the own avatar stands: beside the chased player.
        {{8, 0, 2}, {9, 0, 3}},
        // Close by: onto its spot.
        {{1, 0, 1}, {1, 0, 1}},
    };
    for (const auto& c : cases) {
        FieldEvent("sync", {{"players", boost::json::array{Row(7, 0, 0), Row(8, c.to.x, c.to.z)}}});
        ASSERT_TRUE(PumpUntil([&] { return FieldPlayers::FindById(8)->pos == c.to; }));
        EXPECT_EQ(input->CurrentState(), InputController::State::Tap);
        EXPECT_TRUE(InputController::IsAutoMove());
        EXPECT_EQ(InputController::destinationPosition(), c.walkedTo);
        // Back where it started, as the server last heard.
        input->StopTarget();
        me->fieldActor->agent->Warp({0, 0, 0});
        me->SendMoveCommand(true);
        Platform::Loop::Instance().Step(2);
    }
    // The chased player's battle is joined without asking, and only once.
    for (int i = 0; i < 2; ++i) {
        FieldEvent("sync", {{"players", boost::json::array{Row(7, 0, 0), Row(8, 1, 1, 66)}}});
        PumpFor(std::chrono::milliseconds(100));
        FieldEvent("sync", {{"players", boost::json::array{Row(7, 0, 0), Row(8, 1, 1)}}});
        PumpFor(std::chrono::milliseconds(100));
    }
    EXPECT_EQ(RequestsTo("/api/battles/join_field_encount.json").size(), 1u);
}

TEST_F(FieldPlayerActionsTest, WhileTheInputIsLockedTheEnemySymbolsWait) {
    Ready();
    // The running field's own spawner.
    ASSERT_NE(Scenes::Field::FieldAlias::enemySymbolManager(), nullptr);
    auto& symbols = *Scenes::Field::FieldAlias::enemySymbolManager();
    // Locks are counted, but the pause of the symbols is not raised with each one: two locks give
    // one pause, the first unlock keeps it, and the last one lifts it.
    input->Lock();
    input->Lock();
    EXPECT_EQ(symbols.inPauseCount, 1);
    input->UnLock();
    EXPECT_EQ(symbols.inPauseCount, 1);
    input->UnLock();
    EXPECT_EQ(symbols.inPauseCount, 0);
}

TEST_F(FieldPlayerActionsTest, TheProductionPoseAndAFieldObjectsWorkEndWithTheirOwnMotions) {
    auto me = Ready();
    // Gives the number of the last motion sent, or -1 if none was, which matches none of the
    // values expected here.
    auto last = [&] {
        auto motions = SentOf("motion");
        return motions.empty() ? -1 : static_cast<int>(motions.back().command.at("motion").as_int64());
    };
    me->Produce();
    EXPECT_EQ(last(), 30);
    Platform::Loop::Instance().Step(30);
    EXPECT_EQ(me->CurrentState(), Avatar::State::Produce);
    // Walking off ends it.
    me->model->transform().setLocalPosition({1, 0, 1});
    Platform::Loop::Instance().Step(2);
    EXPECT_TRUE(me->IsReady());
    EXPECT_EQ(last(), 0);

    me->StartGimmickAction();
    EXPECT_EQ(me->CurrentState(), Avatar::State::GimmickAction);
    // Work on a field object ends with 22 and the production pose with 0, so the motion sent on
    // the way back to Ready depends on the state being left.
    me->ChangeStateReady();
    EXPECT_EQ(last(), 22);
}

TEST_F(FieldPlayerActionsTest, AFieldObjectsAnimationRoutineEndsWhenTheAnimationHasPlayed) {
    auto me = Ready();
    Platform::RoutineRunner runner;
    // The routine runs up to its first wait inside Start: motion 10 is already sent and the tool
    // already shown, with no loop step between.
    auto handle = runner.Start(me->PlayAnimationRoutine(Common::UnitConstants::AnimState::mine, "mining"));
    auto motions = SentOf("motion");
    ASSERT_FALSE(motions.empty());
    EXPECT_EQ(motions.back().command.at("motion"), 10);
    EXPECT_TRUE(runner.IsRunning(handle));
    // The pick-axe is in hand while it plays.
    EXPECT_TRUE(me->fieldActor->ToolPickAx->activeSelf());
    ASSERT_TRUE(PumpUntil([&] { return !runner.IsRunning(handle); }));

    // An avatar that goes meanwhile ends the routine too.
    auto again = runner.Start(me->PlayAnimationRoutine(Common::UnitConstants::AnimState::fell, ""));
    EXPECT_TRUE(runner.IsRunning(again));
    // The animation will not finish on a destroyed avatar, so the routine has to end by noticing
    // that its owner is gone; otherwise whatever waits on it would wait forever.
    Platform::DestroyImmediate(me->object());
    Platform::Loop::Instance().Step(2);
    EXPECT_FALSE(runner.IsRunning(again));
}

}  // namespace
