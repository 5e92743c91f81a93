/*
 * Runs an animator inside the frame loop, 0.1 s at a time, and checks what a scene sees of it:
 * when clip events fire, how root motion moves the model or its bone, and when culling stops the
 * clock. The fixture builds a model with a small armature, gives it the controller made here and
 * records events and state exits through listeners that write into its own vectors. Expected
 * values are worked out from 0.1 s frames and 1 s clips, so changing either length shifts them.
 */
#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

#include "../scene/SceneTestSupport.h"
#include "platform/anim/Animator.h"
#include "platform/render/Camera.h"
#include "platform/render/Renderer.h"

using namespace Platform;

namespace {

// All three states last 1 s, so an event's normalised time is also its time in seconds. Idle is
// added first and is the state the animator starts in; the fade test relies on that when it
// expects Idle as the state left.
std::shared_ptr<AnimatorController> MotionController() {
    auto c = std::make_shared<AnimatorController>();
    auto& idle = c->AddState("Base", "Idle", 1.0f, true);
    // Absent from the fade test's expected lists: the fade is over after 0.25 s, before Idle gets
    // as far as 0.5.
    idle.events = {{0.5f, "OnMotionFinish", "idle"}};
    auto& attack = c->AddState("Base", "Attack", 1.0f);
    attack.events = {{0.3f, "Hit", ""}, {0.6f, "Damage", ""}, {1.0f, "OnMotionFinish", "attack"}};
    auto& walk = c->AddState("Base", "Walk", 1.0f, true);
    walk.rootMotion = {0, 0, 2};  // two metres a second forward
    walk.rootTurn = 90.0f;
    c->parameters = {{"Speed", AnimatorControllerParameterType::Float}, {"Attack", AnimatorControllerParameterType::Trigger}};
    return c;
}

// Hands the root motion on instead of letting the animator apply it.
class MoveTaker : public Cloneable<MoveTaker> {
public:
    int moves = 0;

protected:
    // Returning true claims the move, so the animator leaves the model where it is. Any other
    // message is declined with false.
    bool OnMessage(const std::string& method, const std::any&) override {
        if (method != "OnAnimatorMove") return false;
        ++moves;
        return true;
    }
};

class AnimatorFrameFixture : public SceneTest::SceneFixture {
protected:
    void SetUp() override {
        SceneFixture::SetUp();
        Loop::Instance().setFrameSeconds(0.1);
        model = SceneObject::Create("model");
        SceneObject::Create("Reference", SceneObject::Create("Armature", model));
        animator = model->AddComponent<Animator>();
        animator->setController(MotionController());
        animator->onEvent.AddListener([this](const AnimationEvent& e) {
            char at[16];
            std::snprintf(at, sizeof at, "%.2f", Loop::Instance().unscaledTime());
            fired.push_back(e.functionName + "@" + at);
        });
        animator->onStateExit.AddListener([this](int layer, const AnimatorStateInfo& s) { exits.push_back(s.shortNameHash); });
    }
    ObjectPtr model;
    std::shared_ptr<Animator> animator;
    std::vector<std::string> fired;
    std::vector<int> exits;
};

}  // namespace

