/*
 * Checks that window services reached through the model, net and core environments all put their
 * windows under the same WindowManager, and that annotations come from a template and go away by
 * themselves. The tests call a service, let time pass and then read the manager's children, since
 * that is where a window from any of the three layers shows up. Sound counts tell whether a window
 * was really announced.
 */
#include <gtest/gtest.h>

#include "core/CoreEnvironment.h"
#include "core/util/SceneObjectExtensions.h"
#include "model/ModelEnvironment.h"
#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorController.h"
#include "platform/ui/Text.h"
#include "scenes/ShellFixture.h"
#include "windows/core/WindowManager.h"
#include "windows/core/YesNoWindow.h"

using namespace Quillmere::Voranth2;
using namespace Quillmere::Voranth2::Scenes::Shared::Window;

namespace {

// A window kind the annotation template can carry.
class Notice : public Platform::Cloneable<Notice, WindowBase> {};

class WindowServicesTest : public ShellTest::ShellFixture {
protected:
    // The manager's children also include backdrops, which carry no WindowBase and are skipped.
    // Child order is kept, so the indices follow the order of opening.
    static std::vector<std::shared_ptr<WindowBase>> Open() {
        std::vector<std::shared_ptr<WindowBase>> found;
        for (const auto& child : WindowManager::instance()->object()->children())
            if (auto w = child->GetComponent<WindowBase>()) found.push_back(w);
        return found;
    }
    // The name may belong to the text itself, as with "MainText", or to a container such as
    // "YesButton", whose caption is then looked up in its "Text" descendant.
    static std::string Text(const std::shared_ptr<WindowBase>& w, const std::string& name) {
        auto part = SceneObjectExtensions::FindDeep(w->object(), name, true);
        auto t = part->GetComponent<Platform::Text>();
        if (!t) t = SceneObjectExtensions::FindDeep<Platform::Text>(part, "Text", true);
        return t->text;
    }
};

TEST_F(WindowServicesTest, EveryLayerGetsRealWindows) {
    int answers = 0;
    ModelEnvironment::Instance().windows->OpenYesNoWithModal("確認", "model", [&] { ++answers; }, nullptr, "はい",
                                                             "いいえ", true, false);
    NetEnvironment::Instance().windows->OpenConfirm("エラー", "net", nullptr);
    auto core = Quillmere::Core::CoreEnvironment::Instance().windows;
    // Building does not open the window; that is the separate call below, made here without
    // animation.
    auto built = core->BuildYesNoWindow("確認", "core", nullptr, nullptr, "OK", "NG", false, true);
    ASSERT_TRUE(built);
    ASSERT_TRUE(core->OpenWithModal(built, false));
    Advance(0.2);
    auto windows = Open();
    ASSERT_EQ(windows.size(), 3u);
    EXPECT_EQ(Text(windows[0], "MainText"), "model");
    EXPECT_EQ(Text(windows[1], "MainText"), "net");
    EXPECT_EQ(windows[1]->windowType(), WindowBase::WindowType::Confirm);
    EXPECT_EQ(Text(windows[2], "YesButton"), "OK");
    for (const auto& w : windows) EXPECT_EQ(w->mode, WindowBase::Mode::Opened);
    // One notice for each of the three windows, whichever layer asked for it.
    EXPECT_EQ(Plays("se_notice"), 3);
    EXPECT_TRUE(core->Materials().grayScele);

    NetEnvironment::Instance().windows->CloseAllWindow();
    Advance(0.2);
    EXPECT_FALSE(WindowManager::IsOpenAnyWindow());
    // The close came through the net service yet took down the windows of the other layers too. It
    // does not count as an answer, so the yes action never ran.
    EXPECT_EQ(answers, 0);
}

TEST_F(WindowServicesTest, AnnotationsPlayThroughFromTheirTemplateWhenTheLayoutHasOne) {
    // Without a template the request opens nothing and plays no sound.
    WindowManager::instance()->_annotationBaseTemplate.reset();
    ModelEnvironment::Instance().windows->OpenAnnotationWithAnimation("瓦版依頼が達成されました", "AnnotationBase");
    EXPECT_FALSE(WindowManager::IsOpenAnyWindow());
    EXPECT_EQ(Plays("se_reward"), 0);

    auto holder = Platform::SceneObject::Create("Templates", Root());
    holder->SetActive(false);
    auto source = Platform::SceneObject::Create("AnnotationBase", holder);
    Platform::SceneObject::Create("MainText", source)->AddComponent<Platform::Text>();
    auto controller = std::make_shared<Platform::AnimatorController>();
    // The state bears the name passed to the open call below. Its 1 s length sets the checks:
    // still open at 0.9 s, gone after 1.1 s and one more frame.
    controller->AddState("Base", "AnnotationBase", 1.0f);
    source->AddComponent<Platform::Animator>()->setController(controller);
    WindowManager::instance()->_annotationBaseTemplate = source->AddComponent<Notice>();

    ModelEnvironment::Instance().windows->OpenAnnotationWithAnimation("瓦版依頼が達成されました", "AnnotationBase");
    EXPECT_EQ(Plays("se_reward"), 1);
    auto open = Open();
    ASSERT_EQ(open.size(), 1u);
    EXPECT_EQ(Text(open[0], "MainText"), "瓦版依頼が達成されました");
    Advance(0.9);
    EXPECT_TRUE(WindowManager::IsOpenAnyWindow());
    Advance(0.2);
    Step();
    EXPECT_FALSE(WindowManager::IsOpenAnyWindow());
}

}  // namespace
