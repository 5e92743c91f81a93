/*
 * Drives the windows of the executable's own layout with real taps and checks that each opens, can
 * be reached and closes. A window is made from its template, put into the window layer with a
 * modal backdrop, given time to animate, then closed by the control or backdrop a player would
 * use. Other tests check that the header leaves the screens below it tappable, that the title's
 * question opens from its real scene, and that startup reports emptied template slots. All of them
 * share the WindowManager, so a window left open would show up in the IsOpenAnyWindow checks.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/util/SceneObjectExtensions.h"
#include "home/HeaderManager.h"
#include "home/EnvironmentalSetting.h"
#include "home/MainMenuScreenController.h"
#include "home/RaidListWindow.h"
#include "home/SettingController.h"
#include "model/master/MasterTestData.h"
#include "model/player/ItemResourceVO.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Selectable.h"
#include "root/AppMain.h"
#include "root/Startup.h"
#include "scenes/ShellFixture.h"
#include "windows/core/ConfirmWindow.h"
#include "windows/core/WindowLayout.h"
#include "windows/core/WindowManager.h"
#include "windows/core/YesNoWindow.h"
#include "windows/dialogs/GetItemDialogs.h"
#include "windows/dialogs/PlayerInfoWindow.h"
#include "windows/dialogs/ProfileWindow.h"
#include "model/field/FieldObjectVO.h"
#include "windows/dialogs/SmallDialogs.h"
#include "windows/dialogs/UnitSortWindow.h"

namespace {

using namespace Quillmere::Voranth2;
using namespace Quillmere::Voranth2::Scenes::Shared::Window;
using Platform::SceneObject;

// Beside every window's panel, where only its backdrop is.
constexpr glm::vec2 kOutside{40.0f, 360.0f};

// The executable's own layout: each window the game opens from the home, the header, the
// chat or the field is made from it, opens, takes the tap that closes it and goes.
class LayoutWindowsTest : public ShellTest::ShellFixture {
protected:
    void SetUp() override {
        ShellFixture::SetUp();
        // Masters are loaded before the tests build windows from values that refer to them. The
        // signed-in player gets id 10, so the player with id 8 made by Other() counts as somebody
        // else.
        VO::MasterVO::Instance()->BuildMasters(VoranthTest::SampleMasters());
        auto& me = *AppMain::MyPlayerVO();
        me.id = 10;
        me.ap = 10;
        me.free_power = 500;
    }
    // Finding a part doesn't mean it is shown; TapPart checks that separately.
    static std::shared_ptr<SceneObject> Part(const std::shared_ptr<SceneObject>& root, const std::string& name) {
        return SceneObjectExtensions::FindDeep(root, name, true);
    }
    // A real tap on the shown part; it must reach it, not what lies over it.
    static void TapPart(const std::shared_ptr<SceneObject>& root, const std::string& name) {
        // A failed ASSERT leaves this helper only, not the test that called it. The caller goes on
        // and fails at its own check that the window closed.
        auto part = Part(root, name);
        ASSERT_TRUE(part) << name;
        ASSERT_TRUE(part->activeInHierarchy()) << name;
        EXPECT_EQ(Platform::Tap(part), Platform::PointerResult::Delivered) << name;
    }
    static void TapBackdrop() {
        // Taps a screen position rather than an object, so Delivered says only that something took
        // it. That it was the backdrop shows when the window has gone afterwards.
        EXPECT_EQ(Platform::EventSystem::Current().TapAt(kOutside), Platform::PointerResult::Delivered);
    }
    static std::shared_ptr<SceneObject> Opened(const std::shared_ptr<WindowBase>& window) {
        // A null window is passed on instead of opened, so a missing template ends in the caller's
        // "made from the layout" check and not in a crash.
        if (!window) return nullptr;
        WindowManager::OpenWithModal(window, true);
        return window->object();
    }
    static std::shared_ptr<VO::PlayerVO> Other() {
        auto p = std::make_shared<VO::PlayerVO>();
        p->id = 8;
        p->name = "Player 8";
        p->rank = 5;
        p->display_id = "100000008";
        return p;
    }
};

TEST_F(LayoutWindowsTest, EachWindowOpensFromTheLayoutAndClosesAgain) {
    // One row per window: open returns the shown object, or null when it could not be made, and
    // close receives that object. Rows that leave out inLayer get true.
    struct Case {
        const char* name;
        std::function<std::shared_ptr<SceneObject>()> open;
        std::function<void(const std::shared_ptr<SceneObject>&)> close;
        bool inLayer = true;  // opened into the window layer (the refill lives in the header)
    };
    const Case cases[] = {
        {"yes/no", [] { return Opened(YesNoWindow::Build("確認", "よろしいですか？", nullptr, nullptr, "はい", "いいえ")); },
         [](const auto& w) { TapPart(w, "NoButton"); }},
        {"confirmation", [] { return Opened(ConfirmWindow::Build("確認", "完了しました。")); },
         [](const auto& w) { TapPart(w, "CloseButton"); }},
        {"item list",
         [] {
             // Two different items, 10001 and 10002, so the dialog for several items is the one to
             // look for. Open() gives no window back here, hence the search of the scene.
             boost::json::array results;
             for (int code : {10001, 10002}) results.push_back({{"item_code", code}, {"num", 1}, {"result", {}}});
             GetItemDialogManager::Open(VO::ItemResourceVO::Create(boost::json::object{{"results", results}}));
             auto lists = Platform::SceneManager::Instance().FindObjectsOfType<GetMultiItemDialogWindow>(false);
             return lists.empty() ? nullptr : lists.front()->object();
         },
         [](const auto& w) { TapPart(w, "Background"); }},
        {"challenge shrine", [] { return Opened(ChallengeShrineWindow::Build(VO::FieldObjectVO{}, nullptr)); },
         [](const auto& w) { TapPart(w, "BackButton"); }},
        {"player info",
         [] {
             auto w = PlayerInfoWindow::Build();
             // The player is set before the window is opened, so it never shows without one.
             if (w) w->playerVO(Other());
             return Opened(w);
         },
         [](const auto&) { TapBackdrop(); }},
        {"profile",
         [] {
             auto w = ProfileWindow::Build();
             if (w) w->playerVO(Other());
             return Opened(w);
         },
         [](const auto&) { TapBackdrop(); }},
        {"raid list",
         [] {
             auto header = Menu::HeaderManager::Instance();
             // Each link may be missing: header, template, copy, component. Any gap turns into
             // null and fails the case by name.
             auto made = header && header->raidListWindowTemplate
                             ? Platform::Instantiate(header->raidListWindowTemplate->object())
                             : nullptr;
             auto w = made ? made->GetComponent<Menu::RaidListWindow>() : nullptr;
             if (w) w->Initialize();
             return Opened(w);
         },
         [](const auto&) { TapBackdrop(); }},
        {"AP refill",
         [] {
             auto header = Menu::HeaderManager::Instance();
             // Spelled out because every return in a lambda must deduce the same type; a bare
             // nullptr would not compile beside the window returned below.
             if (!header) return std::shared_ptr<SceneObject>();
             header->SetHeader();
             // One frame between filling the header and tapping, so the button is tapped in the
             // state that frame leaves. The window returned is the header's own object, not a copy
             // from a template.
             Platform::Loop::Instance().Step(1);
             TapPart(header->object(), "APButton");
             return header->ApRecoveryWindow;
         },
         [](const auto& w) { TapPart(w, "ApRecoveryCancelButton"); }, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto window = c.open();
        ASSERT_TRUE(window) << "made from the layout";
        // The opening animation needs time: the mode reaches Opened only when it is over, and the
        // closing tap should meet a finished window.
        Advance(0.3);
        ASSERT_TRUE(window->activeInHierarchy());
        // Not every opened object has to carry a WindowBase; without one only its visibility is
        // checked.
        if (auto base = window->GetComponent<WindowBase>()) {
            EXPECT_EQ(base->mode, WindowBase::Mode::Opened);
        }
        c.close(window);
        Advance(0.5);
        // A window may go by being destroyed or by being hidden, and either counts. The destroyed
        // check comes first, so a destroyed object isn't asked for its activity.
        EXPECT_TRUE(window->destroyed() || !window->activeInHierarchy()) << "closed";
        if (c.inLayer) {
            EXPECT_FALSE(WindowManager::IsOpenAnyWindow()) << "the backdrop went with it";
        }
    }
    // The server's notice plays its state and goes by itself.
    auto notice = AnnotationBase::Build("瓦版依頼が達成されました");
    ASSERT_TRUE(notice);
    WindowManager::OpenWithAnimation(notice, AnnotationBase::ANIM_STATE);
    // Still up after 0.5 seconds and gone after 3.5 in all, with no tap in between.
    Advance(0.5);
    EXPECT_TRUE(WindowManager::IsOpenAnyWindow());
    Advance(3.0);
    EXPECT_FALSE(WindowManager::IsOpenAnyWindow());
}

// The header over the home: its parts keep to the top of the screen, so every control of the
// main menu, the settings and the sound window below it still takes its tap.
TEST_F(LayoutWindowsTest, TheHeaderCoversNoControlOfTheScreensBelowIt) {
    auto header = Menu::HeaderManager::Instance();
    auto menu = Scenes::MainMenuScreenController::Instance();
    ASSERT_TRUE(header && menu && menu->settingController && menu->settingController->envSetting);
    header->SetHeader();
    // Menu, settings and sound window are all brought up together, so one pass over the active
    // controls covers the three.
    menu->object()->SetActive(true);
    menu->OpenSetting();
    menu->settingController->envSetting->Initialize();
    Step();
    int checked = 0;
    for (const auto& control : menu->object()->GetComponentsInChildren<Platform::Selectable>(false)) {
        auto o = control->object();
        // Asks what a tap at the control's own position would hit. Only a hit on the header or
        // something inside it is a failure; a control lying under another part of the menu isn't
        // reported.
        auto top = Platform::EventSystem::Current().RaycastAt(Platform::EventSystem::ScreenPositionOf(*o));
        if (top && top->IsChildOf(*header->object()))
            ADD_FAILURE() << o->name() << " is covered by the header's " << top->name();
        ++checked;
    }
    // Guards the loop above: with the menu hidden or empty it would find no controls and pass
    // without checking anything.
    EXPECT_GT(checked, 20);
    // And the header's own buttons are where a tap finds them.
    for (const auto& part : {header->apButton->object(), header->raidIcon, header->GoTownIcon})
        EXPECT_EQ(Platform::EventSystem::Current().RaycastAt(Platform::EventSystem::ScreenPositionOf(*part)), part)
            << part->name();
}

// The title's own windows, from its real scene.
TEST_F(LayoutWindowsTest, TheTitlesCacheClearQuestionOpensAndClosesAgain) {
    Platform::SceneManager::Instance().LoadScene("Initialize");
    // Loading "Initialize" leads on to the title, which needs frames to happen; the scene name is
    // asserted before anything is looked up in it.
    Advance(2.0);
    ASSERT_EQ(Platform::SceneManager::Instance().activeSceneName(), "Title");
    auto button = Platform::SceneManager::Instance().Find("CacheClearButton");
    ASSERT_TRUE(button);
    ASSERT_EQ(Platform::Tap(button), Platform::PointerResult::Delivered);
    Advance(0.3);
    auto open = WindowManager::instance()->object()->GetComponentsInChildren<WindowBase>();
    // Asserted, not just expected, because open[0] is read next. It also rules out a second window
    // from the single tap.
    ASSERT_EQ(open.size(), 1u);
    EXPECT_EQ(open[0]->mode, WindowBase::Mode::Opened);
    TapPart(open[0]->object(), "NoButton");
    Advance(0.5);
    EXPECT_FALSE(WindowManager::IsOpenAnyWindow());
}

TEST_F(LayoutWindowsTest, TheStartUpCheckNamesEachEmptyTemplateSlot) {
    // The complete layout must report nothing first; otherwise a slot that was empty from the
    // start would look as if its case had worked.
    ASSERT_TRUE(Startup::MissingServices().empty());
    auto manager = WindowManager::instance();
    // The slot text must equal an entry of the list in full, since the search below compares whole
    // entries.
    struct Case {
        const char* slot;
        std::function<void()> empty;
    };
    const Case cases[] = {
        {"window template: player info window", [&] { manager->playerInfoTemplate.reset(); }},
        {"window template: profile window", [&] { manager->profileWindowTemplate.reset(); }},
        {"window template: unit sort window", [&] { manager->unitSortWindowTemplate.reset(); }},
        {"window template: annotation", [&] { manager->_annotationBaseTemplate.reset(); }},
        {"window template: yes/no window", [&] { manager->_yesNoWindowTemplate.reset(); }},
    };
    for (const auto& c : cases) {
        // Slots stay empty from one case to the next, so by the last row all five are missing.
        // That is why each case searches for its own entry instead of comparing the whole list.
        c.empty();
        const auto missing = Startup::MissingServices();
        EXPECT_NE(std::find(missing.begin(), missing.end(), c.slot), missing.end()) << c.slot;
    }
}

}  // namespace
