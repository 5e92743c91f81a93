/*
 * Brings the whole client up for one fuzz input and takes it down again. The constructor fetches
 * the sample masters, clears the process-wide state, installs an in-memory store and the scripted
 * network, then runs the client's start-up and opens the packaged content. A target scripts
 * replies and frames through the public members and advances the client with StepUntil. Since
 * nearly all the state lives in singletons, only one harness can exist at a time.
 */
#include "fuzz/GameHarness.h"

#include <cstdlib>
#include <fstream>

#include <unistd.h>

#include "battle/flow/BattleAlias.h"
#include "core/CoreEnvironment.h"
#include "core/assets/AssetLoader.h"
#include "core/save/SavedRecords.h"
#include "core/sound/SESoundAssets.h"
#include "core/sound/SoundManager.h"
#include "fuzz/FuzzTarget.h"
#include "model/ModelEnvironment.h"
#include "model/master/MasterDataLoader.h"
#include "model/master/MasterVO.h"
#include "model/player/PlayerState.h"
#include "net/NetEnvironment.h"
#include "net/http/AppLoader.h"
#include "net/http/ServerConfig.h"
#include "net/sockets/TutorialBattleServer.h"
#include "platform/assets/AssetSystem.h"
#include "platform/audio/AudioSettings.h"
#include "platform/content/TemplateAsset.h"
#include "platform/loop/Loop.h"
#include "platform/net/IHttpClient.h"
#include "platform/net/IWebSocketFactory.h"
#include "platform/scene/SceneManager.h"
#include "platform/storage/KeyValueStore.h"
#include "platform/storage/MemoryStore.h"
#include "root/AppMain.h"
#include "root/Startup.h"