TEST_F(AnimatorFrameFixture, AFadeFiresClipEventsAtTheirTimesOnEitherClock) {
    struct Case {
        const char* name;
        Animator::UpdateMode mode;
        float timeScale;
        std::vector<std::string> events;  // by unscaled seconds since the fade started
    };
    // At half speed a 0.1 s frame moves the clip by 0.05 s, so Hit at 0.3 needs six frames and
    // lands at 0.60. With the scale at 0 only the unscaled mode moves at all.
    const Case cases[] = {
        {"scaled, normal speed", Animator::UpdateMode::Normal, 1.0f,
         {"Hit@0.30", "Damage@0.60", "OnMotionFinish@1.00"}},
        {"scaled, half speed", Animator::UpdateMode::Normal, 0.5f, {"Hit@0.60", "Damage@1.20", "OnMotionFinish@2.00"}},
        {"unscaled while the game is stopped", Animator::UpdateMode::UnscaledTime, 0.0f,
         {"Hit@0.30", "Damage@0.60", "OnMotionFinish@1.00"}},
        {"scaled while the game is stopped", Animator::UpdateMode::Normal, 0.0f, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A reset puts the clock back to zero, so the stamps count from the start of this case's
        // fade. Frame length, model, controller and listeners are then set up again for the case.
        Loop::Reset();
        Loop::Instance().setFrameSeconds(0.1);
        model = SceneObject::Create("model");
        animator = model->AddComponent<Animator>();
        animator->setController(MotionController());
        animator->updateMode = c.mode;
        fired.clear();
        exits.clear();
        animator->onEvent.AddListener([this](const AnimationEvent& e) {
            char at[16];
            std::snprintf(at, sizeof at, "%.2f", Loop::Instance().unscaledTime());
            fired.push_back(e.functionName + "@" + at);
        });
        animator->onStateExit.AddListener([this](int, const AnimatorStateInfo& s) { exits.push_back(s.shortNameHash); });
        Loop::Instance().setTimeScale(c.timeScale);
        animator->CrossFadeInFixedTime("Attack", 0.25f);
        std::vector<bool> inFade;
        // 25 frames are 2.5 s unscaled and 1.25 s at half speed, enough for the last event of
        // Attack at 2.00.
        for (int frame = 0; frame < 25; ++frame) {
            Loop::Instance().Step();
            inFade.push_back(animator->IsInTransition(0));
        }
        EXPECT_EQ(fired, c.events);
        if (c.events.empty()) {
            EXPECT_TRUE(animator->IsInTransition(0)) << "time stood still";
            EXPECT_TRUE(exits.empty());
            continue;
        }
        // A quarter second of fade: two frames at full speed, longer when slowed.
        const int fadeFrames = static_cast<int>(std::count(inFade.begin(), inFade.end(), true));
        // At full speed the third frame reaches 0.3 s, past the 0.25 s fade, so two frames are
        // seen fading. At half speed the fifth frame reaches 0.25 s, which leaves four.
        EXPECT_EQ(fadeFrames, c.timeScale == 0.5f ? 4 : 2);
        ASSERT_EQ(exits.size(), 1u);
        EXPECT_EQ(exits[0], StringToHash("Idle")) << "the exit names the state left by its short-name hash";
        EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Attack"));
    }
}

TEST_F(AnimatorFrameFixture, RootMotionMovesTheModelUnlessAComponentTakesIt) {
    EXPECT_EQ(animator->rootBone()->name(), "Reference");
    animator->applyRootMotion = true;
    animator->Play("Walk");
    Loop::Instance().Step(5);  // half a second: one metre, a 45 degree turn
    EXPECT_NEAR(model->transform().eulerAngles().y, 45.0f, 0.5f);
    const float travelled = glm::length(model->transform().position());
    // 2 m/s at 90 degrees a second follows a circle of radius 2 / (pi / 2), about 1.273 m. The
    // chord over 45 degrees is 2 * 1.273 * sin(22.5 degrees), about 0.974 m.
    EXPECT_NEAR(travelled, 0.975f, 0.005f) << "one metre along a curve, a little less straight";
    EXPECT_GT(model->transform().position().x, 0.0f) << "it curves the way it turns";

    auto taker = model->AddComponent<MoveTaker>();
    const glm::vec3 before = model->transform().position();
    Loop::Instance().Step(3);
    EXPECT_EQ(taker->moves, 3);
    EXPECT_EQ(model->transform().position(), before);
    // The delta is still reported when a component takes the move: 2 m/s over one 0.1 s frame is
    // 0.2 m.
    EXPECT_NEAR(glm::length(animator->deltaPosition()), 0.2f, 1e-4f);

    // The bone stands where the walk has carried it in this pass: 0.8 s into a 1 s loop.
    auto bone = model->FindChild("Armature/Reference");
    EXPECT_NEAR(glm::length(bone->transform().localPosition() - glm::vec3(0, 0, 1.6f)), 0.0f, 1e-3f);
    // 0.8 s and three more frames make 1.1 s, which is 0.1 s into the second pass, hence 0.2 m.
    Loop::Instance().Step(3);  // past the end of the pass: back near the origin
    EXPECT_NEAR(glm::length(bone->transform().localPosition() - glm::vec3(0, 0, 0.2f)), 0.0f, 1e-3f);
    animator->Play("Idle");
    Loop::Instance().Step();
    EXPECT_EQ(bone->transform().localPosition(), glm::vec3(0.0f)) << "a state without motion";

    // The taker has to go first, so that the model's standing still is owed to applyRootMotion
    // being off.
    DestroyImmediate(taker);
    animator->Play("Walk");
    animator->applyRootMotion = false;
    Loop::Instance().Step(3);
    EXPECT_EQ(model->transform().position(), before);
}

TEST_F(AnimatorFrameFixture, CullingParametersAndStateMoves) {
    EXPECT_TRUE(animator->HasParameter("Speed"));
    EXPECT_TRUE(animator->HasParameter("Attack", AnimatorControllerParameterType::Trigger));
    EXPECT_FALSE(animator->HasParameter("Attack", AnimatorControllerParameterType::Bool));
    EXPECT_FALSE(animator->HasParameter("Jump"));
    EXPECT_EQ(animator->parameterCount(), 2);

    std::vector<int> moves;
    // The listener writes to moves by reference; moves is declared before sub and therefore
    // outlives it.
    auto sub = animator->onStateMove.Subscribe([&](int layer, const AnimatorStateInfo& s) { moves.push_back(s.shortNameHash); });
    Loop::Instance().Step(2);
    EXPECT_EQ(moves, (std::vector<int>{StringToHash("Idle"), StringToHash("Idle")}));

    // Culled completely: a model out of every camera's view stands still.
    auto camObject = SceneObject::Create("camera");
    camObject->AddComponent<Camera>();
    auto body = SceneObject::Create("body", model)->AddComponent<SkinnedMeshRenderer>();
    animator->cullingMode = Animator::CullingMode::CullCompletely;
    model->transform().setPosition({0, 0, 10});
    Loop::Instance().Step();
    const float seen = animator->GetCurrentAnimatorStateInfo(0).normalizedTime;
    model->transform().setPosition({0, 0, -10});
    // Idle gains 0.1 per frame. Of these two frames the first still advances it, so hidden is
    // larger than seen, and the three frames after that must add nothing.
    Loop::Instance().Step(2);  // the first frame still counts as seen
    const float hidden = animator->GetCurrentAnimatorStateInfo(0).normalizedTime;
    Loop::Instance().Step(3);
    EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, hidden);
    EXPECT_GT(hidden, seen);
    animator->cullingMode = Animator::CullingMode::AlwaysAnimate;
    Loop::Instance().Step();
    EXPECT_GT(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, hidden);
}
