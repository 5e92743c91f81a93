#include "platform/fsm/StateMachine.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/loop/Loop.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/SceneObject.h"
#include "platform/loop/RecordedErrors.h"
#include "support/TestEnvironment.h"

using namespace Platform;

namespace {

enum class Step { None, Open, Show, Complete };

const char* NameOf(Step s) {
    switch (s) {
        case Step::None: return "None";
        case Step::Open: return "Open";
        case Step::Show: return "Show";
        case Step::Complete: return "Complete";
    }
    return "?";
}

struct FrameGuard {
    explicit FrameGuard(bool& destroyed) : _destroyed(destroyed) {}
    ~FrameGuard() { _destroyed = true; }
    bool& _destroyed;
};

// An owner that records every handler call, with handlers that span `frames` frames
// where asked.
class Owner {
public:
    std::unique_ptr<StateMachine<Step>> fsm = std::make_unique<StateMachine<Step>>();
    std::vector<std::string> log;
    int enterFrames = 0;
    int exitFrames = 0;

    Owner() {
        for (Step s : {Step::None, Step::Open, Step::Show, Step::Complete}) {
            fsm->OnEnter(s, [this, s] { return Spanning(std::string(NameOf(s)) + " enter", enterFrames); });
            fsm->OnUpdate(s, [this, s] { log.push_back(std::string(NameOf(s)) + " update"); });
            fsm->OnExit(s, [this, s] { return Spanning(std::string(NameOf(s)) + " exit", exitFrames); });
            fsm->OnFinally(s, [this, s] { log.push_back(std::string(NameOf(s)) + " finally"); });
        }
    }

    Routine Spanning(std::string name, int frames) {
        log.push_back(name);
        for (int i = 0; i < frames; ++i) co_await NextFrame();
        if (frames > 0) log.push_back(name + " end");
    }

    std::vector<std::string> Take() { return std::exchange(log, {}); }
};

class StateMachineFixture : public VoranthTest::LoopTest {
protected:
    VoranthTest::RecordedErrors recorded{&RoutineRunner::SetErrorHandler};
    std::vector<std::string>& errors = recorded.messages;
};

using Lines = std::vector<std::string>;

}  // namespace

TEST_F(StateMachineFixture, HandlersThatReturnAtOnceChangeInsideChangeState) {
    auto& loop = Loop::Instance();
    Owner owner;
    auto& fsm = *owner.fsm;
    EXPECT_FALSE(fsm.HasState());
    fsm.ChangeState(Step::Open);
    EXPECT_EQ(owner.Take(), (Lines{"Open enter"}));
    EXPECT_EQ(fsm.State(), Step::Open);
    fsm.ChangeState(Step::Show);
    EXPECT_EQ(owner.Take(), (Lines{"Open exit", "Open finally", "Show enter"}));
    EXPECT_EQ(fsm.State(), Step::Show);
    EXPECT_EQ(fsm.LastState(), Step::Open);
    EXPECT_FALSE(fsm.IsInTransition());
    loop.Step(2);
    EXPECT_EQ(owner.Take(), (Lines{"Show update", "Show update"}));
    fsm.ChangeState(Step::Show);  // the state it is in: nothing happens
    EXPECT_EQ(owner.Take(), Lines{});
}

TEST_F(StateMachineFixture, UpdateWaitsWhileAnEnterOrExitSpansFrames) {
    auto& loop = Loop::Instance();
    struct Case {
        const char* name;
        int enterFrames;
        int exitFrames;
        std::vector<Lines> frames;  // what each frame after the change shows
        Step stateDuringChange;
    };
    const std::vector<Case> cases = {
        {"enter spans two frames", 2, 0,
         {{}, {"Show enter end"}, {"Show update"}}, Step::Show},
        {"exit spans two frames", 0, 2,
         {{}, {"Open exit end", "Open finally", "Show enter"}, {"Show update"}}, Step::Open},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Owner owner;
        owner.fsm->ChangeState(Step::Open);
        owner.enterFrames = c.enterFrames;
        owner.exitFrames = c.exitFrames;
        owner.Take();
        owner.fsm->ChangeState(Step::Show);
        owner.Take();
        EXPECT_TRUE(owner.fsm->IsInTransition());
        EXPECT_EQ(owner.fsm->State(), c.stateDuringChange);
        for (const auto& expected : c.frames) {
            loop.Step();
            EXPECT_EQ(owner.Take(), expected);
        }
        EXPECT_FALSE(owner.fsm->IsInTransition());
        EXPECT_EQ(owner.fsm->State(), Step::Show);
    }
}

TEST_F(StateMachineFixture, ChangesAskedDuringAChangeRunInTheOrderAsked) {
    auto& loop = Loop::Instance();
    Owner owner;
    owner.enterFrames = 1;
    owner.fsm->ChangeState(Step::Open);
    owner.fsm->ChangeState(Step::Show);
    owner.fsm->ChangeState(Step::Show);      // already Show at its turn: skipped
    owner.fsm->ChangeState(Step::Complete);
    EXPECT_EQ(owner.Take(), (Lines{"Open enter"}));
    loop.Step();
    EXPECT_EQ(owner.Take(), (Lines{"Open enter end", "Open exit", "Open finally", "Show enter"}));
    loop.Step();
    EXPECT_EQ(owner.Take(), (Lines{"Show enter end", "Show exit", "Show finally", "Complete enter"}));
    loop.Step();
    EXPECT_EQ(owner.Take(), (Lines{"Complete enter end"}));
    EXPECT_EQ(owner.fsm->State(), Step::Complete);
    EXPECT_EQ(owner.fsm->LastState(), Step::Show);
}

