/*
 * Runs whole scene switches through the loader and checks their order, their refusals and what
 * they load and release. A switch quits the old controller, lets go of its assets, calls the
 * caller's asset step, loads the listed addresses and the tip image, then calls the before-enter
 * step and enters. Other cases cover the battle's black-out, the form that only loads a scene and
 * runs the given callbacks, and additive scenes, which stay in the loader's list until
 * ReleaseAssets(). The tests share the loader's address list and the trace, so both are set just
 * before the call under test.
 */
#include <gtest/gtest.h>

#include "core/sound/SoundFixture.h"
#include "model/master/MasterVO.h"
#include "platform/assets/AssetSystem.h"
#include "platform/content/TemplateAsset.h"
#include "scenes/BlackOutInLayer.h"
#include "scenes/SceneTestSupport.h"
#include "windows/core/ConfirmWindow.h"
#include "windows/core/WindowManager.h"

using namespace ShellTest;
using namespace Quillmere::Voranth2;
using Scenes::Shared::Window::ConfirmWindow;
using Scenes::Shared::Window::WindowManager;

namespace {

class SceneLoaderTest : public SceneFixture {
protected:
    // Sets a master whose only tip is of kind Unit with an image, so that a switch has a tip image
    // to load.
    static void GiveUnitTip() {
        auto master = std::make_shared<VO::MasterVO>();
        auto tip = std::make_shared<VO::TipsMasterVO>();
        tip->kind = VO::TipsMasterVO::TipsKind::Unit;
        tip->image_name = "tip_a";
        master->TipsMasterVOs = std::make_shared<const std::vector<std::shared_ptr<VO::TipsMasterVO>>>(
            std::vector<std::shared_ptr<VO::TipsMasterVO>>{tip});
        VO::MasterVO::SetInstance(master);
    }
    std::shared_ptr<HTTPConnectionModal> Overlay() { return Canvas()->httpConnectionModal(); }
    // Shown and not on its way out.
    bool OverlayShown() {
        // During a fade-out the object is still active, so the active flag alone would count a
        // disappearing overlay as shown.
        auto o = Overlay();
        return o->object()->activeSelf() && !o->isHiding();
    }
};

TEST_F(SceneLoaderTest, ASwitchRunsItsStepsInOrder) {
    SwitchTo("Title");
    ASSERT_EQ(Loader()->currentSceneName, "Title");
    GiveUnitTip();
    auto window = ConfirmWindow::Build("情報", "open during the switch");
    WindowManager::OpenWithModal(window);
    Advance(0.2);
    // Something the title's screens loaded into the scene's scope.
    const auto held = SoundTest::SoundTemplateCatalog::Address("BGM", "bgm_town_01");
    // This asset tells whether the old scene's scope was let go: it is loaded now and must be gone
    // when the caller's asset step runs.
    bool loaded = false;
    Loader()->AssetLoader().LoadAsset<Platform::TextAsset>(held, [&](auto) { loaded = true; });
    Step(2);
    ASSERT_TRUE(loaded);
    ASSERT_TRUE(Loader()->IsLoaded(held));
    auto old = Current();
    // The overlay state is taken inside the callback, because by the end of the switch the overlay
    // is hidden again.
    old->onBeforeQuit.Add([&] { Trace().push_back("beforeQuit:" + std::string(OverlayShown() ? "overlay" : "-")); });
    old->onQuitComplete.Add([&] { Trace().push_back("quitComplete"); });
    Trace().clear();

    std::shared_ptr<SceneController> entered;
    Loader()->LoadSceneAsync(
        "Prologue",
        [&](const std::shared_ptr<SceneController>& c) {
            entered = c;
            // The entry packs scene name, active flag, window mode and the fate of the old asset:
            // "asset:Prologue:1:3:released" means the new controller is active, the window is
            // still open and the asset has been released.
            Trace().push_back("asset:" + c->sceneName() + ":" + std::to_string(c->object()->activeSelf()) + ":" +
                              std::to_string(static_cast<int>(window->mode)) +
                              (Loader()->IsLoaded(held) ? ":held" : ":released"));
            // Listed by the caller: loaded with the tip before the scene is entered.
            Loader()->LoadAssetAddressList.push_back(SoundTest::SoundTemplateCatalog::Address("BGM", "bgm_home_01"));
        },
        [&](const std::shared_ptr<SceneController>& c) {
            // Here list=0 shows that the loader has used up the addresses the asset step added,
            // and tip=1 that the tip image is loaded before the enter.
            Trace().push_back("beforeEnter:" + c->sceneName() + ":list=" +
                              std::to_string(Loader()->LoadAssetAddressList.size()) + ":tip=" +
                              std::to_string(Loader()->IsLoaded(TipAddress())) + ":window=" +
                              std::to_string(static_cast<int>(window->mode)));
        },
        true, true);
    Advance(1.0);
    ASSERT_TRUE(entered);
    // Closing (4) by the time the new scene is entered; still open (3) in the caller's asset step.
    EXPECT_EQ(Trace(), (std::vector<std::string>{"quit:Title", "beforeQuit:overlay", "quitComplete", "quitLocal:Title",
                                                 "asset:Prologue:1:3:released", "beforeEnter:Prologue:list=0:tip=1:window=4",
                                                 "enter:Prologue", "enterLocal:Prologue"}));
    EXPECT_EQ(Loader()->currentSceneName, "Prologue");
    // The shared pointer taken before the switch keeps the old controller readable after its
    // destruction.
    EXPECT_TRUE(old->destroyed());
    EXPECT_TRUE(old->onQuitComplete.empty());  // the old controller's callbacks were cleared
    EXPECT_EQ(AppMain::Tips().downloadImagePath(), TipAddress());
    EXPECT_TRUE(Loader()->IsLoaded(SoundTest::SoundTemplateCatalog::Address("BGM", "bgm_home_01")));
    EXPECT_FALSE(Overlay()->object()->activeSelf());
    EXPECT_TRUE(window->destroyed());
    // A main display is moved into the main content layer and faded in.
    EXPECT_TRUE(entered->object()->IsChildOf(*Canvas()->mainContentGO()));
    EXPECT_FLOAT_EQ(entered->rootCanvasGroup()->alpha, 1.0f);
}

TEST_F(SceneLoaderTest, RefusalsChangeNothing) {
    SwitchTo("Home");
    ASSERT_EQ(Loader()->currentSceneName, "Home");
    auto home = Current();
    struct Case {
        const char* request;
        const char* from;
        bool refused;
    };
    // The rows form a chain, each starting in the scene the one before it left, so their order
    // matters. A request for the current scene is refused for "Home" but accepted for "Field" and
    // "Title", which are then loaded afresh. "Initialize" and an unknown name are refused.
    const Case cases[] = {
        {"Initialize", "Home", true}, {"Home", "Home", true},   {"Field", "Home", false},
        {"Field", "Field", false},    {"Title", "Field", false}, {"Title", "Title", false},
        {"Initialize", "Title", true}, {"NoSuchScene", "Title", true},
    };
    for (const auto& c : cases) {
        ASSERT_EQ(Loader()->currentSceneName, c.from) << c.request;
        auto before = Current();
        Trace().clear();
        Loader()->LoadSceneAsync(c.request, nullptr, nullptr, true, false);
        // Read before any frame runs: an accepted request has the overlay up when the call
        // returns, a refused one never shows it.
        EXPECT_EQ(Overlay()->object()->activeSelf(), !c.refused) << c.request << " from " << c.from;
        Advance(1.0);
        if (c.refused) {
            EXPECT_TRUE(Trace().empty()) << c.request;
            EXPECT_FALSE(before->destroyed());
        } else {
            // Holds for a reload of the same scene as well: the old controller is replaced, not
            // reused.
            EXPECT_TRUE(before->destroyed()) << c.request << " from " << c.from;
            EXPECT_NE(std::find(Trace().begin(), Trace().end(), std::string("enter:") + c.request), Trace().end());
        }
        EXPECT_EQ(Loader()->currentSceneName, c.refused ? c.from : c.request);
    }
}

TEST_F(SceneLoaderTest, LeavingABattleBlacksOutAtOnceAndEnteringOneBlacksOutFirst) {
    SwitchTo("Home");
    auto layer = Canvas()->blackOutInLayer();
    auto group = layer->object()->GetComponent<Platform::CanvasGroup>();
    std::vector<std::string> seen;
    // std::to_string prints six decimals, so the strings compared below can only match an alpha
    // that is practically 0 or 1.
    auto alpha = [&] { return std::to_string(group->alpha); };
    double before = 0, enter = 0;
    Loader()->LoadSceneAsync(
        "Battle",
        [&](const std::shared_ptr<SceneController>& c) {
            // Alpha is still 0 in this callback, so the black-out can only run between it and the
            // enter. The two time stamps measure that gap.
            seen.push_back("before:" + alpha());
            before = Platform::Time::time();
            c->onBeforeEnter.Add([&] {
                seen.push_back("enter:" + alpha());
                enter = Platform::Time::time();
            });
        },
        false);
    Advance(1.0);
    // Entered once the 0.3 s black-out is over; the battle's enter blacks in again.
    EXPECT_EQ(seen, (std::vector<std::string>{"before:0.000000", "enter:1.000000"}));
    EXPECT_NEAR(enter - before, 0.3, 0.02);
    EXPECT_FALSE(Overlay()->object()->activeSelf());
    EXPECT_FALSE(layer->object()->activeSelf());

    // Leaving the battle has no fade to black: without a frame in between, the layer is active and
    // opaque. The flag stays false, as it does after BlackOutNowait().
    Loader()->LoadSceneAsync("Home", false);
    EXPECT_TRUE(layer->object()->activeSelf());
    EXPECT_FLOAT_EQ(group->alpha, 1.0f);
    EXPECT_FALSE(layer->IsBlackOut());
    Advance(1.0);
    EXPECT_EQ(Loader()->currentSceneName, "Home");
}

TEST_F(SceneLoaderTest, WithNothingToLoadTheSceneIsEnteredInTheFrameItLoads) {
    SwitchTo("Home");
    Trace().clear();
    Loader()->LoadSceneAsync("Field", false);
    auto entered = [] { return std::find(Trace().begin(), Trace().end(), "enter:Field") != Trace().end(); };
    // Steps one frame at a time until the new scene is the active one. The enter must be missing
    // before that frame and present right after the loop, with no further step. The limit of 100
    // frames ends the loop if the scene never arrives.
    for (int frames = 0; Platform::SceneManager::Instance().activeSceneName() != "Field"; ++frames) {
        ASSERT_LT(frames, 100);
        EXPECT_FALSE(entered());
        Step();
    }
    EXPECT_TRUE(entered());
}

TEST_F(SceneLoaderTest, TheSecondHalfFormRunsOnlyTheCallbacksGiven) {
    SwitchTo("Home");
    const auto listed = SoundTest::SoundTemplateCatalog::Address("BGM", "bgm_home_01");
    struct Case {
        bool assetCallback;
        bool listLoaded;
    };
    // Without an asset callback the address list is left as it was and nothing in it is loaded.
    // With one, the listed address is loaded and the list emptied.
    for (const Case c : {Case{false, false}, Case{true, true}}) {
        // Starts each round with nothing loaded, so that IsLoaded() below speaks only for this
        // round.
        Loader()->ReleaseAssets();
        Trace().clear();
        Loader()->LoadAssetAddressList = {listed};
        std::vector<std::string> calls;
        Scenes::SceneLoader::ControllerCallback asset;
        if (c.assetCallback) asset = [&](const std::shared_ptr<SceneController>&) { calls.push_back("asset"); };
        Loader()->LoadScene("Field", asset, [&](const std::shared_ptr<SceneController>& controller) {
            calls.push_back("beforeEnter:" + controller->sceneName());
        });
        Advance(0.5);
        std::vector<std::string> expected{"beforeEnter:Field"};
        // The asset step belongs in front: it runs before the before-enter step.
        if (c.assetCallback) expected.insert(expected.begin(), "asset");
        EXPECT_EQ(calls, expected);
        // No quit, no enter, no overlay.
        EXPECT_TRUE(Trace().empty()) << ::testing::PrintToString(Trace());
        EXPECT_FALSE(Overlay()->object()->activeSelf());
        EXPECT_EQ(Loader()->IsLoaded(listed), c.listLoaded);
        EXPECT_EQ(Loader()->LoadAssetAddressList.empty(), c.listLoaded);
    }
}

TEST_F(SceneLoaderTest, AdditiveCatalogueScenesGoWithTheNextRelease) {
    SwitchTo("Home");
    // Registers a builder for the name. It creates one object, "Map", whose presence shows whether
    // the scene is there.
    Platform::SceneManager::Instance().Register("Maps/field_01", [](Platform::Scene&) {
        Platform::SceneObject::Create("Map");
    });
    std::shared_ptr<Platform::Scene> loaded;
    Scenes::SceneLoader::LoadScene("Maps/field_01", Platform::LoadSceneMode::Additive).Then(
        [&](const std::shared_ptr<Platform::Scene>& s) { loaded = s; });
    Step(2);
    ASSERT_TRUE(loaded);
    EXPECT_EQ(Loader()->additiveSceneList.size(), 1u);
    EXPECT_TRUE(Platform::SceneManager::Instance().Find("Map"));
    // The list is emptied by the call itself, but the scene's objects are looked for only after
    // one more frame.
    Loader()->ReleaseAssets();
    EXPECT_TRUE(Loader()->additiveSceneList.empty());
    Step();
    EXPECT_FALSE(Platform::SceneManager::Instance().Find("Map"));

    bool rejected = false;
    Scenes::SceneLoader::LoadScene("Maps/none", Platform::LoadSceneMode::Additive).Catch([&](std::exception_ptr) {
        rejected = true;
    });
    // No frame has been stepped since the call: a name that cannot be found here is rejected
    // straight away.
    EXPECT_TRUE(rejected);
}

TEST_F(SceneLoaderTest, ACatalogueSceneLoadsByItsAddressThroughTheAssetSystem) {
    SwitchTo("Home");
    // One usable scene and two that must fail: the first of these has no "scene" key, the second
    // names a component type that cannot be built.
    SoundTest::SoundTemplateCatalog catalog({
        {"Maps/town", R"({"scene": "Maps/town", "objects": [{"name": "Plaza"}, {"name": "Gate"}]})"},
        {"Maps/not_a_scene", R"({"name": "Lamp"})"},
        {"Maps/broken", R"({"scene": "Maps/broken", "objects": [{"name": "X", "components": [{"type": "Nope"}]}]})"},
    });
    Platform::TemplateAsset::RegisterImporter(Platform::AssetSystem::Instance());
    // Asked twice: the first read registers the scene, the second load finds it so.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        std::shared_ptr<Platform::Scene> loaded;
        Scenes::SceneLoader::LoadScene("Maps/town", Platform::LoadSceneMode::Additive).Then(
            [&](const std::shared_ptr<Platform::Scene>& s) { loaded = s; });
        // Four frames instead of the two above, because the template is first read through the
        // asset system.
        Step(4);
        ASSERT_TRUE(loaded);
        EXPECT_EQ(loaded->rootObjects().size(), 2u);
        EXPECT_EQ(Loader()->additiveSceneList.size(), 1u);
        EXPECT_EQ(Platform::AssetSystem::Instance().RefCount("Maps/town"), 0) << "the scene keeps its own copy";
        // Without this release the list would hold two scenes in the second round, and "Plaza"
        // would still be found.
        Loader()->ReleaseAssets();
        Step();
        EXPECT_FALSE(Platform::SceneManager::Instance().Find("Plaza"));
    }
    // Three ways to fail: a template that is no scene, a scene that cannot be built and an address
    // the catalogue lacks. Each must reject the promise and leave the list empty.
    for (const char* address : {"Maps/not_a_scene", "Maps/broken", "Maps/none"}) {
        SCOPED_TRACE(address);
        bool rejected = false;
        Scenes::SceneLoader::LoadScene(address, Platform::LoadSceneMode::Additive).Catch([&](std::exception_ptr) {
            rejected = true;
        });
        Step(4);
        EXPECT_TRUE(rejected);
        EXPECT_TRUE(Loader()->additiveSceneList.empty());
        // "Lamp" is the object described by the template that is no scene; the refused load must
        // not have created it.
        EXPECT_FALSE(Platform::SceneManager::Instance().Find("Lamp"));
    }
}

}  // namespace
