/*
 * Plays touches, stick deflections and key axes into the field's input controller and checks its
 * state, lock count and destination, along with what the avatar, the camera and the sent commands
 * make of them. The fixture's helpers write a set of touches and then step the loop, because a
 * gesture is built up from one frame to the next. ReadyToWalk waits for the Input state and fixes
 * the frame length, so the frame counts after it stand for known times. Touches and axes stay as
 * written until they are written again.
 */
#include "field/InputController.h"

#include "field/FieldFixture.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"

#include <cmath>

using namespace FieldTest;

namespace {

using InputState = InputController::State;

// Finger 1 plays the gestures on the ground and finger 2 the stick. Tap, Lift and HoldStick leave
// the touch set empty, while Drag leaves its finger down, so a test goes on from there and calls
// Lift when it wants the release.
class InputControllerTest : public FieldFixture {
protected:
    // One finger down at `from`, moved to `to` over a few frames and held there.
    void Drag(glm::vec2 from, glm::vec2 to) {
        auto& loop = Platform::Loop::Instance();
        Platform::Input::SetTouches({{1, from, Platform::TouchPhase::Began}});
        loop.Step(1);
        for (int i = 1; i <= 4; ++i) {
            // Dividing by 4.0f keeps the fractions: a drag from x 700 to 760 passes 715, 730, 745
            // and 760, one point a frame.
            Platform::Input::SetTouches({{1, from + (to - from) * (i / 4.0f), Platform::TouchPhase::Moved}});
            loop.Step(1);
        }
        // No frame is run here, so the controller sees the resting finger on the caller's next
        // Step.
        Platform::Input::SetTouches({{1, to, Platform::TouchPhase::Stationary}});
    }
    // A finger down and up again at `at`.
    void Tap(glm::vec2 at) {
        auto& loop = Platform::Loop::Instance();
        Platform::Input::SetTouches({{1, at, Platform::TouchPhase::Began}});
        // The press needs a frame of its own; were Ended written before this step, the Began touch
        // would be overwritten unseen.
        loop.Step(1);
        Platform::Input::SetTouches({{1, at, Platform::TouchPhase::Ended}});
        loop.Step(1);
        Platform::Input::SetTouches({});
    }
    static void Lift(glm::vec2 at) {
        Platform::Input::SetTouches({{1, at, Platform::TouchPhase::Ended}});
        Platform::Loop::Instance().Step(1);
        Platform::Input::SetTouches({});
    }
    // Holds the stick deflected by `value` (each axis -1 to 1) for `frames` frames.
    void HoldStick(glm::vec2 value, int frames) {
        auto stick = input->joystick.get();
        // A fatal assertion needs a void function and leaves just this helper, so a test that
        // calls it would run on without the stick having moved.
        ASSERT_NE(stick, nullptr);
        // A value of {0, 1} puts the finger exactly one radius from the centre along y.
        const glm::vec2 at = stick->centre + value * stick->radius;
        auto& loop = Platform::Loop::Instance();
        Platform::Input::SetTouches({{2, stick->centre, Platform::TouchPhase::Began}});
        loop.Step(1);
        for (int i = 0; i < frames; ++i) {
            // The deflected touch is written anew for each frame. The press and the release take a
            // frame each as well, so a call runs frames + 2 in all.
            Platform::Input::SetTouches({{2, at, Platform::TouchPhase::Moved}});
            loop.Step(1);
        }
        Platform::Input::SetTouches({{2, at, Platform::TouchPhase::Ended}});
        loop.Step(1);
        Platform::Input::SetTouches({});
    }
    // Where the field camera shows a world point.
    static glm::vec2 ScreenOf(const glm::vec3& world) {
        auto camera = FieldSceneController::Instance()->FieldCamera->GetComponent<Platform::Camera>();
        // The pixel holds for the camera's present place, so it has to be asked for again once the
        // camera has moved.
        const auto p = camera->WorldToScreenPoint(world);
        return {p.x, p.y};
    }
    std::shared_ptr<Avatar> ReadyToWalk(boost::json::array others = {}) {
        ReadyField(State::TownStart, 0, std::move(others));
        // EXPECT rather than ASSERT, since a function that returns a value can't use a fatal
        // assertion; the callers check the returned avatar for null instead.
        EXPECT_TRUE(PumpUntil([&] { return input->CurrentState() == InputState::Input; }));
        auto& loop = Platform::Loop::Instance();
        // At 60 frames a second, 120 steps are two seconds and 30 are half a second, which the
        // distances expected below rely on.
        loop.setFrameSeconds(1.0 / 60);
        loop.Step(2);
        return FieldPlayers::GetMyFieldPlayer();
    }
    // Drops the height, so that distances are measured on the ground plane.
    static glm::vec3 Flat(glm::vec3 v) { return {v.x, 0.0f, v.z}; }
};

TEST_F(InputControllerTest, WaitsForTheFieldAndItsAvatarThenCountsItsLocks) {
    auto field = Start(State::TownStart);
    ASSERT_TRUE(PumpUntil([&] { return field->CurrentState() == State::AfterEnterFieldStory; }));
    // A lock taken before the field is playable is honoured once it is.
    input->Lock();
    EXPECT_EQ(input->CurrentState(), InputState::None);
    // No stick while the input waits.
    EXPECT_FALSE(input->joystick->object()->activeSelf());
    // Until this row comes the controller stays in None. The lock taken earlier still counts 1, so
    // it then goes to Lock and not to Input.
    Sync({Row(7, 0, 0)});
    ASSERT_TRUE(PumpUntil([&] { return input->CurrentState() == InputState::Lock; }));
    EXPECT_TRUE(input->joystick->object()->activeSelf());
    input->UnLock();
    EXPECT_EQ(input->CurrentState(), InputState::Input);

    input->Lock();
    input->Lock();
    // The object's name is compared after a frame has run, whereas the state is checked straight
    // after the call.
    Platform::Loop::Instance().Step(1);
    EXPECT_EQ(input->object()->name(), "InputController(Lock):LockCount(2)");
    // The count goes from 2 to 1 here, which still locks; the next unlock brings it to 0 and the
    // input back.
    input->UnLock();
    EXPECT_EQ(input->CurrentState(), InputState::Lock);
    input->UnLock();
    EXPECT_EQ(input->CurrentState(), InputState::Input);
    // More unlocks than locks change nothing.
    input->UnLock();
    // The count stops at 0. If it fell to -1, the next Lock would merely bring it back to 0 and
    // lock nothing.
    EXPECT_EQ(input->locks(), 0);
    Platform::Loop::Instance().Step(1);
    EXPECT_EQ(input->object()->name(), "InputController(Input):LockCount(0)");
}

TEST_F(InputControllerTest, ATapWalkResumesOnTheLastUnlockAndADragDoesNot) {
    ReadyField(State::TownStart);
    ASSERT_TRUE(PumpUntil([&] { return input->CurrentState() == InputState::Input; }));
    struct Case {
        const char* name;
        bool tap;
        InputState afterUnlock;
    };
    // The drag comes last because it leaves finger 1 down; a case after it would start with that
    // touch still set.
    for (const Case& c : {Case{"tap", true, InputState::Tap}, Case{"drag", false, InputState::Input}}) {
        SCOPED_TRACE(c.name);
        // The tap state is entered directly with a world point, so this case depends on neither
        // the camera nor a hit on the ground.
        if (c.tap) input->ChangeStateTap({3, 0, 4});
        else Drag({700, 400}, {760, 400});
        EXPECT_EQ(input->CurrentState(), c.tap ? InputState::Tap : InputState::Drag);
        input->Lock();
        EXPECT_EQ(input->CurrentState(), InputState::Lock);
        // No frame passes between Lock and UnLock, so both changes of state have to happen within
        // the calls themselves.
        input->UnLock();
        EXPECT_EQ(input->CurrentState(), c.afterUnlock);
        EXPECT_EQ(InputController::IsAutoMove(), c.tap);
        input->StopTarget();
        EXPECT_FALSE(InputController::IsAutoMove());
    }
}

TEST_F(InputControllerTest, TheStickAndTheKeysWalkAlongTheViewAndMovesGoNoCloserThanHalfASecond) {
    auto me = ReadyToWalk();
    ASSERT_NE(me, nullptr);
    auto camera = Scenes::Field::CameraControl::Instance();
    ASSERT_NE(camera, nullptr);
    struct Case {
        const char* name;
        bool stick;
        glm::vec2 axes;
        // Read from the camera at the start of each case, as the view may have turned since the
        // one before. The lambdas capture nothing, which lets them convert to this plain function
        // pointer.
        glm::vec3 (*along)(const Scenes::Field::CameraControl&);
    } const cases[] = {
        {"stick up", true, {0, 1}, [](const Scenes::Field::CameraControl& c) { return c.forwardVec; }},
        {"stick right", true, {1, 0}, [](const Scenes::Field::CameraControl& c) { return c.rightVec; }},
        {"keys right", false, {1, 0}, [](const Scenes::Field::CameraControl& c) { return c.rightVec; }},
        {"keys back", false, {0, -1}, [](const Scenes::Field::CameraControl& c) { return -c.forwardVec; }},
    };
    auto& loop = Platform::Loop::Instance();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const glm::vec3 way = c.along(*camera);
        const glm::vec3 start = me->GetPosition();
        // Commands pile up over the cases; this count marks where the present one begins.
        const size_t before = SentOf("move").size();
        if (c.stick) {
            HoldStick(c.axes, 120);
        } else {
            Platform::Input::SetAxis("Horizontal", c.axes.x);
            Platform::Input::SetAxis("Vertical", c.axes.y);
            loop.Step(120);
            // An axis keeps its value until it is written again, so without these zeros the avatar
            // would walk on into the next case.
            Platform::Input::SetAxis("Horizontal", 0);
            Platform::Input::SetAxis("Vertical", 0);
        }
        loop.Step(5);
        const glm::vec3 walked = Flat(me->GetPosition() - start);
        // Two seconds at the walking speed, less the turn toward the way.
        EXPECT_GT(glm::dot(walked, way), 5.0f);
        // The dot product is the part of the walk along the way, and the rest is sideways drift.
        // With way (1, 0, 0) and walked (6, 0, 1) the dot is 6 and the drift (0, 0, 1), of length
        // 1, which passes.
        EXPECT_LT(glm::length(walked - way * glm::dot(walked, way)), 1.5f);
        EXPECT_EQ(input->CurrentState(), InputState::Input);
        auto moves = SentOf("move");
        // Moves half a second apart over two seconds fall at about 0, 0.5, 1.0 and 1.5, hence at
        // least four.
        ASSERT_GE(moves.size() - before, 4u);
        // Starts at the second move of this case, so the gap back to the previous case's last move
        // isn't measured.
        for (size_t i = before + 1; i < moves.size(); ++i)
            EXPECT_GE(moves[i].at - moves[i - 1].at, Avatar::SendMoveInterval - 1e-6) << i;
        // The last one tells where the walk ended.
        EXPECT_LT(glm::distance(glm::vec3(moves.back().command.at("pos_x").to_number<double>(), 0,
                                          moves.back().command.at("pos_z").to_number<double>()),
                                Flat(me->GetPosition())),
                  2.0f);
        // Back to the middle.
        me->fieldActor->agent->Warp({0, 0, 0});
        // Forty frames are about 0.67 seconds, longer than the half-second interval, and the next
        // case reads its start position after them.
        loop.Step(40);
    }
}