TEST_F(StateMachineFixture, HandlersMayChangeTheState) {
    auto& loop = Loop::Instance();
    Owner owner;
    auto& fsm = *owner.fsm;
    // Complete moves on to None as it is entered; Open moves on from its update.
    fsm.OnEnter(Step::Complete, [&] {
        owner.log.push_back("Complete enter");
        fsm.ChangeState(Step::None);
        owner.log.push_back("Complete enter returns");
    });
    fsm.OnUpdate(Step::Open, [&] { fsm.ChangeState(Step::Complete); });
    fsm.ChangeState(Step::Open);
    owner.Take();
    loop.Step();
    EXPECT_EQ(owner.Take(), (Lines{"Open exit", "Open finally", "Complete enter", "Complete enter returns",
                                   "Complete exit", "Complete finally", "None enter"}));
    EXPECT_EQ(fsm.State(), Step::None);
    EXPECT_EQ(fsm.LastState(), Step::Complete);
}

TEST_F(StateMachineFixture, TheOwnerMayDestroyTheMachineFromAHandler) {
    auto& loop = Loop::Instance();
    struct Case {
        const char* name;
        bool fromFinally;  // else from a spanning enter, after a frame
    };
    for (const Case& c : {Case{"from the final handler of the state left", true},
                          Case{"from an enter routine", false}}) {
        SCOPED_TRACE(c.name);
        Owner owner;
        bool frameDestroyed = false;
        if (c.fromFinally) {
            owner.fsm->OnFinally(Step::Complete, [&] {
                owner.log.push_back("Complete finally");
                owner.fsm.reset();
            });
        } else {
            owner.fsm->OnEnter(Step::Show, [&]() -> Routine {
                return [](Owner& owner, bool& destroyed) -> Routine {
                    FrameGuard guard(destroyed);
                    co_await NextFrame();
                    owner.fsm.reset();
                    owner.log.push_back("after reset");
                    co_await NextFrame();
                    owner.log.push_back("never");
                }(owner, frameDestroyed);
            });
        }
        owner.fsm->ChangeState(c.fromFinally ? Step::Complete : Step::Show);
        owner.fsm->ChangeState(Step::None);
        loop.Step(3);
        EXPECT_EQ(owner.fsm, nullptr);
        if (c.fromFinally) {
            EXPECT_EQ(owner.Take(), (Lines{"Complete enter", "Complete exit", "Complete finally"}));
        } else {
            EXPECT_EQ(owner.Take(), (Lines{"after reset"}));
            EXPECT_TRUE(frameDestroyed);
        }
    }
}

TEST_F(StateMachineFixture, DestroyingTheMachineStopsAHandlerInProgress) {
    auto& loop = Loop::Instance();
    Owner owner;
    owner.enterFrames = 5;
    owner.fsm->ChangeState(Step::Open);
    loop.Step();
    owner.fsm.reset();
    loop.Step(6);
    EXPECT_EQ(owner.Take(), (Lines{"Open enter"}));
}

TEST_F(StateMachineFixture, AThrowingHandlerEndsItselfAndTheChangeGoesOn) {
    auto& loop = Loop::Instance();
    Owner owner;
    auto& fsm = *owner.fsm;
    fsm.OnEnter(Step::Open, []() -> Routine { throw std::runtime_error("enter broke"); });
    fsm.OnExit(Step::Open, []() -> Routine {
        co_await NextFrame();
        throw std::runtime_error("exit broke");
    });
    fsm.OnUpdate(Step::Show, [] { throw std::runtime_error("update broke"); });
    fsm.ChangeState(Step::Open);
    EXPECT_EQ(fsm.State(), Step::Open);
    EXPECT_FALSE(fsm.IsInTransition());
    fsm.ChangeState(Step::Show);
    loop.Step(2);
    EXPECT_EQ(fsm.State(), Step::Show);
    EXPECT_EQ(owner.Take(), (Lines{"Open finally", "Show enter"}));
    EXPECT_EQ(errors, (Lines{"enter broke", "exit broke", "update broke"}));
}

namespace {

class Bound : public Component {};

}  // namespace

TEST_F(StateMachineFixture, BoundToAnOwnerUpdatesOnlyWhileItsObjectIsActive) {
    auto& loop = Loop::Instance();
    auto parent = SceneObject::Create("parent");
    auto object = SceneObject::Create("owner", parent);
    auto owner = object->AddComponent<Bound>();
    StateMachine<Step> fsm(owner);
    int updates = 0;
    bool enterDestroyed = false;
    fsm.OnUpdate(Step::Open, [&] { ++updates; });
    fsm.ChangeState(Step::Open);
    loop.Step();
    EXPECT_EQ(updates, 1);
    for (int round = 0; round < 2; ++round) {  // the binding outlives one deactivation
        parent->SetActive(false);
        loop.Step(2);
        EXPECT_EQ(updates, 1 + round);
        parent->SetActive(true);
        loop.Step();
        EXPECT_EQ(updates, 2 + round);
    }

    fsm.OnEnter(Step::Show, [&]() -> Routine {
        return [](bool& destroyed) -> Routine {
            FrameGuard guard(destroyed);
            for (;;) co_await NextFrame();
        }(enterDestroyed);
    });
    fsm.ChangeState(Step::Show);
    loop.Step();
    DestroyImmediate(object);
    EXPECT_TRUE(enterDestroyed);
    fsm.ChangeState(Step::Complete);
    loop.Step();
    EXPECT_EQ(fsm.State(), Step::Show);
    EXPECT_EQ(updates, 3);
}
