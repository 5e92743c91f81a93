/*
 * Checks the animator's state machine through its public calls: playing, cross-fading,
 * parameter-driven transitions, events, disabling and copying. Each test starts from a fresh
 * two-layer controller on one object, and the fixture's listeners turn events and state exits into
 * short strings that can be compared as lists. Time moves in 0.1 s frames through the loop, except
 * where a test advances the animator directly. Most expected numbers are elapsed seconds divided
 * by the length of the state.
 */
#include "platform/anim/Animator.h"

#include <gtest/gtest.h>

#include "platform/loop/Loop.h"
#include "platform/scene/SceneManager.h"
#include "support/TestEnvironment.h"

using namespace Platform;

namespace {
// Returns a new controller on each call, so a test may add transitions without touching another's.
// The order of the AddState calls matters: Normal becomes layer 0 and Ofs layer 1, and each layer
// starts in the state added to it first, which is Idle in both.
std::shared_ptr<AnimatorController> UnitController() {
    auto c = std::make_shared<AnimatorController>();
    c->name = "Unit";
    c->AddState("Normal", "Idle", 2.0f, true);
    auto& attack = c->AddState("Normal", "Attack", 1.0f);
    // Event times are normalised, not seconds. Attack lasts 1 s, so here the two agree; in the 0.5
    // s Run below, an event at 0.5 fires after 0.25 s.
    attack.events = {{0.3f, "OnCallEvent", "Hit"}, {0.6f, "OnCallEvent", "Damage"}};
    auto& run = c->AddState("Normal", "Run", 0.5f, true);
    run.clip = "Idle";  // the same clip name with another length is another clip
    run.events = {{0.0f, "Step", "left"}, {0.5f, "Step", "right"}};
    c->AddState("Ofs", "Idle", 2.0f, true);
    c->AddState("Ofs", "Win", 3.0f);
    return c;
}
}  // namespace

class AnimatorTest : public VoranthTest::LoopTest {
protected:
    void SetUp() override {
        VoranthTest::LoopTest::SetUp();
        Loop::Instance().setFrameSeconds(0.1);
        object = SceneObject::Create("model");
        animator = object->AddComponent<Animator>();
        animator->setController(UnitController());
        // Recorded as parameter@state, such as Hit@Attack, so a list shows both what fired and
        // which state fired it.
        animator->onEvent.AddListener([this](const AnimationEvent& e) {
            events.push_back(e.stringParameter + "@" + e.stateName);
        });
        // Recorded as layer:state, such as 1:Idle, because both layers have a state named Idle.
        animator->onStateExit.AddListener([this](int layer, const AnimatorStateInfo& s) {
            exits.push_back(std::to_string(layer) + ":" + s.name);
        });
    }
    float Time(int layer = 0) const { return animator->GetCurrentAnimatorStateInfo(layer).normalizedTime; }

    std::shared_ptr<SceneObject> object;
    std::shared_ptr<Animator> animator;
    std::vector<std::string> events;
    std::vector<std::string> exits;
};

TEST_F(AnimatorTest, LayersStartInTheirDefaultStatesAndAreFoundByName) {
    EXPECT_EQ(animator->layerCount(), 2);
    EXPECT_EQ(animator->GetLayerIndex("Ofs"), 1);
    EXPECT_EQ(animator->GetLayerIndex("Missing"), -1);
    EXPECT_FLOAT_EQ(animator->GetLayerWeight(0), 1.0f);
    EXPECT_FLOAT_EQ(animator->GetLayerWeight(1), 0.0f);
    // Weights are clamped: 3 is stored as 1.
    animator->SetLayerWeight(1, 3.0f);
    EXPECT_FLOAT_EQ(animator->GetLayerWeight(1), 1.0f);
    auto info = animator->GetCurrentAnimatorStateInfo(1);
    EXPECT_EQ(info.name, "Idle");
    EXPECT_TRUE(info.IsName("Idle"));
    EXPECT_TRUE(info.IsName("Ofs.Idle"));
    EXPECT_FALSE(info.IsName("Normal.Idle"));
    EXPECT_EQ(info.shortNameHash, StringToHash("Idle"));
    // The short hash is the same for Idle in either layer; the full path hash tells the layers
    // apart.
    EXPECT_NE(info.fullPathHash, animator->GetCurrentAnimatorStateInfo(0).fullPathHash);
    EXPECT_TRUE(animator->HasState(1, StringToHash("Win")));
    EXPECT_FALSE(animator->HasState(0, StringToHash("Win")));
    // Five states give four clips. The two Idle states of 2 s share one clip, while Run's Idle of
    // 0.5 s counts separately because clips are told apart by name and length together.
    EXPECT_EQ(animator->animationClips(),
              (std::vector<AnimationClip>{{"Idle", 2.0f}, {"Attack", 1.0f}, {"Idle", 0.5f}, {"Win", 3.0f}}));
}

