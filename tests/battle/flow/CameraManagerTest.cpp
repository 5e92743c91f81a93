#include "battle/flow/CameraManager.h"

#include <gtest/gtest.h>

#include "battle/flow/BattleAlias.h"
#include "core/save/BattleConfig.h"
#include "support/TestEnvironment.h"

namespace {

using Quillmere::Voranth2::Scenes::Battle::BattleAlias;
using Quillmere::Voranth2::Scenes::Battle::CameraManager;
using Group = CameraManager::Group;

class CameraManagerTest : public VoranthTest::LoopTest {
protected:
    void SetUp() override {
        LoopTest::SetUp();
        CameraManager::Reset();
        BattleAlias::battleConfig().CameraPosition = 0.53f;
    }
    void TearDown() override {
        BattleAlias::battleConfig().CameraPosition = 0.53f;
        CameraManager::Reset();
        LoopTest::TearDown();
    }
};

TEST_F(CameraManagerTest, TheDollyTurnsWithTheTwistAndKeepsItsPlaceForTheNextBattle) {
    auto& camera = CameraManager::Instance();
    camera.Setup();
    EXPECT_EQ(camera.liveCamera, "enemy");
    EXPECT_FLOAT_EQ(camera.dollyPosition, 0.53f);
    camera.ChangeBattleCamera();
    EXPECT_EQ(camera.liveCamera, "dolly");
    camera.MoveDollyCamera(30.0f);
    EXPECT_FLOAT_EQ(camera.dollyPosition, 0.83f);
    camera.ResetDollyCamera();
    EXPECT_FLOAT_EQ(camera.dollyPosition, 0.53f);
    camera.MoveDollyCamera(-20.0f);
    camera.SaveCameraPosition();  // leaving the battle loop
    camera.ChangePlayerCamera();
    EXPECT_EQ(camera.liveCamera, "player");

    CameraManager::Reset();  // the next battle
    auto& next = CameraManager::Instance();
    next.Setup();
    EXPECT_FLOAT_EQ(next.dollyPosition, 0.33f);
}

TEST_F(CameraManagerTest, AFullGroupIgnoresMoreUnitsAndAUnitAddedTwiceKeepsOneSlot) {
    auto& camera = CameraManager::Instance();
    camera.AddGroupTarget(Group::Enemy, "GroupTarget:a", 1.0f);
    camera.AddGroupTarget(Group::Enemy, "GroupTarget:a", 2.0f);
    EXPECT_EQ(camera.GroupCount(Group::Enemy), 1u);
    for (size_t i = 1; i < CameraManager::GroupSlots + 3; ++i)
        camera.AddGroupTarget(Group::Enemy, "GroupTarget:" + std::to_string(i), 1.0f);
    EXPECT_EQ(camera.GroupCount(Group::Enemy), CameraManager::GroupSlots);
    camera.AddGroupTarget(Group::AllUnits, "GroupTarget:a", 1.0f);
    camera.RemoveGroupTarget("GroupTarget:a");
    EXPECT_EQ(camera.GroupCount(Group::Enemy), CameraManager::GroupSlots - 1);
    EXPECT_EQ(camera.GroupCount(Group::AllUnits), 0u);
    camera.Setup();
    EXPECT_EQ(camera.GroupCount(Group::Enemy), 0u);
}

}  // namespace
