#include <gtest/gtest.h>

#include "platform/scene/SceneManager.h"
#include "platform/ui/EventSystem.h"
#include "scenes/ShellFixture.h"

namespace {

class StartupScenesTest : public ShellTest::ShellFixture {};

TEST_F(StartupScenesTest, TheBootSceneHandsOverToTheTitleWhoseStartButtonTakesATap) {
    Platform::SceneManager::Instance().LoadScene("Initialize");
    Advance(2.0);
    EXPECT_EQ(Platform::SceneManager::Instance().activeSceneName(), "Title");
    auto start = Platform::SceneManager::Instance().Find("StartButton");
    ASSERT_TRUE(start);
    EXPECT_EQ(Platform::Tap(start), Platform::PointerResult::Delivered);
}

}  // namespace
