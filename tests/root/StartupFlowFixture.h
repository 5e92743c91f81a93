/*
 * SetUp writes the packaged files into a temporary folder and points the app's asset settings and
 * access point at that folder and at the server. A test then loads a scene, and the helpers pump
 * until a named scene is active or a named object can take a tap. The same server object accepts
 * scripted replies through Game and Envelope and reports the requests it got through Paths and
 * Count. Script a reply before the step that asks for it.
 */
#pragma once

// The start-up against the stand-in server and its Bayeux endpoint, through the real
// scenes and windows, driven by taps: one stand-in per test and the install's packaged
// master data.
#include <gtest/gtest.h>

#include <boost/json.hpp>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "BuildSettings.h"
#include "core/save/LoginKey.h"
#include "model/master/MasterVO.h"
#include "model/story/TutorialVO.h"
#include "net/http/AppLoader.h"
#include "net/http/ServerConfig.h"
#include "net/proxies/PlayerID.h"
#include "platform/net/IHttpClient.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Text.h"
#include "root/AppMain.h"
#include "scenes/ShellFixture.h"
#include "support/PumpUntil.h"
#include "support/TestEnvironment.h"
#include "support/TestServer.h"
#include "windows/core/WindowBase.h"

namespace ShellTest {

using Quillmere::Voranth2::AppMain;
using Quillmere::Voranth2::Scenes::Shared::Window::WindowBase;
using VoranthTest::PumpFor;
using VoranthTest::PumpUntil;
using VoranthTest::TempDir;
using VoranthTest::TestServer;

class StartupFlowFixture : public ShellFixture {
protected:
    void SetUp() override {
        // setenv takes text, hence to_string, and the final 1 replaces a value already set in the
        // environment.
        setenv("VORANTH2_CDATA_KEY_OFFSET", std::to_string(BuildSettings::kCdataKeyOffset).c_str(), 1);
        setenv("VORANTH2_CDATA_IV_OFFSET", std::to_string(BuildSettings::kCdataIvOffset).c_str(), 1);
        // Created before the base set-up and destroyed at the end of TearDown, so it outlives the
        // scenes that send it requests.
        server = std::make_unique<TestServer>();
        Quillmere::Voranth2::AppLoader::Reset();
        Quillmere::Voranth2::ServerConfig::Reset();
        ShellTest::ShellFixture::SetUp();
        // The install's packaged master data, for the first start.
        namespace fs = std::filesystem;
        // WriteCatalogue opens its file without creating folders or checking the stream, so the
        // folder must exist first.
        fs::create_directories(assets.path() / "settings/default");
        // Without an overwrite option copy_file throws if the target exists. gtest builds a new
        // fixture, and so a new TempDir, for each test.
        fs::copy_file(fs::path(VORANTH2_SOURCE_DIR) / "testserver/data/masters.json", assets.path() / "masters.json");
        WriteCatalogue();
        // A reference, so the three assignments below change the app's own settings and not a
        // copy.
        auto& settings = AppMain::assetSystemSettings();
        settings.settingsRoot = assets.path() / "settings";
        settings.assetRoot = assets.path();
        settings.cacheFolder = assets.path() / "cache";
        AppMain::Instance()->accessPointURL = server->HttpUrl("");
    }
    // The base tear-down runs while the server still exists; the process-wide loader, settings and
    // HTTP client are reset before the server goes.
    void TearDown() override {
        ShellTest::ShellFixture::TearDown();
        Quillmere::Voranth2::AppLoader::Reset();
        Quillmere::Voranth2::ServerConfig::Reset();
        Platform::IHttpClient::ResetDefault();
        server.reset();
    }

