/*
 * Drives virtual camera rigs through the engine loop and checks where the one real camera ends up.
 * The fixture puts a brain on that camera with a cut as its default blend, so one loop step is
 * enough for the winning rig's pose to reach it. Tests change priorities, targets or path
 * positions, step the loop and then read the camera object's transform. Elapsed time matters where
 * a blend, an input axis or an impulse is under test, and those tests set the frame length or
 * advance the loop by seconds.
 */
#include "platform/camera/CameraBrain.h"

#include <gtest/gtest.h>

#include "../scene/SceneTestSupport.h"
#include "platform/camera/CameraCollider.h"
#include "platform/camera/FreeLook.h"
#include "platform/camera/ImpulseSource.h"
#include "platform/camera/TargetGroup.h"
#include "platform/camera/TrackedDolly.h"
#include "platform/camera/VirtualCamera.h"
#include "platform/input/Input.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/Camera.h"

using namespace Platform;

namespace {

// Compares by the length of the difference, so the tolerance is a radius around the wanted point
// rather than a limit per component.
void ExpectNear(const glm::vec3& got, const glm::vec3& want, float tolerance = 1e-4f) {
    EXPECT_NEAR(glm::length(got - want), 0.0f, tolerance) << "got " << got.x << "," << got.y << "," << got.z
                                                           << " want " << want.x << "," << want.y << "," << want.z;
}

class RigFixture : public SceneTest::SceneFixture {
protected:
    void SetUp() override {
        SceneFixture::SetUp();
        cameraObject = SceneObject::Create("Main Camera");
        camera = cameraObject->AddComponent<Camera>();
        brain = cameraObject->AddComponent<CameraBrain>();
        // The blend test replaces this before its first step; the others rely on it to read exact
        // positions after one frame.
        brain->defaultBlend.style = CameraBlendDefinition::Style::Cut;
    }
    // Returns the component, and tests reach its scene object through object(). Priority is set
    // after the component is added, so a rig takes part with its real priority from the next step
    // on.
    std::shared_ptr<VirtualCamera> Rig(const std::string& name, int priority, glm::vec3 at) {
        auto o = SceneObject::Create(name);
        o->transform().setPosition(at);
        auto v = o->AddComponent<VirtualCamera>();
        v->priority = priority;
        return v;
    }
    ObjectPtr cameraObject;
    std::shared_ptr<Camera> camera;
    std::shared_ptr<CameraBrain> brain;
};

}  // namespace

TEST_F(RigFixture, TheLiveRigFollowsPriority) {
    auto a = Rig("a", 10, {1, 0, 0});
    auto b = Rig("b", 5, {2, 0, 0});
    std::vector<std::string> activations;
    // Writes the new rig, then the one it replaced, with a dash for none: "b<a" means b took over
    // from a.
    auto sub = brain->onCameraActivated.Subscribe([&](const auto& now, const auto& before) {
        activations.push_back((now ? now->object()->name() : "-") + "<" + (before ? before->object()->name() : "-"));
    });
    struct Step {
        const char* name;
        std::function<void()> change;
        std::string live;
        float x;
    };
    // The order matters, because each step starts from the priorities and active states the
    // previous one left. After the third step both rigs stand at 20, so disabling and enabling a
    // is what decides the next two. The last step restores the tie without enabling anything,
    // leaving MoveToTopOfPrioritySubqueue to settle it.
    const Step steps[] = {
        {"highest first", [] {}, "a", 1},
        {"raised above", [&] { b->priority = 20; }, "b", 2},
        {"equal priority: the one enabled last", [&] { a->priority = 20; a->setEnabled(false); a->setEnabled(true); }, "a", 1},
        {"live one disabled", [&] { a->object()->SetActive(false); }, "b", 2},
        {"back again", [&] { a->object()->SetActive(true); }, "a", 1},
        {"lowered below", [&] { a->priority = 0; }, "b", 2},
        {"put on top of its equals", [&] { a->priority = 20; a->MoveToTopOfPrioritySubqueue(); }, "a", 1},
    };
    for (const auto& s : steps) {
        SCOPED_TRACE(s.name);
        s.change();
        Loop::Instance().Step();
        ASSERT_TRUE(brain->activeVirtualCamera());
        EXPECT_EQ(brain->activeVirtualCamera()->object()->name(), s.live);
        EXPECT_NEAR(cameraObject->transform().position().x, s.x, 1e-5f) << "a cut places the camera at once";
    }
    // Seven steps, seven changes of the live rig. An extra entry would mean that the brain
    // announced a rig that was already live.
    EXPECT_EQ(activations, (std::vector<std::string>{"a<-", "b<a", "a<b", "b<a", "a<b", "b<a", "a<b"}));
}

