#include "field/InputController.h"

#include "field/FieldFixture.h"
#include "platform/input/Input.h"

using namespace FieldTest;

namespace {

using InputState = InputController::State;

class InputControllerTest : public FieldFixture {
protected:
    // One finger down at `from`, moved to `to` over a few frames and held there.
    void Drag(glm::vec2 from, glm::vec2 to) {
        auto& loop = Platform::Loop::Instance();
        Platform::Input::SetTouches({{1, from, Platform::TouchPhase::Began}});
        loop.Step(1);
        for (int i = 1; i <= 4; ++i) {
            Platform::Input::SetTouches({{1, from + (to - from) * (i / 4.0f), Platform::TouchPhase::Moved}});
            loop.Step(1);
        }
        Platform::Input::SetTouches({{1, to, Platform::TouchPhase::Stationary}});
    }
};

TEST_F(InputControllerTest, WaitsForTheFieldAndItsAvatarThenCountsItsLocks) {
    auto field = Start(State::TownStart);
    ASSERT_TRUE(PumpUntil([&] { return field->CurrentState() == State::AfterEnterFieldStory; }));
    // A lock taken before the field is playable is honoured once it is.
    input->Lock();
    EXPECT_EQ(input->CurrentState(), InputState::None);
    Sync({Row(7, 0, 0)});
    ASSERT_TRUE(PumpUntil([&] { return input->CurrentState() == InputState::Lock; }));
    input->UnLock();
    EXPECT_EQ(input->CurrentState(), InputState::Input);

    input->Lock();
    input->Lock();
    Platform::Loop::Instance().Step(1);
    EXPECT_EQ(input->object()->name(), "InputController(Lock):LockCount(2)");
    input->UnLock();
    EXPECT_EQ(input->CurrentState(), InputState::Lock);
    input->UnLock();
    EXPECT_EQ(input->CurrentState(), InputState::Input);
    // More unlocks than locks change nothing.
    input->UnLock();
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
    for (const Case& c : {Case{"tap", true, InputState::Tap}, Case{"drag", false, InputState::Input}}) {
        SCOPED_TRACE(c.name);
        if (c.tap) input->ChangeStateTap({3, 0, 4});
        else Drag({700, 400}, {760, 400});
        EXPECT_EQ(input->CurrentState(), c.tap ? InputState::Tap : InputState::Drag);
        input->Lock();
        EXPECT_EQ(input->CurrentState(), InputState::Lock);
        input->UnLock();
        EXPECT_EQ(input->CurrentState(), c.afterUnlock);
        EXPECT_EQ(InputController::IsAutoMove(), c.tap);
        input->StopTarget();
        EXPECT_FALSE(InputController::IsAutoMove());
    }
}

}  // namespace
