/*
 * Takes dialogs through their whole life on the window layer: building, opening with a backdrop,
 * answering by button or backdrop, closing and destruction. A freshly built window is Closed;
 * WindowManager places it on the layer directly after its WindowModal backdrop, and both are then
 * moved by tweens that run as the test steps time. A mode change from an animated open or close
 * shows up with the next frame, so the tests step once to see it begin and advance 0.2 s to see it
 * finished. Handlers, sounds and the layer's children serve as evidence of what happened and in
 * which order.
 */
#include <gtest/gtest.h>

#include "core/ui/CutInOut.h"
#include "core/util/SceneObjectExtensions.h"
#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorController.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/TextMeasurer.h"
#include "platform/ui/Button.h"
#include "home/CanvasManager.h"
#include "scenes/CanvasModal.h"
#include "scenes/ShellFixture.h"
#include "windows/core/ConfirmWindow.h"
#include "windows/core/WindowManager.h"
#include "windows/core/WindowModal.h"
#include "windows/core/YesNoWindow.h"

using namespace Quillmere::Voranth2;
using namespace Quillmere::Voranth2::Scenes::Shared::Window;
using Mode = WindowBase::Mode;

namespace {

// A screen point left of every window: only a backdrop is there.
constexpr glm::vec2 kOutside{40.0f, 360.0f};

class WindowSystemTest : public ShellTest::ShellFixture {
protected:
    // Windows and backdrops are siblings here, and a later child lies above an earlier one.
    static std::shared_ptr<Platform::SceneObject> Layer() { return WindowManager::instance()->object(); }
    static std::shared_ptr<Platform::SceneObject> Part(const std::shared_ptr<WindowBase>& w, const std::string& name) {
        return SceneObjectExtensions::FindDeep(w->object(), name, true);
    }
    static std::string Label(const std::shared_ptr<WindowBase>& w, const std::string& button) {
        return SceneObjectExtensions::FindDeep<Platform::Text>(Part(w, button), "Text", true)->text;
    }
    // The result tells what became of the tap, not whether the window acted on it: a button
    // pressed while its window is still opening also reports Delivered.
    static Platform::PointerResult Press(const std::shared_ptr<WindowBase>& w, const std::string& button) {
        return Platform::Tap(Part(w, button));
    }
    // The widest frame in these tests is 660. Centred on a 1280 wide screen it spans x 310 to 970,
    // so a tap at x 40 misses it.
    static Platform::PointerResult TapBackdrop() { return Platform::EventSystem::Current().TapAt(kOutside); }
    // The tests hold a shared pointer to the modal, which therefore stays non-null after
    // destruction. The modal has to be asked whether it was destroyed or has lost its object.
    static bool Gone(const std::shared_ptr<WindowModal>& modal) { return modal->destroyed() || !modal->object(); }
    static float BackdropAlpha(const std::shared_ptr<WindowModal>& modal) {
        return modal->object()->GetComponent<Platform::Image>()->color.a;
    }
};

TEST_F(WindowSystemTest, AnimatedOpenGoesThroughOpeningToOpenedAndTheCloseDestroysTheDialog) {
    std::vector<std::string> calls;
    auto window = YesNoWindow::Build("確認", "本当に？", [] {});
    ASSERT_TRUE(window);
    EXPECT_EQ(window->mode, Mode::Closed);
    window->onBeforeOpen.Add([&] { calls.push_back("beforeOpen"); });
    // Records the mode as a number. "afterOpen:3" in the expected list means that the window was
    // already Opened when this handler ran.
    window->onAfterOpen.Add([&] { calls.push_back("afterOpen:" + std::to_string(static_cast<int>(window->mode))); });
    window->onBeforeClose.Add([&] { calls.push_back("beforeClose"); });

    auto modal = WindowManager::OpenWithModal(window);
    ASSERT_TRUE(modal);
    // The backdrop is the child just before its window.
    auto children = Layer()->children();
    ASSERT_EQ(children.size(), 2u);
    EXPECT_EQ(children[0], modal->object());
    EXPECT_EQ(children[1], window->object());
    EXPECT_EQ(window->mode, Mode::Closed);  // until the first tween update
    Step();
    EXPECT_EQ(window->mode, Mode::Opening);
    EXPECT_LT(window->canvasGroup()->alpha, 0.5f);
    // The opening is still running a frame and 0.1 s after it began and is over 0.06 s later, so
    // these two checks enclose its length.
    Advance(0.1);
    EXPECT_EQ(window->mode, Mode::Opening);
    Advance(0.06);
    EXPECT_EQ(window->mode, Mode::Opened);
    EXPECT_FLOAT_EQ(window->canvasGroup()->alpha, 1.0f);
    EXPECT_EQ(window->transform().localScale(), glm::vec3(1.0f));
    // Comparing the whole list also shows that each handler ran once and that nothing has
    // announced a close yet.
    EXPECT_EQ(calls, (std::vector<std::string>{"beforeOpen", "afterOpen:3"}));

    window->AnimationClose();
    // AnimationClose takes effect through the next frame, as the opening did.
    Step();
    EXPECT_EQ(window->mode, Mode::Closing);
    Advance(0.2);
    EXPECT_TRUE(window->destroyed());
    EXPECT_EQ(calls.back(), "beforeClose");
    EXPECT_FALSE(WindowManager::IsOpenAnyWindow());
}

TEST_F(WindowSystemTest, BackdropFadesToHalfBlackAndTakesTapsOnlyAfterItsFadeIn) {
    bool no = false;
    auto window = YesNoWindow::Build("確認", "", [] {}, [&] { no = true; });
    auto modal = WindowManager::OpenWithModal(window);
    Step();
    EXPECT_LT(BackdropAlpha(modal), 0.5f);
    // Taps during the fade-in land on the backdrop and do nothing.
    EXPECT_EQ(TapBackdrop(), Platform::PointerResult::Delivered);
    EXPECT_FALSE(no);
    EXPECT_EQ(Plays("se_cancel"), 0);
    Advance(0.2);
    EXPECT_FLOAT_EQ(BackdropAlpha(modal), 0.5f);

    // With the fade-in over, a backdrop tap on a yes/no window counts as "no": it runs that action
    // and plays the cancel sound, not the decide sound.
    TapBackdrop();
    EXPECT_TRUE(no);
    EXPECT_EQ(Plays("se_cancel"), 1);
    EXPECT_EQ(Plays("se_decide"), 0);
    // The backdrop stops taking taps as soon as the close starts.
    TapBackdrop();
    EXPECT_EQ(Plays("se_cancel"), 1);
    Advance(0.2);
    EXPECT_TRUE(window->destroyed());
    EXPECT_TRUE(Gone(modal));
    EXPECT_FALSE(WindowManager::IsOpenAnyWindow());
}

TEST_F(WindowSystemTest, OpeningWithModalSwitchesTheInputBlockerOff) {
    auto blocker = CanvasModal::Instance();
    ASSERT_TRUE(blocker);
    // Switched on first, so that finding it off afterwards can be put down to the open call.
    blocker->setRaycast(true);
    WindowManager::OpenWithModal(ConfirmWindow::Build("情報", "x"));
    EXPECT_FALSE(blocker->raycast());
}

TEST_F(WindowSystemTest, CloseAllWindowLeavesWindowsStillOpening) {
    // The first window is brought to Opened and the second is left on its way there.
    // CloseAllWindow reaches windows in the Opened mode, so a caller who needs an empty layer has
    // to let openings finish and then call it again.
    auto opened = ConfirmWindow::Build("情報", "first");
    WindowManager::OpenWithModal(opened);
    Advance(0.2);
    ASSERT_EQ(opened->mode, Mode::Opened);
    auto opening = ConfirmWindow::Build("情報", "second");
    WindowManager::OpenWithModal(opening);
    // Before its first update, and during its opening.
    WindowManager::CloseAllWindow();
    Step();
    EXPECT_EQ(opening->mode, Mode::Opening);
    WindowManager::CloseAllWindow();
    Advance(0.2);
    // The earlier calls closed the first window alone; the second has meanwhile finished opening
    // undisturbed.
    EXPECT_TRUE(opened->destroyed());
    EXPECT_FALSE(opening->destroyed());
    EXPECT_EQ(opening->mode, Mode::Opened);
    // The same call now works on the second window, because it has reached Opened.
    WindowManager::CloseAllWindow();
    Advance(0.2);
    EXPECT_TRUE(opening->destroyed());
    EXPECT_FALSE(WindowManager::IsOpenAnyWindow());
}

TEST_F(WindowSystemTest, YesNoBuildDefaultsAndPlaysTheNoticeOnce) {
    auto window = YesNoWindow::Build("確認", "続けますか", [] {});
    // The sound belongs to Build: the window has not been opened at this point.
    EXPECT_EQ(Plays("se_notice"), 1);
    EXPECT_EQ(window->windowType(), WindowBase::WindowType::YesNo);
    EXPECT_EQ(Label(window, "YesButton"), "はい");
    EXPECT_EQ(Label(window, "NoButton"), "いいえ");
    EXPECT_TRUE(window->animation());
    EXPECT_FALSE(Part(window, "FullScreenBackground")->activeSelf());
    EXPECT_EQ(SceneObjectExtensions::FindDeep<Platform::Text>(window->object(), "TitleText", true)->text, "確認");
    EXPECT_EQ(SceneObjectExtensions::FindDeep<Platform::Text>(window->object(), "MainText", true)->text, "続けますか");

    // The last two arguments are the animation flag and the full-screen background, which default
    // to true and false as checked above.
    auto relabelled = YesNoWindow::Build("タイムアウト", "", [] {}, nullptr, "リトライ", "諦める", false, true);
    EXPECT_EQ(Label(relabelled, "YesButton"), "リトライ");
    EXPECT_EQ(Label(relabelled, "NoButton"), "諦める");
    EXPECT_TRUE(Part(relabelled, "FullScreenBackground")->activeSelf());
}

TEST_F(WindowSystemTest, FrameSizesToTheMeasuredMessage) {
    auto measurer = std::make_shared<Platform::FixedTextMeasurer>();
    // The measurer is installed globally, so it must be taken out again at the end or later tests
    // would measure with it. The loop uses EXPECT and not ASSERT, so a wrong size does not skip
    // that step.
    Platform::TextMeasurer::Install(measurer);
    struct Case {
        const char* message;
        int fontSize;
        glm::vec2 frame;
    };
    // Ten wide characters at size 40 are 400 wide; three lines of 40 are 120 high.
    const Case cases[] = {
        {"", 28, {592.0f, 472.0f}},
        {"あいうえおかきくけこ\nさ\nし", 40, {660.0f, 528.0f}},
        {"short", 20, {592.0f, 472.0f}},
    };
    // The wide message measures 400 by 120 and gives a 660 by 528 frame, 260 and 408 more than the
    // text. The empty and the short message both end at 592 by 472, the smallest frame.
    for (const auto& c : cases) {
        for (bool confirm : {false, true}) {
            std::shared_ptr<WindowBase> window;
            if (confirm)
                window = ConfirmWindow::Build("t", "");
            else
                window = YesNoWindow::Build("t", "", [] {});
            // Font size and message are both in place before the window opens, and the frame is
            // read two frames later. Setting them afterwards would leave it open which text had
            // been measured.
            SceneObjectExtensions::FindDeep<Platform::Text>(window->object(), "MainText", true)->fontSize = c.fontSize;
            window->setMainText(c.message);
            WindowManager::OpenWithModal(window);
            Step(2);
            auto rect = window->GetComponent<Platform::RectTransform>();
            EXPECT_EQ(rect->sizeDelta, c.frame) << c.message << " confirm=" << confirm;
        }
    }
    Platform::TextMeasurer::Install(nullptr);
}

TEST_F(WindowSystemTest, AnswersRunTheirActionBeforeTheCloseAndPlayTheirSound) {
    struct Case {
        const char* button;
        const char* action;
        const char* sound;
    };
    const Case cases[] = {{"YesButton", "yes", "se_decide"}, {"NoButton", "no", "se_cancel"}};
    for (const auto& c : cases) {
        std::vector<std::string> calls;
        std::shared_ptr<YesNoWindow> window;
        // Makes an action that logs its name, the window's mode and the sound count at that
        // moment, such as "yes:3:0". The window is captured by reference because the actions are
        // created before Build has returned it. The name is copied, since the parameter is gone by
        // the time the action runs.
        auto record = [&](const char* what) {
            return [&, what] {
                calls.push_back(std::string(what) + ":" + std::to_string(static_cast<int>(window->mode)) + ":" +
                                std::to_string(Plays(c.sound)));
            };
        };
        window = YesNoWindow::Build("確認", "?", record("yes"), record("no"));
        WindowManager::OpenWithModal(window);
        // Presses while opening are ignored.
        Step();
        EXPECT_EQ(Press(window, c.button), Platform::PointerResult::Delivered);
        EXPECT_TRUE(calls.empty());
        Advance(0.2);
        Press(window, c.button);
        // The first press has already started the close, so this one adds neither a log entry nor
        // a sound.
        Press(window, c.button);
        // The action saw the window still open and its sound not yet played.
        EXPECT_EQ(calls, (std::vector<std::string>{std::string(c.action) + ":3:0"})) << c.button;
        EXPECT_EQ(Plays(c.sound), 1) << c.button;
        Advance(0.2);
        EXPECT_TRUE(window->destroyed()) << c.button;
    }
    // Taken over both cases, each sound played once, so neither button played the other's.
    EXPECT_EQ(Plays("se_decide"), 1);
    EXPECT_EQ(Plays("se_cancel"), 1);
}

TEST_F(WindowSystemTest, UnanimatedYesNoClosesAtOnceFromItsButtonsButAnimatedFromTheBackdrop) {
    auto window = YesNoWindow::Build("確認", "?", [] {}, nullptr, "はい", "いいえ", false);
    auto modal = WindowManager::OpenWithModal(window);
    Advance(0.2);
    // With the animation flag off, a button destroys the window within a frame, while its backdrop
    // still takes its time to fade.
    Press(window, "NoButton");
    Step();
    EXPECT_TRUE(window->destroyed());
    EXPECT_FALSE(Gone(modal));  // still fading out
    Advance(0.2);
    EXPECT_TRUE(Gone(modal));

    bool no = false;
    auto tapped = YesNoWindow::Build("確認", "?", [] {}, [&] { no = true; }, "はい", "いいえ", false);
    WindowManager::OpenWithModal(tapped);
    Advance(0.2);
    TapBackdrop();
    EXPECT_TRUE(no);
    Step();
    // A backdrop tap ignores the animation flag: the window passes through Closing and needs the
    // 0.2 s below to go.
    EXPECT_EQ(tapped->mode, Mode::Closing);
    Advance(0.2);
    EXPECT_TRUE(tapped->destroyed());
}

TEST_F(WindowSystemTest, ConfirmButtonAndBackdropBothConfirmWithTheCancelSound) {
    for (bool backdrop : {false, true}) {
        int confirmed = 0;
        auto window = ConfirmWindow::Build("エラー", "x", [&] { ++confirmed; });
        EXPECT_EQ(window->windowType(), WindowBase::WindowType::Confirm);
        WindowManager::OpenWithModal(window);
        Advance(0.2);
        // The count runs on across both rounds of the loop, so each round compares with its own
        // starting value.
        const int before = Plays("se_cancel");
        if (backdrop)
            TapBackdrop();
        else
            Press(window, "CloseButton");
        EXPECT_EQ(confirmed, 1);
        EXPECT_EQ(Plays("se_cancel"), before + 1);
        Advance(0.2);
        EXPECT_TRUE(window->destroyed());
    }
    EXPECT_EQ(Plays("se_decide"), 0);
    // An omitted action is fine.
    auto bare = ConfirmWindow::Build("情報", "x");
    WindowManager::OpenWithModal(bare);
    Advance(0.2);
    Press(bare, "CloseButton");
    Advance(0.2);
    EXPECT_TRUE(bare->destroyed());
}

TEST_F(WindowSystemTest, AnActionMayOpenTheNextWindowAboveTheClosingOne) {
    // Declared outside the action so that the new window can be inspected after the press that
    // creates it.
    std::shared_ptr<ConfirmWindow> next;
    auto first = YesNoWindow::Build("確認", "?", [&] {
        next = ConfirmWindow::Build("情報", "done");
        WindowManager::OpenWithModal(next);
    });
    WindowManager::OpenWithModal(first);
    Advance(0.2);
    Press(first, "YesButton");
    ASSERT_TRUE(next);
    // The next window is opened while the first is still on the layer, and being the last child it
    // lies on top.
    EXPECT_EQ(Layer()->children().back(), next->object());
    // One wait covers both animations: the first window closes while the second opens.
    Advance(0.2);
    EXPECT_TRUE(first->destroyed());
    EXPECT_EQ(next->mode, Mode::Opened);
    EXPECT_TRUE(WindowManager::IsOpenAnyWindow());
}

TEST_F(WindowSystemTest, UnanimatedOpenShowsAtOnceAndItsLaterAnimatedCloseTakesNoTime) {
    auto window = ConfirmWindow::Build("情報", "x");
    auto modal = WindowManager::OpenWithModal(window, false);
    // No frame has passed, so an unanimated open sets the mode and the full backdrop alpha within
    // the call itself.
    EXPECT_EQ(window->mode, Mode::Opened);
    EXPECT_FLOAT_EQ(BackdropAlpha(modal), 0.5f);
    window->AnimationClose();
    // The animated close has no duration to play after an unanimated open; two frames are enough
    // for the window and its backdrop.
    Step(2);
    EXPECT_TRUE(window->destroyed());
    EXPECT_TRUE(Gone(modal));
}

TEST_F(WindowSystemTest, AThrowingHandlerDoesNotStopTheOthers) {
    int after = 0;
    auto window = ConfirmWindow::Build("情報", "x", [] { throw std::runtime_error("boom"); });
    // Added after the throwing action, so it runs only if the exception is caught per handler. The
    // press must also return normally and the close must still follow.
    window->onConfirmClick.Add([&] { ++after; });
    WindowManager::OpenWithModal(window);
    Advance(0.2);
    Press(window, "CloseButton");
    EXPECT_EQ(after, 1);
    Advance(0.2);
    EXPECT_TRUE(window->destroyed());
}

TEST_F(WindowSystemTest, ACutInSlidesOffWithTheWindowAndGoes) {
    auto window = ConfirmWindow::Build("情報", "x");
    WindowManager::OpenWithModal(window);
    Advance(0.2);
    auto panel = Platform::SceneObject::Create("CutIn", window->object());
    auto rect = panel->AddComponent<Platform::RectTransform>();
    rect->anchoredPosition = {0.0f, 40.0f};
    panel->AddComponent<Platform::CanvasGroup>();
    auto cutIn = panel->AddComponent<Quillmere::Core::CutInOut>();
    window->AnimationClose(cutIn);
    // Moved beside the window, so it outlives the window's own destruction.
    EXPECT_EQ(panel->parent(), Layer());
    Advance(0.2);
    EXPECT_TRUE(window->destroyed());
    EXPECT_TRUE(panel->destroyed());
    // The slide changes x to -600 and leaves y at the 40 set above. The rect can still be read
    // because the test holds its own pointer to it.
    EXPECT_EQ(rect->anchoredPosition, glm::vec2(-600.0f, 40.0f));
}

TEST_F(WindowSystemTest, AnimatedPopupsPlayThroughAndAreNotClosedByCloseAll) {
    auto controller = std::make_shared<Platform::AnimatorController>();
    // The two states last 0.75 s together. With either way of opening, the popup must still exist
    // at 0.3 s and be gone by 0.9 s.
    controller->AddState("Base", "Show", 0.5f);
    controller->AddState("Base", "Exit", 0.25f);
    for (bool itemGet : {false, true}) {
        auto popup = ConfirmWindow::Build("情報", "x");
        popup->object()->AddComponent<Platform::Animator>()->setController(controller);
        int called = 0;
        if (itemGet)
            WindowManager::OpenItemGetDialog(popup, 1, [&] { ++called; });
        else
            WindowManager::OpenWithAnimation(popup, "Show", [&] { ++called; });
        EXPECT_EQ(called, 1);  // at once, not at the end
        EXPECT_EQ(popup->object()->parent(), Layer());
        EXPECT_TRUE(WindowManager::IsOpenAnyWindow());
        WindowManager::CloseAllWindow();
        Advance(0.3);
        EXPECT_FALSE(popup->destroyed()) << itemGet;
        // The mode stays Closed although the popup is on the layer. To learn whether one is
        // showing, ask IsOpenAnyWindow and not the mode.
        EXPECT_EQ(popup->mode, Mode::Closed);
        Advance(0.6);
        EXPECT_TRUE(popup->destroyed()) << itemGet;
        Step();
        EXPECT_FALSE(WindowManager::IsOpenAnyWindow());
    }
}

TEST_F(WindowSystemTest, AWindowDestroyedBeforeItsCloseTakesItsBackdropAlong) {
    // A control filling the screen below the window layer.
    auto below = Platform::SceneObject::Create("Below", Scenes::CanvasManager::Instance()->mainContentGO());
    // Covers the whole 1280 by 720 screen, so a tap beside the windows lands on this control once
    // no backdrop is in the way.
    below->AddComponent<Platform::RectTransform>()->sizeDelta = {1280.0f, 720.0f};
    below->AddComponent<Platform::Image>();
    int presses = 0;
    below->AddComponent<Platform::Button>()->onClick.AddListener([&] { ++presses; });
    Step();
    struct Case {
        const char* name;
        bool animation;
        // Seconds between open and destroy: 0.05 falls inside the opening, 0.3 lies well after it,
        // and 0 skips the wait.
        double openFor;
    } cases[] = {
        {"while opening", true, 0.05},
        {"while open", true, 0.3},
        {"open without animation", false, 0.0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const int before = presses;
        auto window = ConfirmWindow::Build("情報", c.name);
        auto modal = WindowManager::OpenWithModal(window, c.animation);
        if (c.openFor > 0) Advance(c.openFor);
        ASSERT_FALSE(Gone(modal));
        // Destroys the object directly, with no close call that could have told the backdrop to
        // fade.
        Platform::Destroy(window->object());
        Step();
        EXPECT_TRUE(Gone(modal));
        EXPECT_FALSE(WindowManager::IsOpenAnyWindow());
        EXPECT_EQ(Layer()->childCount(), 0u);
        EXPECT_EQ(TapBackdrop(), Platform::PointerResult::Delivered);
        // One more press than before shows that the tap reached the control below and no leftover
        // backdrop took it.
        EXPECT_EQ(presses, before + 1);
    }
    // One destroyed during its close leaves its backdrop to finish the fade-out.
    auto window = ConfirmWindow::Build("情報", "closing");
    auto modal = WindowManager::OpenWithModal(window);
    Advance(0.3);
    window->AnimationClose();
    // This frame puts the window into its close, which sets this case apart from the three above.
    Step();
    Platform::Destroy(window->object());
    Step();
    EXPECT_FALSE(Gone(modal));
    // A backdrop that is still fading counts as an open window, even with its dialog already
    // destroyed.
    EXPECT_TRUE(WindowManager::IsOpenAnyWindow());
    Advance(0.2);
    EXPECT_TRUE(Gone(modal));
    EXPECT_FALSE(WindowManager::IsOpenAnyWindow());
}

}  // namespace