TEST_F(AnimatorTest, NormalisedTimeFollowsScaledTimeAndSpeed) {
    struct Case {
        const char* name;
        float timeScale;
        float speed;
        Animator::UpdateMode mode;
        float expected;  // Attack (1 s) after 0.5 s of frames
    };
    // The expected value is 0.5 s * timeScale * speed over the 1 s length: double speed gives 1.0.
    // In unscaled mode the time scale drops out, so a paused game still reaches 0.5.
    const std::vector<Case> cases = {
        {"plain", 1, 1, Animator::UpdateMode::Normal, 0.5f},
        {"half time", 0.5f, 1, Animator::UpdateMode::Normal, 0.25f},
        {"double speed", 1, 2, Animator::UpdateMode::Normal, 1.0f},
        {"paused game", 0, 1, Animator::UpdateMode::Normal, 0.0f},
        {"paused game, unscaled animator", 0, 1, Animator::UpdateMode::UnscaledTime, 0.5f},
    };
    for (const auto& c : cases) {
        Loop::Instance().setTimeScale(c.timeScale);
        animator->speed = c.speed;
        animator->updateMode = c.mode;
        // The explicit start time is needed because Attack is still playing from the case before;
        // a Play without one would keep the time already reached.
        animator->Play("Attack", 0, 0.0f);
        Loop::Instance().Advance(0.5);
        EXPECT_NEAR(Time(), c.expected, 1e-4f) << c.name;
    }
}

TEST_F(AnimatorTest, PlayKeepsTheTimeOfTheStateAlreadyPlayingUnlessTold) {
    animator->Play("Idle");
    Loop::Instance().Advance(1.0);
    // One second of the 2 s Idle.
    EXPECT_NEAR(Time(), 0.5f, 1e-4f);
    animator->Play("Idle");
    EXPECT_NEAR(Time(), 0.5f, 1e-4f);
    animator->Play("Idle", 0, 0.25f);
    EXPECT_NEAR(Time(), 0.25f, 1e-4f);
    animator->Play(StringToHash("Attack"));
    EXPECT_EQ(animator->GetCurrentAnimatorStateInfo(0).name, "Attack");
    EXPECT_NEAR(Time(), 0.0f, 1e-4f);
    // Unknown states and layers change nothing.
    animator->Play("Nowhere");
    // Win exists in the Ofs layer alone, so asking layer 0 for it finds nothing.
    animator->Play("Win", 0);
    EXPECT_EQ(animator->GetCurrentAnimatorStateInfo(0).name, "Attack");
    // The first layer that has the state plays it.
    animator->Play("Win");
    EXPECT_EQ(animator->GetCurrentAnimatorStateInfo(1).name, "Win");
    EXPECT_FALSE(animator->IsInTransition(0));
    Loop::Instance().Step();
    // Restarting Idle at 0.25 was no exit: layer 0 reports a single one, for the change to Attack,
    // and layer 1 one for the change to Win.
    EXPECT_EQ(exits, (std::vector<std::string>{"0:Idle", "1:Idle"}));
}

TEST_F(AnimatorTest, ANonLoopingStatePlaysThroughOnceAndItsTimeGoesPastOne) {
    animator->Play("Attack");
    Loop::Instance().Advance(0.95);
    EXPECT_LT(Time(), 1.0f);
    Loop::Instance().Advance(0.5);
    // 0.95 s and 0.5 s add up to 1.45. The time is not wrapped or held at 1, yet the events do not
    // fire a second time.
    EXPECT_NEAR(Time(), 1.45f, 1e-4f);
    EXPECT_EQ(animator->GetCurrentAnimatorStateInfo(0).name, "Attack");
    EXPECT_EQ(events, (std::vector<std::string>{"Hit@Attack", "Damage@Attack"}));
}