TEST_F(InputControllerTest, ATapWalksToTheGroundBehindACameraWallAndTheStickCancelsIt) {
    auto me = ReadyToWalk();
    ASSERT_NE(me, nullptr);
    std::vector<std::string> marker;
    // Both callbacks write to one list, so the order of hiding and placing can be checked too.
    // Coordinates are rounded, so 2.9 and 12.1 read as "3,12".
    input->SetDestinationPositionCallbacks.push_back([&](const glm::vec3& p) {
        marker.push_back("at " + std::to_string(static_cast<int>(std::round(p.x))) + "," +
                         std::to_string(static_cast<int>(std::round(p.z))));
    });
    input->SetDestinationActiveCallbacks.push_back([&](bool shown) { marker.push_back(shown ? "shown" : "hidden"); });
    auto& loop = Platform::Loop::Instance();

    // The ray from the camera meets the wall at z 10 first and goes on to the ground.
    const glm::vec3 behind{3, 0, 12};
    Tap(ScreenOf(behind));
    ASSERT_EQ(input->CurrentState(), InputState::Tap);
    EXPECT_TRUE(InputController::IsAutoMove());
    EXPECT_LT(glm::distance(InputController::destinationPosition(), behind), 0.2f);
    // No "shown" is expected in the list, yet the marker's object is active below: setting the
    // position is enough to bring it up.
    EXPECT_EQ(marker, (std::vector<std::string>{"hidden", "at 3,12"}));
    // The field's marker stands there.
    auto shown = input->destinationMarker.get();
    ASSERT_NE(shown, nullptr);
    EXPECT_TRUE(shown->object()->activeSelf());
    EXPECT_LT(glm::distance(shown->object()->transform().position(), behind), 0.2f);
    // Five seconds see the walk through; on arrival the controller goes back to Input without a
    // further touch.
    loop.Advance(5.0);
    EXPECT_EQ(input->CurrentState(), InputState::Input);
    EXPECT_FALSE(InputController::IsAutoMove());
    EXPECT_LT(glm::distance(Flat(me->GetPosition()), behind), 0.6f);

    // A walk under way gives way to the stick at once.
    marker.clear();
    // The target is taken from where the avatar stands now, 5 units away. The ten frames that
    // follow last a sixth of a second, so the walk is still under way when the stick moves.
    Tap(ScreenOf(Flat(me->GetPosition()) + glm::vec3(-3, 0, 4)));
    ASSERT_EQ(input->CurrentState(), InputState::Tap);
    loop.Step(10);
    HoldStick({0, 1}, 1);
    EXPECT_EQ(input->CurrentState(), InputState::Input);
    EXPECT_FALSE(InputController::IsAutoMove());
    // The state alone would not show this: the agent has to lose its path too, or the avatar would
    // keep walking to the old target.
    EXPECT_FALSE(me->fieldActor->agent->hasPath());
    ASSERT_FALSE(marker.empty());
    EXPECT_EQ(marker.back(), "hidden");
    EXPECT_FALSE(input->destinationMarker->object()->activeSelf());
}