namespace VoranthFuzz {

namespace Q = Quillmere::Voranth2;

std::filesystem::path SourceDir() {
    // An empty variable counts as unset and falls back to the path built in.
    if (const char* dir = std::getenv("VORANTH2_SOURCE_DIR"); dir && *dir) return dir;
    return VORANTH2_FUZZ_SOURCE_DIR;
}

namespace {

// One folder per process, named by its id, so fuzzers running side by side do not share files. It
// is made on the first call and then reused.
std::filesystem::path Scratch() {
    static const auto dir = [] {
        auto d = std::filesystem::temp_directory_path() / ("voranth2-fuzz-game-" + std::to_string(::getpid()));
        std::filesystem::create_directories(d);
        return d;
    }();
    return dir;
}

Platform::AssetSystemSettings ContentSettings() {
    Platform::AssetSystemSettings s;
    s.settingsRoot = SourceDir() / "content/settings";
    s.assetRoot = SourceDir() / "content/assets";
    s.cacheFolder = Scratch() / "asset-cache";
    s.profile = "default";
    return s;
}

// The stand-in's sample master data, read once through the client's own loader.
std::shared_ptr<Q::VO::MasterVO> SampleMasters() {
    // Runs once per process. Later harnesses are given the same store, so a change made to it
    // would carry over to later inputs.
    static const auto masters = [] {
        const auto dir = Scratch() / "masters";
        std::filesystem::create_directories(dir / "settings/default");
        std::filesystem::create_directories(dir / "assets");
        std::filesystem::copy_file(SourceDir() / "testserver/data/masters.json", dir / "assets/masters.json",
                                   std::filesystem::copy_options::overwrite_existing);
        // A catalog of one entry maps the address of the master data to the file just copied.
        std::ofstream(dir / "settings/default/catalog.json")
            << R"({"assets": [{"address": ")" << Q::VO::MasterVO::ASSET_ADDRESS() << R"(", "file": "masters.json"}]})";
        Platform::Loop::Reset();
        Platform::AssetSystem::Reset();
        Platform::AssetSystemSettings s;
        s.settingsRoot = dir / "settings";
        s.assetRoot = dir / "assets";
        s.cacheFolder = dir / "cache";
        Check(Platform::AssetSystem::Instance().Initialize(s), "the sample master data's folder did not initialise");
        bool loaded = false;
        {
            // The block ends the loader's life before the asset system and the loop are reset
            // below.
            Quillmere::Core::AssetLoader loader;
            Q::VO::MasterDataLoader::LoadMasterFromAsset(loader, [&] { loaded = true; }, [](const std::string&) {});
            // Loading finishes over frames; if 100 of them are not enough, the Check below aborts.
            for (int i = 0; i < 100 && !loaded; ++i) Platform::Loop::Instance().Step();
        }
        Check(loaded, "the stand-in's sample master data did not load");
        // The pointer is taken before the singleton is reset, so the loaded store stays alive in
        // the static.
        auto store = Q::VO::MasterVO::Instance();
        Q::VO::MasterVO::ResetInstance();
        Q::VO::MasterDataLoader::Reset();
        Platform::AssetSystem::Reset();
        Platform::Loop::Reset();
        return store;
    }();
    return masters;
}

// Clears the singletons both before and after an input, so neither end relies on the other having
// run. The loop and the key-value store are left to the callers.
void ResetAll() {
    Platform::SceneManager::Reset();
    Q::Scenes::Battle::BattleAlias::Reset();
    Q::Proxy::TutorialBattleServer::Reset();
    Q::AppMain::ResetStatics();
    Quillmere::Core::CoreEnvironment::Reset();
    Q::NetEnvironment::Reset();
    Q::ModelEnvironment::Reset();
    Q::AppLoader::Reset();
    Q::ServerConfig::Reset();
    Quillmere::Core::Sound::SoundManager::ResetInstance();
    Quillmere::Core::Sound::SESoundAssets::ResetInstance();
    Quillmere::Core::LocalSaveData::SavedRecords::ForgetAllCached();
    Q::VO::MasterVO::ResetInstance();
    Q::VO::ResetPlayerState();
    Platform::AudioSettings::Reset();
    Platform::AssetSystem::Reset();
    Platform::IHttpClient::ResetDefault();
    Platform::IWebSocketFactory::ResetDefault();
}

}  // namespace

GameHarness::GameHarness()
    : http(std::make_shared<ScriptedHttpClient>()), sockets(std::make_shared<ScriptedWebSocketFactory>()) {
    // Has to come first: its first call sets up and then resets the asset system and the loop,
    // which would undo the steps below.
    auto masters = SampleMasters();
    Platform::Loop::Reset();
    ResetAll();
    Platform::KeyValueStore::SetCurrent(std::make_shared<Platform::MemoryStore>());
    // The scripted pair goes in after ResetAll, which restores the defaults, and before Start, so
    // that start-up already finds it. The masters below follow the same order.
    Platform::IHttpClient::SetDefault(http);
    Platform::IWebSocketFactory::SetDefault(sockets);
    Q::ServerConfig::Instance().apiUrl = "http://127.0.0.1:9";
    Q::VO::MasterVO::SetInstance(masters);
    Q::Startup::Start();
    auto& assets = Platform::AssetSystem::Instance();
    Check(assets.Initialize(ContentSettings()), "the packaged content did not initialise");
    Platform::TemplateAsset::RegisterImporter(assets);
    Q::AppMain::RegisterTemplateTypes();
}

GameHarness::~GameHarness() {
    ResetAll();
    // A new, empty store drops whatever the input saved.
    Platform::KeyValueStore::SetCurrent(std::make_shared<Platform::MemoryStore>());
    Platform::Loop::Reset();
}

bool GameHarness::StepUntil(const std::function<bool()>& done, int maxFrames, double seconds) {
    auto& loop = Platform::Loop::Instance();
    loop.setFrameSeconds(seconds);
    // `done` is asked before each step and once more at the end, so a condition already true runs
    // no frame and one met in the last frame still counts. The defaults, 600 frames of 1/30 s,
    // cover 20 s of loop time. The frame length stays set afterwards.
    for (int i = 0; i < maxFrames && !done(); ++i) loop.Step();
    return done();
}

}  // namespace VoranthFuzz
