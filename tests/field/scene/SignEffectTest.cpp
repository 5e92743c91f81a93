/*
 * Steps a SignEffect ring through showing, hiding and pulsing, and checks the projector's size
 * beside the radius of the collider it is linked to. The fixture hangs a trigger and a ring under
 * one object, and the tests link the collider first, since linking is where the ring takes its
 * size from. Time moves only when a test steps the shared loop, so a value read between two steps
 * is that of one exact frame.
 */
#include "field/scene/SignEffect.h"

#include <gtest/gtest.h>

#include "platform/loop/Loop.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/render/Projector.h"
#include "platform/scene/SceneObject.h"
#include "support/TestEnvironment.h"

namespace {

using Quillmere::Voranth2::Scenes::Field::SignEffect;
using Platform::SceneObject;

// A ring with its projector beside an object's trigger capsule of radius 2, on the loop's clock.
class SignEffectTest : public VoranthTest::LoopTest {
protected:
    void SetUp() override {
        LoopTest::SetUp();
        Platform::Loop::Instance().setFrameSeconds(0.05);
        auto object = SceneObject::Create("Object");
        trigger = SceneObject::Create("TriggerCollider", object)->AddComponent<Platform::CapsuleCollider>();
        trigger->isTrigger = true;
        trigger->radius = 2.0f;
        auto ring = SceneObject::Create("Sign", object);
        projector = SceneObject::Create("Projector", ring)->AddComponent<Platform::Projector>();
        sign = ring->AddComponent<SignEffect>();
    }
    // Turns seconds into whole frames: 1.1 s is 22 frames, 0.5 s is 10. The added 0.5 rounds to
    // the nearest, since the division can land just under a whole number and the cast alone would
    // lose a frame.
    static void Seconds(double s) { Platform::Loop::Instance().Step(static_cast<int>(s / 0.05 + 0.5)); }

    std::shared_ptr<Platform::CapsuleCollider> trigger;
    std::shared_ptr<Platform::Projector> projector;
    std::shared_ptr<SignEffect> sign;
};

TEST_F(SignEffectTest, HidingALinkedRingShrinksTheTriggerToNothingAndShowingGrowsItBackFromNothing) {
    sign->LinkCollider(trigger, 1.5f);
    EXPECT_FLOAT_EQ(sign->SettedSize, 2.0f);
    // SettedSize stays in the trigger's units, 2.0; the scale goes into the projector alone, 2.0 ×
    // 1.5 = 3.0.
    EXPECT_FLOAT_EQ(projector->orthographicSize, 3.0f) << "the ring is the trigger's size times the object's scale";
    sign->StartShow();
    EXPECT_FLOAT_EQ(trigger->radius, 0.0f) << "showing always grows from nothing";
    Seconds(1.1);
    EXPECT_FLOAT_EQ(trigger->radius, 2.0f);

    sign->StartHide();
    Seconds(0.5);
    EXPECT_GT(trigger->radius, 0.0f);
    EXPECT_LT(trigger->radius, 2.0f);
    Seconds(0.6);
    EXPECT_FLOAT_EQ(trigger->radius, 0.0f) << "nobody can walk into it";
    EXPECT_FALSE(sign->object()->activeSelf());

    // Shown again halfway through another hide: from nothing, not from where it was.
    sign->StartShow();
    Seconds(1.1);
    ASSERT_FLOAT_EQ(trigger->radius, 2.0f);
    sign->StartHide();
    Seconds(0.5);
    ASSERT_GT(trigger->radius, 0.0f);
    // No frame runs between this call and the zero checks, so the restart is immediate. The full
    // radius 1.1 s later shows that the interrupted hide no longer pulls against the new show.
    sign->StartShow();
    EXPECT_TRUE(sign->object()->activeSelf());
    EXPECT_FLOAT_EQ(trigger->radius, 0.0f);
    EXPECT_FLOAT_EQ(projector->orthographicSize, 0.0f);
    Seconds(1.1);
    EXPECT_FLOAT_EQ(trigger->radius, 2.0f);
}

TEST_F(SignEffectTest, AShownRingPulsesATenthAboveItsSizeWithoutTouchingTheTrigger) {
    sign->LinkCollider(trigger, 1.0f);
    sign->StartShow();
    Seconds(1.0);
    EXPECT_FLOAT_EQ(trigger->radius, 2.0f);
    float top = 0.0f, bottom = 10.0f;
    for (int i = 0; i < 80; ++i) {  // two pulses
        Seconds(0.05);
        top = std::max(top, sign->orthographicSize());
        bottom = std::min(bottom, sign->orthographicSize());
        ASSERT_FLOAT_EQ(trigger->radius, 2.0f);
    }
    // The tenth is 0.1 in size, not a tenth part: 2.0 rises to 2.1, not 2.2.
    EXPECT_NEAR(top, 2.1f, 1e-3f);
    EXPECT_NEAR(bottom, 2.0f, 1e-3f);
    EXPECT_NEAR(projector->orthographicSize, sign->orthographicSize(), 1e-5f);
}

TEST_F(SignEffectTest, AnUnlinkedRingHidesWithoutTouchingTheTriggerAndARingWithoutPartsStillKeepsItsSizes) {
    sign->LinkCollider(trigger, 1.0f);
    sign->UnLinkCollider();
    sign->StartHide();
    Seconds(1.1);
    EXPECT_FALSE(sign->object()->activeSelf());
    EXPECT_FLOAT_EQ(trigger->radius, 2.0f);

    auto bare = SceneObject::Create("Bare")->AddComponent<SignEffect>();
    bare->LinkCollider(nullptr, 2.0f);
    bare->SetSize(1.2f);
    EXPECT_FLOAT_EQ(bare->SettedSize, 1.2f);
    bare->setLinkedSize(0.7f);
    EXPECT_FLOAT_EQ(bare->linkedSize(), 0.7f);
    EXPECT_FLOAT_EQ(bare->orthographicSize(), 0.7f);
    // Gone mid-tween, it stops quietly.
    bare->StartShow();
    // The show has just begun, so the steps after this run past the end of a tween whose object is
    // gone.
    Platform::DestroyImmediate(bare->object());
    Seconds(1.1);
}

}  // namespace
