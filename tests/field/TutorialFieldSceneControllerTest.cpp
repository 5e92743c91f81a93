#include "field/TutorialFieldSceneController.h"

#include "field/FieldFixture.h"
#include "model/field/FieldObjectVO.h"
#include "home/HeaderManager.h"
#include "home/MainMenuScreenController.h"
#include "scenes/SceneLoader.h"
#include "social/ChatController.h"

using namespace FieldTest;

namespace {

struct TutorialStep {
    int code;
    bool reload;
    const char* afterSetup;
};

class TutorialFieldSceneControllerTest : public FieldFixture, public testing::WithParamInterface<TutorialStep> {
protected:
    void SetUp() override {
        FieldFixture::SetUp();
        tutorialHook = Platform::Log::OnMessageReceivedThreaded(
            [this](const std::string& text, const std::string&, Platform::LogType) {
                std::lock_guard lock(mutex);
                if (text.rfind("TutorialField(", 0) == 0) states.push_back(text);
            });
    }
    void TearDown() override {
        tutorialHook.Reset();
        if (auto field = FieldSceneController::Instance()) Platform::DestroyImmediate(field->object());
        FieldFixture::TearDown();
    }
    std::vector<std::string> States() {
        std::lock_guard lock(mutex);
        return states;
    }
    Platform::HookHandle tutorialHook;
    std::vector<std::string> states;
};

// The tutorial field is built on the device and entered through its own start step; its
// interface goes without the header and the main menu, and the first field step alone opens
// with the story before entering.
TEST_P(TutorialFieldSceneControllerTest, EntersThroughItsOwnStartAndSetsItsInterfaceUpByTheStep) {
    const auto& c = GetParam();
    AppMain::TutorialVO().UpdateTutorial(c.code);
    // The chat's buttons stand, as after a sign-in.
    auto chat = Scenes::ChatController::Instance();
    ASSERT_TRUE(chat);
    chat->ViewChatButton();
    Scenes::TutorialFieldSceneController::LoadScene();
    auto field = AppMain::CurrentFieldVO();
    ASSERT_NE(field, nullptr);
    EXPECT_TRUE(field->IsTutorial());
    for (size_t i = 0; i < field->field_objects.size(); ++i) {
        EXPECT_EQ(field->field_objects[i]->id, static_cast<int>(i) + 1);
        EXPECT_TRUE(field->field_objects[i]->display_flg);
    }
    std::shared_ptr<FieldSceneController> tutorial;
    ASSERT_TRUE(PumpUntil([&] {
        tutorial = FieldSceneController::Instance();
        return tutorial && tutorial->CurrentState() == State::AfterEnterFieldStory;
    }));
    EXPECT_EQ(tutorial->IsReload, c.reload);
    auto s = States();
    ASSERT_GE(s.size(), 2u);
    EXPECT_EQ(s.front(), "TutorialField(TutorialFieldStart)");
    auto setup = std::find(s.begin(), s.end(), "TutorialField(SetupUI)");
    ASSERT_NE(setup, s.end());
    ASSERT_NE(setup + 1, s.end());
    EXPECT_EQ(*(setup + 1), c.afterSetup);
    EXPECT_FALSE(Menu::HeaderManager::Instance()->object()->activeSelf());
    EXPECT_FALSE(Scenes::MainMenuScreenController::Instance()->object()->activeSelf());
    EXPECT_FALSE(chat->_chatButton->object()->activeSelf()) << "the tutorial field goes without the chat";
    EXPECT_FALSE(chat->_stampButton->object()->activeSelf());
    // Neither the network nor a pause is watched here.
    Platform::Device::Mutable().reachability = Platform::NetworkReachability::NotReachable;
    tutorial->OnPause(false);
    Platform::Loop::Instance().Advance(0.3);
    EXPECT_TRUE(Windows().empty());
    Platform::Device::Mutable().reachability = Platform::NetworkReachability::ReachableViaLocalAreaNetwork;
}

INSTANTIATE_TEST_SUITE_P(Steps, TutorialFieldSceneControllerTest,
                         testing::Values(TutorialStep{3, false, "TutorialField(BeforeEnterFieldStory)"},
                                         TutorialStep{5, true, "TutorialField(BeforeReadyTutorialStory)"}));

}  // namespace
