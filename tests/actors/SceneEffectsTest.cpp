/*
 * Steps small scene effects through exact frame counts: footprints, a rolling object, a tinted
 * ore, unscaled particles and debug buttons. The footprint tests follow one chain, in which the
 * emitter adds up time while its actor moves, takes a print from a pool, and the print's
 * controller fades it and gives it back. Pools are static and keyed by template, so they are reset
 * before and after each test. At 60 frames a second the expected counts follow directly from the
 * durations.
 */
#include "actors/SceneEffects.h"

#include <gtest/gtest.h>

#include "ActorFixture.h"
#include "actors/Actor.h"
#include "platform/render/ParticleSystem.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Toggle.h"

using namespace Quillmere::Voranth2::Common;
using ActorTest::Address;
using Platform::SceneObject;

namespace {

class SceneEffectsTest : public ActorTest::ActorFixture {
protected:
    void SetUp() override {
        ActorFixture::SetUp();
        // Pools left by an earlier test would otherwise bring their prints and counts along.
        Quillmere::Core::Pool::ResetStatics();
    }
    void TearDown() override {
        Quillmere::Core::Pool::ResetStatics();
        ActorFixture::TearDown();
    }
    // Loads the footprint asset, gives the load one frame to finish and returns an instance of it.
    // A failed load is reported and yields null, so callers check the result before using it.
    std::shared_ptr<SceneObject> FootprintTemplate() {
        auto op = Platform::AssetSystem::Instance().LoadAssetAsync<Platform::TemplateAsset>(Address("ob", "footprint"));
        Step();
        EXPECT_EQ(op.Status(), Platform::AsyncOperationStatus::Succeeded) << op.Error();
        return op.Result() ? op.Result()->Instantiate() : nullptr;
    }
    // Both anchors sit at the parent's centre, so x is an offset from there. Two 100 wide elements
    // at -200 and 200 do not overlap, and a tap reaches just one of them.
    static void Place(const std::shared_ptr<Platform::RectTransform>& r, float x) {
        r->anchorMin = r->anchorMax = {0.5f, 0.5f};
        r->sizeDelta = {100.0f, 50.0f};
        r->anchoredPosition = {x, 0.0f};
    }
    // Counts the prints in use. Returned prints stay in the pool's list but are inactive, so the
    // list's size alone would not tell.
    static int Active(const Quillmere::Core::Pool& pool) {
        int n = 0;
        for (const auto& o : pool.pooledObjects())
            if (o->activeSelf()) ++n;
        return n;
    }
};

TEST_F(SceneEffectsTest, AWalkerAtAQuarterSpeedLeavesAPrintEveryThreeTenths) {
    auto footprint = FootprintTemplate();
    auto walker = SceneObject::Create("walker");
    auto actor = walker->AddComponent<Actor>();
    auto emitter = walker->AddComponent<FootPrintEmitter>();
    emitter->footPrintTemplate = footprint;
    ASSERT_TRUE(emitter->footPrintTemplate);
    // A quarter of the actor's full speed, measured from its movement.
    const float perFrame = 0.25f * actor->moveSpeed / 60.0f;
    // Moves first and steps after, so the actor measures a full frame's movement from its position
    // on every step.
    auto walk = [&](int frames) {
        for (int i = 0; i < frames; ++i) {
            walker->transform().setPosition(walker->transform().position() + glm::vec3(0, 0, perFrame));
            Step();
        }
    };
    // The first frames let the emitter make its pool and the measured speed settle at a quarter.
    walk(2);
    ASSERT_TRUE(emitter->pool());
    EXPECT_NEAR(actor->Speed, 0.25f, 1e-3f);
    walk(16);  // 0.3 s of 0.5 x frame time is 0.15, not yet beyond it
    EXPECT_EQ(Active(*emitter->pool()), 0);
    // 21 frames in all give 21 / 60 x 0.5 = 0.175, which is past 0.15, so the first print is out.
    walk(3);
    EXPECT_EQ(Active(*emitter->pool()), 1);
    // Eighteen more frames add another 0.15 to what has built up since the first print, which
    // makes one more due.
    walk(18);
    EXPECT_EQ(Active(*emitter->pool()), 2);
    // A print sits where the walker stood and fades from 0.6.
    auto print = emitter->pool()->pooledObjects().front();
    EXPECT_LT(print->transform().position().z, walker->transform().position().z);
    auto controller = print->GetComponent<FootPrintController>();
    ASSERT_TRUE(controller && controller->material());
    EXPECT_LT(controller->material()->GetColor("_Color")->a, 0.6f);
}

TEST_F(SceneEffectsTest, APrintIsClearAfterSeventyTwoFramesAndBackInThePoolAfterOneHundredTwenty) {
    auto templateObject = FootprintTemplate();
    ASSERT_TRUE(templateObject);
    auto pool = Quillmere::Core::Pool::GetObjectPool(templateObject);
    // There is no emitter in this test, so the limit is set by hand.
    pool->maxCount = 20;
    auto print = pool->GetInstance();
    ASSERT_TRUE(print);
    auto controller = print->GetComponent<FootPrintController>();
    EXPECT_FLOAT_EQ(controller->material()->GetColor("_Color")->a, 0.0f);  // transparent when made
    // Setup starts the fade and lifts the alpha from 0 to 0.6; until then a fresh print cannot be
    // seen.
    controller->Setup(nullptr);
    EXPECT_FLOAT_EQ(controller->material()->GetColor("_Color")->a, 0.6f);
    // 72 frames are 1.2 s. The print is then invisible but still occupies its place in the pool
    // for another 0.8 s.
    Step(72);
    EXPECT_NEAR(controller->material()->GetColor("_Color")->a, 0.0f, 1e-6f);
    EXPECT_TRUE(print->activeSelf());
    // This reaches frame 119, the last one on which the print is active; the next step returns it.
    Step(47);
    EXPECT_TRUE(print->activeSelf());
    Step(1);
    EXPECT_FALSE(print->activeSelf());
    // The pool hands the same print out again.
    EXPECT_EQ(pool->GetInstance(), print);
}

TEST_F(SceneEffectsTest, TheTwentyFirstPrintIsRefusedWhileTwentyFade) {
    auto footprint = FootprintTemplate();
    auto walker = SceneObject::Create("walker");
    auto actor = walker->AddComponent<Actor>();
    auto emitter = walker->AddComponent<FootPrintEmitter>();
    emitter->footPrintTemplate = footprint;
    Step();
    auto pool = emitter->pool();
    ASSERT_TRUE(pool);
    // Uses up the whole limit by hand, so the next request must get null.
    for (int i = 0; i < 20; ++i) ASSERT_TRUE(pool->GetInstance()) << i;
    EXPECT_EQ(pool->GetInstance(), nullptr);
    emitter->time = 1.0f;  // due at once
    // The walker stands still here, so its speed is written directly.
    actor->Speed = 1.0f;
    Step();
    // The emitter has to cope with the null: the pool neither grows nor takes back a print that is
    // still fading.
    EXPECT_EQ(pool->pooledObjects().size(), 20u);
    EXPECT_EQ(Active(*pool), 20);
}

TEST_F(SceneEffectsTest, SmallMotionsAndMaterials) {
    auto o = SceneObject::Create("rolling");
    auto rolling = o->AddComponent<CircleRolling>();
    rolling->isSpeedUp = false;
    Step();
    const float z0 = o->transform().localEulerAngles().z;
    Step();
    // The remainder keeps the difference right across a full turn: from 359 to 2 degrees is -357,
    // which becomes 3.
    EXPECT_NEAR(std::remainder(o->transform().localEulerAngles().z - z0, 360.0f), 3.0f, 1e-3f);
    rolling->isSpeedUp = true;
    // The two advances close in on the moment of full speed: still below 100 after 9.6 s, and
    // exactly 100 at 9.8 s without running past it.
    Platform::Loop::Instance().Advance(9.6f);
    EXPECT_LT(rolling->rotateZSpeed, 100.0f);
    Platform::Loop::Instance().Advance(0.2f);
    EXPECT_FLOAT_EQ(rolling->rotateZSpeed, 100.0f);

    auto blinkObject = SceneObject::Create("ore");
    auto renderer = blinkObject->AddComponent<Platform::MeshRenderer>();
    auto material = std::make_shared<Platform::Material>("ore");
    material->SetColor("_Color", glm::vec4(1.0f));
    renderer->setMaterial(material);
    auto blink = blinkObject->AddComponent<FieldObjectBlink>();
    blink->Blink = false;
    // Repeated frames show that the tint is set and not multiplied in again, which would give 0.45
    // x 0.45 = 0.2025 on the second one.
    for (int i = 0; i < 3; ++i) {
        Step();
        EXPECT_EQ(renderer->material()->GetColor("_Color"), glm::vec4(0.45f, 0.45f, 0.45f, 1.0f));
    }
    EXPECT_EQ(material->GetColor("_Color"), glm::vec4(1.0f));  // the shared material stays
}

TEST_F(SceneEffectsTest, UnscaledParticlesMoveOnlyWhileTheGameIsPaused) {
    auto o = SceneObject::Create("sparkle");
    auto particles = o->AddComponent<Platform::ParticleSystem>();
    o->AddComponent<UnscaledTimeParticle>();
    Step(2);
    // Taken while time still runs, so the later difference covers the pause alone.
    const float running = particles->elapsed();
    Platform::Time::setTimeScale(0.0f);
    Step(30);
    // Thirty frames are half a second of real time; the tolerance is a little over one frame.
    EXPECT_NEAR(particles->elapsed(), running + 0.5f, 0.02f);
    // The time scale is global and would freeze whatever runs next.
    Platform::Time::setTimeScale(1.0f);
}

TEST_F(SceneEffectsTest, DebugButtonsSendTheirNamesToTheHeldActor) {
    auto target = SceneObject::Create("unit");
    auto controller = std::make_shared<Platform::AnimatorController>();
    controller->AddState("Ofs", "idle", 1.0f, true);
    // The button's object bears this same name, which is what links a press to the motion.
    controller->AddState("Ofs", "skill_1", 1.0f);
    controller->parameters = {{"cheer", Platform::AnimatorControllerParameterType::Trigger}};
    auto animator = target->AddComponent<Platform::Animator>();
    animator->setController(controller);
    auto actor = target->AddComponent<Actor>();
    auto canvas = SceneObject::Create("Canvas");
    canvas->AddComponent<Platform::Canvas>();
    canvas->AddComponent<Platform::RectTransform>();
    // The holder sits on the canvas above both controls, and they reach the unit through it.
    canvas->AddComponent<TargetHolder>()->target = target;
    auto buttonObject = SceneObject::Create("skill_1", canvas);
    Place(buttonObject->AddComponent<Platform::RectTransform>(), -200.0f);
    buttonObject->AddComponent<Platform::Image>();
    buttonObject->AddComponent<Platform::Button>();
    buttonObject->AddComponent<ButtonEvent>();
    auto toggleObject = SceneObject::Create("cheer", canvas);
    Place(toggleObject->AddComponent<Platform::RectTransform>(), 200.0f);
    toggleObject->AddComponent<Platform::Image>();
    auto toggle = toggleObject->AddComponent<Platform::Toggle>();
    // Switched on silently, so that finding it off two frames later shows that the button event
    // cleared it.
    toggle->SetIsOnWithoutNotify(true);
    toggleObject->AddComponent<ButtonEvent>();
    Step(2);
    EXPECT_FALSE(toggle->isOn());
    Platform::Tap(buttonObject);
    // A press only leaves a request on the actor; the animator reaches the state in the frames
    // that follow.
    EXPECT_TRUE(actor->shouldTriggerActuate);
    EXPECT_EQ(actor->afterDamageMotion, "skill_1");
    Step(10);
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("skill_1"));
    Platform::Tap(toggleObject);
    EXPECT_FALSE(toggle->isOn());
    // The trigger still reads as set because this controller has been given no transition to
    // consume it.
    EXPECT_TRUE(animator->GetBool("cheer"));
}

}  // namespace
