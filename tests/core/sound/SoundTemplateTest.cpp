/*
 * Loads sound templates through the asset system and checks which texts the importer accepts and
 * what the resulting objects hold. The first test points the asset system at the packaged content
 * and plays music by name. The other two write one small file per table row and a catalogue
 * listing them into a temporary folder, point the asset system there and load the rows back in
 * order. The files and the catalogue must be written before UseAssets is called, and each load
 * needs a step before its status is read.
 */
#include "core/sound/SoundTemplate.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "SoundFixture.h"
#include "core/sound/BGMPlayer.h"
#include "core/sound/SEContainer.h"
#include "core/sound/VoiceContainer.h"
#include "core/sound/SoundManager.h"
#include "platform/assets/AssetSystem.h"

namespace {

using namespace SoundTest;

// The music of the packaged content, read by the sound-template importer.
class SoundTemplateTest : public SoundFixture {
protected:
    // Replaces whatever asset system the fixture set up, then registers the importer on the new
    // instance, which must happen before a template is loaded. A failed ASSERT here returns from
    // this helper alone; the calling test is marked failed but goes on.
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
    // The first name comes round again last, so the third pass returns to music that another piece
    // has replaced in the meantime.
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
    // From the unknown kind on, each failing row changes a single member of the accepted music
    // row, so a refusal can be traced to that member. The voice row shows that a fractional length
    // is accepted.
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
        // The stream is a temporary, destroyed at the end of the statement, so the file is
        // complete on disk before anything reads it.
        std::ofstream(files.path() / "assets" / file) << c.text;
        // The file name serves as the address too. The comma goes before every entry but the
        // first, which keeps the list valid JSON.
        list += std::string(list.empty() ? "" : ",") + R"({"address": ")" + file + R"(", "file": ")" + file + R"("})";
    }
    std::filesystem::create_directories(files.path() / "settings/default");
    std::ofstream(files.path() / "settings/default/catalog.json") << R"({"assets": [)" << list << "]}";
    UseAssets(files.path() / "settings", files.path() / "assets");
    // Numbering starts again from zero so that the addresses s0.json, s1.json and so on meet the
    // rows they were written from.
    n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto op = Platform::AssetSystem::Instance().LoadAssetAsync<SoundTemplate>("s" + std::to_string(n++) + ".json");
        Step();
        EXPECT_EQ(op.Status() == Platform::AsyncOperationStatus::Succeeded, c.loads) << op.Error();
        if (c.loads) {
            // Both pointers are checked before the clip is reached through them; a load can be
            // reported as succeeded and still has to show its sound.
            ASSERT_TRUE(op.Result() && op.Result()->soundData);
            EXPECT_EQ(op.Result()->soundData->audioClip()->name(), "m");
        }
    }
}

// Settings of a sound and containers of several, each read whole: one bad element or
// setting fails the template.
TEST_F(SoundTemplateTest, SettingsAndContainersAreReadWholeOrNotAtAll) {
    struct Case {
        const char* what;
        const char* text;
        bool loads;
    };
    // The refused rows mark the limits: polyphony 0 is too low while priority 0 is fine, and
    // volume 2 is too loud. A clip of 1 second has 48000 samples, so loopEnd 48001 is one too far,
    // and a loop from 9 to 8 runs backwards. The first four rows are read by index after the loop
    // and must keep their places.
    const Case cases[] = {
        {"an effect with its rules",
         R"({"sound": "SE", "clip": "e", "seconds": 0.5, "priority": 32, "polyphony": 3, "firstNotePriority": true, "volume": 0.5})",
         true},
        {"looping music", R"({"sound": "BGM", "clip": "m", "seconds": 1, "loopStart": 100, "loopEnd": 4000})", true},
        {"an effect container", R"({"container": "SE", "sounds": [{"clip": "a", "seconds": 1}, {"clip": "b", "seconds": 1}]})",
         true},
        {"a voice container", R"({"container": "Voice", "sounds": [{"clip": "v", "seconds": 1, "priority": 0}]})", true},
        {"a priority as text", R"({"sound": "SE", "clip": "e", "seconds": 0.5, "priority": "high"})", false},
        {"no polyphony", R"({"sound": "SE", "clip": "e", "seconds": 0.5, "polyphony": 0})", false},
        {"a volume above 1", R"({"sound": "SE", "clip": "e", "seconds": 0.5, "volume": 2})", false},
        {"a loop past the clip", R"({"sound": "BGM", "clip": "m", "seconds": 1, "loopEnd": 48001})", false},
        {"a loop ending before it starts", R"({"sound": "BGM", "clip": "m", "seconds": 1, "loopStart": 9, "loopEnd": 8})", false},
        {"a container of music", R"({"container": "BGM", "sounds": []})", false},
        {"a container without sounds", R"({"container": "SE"})", false},
        {"a bad element", R"({"container": "Voice", "sounds": [{"clip": "v", "seconds": 1}, {"clip": "", "seconds": 1}]})",
         false},
        {"a null element", R"({"container": "SE", "sounds": [null]})", false},
    };
    std::filesystem::create_directories(files.path() / "assets");
    std::string list;
    int n = 0;
    for (const auto& c : cases) {
        const std::string file = "t" + std::to_string(n++) + ".json";
        std::ofstream(files.path() / "assets" / file) << c.text;
        list += std::string(list.empty() ? "" : ",") + R"({"address": ")" + file + R"(", "file": ")" + file + R"("})";
    }
    std::filesystem::create_directories(files.path() / "settings/default");
    std::ofstream(files.path() / "settings/default/catalog.json") << R"({"assets": [)" << list << "]}";
    UseAssets(files.path() / "settings", files.path() / "assets");
    std::vector<std::shared_ptr<SoundTemplate>> loaded;
    n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto op = Platform::AssetSystem::Instance().LoadAssetAsync<SoundTemplate>("t" + std::to_string(n++) + ".json");
        Step();
        EXPECT_EQ(op.Status() == Platform::AsyncOperationStatus::Succeeded, c.loads) << op.Error();
        // Refused rows add a null, so that an index in this list stays the index of the row.
        loaded.push_back(c.loads ? op.Result() : nullptr);
    }
    auto effect = std::dynamic_pointer_cast<SEData>(loaded[0]->soundData);
    ASSERT_TRUE(effect);
    EXPECT_EQ(effect->priority(), 32);
    EXPECT_EQ(effect->polyphony(), 3);
    EXPECT_TRUE(effect->firstNotePriority());
    EXPECT_FLOAT_EQ(effect->originalVolume(), 0.5f);
    EXPECT_EQ(loaded[1]->soundData->loopStartSamplePoint(), 100);
    EXPECT_EQ(loaded[1]->soundData->loopEndSamplePoint(), 4000);
    ASSERT_TRUE(loaded[2]->seContainer);
    // A container's template carries no single sound; the elements are reached through the
    // container alone.
    EXPECT_FALSE(loaded[2]->soundData);
    // Looks up the second element, so a container that kept just its first would fail here.
    EXPECT_EQ(loaded[2]->seContainer->Find("b")->audioName(), "b");
    ASSERT_TRUE(loaded[3]->voiceContainer);
    ASSERT_EQ(loaded[3]->voiceContainer->voiceDatum.size(), 1u);
    // A priority of 0 is a real value and must come through as given, not be taken for a missing
    // setting.
    EXPECT_EQ(loaded[3]->voiceContainer->voiceDatum[0]->priority(), 0);
}

}  // namespace
