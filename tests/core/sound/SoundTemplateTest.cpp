#include "core/sound/SoundTemplate.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "SoundFixture.h"
#include "core/sound/BGMPlayer.h"
#include "core/sound/SoundManager.h"
#include "platform/assets/AssetSystem.h"

namespace {

using namespace SoundTest;

// The music of the packaged content, read by the sound-template importer.
class SoundTemplateTest : public SoundFixture {
protected:
    void UseAssets(const std::filesystem::path& settings, const std::filesystem::path& assets) {
        Platform::AssetSystem::Reset();
        Platform::AssetSystemSettings s;
        s.settingsRoot = settings;
        s.assetRoot = assets;
        s.cacheFolder = cache.path();
        std::string error;
        ASSERT_TRUE(Platform::AssetSystem::Instance().Initialize(s, &error)) << error;
        SoundTemplate::RegisterImporter(Platform::AssetSystem::Instance());
    }
    VoranthTest::TempDir cache, files;
};

TEST_F(SoundTemplateTest, ThePackagedMusicPlaysByNameAndAgainAfterAnother) {
    UseAssets(VoranthTest::SourceDir() / "content/settings", VoranthTest::SourceDir() / "content/assets");
    auto bgm = manager->bgmPlayer();
    for (const char* name : {"bgm_home_01", "bgm_summon", "bgm_home_01"}) {
        SCOPED_TRACE(name);
        manager->PlayBGM(name);
        Step(5);
        EXPECT_EQ(bgm->playingBGMName(), name);
        EXPECT_TRUE(bgm->IsPlaying(name));
    }
}

TEST_F(SoundTemplateTest, AFileThatIsNoSoundTemplateFailsItsLoad) {
    struct Case {
        const char* what;
        const char* text;
        bool loads;
    };
    const Case cases[] = {
        {"music", R"({"sound": "BGM", "clip": "m", "seconds": 60})", true},
        {"a voice", R"({"sound": "Voice", "clip": "m", "seconds": 2.5})", true},
        {"not JSON", "BGM m 2880000 1", false},
        {"an unknown kind", R"({"sound": "Jingle?", "clip": "m", "seconds": 60})", false},
        {"no clip name", R"({"sound": "BGM", "clip": "", "seconds": 60})", false},
        {"no length", R"({"sound": "BGM", "clip": "m", "seconds": 0})", false},
        {"a length as text", R"({"sound": "BGM", "clip": "m", "seconds": "60"})", false},
    };
    std::filesystem::create_directories(files.path() / "assets");
    std::string list;
    int n = 0;
    for (const auto& c : cases) {
        const std::string file = "s" + std::to_string(n++) + ".json";
        std::ofstream(files.path() / "assets" / file) << c.text;
        list += std::string(list.empty() ? "" : ",") + R"({"address": ")" + file + R"(", "file": ")" + file + R"("})";
    }
    std::filesystem::create_directories(files.path() / "settings/default");
    std::ofstream(files.path() / "settings/default/catalog.json") << R"({"assets": [)" << list << "]}";
    UseAssets(files.path() / "settings", files.path() / "assets");
    n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto op = Platform::AssetSystem::Instance().LoadAssetAsync<SoundTemplate>("s" + std::to_string(n++) + ".json");
        Step();
        EXPECT_EQ(op.Status() == Platform::AsyncOperationStatus::Succeeded, c.loads) << op.Error();
        if (c.loads) {
            ASSERT_TRUE(op.Result() && op.Result()->soundData);
            EXPECT_EQ(op.Result()->soundData->audioClip()->name(), "m");
        }
    }
}

}  // namespace
