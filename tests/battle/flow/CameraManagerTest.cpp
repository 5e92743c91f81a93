/*
 * Drives the battle camera manager through a real loop, first with the rig that comes with a
 * loaded battle background and then on its own slots without one. Each step changes the manager,
 * runs a frame where the camera has to follow, and reads back the live virtual camera, the dolly's
 * place on its track or the group slots. The manager, the battle config and the asset system are
 * shared by the whole process, so the fixture resets them around each test.
 */
#include "battle/flow/CameraManager.h"

#include <gtest/gtest.h>

#include <string>

#include "battle/flow/BattleAlias.h"
#include "core/save/BattleConfig.h"
#include "platform/assets/AssetSystem.h"
#include "platform/camera/CameraBrain.h"
#include "platform/camera/ImpulseSource.h"
#include "platform/camera/TargetGroup.h"
#include "platform/camera/VirtualCamera.h"
#include "platform/content/TemplateAsset.h"
#include "platform/loop/Loop.h"
#include "platform/render/Camera.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/SceneObject.h"
#include "scenes/SceneLoader.h"
#include "support/TestEnvironment.h"

namespace {

using Quillmere::Voranth2::Scenes::SceneLoader;
using Quillmere::Voranth2::Scenes::Battle::BattleAlias;
using Quillmere::Voranth2::Scenes::Battle::CameraManager;
using Group = CameraManager::Group;

class CameraManagerTest : public VoranthTest::LoopTest {
protected:
    void SetUp() override {
        LoopTest::SetUp();
        CameraManager::Reset();
        // The dolly's start place lives in the config, outside the manager, so resetting the
        // manager alone would let a place saved by one test leak into the next.
        BattleAlias::battleConfig().CameraPosition = 0.53f;
    }
    void TearDown() override {
        BattleAlias::battleConfig().CameraPosition = 0.53f;
        // The manager goes before the assets and the loop, the reverse of the order in which a
        // test brings them up.
        CameraManager::Reset();
        Platform::AssetSystem::Reset();
        LoopTest::TearDown();
    }
    // The content's battle background, which brings the camera and its rig.
    void LoadBackground() {
        Platform::AssetSystem::Reset();
        Platform::AssetSystemSettings s;
        s.settingsRoot = VoranthTest::SourceDir() / "content/settings";
        s.assetRoot = VoranthTest::SourceDir() / "content/assets";
        s.cacheFolder = cache.path();
        std::string error;
        ASSERT_TRUE(Platform::AssetSystem::Instance().Initialize(s, &error)) << error;
        Platform::TemplateAsset::RegisterImporter(Platform::AssetSystem::Instance());
        auto loading = SceneLoader::LoadScene("Assets/Quillmere/Lumivane3D/Bundles/Scenes/Battle/bg_01103_n",
                                              Platform::LoadSceneMode::Additive);
        // The load only advances with loop frames, so they are stepped by hand. The limit of 20
        // turns a load that never ends into a failed assertion instead of a hang.
        for (int i = 0; i < 20 && loading.IsPending(); ++i) Platform::Loop::Instance().Step();
        ASSERT_TRUE(loading.IsResolved());
    }
    static std::shared_ptr<Platform::SceneObject> Unit(const std::string& name) {
        return Platform::SceneObject::Create("GroupTarget:" + name);
    }
    // Outlives TearDown, because members are destroyed after it; the asset system is reset by then
    // and no longer needs the folder.
    VoranthTest::TempDir cache;
};

TEST_F(CameraManagerTest, TheDollyTurnsWithTheTwistAndKeepsItsPlaceForTheNextBattle) {
    LoadBackground();
    auto& camera = CameraManager::Instance();
    camera.Setup();
    ASSERT_TRUE(camera.FieldCamera());
    ASSERT_TRUE(camera.cameraBrain());
    Platform::Loop::Instance().Step();
    // Set up: the enemies' camera is live, cut to at once.
    EXPECT_EQ(camera.liveCamera, "enemy");
    ASSERT_TRUE(camera.LiveVirtualCamera());
    EXPECT_EQ(camera.LiveVirtualCamera()->object()->name(), "EnemyCamera");
    EXPECT_EQ(camera.cameraBrain()->defaultBlend.style, Platform::CameraBlendDefinition::Style::Cut);
    EXPECT_FLOAT_EQ(camera.DollyPathPosition(), 0.53f);
    // The start show: the dolly.
    camera.ChangeBattleCamera();
    Platform::Loop::Instance().Step();
    EXPECT_EQ(camera.LiveVirtualCamera()->object()->name(), "DollyCamera");
    EXPECT_FALSE(camera.cameraBrain()->isBlending());
    // A copy, since the transform is about to change and the old place is needed for the
    // comparison.
    const auto before = camera.FieldCamera()->object()->transform().position();
    camera.MoveDollyCamera(30.0f);  // a twist of 30 degrees in one frame
    // One degree moves the dolly 0.01 along its path: 0.53 + 30 * 0.01 = 0.83.
    EXPECT_FLOAT_EQ(camera.DollyPathPosition(), 0.83f);
    Platform::Loop::Instance().Step();
    EXPECT_NE(camera.FieldCamera()->object()->transform().position(), before) << "the camera moved along the track";
    camera.ResetDollyCamera();
    EXPECT_FLOAT_EQ(camera.DollyPathPosition(), 0.53f);
    camera.MoveDollyCamera(-20.0f);
    // The place to keep is 0.53 - 20 * 0.01 = 0.33. It must be saved before the reset below, which
    // drops the manager that holds it.
    camera.SaveCameraPosition();  // leaving the battle loop
    // The win.
    camera.ChangePlayerCamera();
    Platform::Loop::Instance().Step();
    EXPECT_EQ(camera.LiveVirtualCamera()->object()->name(), "PlayerCamera");
    // An impulse jolts the real camera.
    camera.Impulse();
    EXPECT_TRUE(Platform::ImpulseManager::Instance().active());

    CameraManager::Reset();  // the next battle
    auto& next = CameraManager::Instance();
    next.Setup();
    // 0.33 and not the 0.53 of SetUp: Setup takes up the saved place. The live camera is not
    // carried over and starts at the enemies' again.
    EXPECT_FLOAT_EQ(next.DollyPathPosition(), 0.33f);
    EXPECT_EQ(next.liveCamera, "enemy");
}

TEST_F(CameraManagerTest, AFullGroupIgnoresMoreUnitsAndAUnitAddedTwiceKeepsOneSlot) {
    // Without a rig the manager keeps the slots alone.
    auto& camera = CameraManager::Instance();
    auto a = Unit("a");
    camera.AddGroupTarget(Group::Enemy, a, 1.0f);
    camera.AddGroupTarget(Group::Enemy, a, 2.0f);
    EXPECT_EQ(camera.GroupCount(Group::Enemy), 1u);
    std::vector<std::shared_ptr<Platform::SceneObject>> more;
    // Adds GroupSlots + 2 units beside `a`, so the last three find no free slot and are dropped
    // without an error.
    for (size_t i = 1; i < CameraManager::GroupSlots + 3; ++i) {
        more.push_back(Unit(std::to_string(i)));
        camera.AddGroupTarget(Group::Enemy, more.back(), 1.0f);
    }
    EXPECT_EQ(camera.GroupCount(Group::Enemy), CameraManager::GroupSlots);
    camera.AddGroupTarget(Group::AllUnits, a, 1.0f);
    // Takes no group: the unit leaves each group it was in, here both Enemy and AllUnits.
    camera.RemoveGroupTarget(a);
    EXPECT_EQ(camera.GroupCount(Group::Enemy), CameraManager::GroupSlots - 1);
    EXPECT_EQ(camera.GroupCount(Group::AllUnits), 0u);
    // Setup empties the slots, so units have to be added after it.
    camera.Setup();
    EXPECT_EQ(camera.GroupCount(Group::Enemy), 0u);

    // With the background's rig: its groups' own slots (four for the player's party).
    LoadBackground();
    // The second Setup finds the rig that the background has just brought; from here the rig's
    // target groups hold the units.
    camera.Setup();
    auto group = Platform::SceneManager::Instance().FindTopLevel(CameraManager::RigName)->FindChild("PlayerGroup")
                     ->GetComponent<Platform::TargetGroup>();
    ASSERT_TRUE(group);
    ASSERT_EQ(group->targets.size(), 4u);
    camera.AddGroupTarget(Group::Player, a, 0.7f);
    camera.AddGroupTarget(Group::Player, a, 0.7f);
    // `a` holds slot 0, so more[0] to more[2] fill slots 1 to 3, and more[3] and more[4] are
    // ignored.
    for (size_t i = 0; i < 5; ++i) camera.AddGroupTarget(Group::Player, more[i], 0.5f);
    EXPECT_EQ(camera.GroupCount(Group::Player), 4u);
    EXPECT_EQ(group->targets[0].target.get(), a);
    EXPECT_FLOAT_EQ(group->targets[0].radius, 0.7f);
    EXPECT_EQ(group->targets[3].target.get(), more[2]);
    camera.RemoveGroupTarget(a);
    EXPECT_FALSE(group->targets[0].target.get()) << "its slot emptied";
    // Removing a unit leaves a hole and does not shift the others, so a unit refused before now
    // lands in slot 0.
    camera.AddGroupTarget(Group::Player, more[4], 0.5f);
    EXPECT_EQ(group->targets[0].target.get(), more[4]) << "the first empty slot";
}

}  // namespace