    static std::string Scene() { return Platform::SceneManager::Instance().activeSceneName(); }
    // Returns false after 20 seconds and reports nothing itself, so the caller has to assert on
    // it.
    bool WaitScene(const std::string& name) {
        return PumpUntil([&] { return Scene() == name; }, std::chrono::seconds(20));
    }
    // An active object of that name that a tap reaches: not under a window still opening,
    // not covered by anything.
    static std::shared_ptr<Platform::SceneObject> Reachable(const std::string& name) {
        auto object = Platform::SceneManager::Instance().Find(name);
        if (!object) return nullptr;
        // Starts at the object itself and climbs to the root: one window on the way that is
        // opening or closing is enough to refuse the tap.
        for (auto o = object; o; o = o->parent())
            if (auto w = o->GetComponent<WindowBase>(); w && w->mode != WindowBase::Mode::Opened) return nullptr;
        // A hit on a descendant counts as well: a tap at a button's position may land on its
        // label. A hit on anything else means the object is covered.
        auto top = Platform::EventSystem::Current().RaycastAt(Platform::EventSystem::ScreenPositionOf(*object));
        return top && (top == object || top->IsChildOf(*object)) ? object : nullptr;
    }
    // A failed assertion returns from this helper alone; the test carries on with its next line.
    void TapWhenReady(const std::string& name) {
        std::shared_ptr<Platform::SceneObject> object;
        // The assignment inside the condition keeps the object that passed the check, so the tap
        // goes to that one without a second search.
        ASSERT_TRUE(PumpUntil([&] { return static_cast<bool>(object = Reachable(name)); }, std::chrono::seconds(20)))
            << name;
        Platform::Tap(object);
    }
    std::vector<std::string> Paths() { return server->HttpPaths(); }
    int Count(const std::string& path) { return server->CountHttp(path); }
    // The texts of the open windows.
    static std::vector<std::string> WindowTexts() {
        // Closing windows are left out, and so are windows without a MainText label. An empty
        // result therefore does not prove that no window is open.
        std::vector<std::string> texts;
        for (const auto& w : Platform::SceneManager::Instance().FindObjectsOfType<WindowBase>())
            if (w->mode == WindowBase::Mode::Opened || w->mode == WindowBase::Mode::Opening)
                if (auto t = w->object()->FindChild("MainText"))
                    if (auto text = t->GetComponent<Platform::Text>()) texts.push_back(text->text);
        return texts;
    }

    // The scripted scenario, the player ID and the tutorial state must be in place before the
    // start button is tapped, because the sign-in depends on them.
    void SavedAccountToHome() {
        Game({{"scenario", {{"playerCreated", true}}}});
        Quillmere::Voranth2::Scenes::Shared::PlayerID::Instance().playerID = "123456789";
        AppMain::TutorialVO().UpdateTutorial(-1);  // past the tutorial
        Platform::SceneManager::Instance().LoadScene("Initialize");
        ASSERT_TRUE(WaitScene("Title"));
        TapWhenReady("StartButton");
        // gtest evaluates the streamed part when the assertion fails, so the request list is built
        // then and shows how far the sign-in got.
        ASSERT_TRUE(WaitScene("Home")) << [&] {
            std::string all;
            for (auto& p : Paths()) all += p + " ";
            return all;
        }();
    }
    // One more packaged asset of the install: a file of the content fixtures under its address,
    // at its own path (a batch load knows each asset by the path of its file).
    void Package(const std::string& address, const std::filesystem::path& contentFile) {
        // contentFile must be relative: joining an absolute path would drop assets.path() and aim
        // outside the temporary folder.
        const auto target = assets.path() / contentFile;
        std::filesystem::create_directories(target.parent_path());
        std::filesystem::copy_file(std::filesystem::path(VORANTH2_SOURCE_DIR) / "content/assets" / contentFile, target,
                                   std::filesystem::copy_options::overwrite_existing);
        // generic_string writes forward slashes, which need no escaping in the JSON catalogue.
        packaged.emplace_back(address, contentFile.generic_string());
        WriteCatalogue();
    }
    // Nested braces become nested JSON objects: {{"scenario", {{"playerCreated", true}}}} is sent
    // as {"scenario":{"playerCreated":true}}.
    void Game(const boost::json::object& scripted) { server->Control("POST", "game", boost::json::serialize(scripted)); }
    void Envelope(const boost::json::object& scripted) {
        server->Control("POST", "envelope", boost::json::serialize(scripted));
    }

    std::unique_ptr<TestServer> server;
    TempDir assets;

private:
    // The install's catalogue: the master data, then what Package added.
    void WriteCatalogue() {
        // Opening truncates the file, so each call writes the whole catalogue anew.
        std::ofstream out(assets.path() / "settings/default/catalog.json");
        // Addresses and file names go in unescaped, so they must hold no quotes or backslashes.
        out << R"({"assets": [{"address": ")" << Quillmere::Voranth2::VO::MasterVO::ASSET_ADDRESS()
            << R"(", "file": "masters.json"})";
        // The master data row always comes first, so each further row can begin with its comma.
        for (const auto& [address, file] : packaged)
            out << R"(, {"address": ")" << address << R"(", "file": ")" << file << R"("})";
        out << "]}";
    }
    // Pairs of address and file, kept so that a rewrite repeats the earlier rows.
    std::vector<std::pair<std::string, std::string>> packaged;
};

}  // namespace ShellTest