TEST_F(InputControllerTest, ATapOnAnotherPlayerCheersIt) {
    auto me = ReadyToWalk({Row(8, 0, 4)});
    ASSERT_NE(me, nullptr);
    // The other player's avatar is made while the loop runs, so the tap waits until it is there
    // and ready.
    ASSERT_TRUE(PumpUntil([&] {
        auto other = FieldPlayers::FindById(8);
        return other && other->IsReady();
    }));
    // Aims one unit above the ground, at the body of the player standing at x 0, z 4, and not at
    // its feet.
    Tap(ScreenOf({0, 1.0f, 4}));
    EXPECT_EQ(me->CurrentState(), Avatar::State::Cheering);
    EXPECT_EQ(input->CurrentState(), InputState::Input);
    ASSERT_TRUE(PumpUntil([&] {
        auto motions = SentOf("motion");
        return !motions.empty() && motions.back().command.at("motion") == 20;
    }));
    auto motions = SentOf("motion");
    ASSERT_GE(motions.size(), 2u);
    // The last two motions are read from the end of the list, 22 and then 20, so commands sent
    // before the tap don't matter.
    EXPECT_EQ(motions[motions.size() - 2].command.at("motion"), 22);
    for (size_t i = motions.size() - 2; i < motions.size(); ++i)
        EXPECT_EQ(motions[i].command.at("target_player_id"), 8);
    // Not a normal field: nothing is posted.
    EXPECT_TRUE(RequestsTo("/api/field_actions/cheering.json").empty());
}

