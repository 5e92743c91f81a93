/*
 * Loads the boot and field scenes through the scene manager, lets the loop run, then checks what
 * the scenes set up: a title button that accepts a tap, and a field controller sharing the HUD's
 * notice object.
 */
#include <gtest/gtest.h>

#include "field/FieldUIManager.h"
#include "field/scene/FieldSceneController.h"
#include "model/master/MasterTestData.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/EventSystem.h"
#include "scenes/ShellFixture.h"

namespace {

class StartupScenesTest : public ShellTest::ShellFixture {};

TEST_F(StartupScenesTest, TheBootSceneHandsOverToTheTitleWhoseStartButtonTakesATap) {
    Platform::SceneManager::Instance().LoadScene("Initialize");
    // No input is given here, so the boot scene has to move on to the title by itself within two
    // seconds.
    Advance(2.0);
    EXPECT_EQ(Platform::SceneManager::Instance().activeSceneName(), "Title");
    auto start = Platform::SceneManager::Instance().Find("StartButton");
    ASSERT_TRUE(start);
    EXPECT_EQ(Platform::Tap(start), Platform::PointerResult::Delivered);
}

TEST_F(StartupScenesTest, TheFieldSceneHandsItsControllerTheHudsMinimapAndGoalBand) {
    // The masters go in before the load, so the sample data is already there when the field scene
    // starts.
    Quillmere::Voranth2::VO::MasterVO::Instance()->BuildMasters(VoranthTest::SampleMasters());
    Platform::SceneManager::Instance().LoadScene("Field");
    Step();
    auto field = Quillmere::Voranth2::Scenes::Field::FieldSceneController::Instance();
    auto hud = Quillmere::Voranth2::Scenes::Field::FieldUIManager::Instance();
    ASSERT_TRUE(field);
    ASSERT_TRUE(hud);
    EXPECT_TRUE(field->miniMap);
    // A quest that hides its minimap hides the band whose tap walks to the goals.
    ASSERT_TRUE(hud->fieldNoticeObject);
    EXPECT_EQ(field->notice, hud->fieldNoticeObject);
}

}  // namespace