TEST_F(AnimatorTest, EventsReachTheListenerOncePerPass) {
    struct Case {
        const char* name;
        const char* state;
        std::vector<double> advances;  // seconds, each its own call
        std::vector<std::string> expected;
    };
    // In the long frame, 1 s covers two passes of the 0.5 s Run and lands exactly on the start of
    // the third, which is why a fifth event, another left, is expected. Attack is carried far past
    // its end in one call and still fires its pair once.
    const std::vector<Case> cases = {
        {"one frame per step", "Run", {0.1, 0.1, 0.1}, {"left@Run", "right@Run"}},
        {"two passes in one long frame", "Run", {1.0}, {"left@Run", "right@Run", "left@Run", "right@Run", "left@Run"}},
        {"a non-looping state only once", "Attack", {3.0}, {"Hit@Attack", "Damage@Attack"}},
        {"nothing before its time", "Attack", {0.25}, {}},
    };
    for (const auto& c : cases) {
        events.clear();
        animator->Play(c.state, 0, 0.0f);
        // Bypasses the loop, so each entry is one animator frame of exactly that length.
        for (double s : c.advances) animator->Advance(static_cast<float>(s));
        EXPECT_EQ(events, c.expected) << c.name;
    }
}

TEST_F(AnimatorTest, CrossFadeHoldsTheSourceUntilTheFadeEnds) {
    animator->Play("Idle");
    Loop::Instance().Step();
    animator->CrossFadeInFixedTime("Attack", 0.25f);
    EXPECT_TRUE(animator->IsInTransition(0));
    EXPECT_EQ(animator->GetCurrentAnimatorStateInfo(0).name, "Idle");
    EXPECT_EQ(animator->GetNextAnimatorStateInfo(0).name, "Attack");
    // Two frames make 0.2 s, short of the 0.25 s fade. The third reaches 0.3 s and ends it, and it
    // also brings Attack to its Hit event.
    Loop::Instance().Step(2);
    EXPECT_TRUE(animator->IsInTransition(0));
    EXPECT_TRUE(exits.empty());
    Loop::Instance().Step();
    EXPECT_FALSE(animator->IsInTransition(0));
    EXPECT_EQ(animator->GetCurrentAnimatorStateInfo(0).name, "Attack");
    EXPECT_NEAR(Time(), 0.3f, 1e-4f);  // it played along during the fade
    EXPECT_EQ(animator->GetNextAnimatorStateInfo(0).name, "");
    EXPECT_EQ(exits, (std::vector<std::string>{"0:Idle"}));
    EXPECT_EQ(events, (std::vector<std::string>{"Hit@Attack"}));

    // A normalised duration is a share of the current state's length.
    animator->CrossFade("Run", 0.2f);  // 0.2 s of the 1 s attack
    Loop::Instance().Step();
    EXPECT_TRUE(animator->IsInTransition(0));
    Loop::Instance().Step();
    EXPECT_FALSE(animator->IsInTransition(0));
    // No fade is a plain switch.
    animator->CrossFadeInFixedTime("Idle", 0.0f);
    EXPECT_FALSE(animator->IsInTransition(0));
    EXPECT_EQ(animator->GetCurrentAnimatorStateInfo(0).name, "Idle");
}