TEST_F(InputControllerTest, ADragWalksTowardTheFingerUntilItLifts) {
    auto me = ReadyToWalk();
    ASSERT_NE(me, nullptr);
    const glm::vec3 under{4, 0, 6};
    const glm::vec2 at = ScreenOf(under);
    Drag(at - glm::vec2(60, 0), at);
    ASSERT_EQ(input->CurrentState(), InputState::Drag);
    auto& loop = Platform::Loop::Instance();
    loop.Step(1);
    // The ground under the finger, as the camera stands now.
    auto camera = FieldSceneController::Instance()->FieldCamera->GetComponent<Platform::Camera>();
    const auto ray = camera->ScreenPointToRay({at.x, at.y, 0});
    // Solves origin.y + t * direction.y = 0 for the distance to the ground. From a height of 10
    // with direction.y -0.5, t is 20. It needs a ray that isn't level.
    const glm::vec3 ground = ray.GetPoint(-ray.origin.y / ray.direction.y);
    EXPECT_LT(glm::distance(InputController::destinationPosition(), ground), 0.2f);
    const float before = glm::distance(Flat(me->GetPosition()), under);
    loop.Step(30);
    EXPECT_LT(glm::distance(Flat(me->GetPosition()), under), before - 1.0f);
    Lift(at);
    EXPECT_EQ(input->CurrentState(), InputState::Input);
    EXPECT_FALSE(InputController::IsAutoMove());
}