TEST_F(RigFixture, AnEasedBlendMovesTheCameraOverItsTime) {
    brain->defaultBlend = {CameraBlendDefinition::Style::EaseInOut, 1.0f};
    auto a = Rig("a", 10, {0, 0, 0});
    // Makes a the live rig first, so that b has something to blend from when it appears.
    Loop::Instance().Step();
    a->fieldOfView = 40.0f;
    auto b = Rig("b", 20, {10, 0, 0});
    b->fieldOfView = 80.0f;
    // Four frames of 0.25 s fill the one-second blend. The fifth runs after its end, so isBlending
    // must have gone back to false by then.
    Loop::Instance().setFrameSeconds(0.25);
    std::vector<float> xs;
    for (int i = 0; i < 5; ++i) {
        Loop::Instance().Step();
        xs.push_back(cameraObject->transform().position().x);
    }
    // Smoothstep of 0.25, 0.5, 0.75, 1.
    EXPECT_NEAR(xs[0], 10.0f * 0.15625f, 1e-3f);
    // The curve is t * t * (3 - 2t): at 0.25 that is 0.0625 * 2.5 = 0.15625, at 0.5 exactly half,
    // and at 0.75 the mirrored 0.84375.
    EXPECT_NEAR(xs[1], 5.0f, 1e-3f);
    EXPECT_NEAR(xs[2], 10.0f * 0.84375f, 1e-3f);
    EXPECT_NEAR(xs[3], 10.0f, 1e-4f);
    EXPECT_FALSE(brain->isBlending());
    EXPECT_NEAR(camera->fieldOfView, 80.0f, 1e-4f);
}

TEST_F(RigFixture, FollowLookAtDollyAndTargetGroup) {
    auto hero = SceneObject::Create("hero");
    hero->transform().setPosition({5, 0, 5});
    auto follower = Rig("follower", 10, {});
    follower->follow = hero;
    follower->lookAt = hero;
    follower->followOffset = {0, 3, -4};
    Loop::Instance().Step();
    // Hero plus offset: (5, 0, 5) + (0, 3, -4) = (5, 3, 1). The way back to the hero is the
    // negated offset, which gives the forward direction below.
    ExpectNear(cameraObject->transform().position(), {5, 3, 1});
    ExpectNear(cameraObject->transform().forward(), glm::normalize(glm::vec3(0, -3, 4)));

    auto track = SceneObject::Create("track");
    track->transform().setPosition({0, 2, 0});
    auto path = track->AddComponent<DollyPath>();
    path->waypoints = {{0, 0, 0}, {10, 0, 0}, {10, 0, 10}};
    // Priority 20 beats the follower's 10, so from here on the camera shows the dolly rig.
    auto dollyRig = Rig("dolly", 20, {});
    auto dolly = dollyRig->object()->AddComponent<TrackedDolly>();
    dolly->path = path;
    struct Case {
        float position;
        glm::vec3 at;
    };
    // Path positions count in waypoints: 1.5 is halfway along the second leg, (10, 0, 5), raised
    // by the track object's own height of 2. On an open path, values outside 0 to 2 stop at the
    // ends, as 7 and -1 show.
    for (const Case c : {Case{0.0f, {0, 2, 0}}, Case{0.5f, {5, 2, 0}}, Case{1.5f, {10, 2, 5}}, Case{7.0f, {10, 2, 10}},
                         Case{-1.0f, {0, 2, 0}}}) {
        dolly->pathPosition = c.position;
        Loop::Instance().Step();
        ExpectNear(cameraObject->transform().position(), c.at);
    }
    // Looping adds a closing leg, so positions above 2 no longer stop at the last waypoint.
    path->looped = true;
    dolly->pathPosition = 2.5f;  // halfway back from the last waypoint to the first
    Loop::Instance().Step();
    ExpectNear(cameraObject->transform().position(), {5, 2, 5});

    auto groupObject = SceneObject::Create("group");
    // The argument sets the number of slots. Slots without a target do not count, so four of them
    // still make an empty group.
    auto group = groupObject->AddComponent<TargetGroup>(4);
    EXPECT_EQ(group->targets.size(), 4u);
    EXPECT_TRUE(group->IsEmpty());
    auto other = SceneObject::Create("other");
    other->transform().setPosition({9, 0, 5});
    // Weights pull the centre: x = (5 * 1 + 9 * 3) / 4 = 8. The radius must reach the far side of
    // every member: the hero is 3 away with radius 0.5, giving 3.5, while the other is 1 away with
    // radius 1, giving 2. Slots 1 and 3 stay empty to show that gaps are skipped.
    group->targets[0] = {hero, 1.0f, 0.5f};
    group->targets[2] = {other, 3.0f, 1.0f};
    Loop::Instance().Step();
    ExpectNear(groupObject->transform().position(), {8, 0, 5});
    EXPECT_NEAR(group->Radius(), 3.5f, 1e-4f);
    DestroyImmediate(other);
    Loop::Instance().Step();
    ExpectNear(groupObject->transform().position(), {5, 0, 5});  // a destroyed target drops out
}