TEST_F(AnimatorTest, ParametersDriveTheTableTransitions) {
    auto c = UnitController();
    auto& normal = c->Layer("Normal");
    // Both conditions must hold: with moving set, a Speed of 0.2 is not above 0.5 and Idle stays,
    // while 1.0 passes.
    normal.transitions.push_back({"Idle", "Run", {{AnimatorConditionMode::If, "moving"}, {AnimatorConditionMode::Greater, "Speed", 0.5f}}});
    // The empty source name ties this transition to no particular state; the test takes it out of
    // Run.
    normal.transitions.push_back({"", "Attack", {{AnimatorConditionMode::If, "attack"}}});
    // Without conditions, this one waits for the end of Attack and then switches without a fade.
    normal.transitions.push_back({"Attack", "Idle", {}, true, 1.0f, 0.0f});
    animator->setController(c);

    // The controller declares no parameters, yet values set by name are stored and drive the
    // transitions.
    animator->SetBool("moving", true);
    animator->SetFloat("Speed", 0.2f);
    Loop::Instance().Step();
    EXPECT_EQ(animator->GetCurrentAnimatorStateInfo(0).name, "Idle");
    animator->SetFloat("Speed", 1.0f);
    Loop::Instance().Step();
    EXPECT_EQ(animator->GetCurrentAnimatorStateInfo(0).name, "Run");
    EXPECT_TRUE(animator->GetBool("moving"));

    animator->SetTrigger("attack");
    Loop::Instance().Step();
    EXPECT_EQ(animator->GetCurrentAnimatorStateInfo(0).name, "Attack");
    EXPECT_FALSE(animator->GetBool("attack"));  // spent
    EXPECT_TRUE(animator->GetBool("moving"));   // a bool stays
    // Cleared before Attack ends; otherwise Idle would meet both conditions for Run again as soon
    // as it was entered.
    animator->SetBool("moving", false);
    Loop::Instance().Advance(1.05);
    EXPECT_EQ(animator->GetCurrentAnimatorStateInfo(0).name, "Idle");

    animator->SetInteger("count", 3);
    EXPECT_EQ(animator->GetInteger("count"), 3);
    EXPECT_FLOAT_EQ(animator->GetFloat("missing"), 0.0f);
    // No frame runs between setting and resetting, so no transition can spend the trigger first.
    animator->SetTrigger("attack");
    animator->ResetTrigger("attack");
    EXPECT_FALSE(animator->GetBool("attack"));
}

TEST_F(AnimatorTest, AnInactiveAnimatorIgnoresPlaysAndStartsOverWhenActivatedAgain) {
    animator->Play("Attack");
    animator->SetBool("flag", true);
    Loop::Instance().Advance(0.3);
    object->SetActive(false);
    // Ignored rather than queued: after reactivation the state is the default Idle, not Run.
    animator->Play("Run");
    Loop::Instance().Advance(0.3);
    EXPECT_EQ(animator->GetCurrentAnimatorStateInfo(0).name, "Attack");
    EXPECT_NEAR(Time(), 0.3f, 1e-4f);
    object->SetActive(true);
    EXPECT_EQ(animator->GetCurrentAnimatorStateInfo(0).name, "Idle");
    EXPECT_FALSE(animator->GetBool("flag"));

    // With this flag the same switch off and on keeps both the state and its time of 0.3.
    animator->keepAnimatorStateOnDisable = true;
    animator->Play("Attack");
    Loop::Instance().Advance(0.3);
    object->SetActive(false);
    object->SetActive(true);
    EXPECT_EQ(animator->GetCurrentAnimatorStateInfo(0).name, "Attack");
    EXPECT_NEAR(Time(), 0.3f, 1e-4f);
}

TEST_F(AnimatorTest, ACopyKeepsTheControllerAndStateButNotTheListeners) {
    animator->Play("Run");
    Loop::Instance().Advance(0.2);
    events.clear();
    auto copy = Instantiate(object)->GetComponent<Animator>();
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->controller(), animator->controller());
    EXPECT_EQ(copy->GetCurrentAnimatorStateInfo(0).name, "Run");
    EXPECT_EQ(copy->onEvent.listenerCount(), 0u);
    // The source is switched off so that any event from here on could come from the copy alone.
    object->SetActive(false);
    Loop::Instance().Advance(1.0);
    // Run had reached 0.4 when copied, and 1 s adds two passes, giving about 2.4. A copy starting
    // from zero would stop at 2.0, so this also shows that the time came along.
    EXPECT_GT(copy->GetCurrentAnimatorStateInfo(0).normalizedTime, 2.0f);
    EXPECT_TRUE(events.empty());
}

TEST_F(AnimatorTest, WithoutAControllerNothingPlays) {
    // Without a controller there are no layers, so plays are ignored and queries answer with empty
    // values.
    auto bare = SceneObject::Create("bare")->AddComponent<Animator>();
    bare->Play("Idle");
    bare->CrossFade("Idle", 0.5f);
    Loop::Instance().Step();
    EXPECT_EQ(bare->layerCount(), 0);
    EXPECT_EQ(bare->GetCurrentAnimatorStateInfo(0).name, "");
    EXPECT_FALSE(bare->IsInTransition(0));
    EXPECT_TRUE(bare->animationClips().empty());
}