TEST_F(InputControllerTest, ATwistTurnsTheCameraForTwoFramesAndNeverMovesTheAvatar) {
    auto me = ReadyToWalk();
    ASSERT_NE(me, nullptr);
    auto camera = Scenes::Field::CameraControl::Instance();
    ASSERT_NE(camera, nullptr);
    ASSERT_NE(camera->vcam, nullptr);
    const glm::vec3 start = me->GetPosition();
    auto& loop = Platform::Loop::Instance();
    // Two fingers about (640, 360), turned by 8 degrees a frame after they start.
    auto fingers = [](float degrees, Platform::TouchPhase phase) {
        const float a = glm::radians(degrees);
        // The fingers lie opposite each other, 200 from the centre, so their middle and their
        // distance of 400 stay the same and the angle alone changes.
        const glm::vec2 centre{640, 360}, arm{200 * std::cos(a), 200 * std::sin(a)};
        return std::vector<Platform::Touch>{{1, centre - arm, phase}, {2, centre + arm, phase}};
    };
    Platform::Input::SetTouches(fingers(0, Platform::TouchPhase::Began));
    loop.Step(1);
    float turned = 0;
    for (int i = 1; i <= 4; ++i) {
        Platform::Input::SetTouches(fingers(8.0f * i, Platform::TouchPhase::Moved));
        loop.Step(1);
        // Keeps the last value other than zero, so a frame in which the axis rests doesn't wipe
        // out the turn seen before it.
        if (camera->vcam->xAxis.inputAxisValue != 0.0f) turned = camera->vcam->xAxis.inputAxisValue;
    }
    // Eight degrees a frame times 0.25 gives 2.0. The sign is dropped, so the direction of the
    // turn isn't checked.
    EXPECT_NEAR(std::abs(turned), 8.0f * 0.25f, 0.01f);
    EXPECT_EQ(input->CurrentState(), InputState::Input);
    // The fingers stay still: the turn lasts the two frames after the last event.
    Platform::Input::SetTouches(fingers(32, Platform::TouchPhase::Stationary));
    loop.Step(1);
    EXPECT_NE(camera->vcam->xAxis.inputAxisValue, 0.0f);
    loop.Step(1);
    EXPECT_EQ(camera->vcam->xAxis.inputAxisValue, 0.0f);
    Lift({640, 360});
    EXPECT_EQ(input->CurrentState(), InputState::Input);
    EXPECT_EQ(Flat(me->GetPosition()), Flat(start));
    EXPECT_FALSE(InputController::IsAutoMove());
}

TEST_F(InputControllerTest, AMinimapPointWalksToTheGroundBelowItAndNothingWhereThereIsNone) {
    auto me = ReadyToWalk();
    ASSERT_NE(me, nullptr);
    struct Case {
        const char* name;
        glm::vec2 xz;
        bool walks;
    } const cases[] = {
        {"open ground", {5, 5}, true},
        // Under the camera wall the ground is nearer the avatar than the wall's top.
        {"under the wall", {3, 10}, true},
        {"off the map", {150, 150}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Back to Input before each case; otherwise the Tap state left by "under the wall" would
        // still stand when "off the map" expects Input.
        input->StopTarget();
        // destinationPosition() hands out a reference, so a marker value can be planted. If (-1,
        // -1, -1) is still there afterwards, the call wrote no destination.
        InputController::destinationPosition() = glm::vec3(-1);
        input->SetDestinationToPosition2D(c.xz.x, c.xz.y);
        EXPECT_EQ(input->CurrentState(), c.walks ? InputState::Tap : InputState::Input);
        if (c.walks) EXPECT_LT(glm::distance(InputController::destinationPosition(), glm::vec3(c.xz.x, 0, c.xz.y)), 0.01f);
        else EXPECT_EQ(InputController::destinationPosition(), glm::vec3(-1));
    }
}

}  // namespace