TEST_F(RigFixture, ACopiedRigFollowsTheCopiesOfItsOwnTargets) {
    auto unit = SceneObject::Create("unit");
    auto centre = SceneObject::Create("centre", unit);
    centre->transform().setLocalPosition({0, 1, 0});
    auto outside = SceneObject::Create("outside");
    auto rigObject = SceneObject::Create("rig", unit);
    auto rig = rigObject->AddComponent<VirtualCamera>();
    // One reference points inside the copied hierarchy and one outside it, because Instantiate has
    // to redirect the first and keep the second.
    rig->follow = centre;
    rig->lookAt = outside;
    auto group = unit->AddComponent<TargetGroup>(2);
    group->targets[0].target = centre;
    auto copy = Instantiate(unit);
    auto copiedRig = copy->FindChild("rig")->GetComponent<VirtualCamera>();
    EXPECT_EQ(copiedRig->follow.get(), copy->FindChild("centre"));
    EXPECT_EQ(copiedRig->lookAt.get(), outside) << "a target outside the copy stays";
    EXPECT_EQ(copy->GetComponent<TargetGroup>()->targets[0].target.get(), copy->FindChild("centre"));
}

TEST_F(RigFixture, FreeLookOrbitsByItsAxes) {
    auto hero = SceneObject::Create("hero");
    hero->transform().setPosition({0, 0, 0});
    auto o = SceneObject::Create("freelook");
    auto look = o->AddComponent<FreeLook>();
    look->follow = hero;
    look->lookAt = hero;
    // Each pair is height, then radius, from the top orbit to the bottom one. A yAxis value of 1
    // picks the top, 0.5 the middle and 0 the bottom.
    look->orbits = {{{6, 2}, {3, 4}, {1, 2}}};
    look->xAxis.inputAxisName = "Yaw";
    look->yAxis.inputAxisName = "Pitch";
    look->xAxis.maxSpeed = 90.0f;
    look->yAxis.maxSpeed = 0.5f;
    struct Case {
        float x, y;
        glm::vec3 at;
    };
    // The x value is an angle in degrees around the hero, with 0 behind it on -z and 90 on -x.
    // Between orbits both numbers are interpolated: 0.75 lies halfway from middle to top, so
    // height is (3 + 6) / 2 = 4.5 and radius (4 + 2) / 2 = 3.
    const Case cases[] = {
        {0, 0.5f, {0, 3, -4}}, {90, 0.5f, {-4, 3, 0}}, {180, 1.0f, {0, 6, 2}}, {-90, 0.0f, {2, 1, 0}},
        {0, 0.75f, {0, 4.5f, -3}},
    };
    for (const auto& c : cases) {
        look->xAxis.value = c.x;
        look->yAxis.value = c.y;
        Loop::Instance().Step();
        ExpectNear(cameraObject->transform().position(), c.at);
    }
    // Input axes turn it: 1 s of full "Yaw" at 90 degrees per second, "Pitch" down to its end.
    look->xAxis.value = 170.0f;
    look->yAxis.value = 0.5f;
    Input::SetAxis("Yaw", 1.0f);
    Input::SetAxis("Pitch", -1.0f);
    Loop::Instance().Advance(1.0);
    Input::SetAxis("Yaw", 0.0f);
    Input::SetAxis("Pitch", 0.0f);
    // 170 + 90 = 260, which becomes -100 after taking off a full turn. Pitch loses 0.5 in the same
    // second and arrives exactly at its lower end.
    EXPECT_NEAR(look->xAxis.value, -100.0f, 0.01f) << "wraps past 180";
    EXPECT_NEAR(look->yAxis.value, 0.0f, 1e-5f) << "clamped";
}

TEST_F(RigFixture, ImpulsesShakeAndFadeAndTheColliderPullsTheCameraForward) {
    auto hero = SceneObject::Create("hero");
    auto rig = Rig("rig", 10, {});
    rig->follow = hero;
    rig->followOffset = {0, 0, -10};
    auto source = hero->AddComponent<ImpulseSource>();
    source->duration = 0.5f;
    source->frequency = 0.0f;  // a steady push that fades
    Loop::Instance().Step();
    source->GenerateImpulse({0, 2, 0});
    Loop::Instance().Step();
    // One frame into a half-second fade most of the push of 2 is left. The exact height depends on
    // the frame length, hence a lower bound.
    EXPECT_GT(cameraObject->transform().position().y, 1.5f);
    Loop::Instance().Advance(0.5);
    ExpectNear(cameraObject->transform().position(), {0, 0, -10});
    EXPECT_FALSE(ImpulseManager::Instance().active());

    rig->lookAt = hero;
    auto wall = SceneObject::Create("wall");
    wall->transform().setPosition({0, 0, -5});
    // The wall is 1 thick and centred at z = -5, so its face towards the hero is at -4.5. Keeping
    // the camera's radius of 0.25 clear of it gives the expected -4.25.
    wall->AddComponent<BoxCollider>()->size = {4, 4, 1};
    auto collider = rig->object()->AddComponent<CameraCollider>();
    collider->cameraRadius = 0.25f;
    Loop::Instance().Step();
    ExpectNear(cameraObject->transform().position(), {0, 0, -4.25f});
    // With the wall carrying the ignored tag, the camera must return to its full distance of 10
    // although the wall still stands in between.
    collider->ignoreTag = "CameraCollider";
    wall->setTag("CameraCollider");
    Loop::Instance().Step();
    ExpectNear(cameraObject->transform().position(), {0, 0, -10});
}
