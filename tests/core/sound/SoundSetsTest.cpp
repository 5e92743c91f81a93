// The packaged system effects and voice sets, the containers they come in, and the start
// of each effect and voice as the channels report it.
#include <gtest/gtest.h>

#include <boost/json.hpp>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "SoundFixture.h"
#include "core/sound/SEContainer.h"
#include "core/sound/PackagedSounds.h"
#include "core/sound/SESoundAssets.h"
#include "core/sound/SoundConstants.h"
#include "core/sound/VoiceContainer.h"
#include "platform/log/Log.h"
#include "platform/log/LogSink.h"

namespace {

using namespace SoundTest;
using Quillmere::Core::AssetAddressPaths;

// Keeps the text of the warnings and drops entries of other types, so a test can compare the whole
// list with what it expects and take an empty list as proof that nothing was warned about.
class Warnings : public Platform::LogSink {
public:
    std::vector<std::string> lines;
    void Write(const Platform::LogEntry& entry) override {
        if (entry.type == Platform::LogType::Warning) lines.push_back(entry.message);
    }
};

// The manager of the fixture over the packaged content of the client.
class SoundSetsTest : public SoundFixture {
protected:
    // The sink goes in after the asset system is initialized, so warnings logged while the content
    // is set up are not counted and a test starts with an empty list. A fatal failure here makes
    // GoogleTest skip the test body, though TearDown still runs.
    void SetUp() override {
        SoundFixture::SetUp();
        catalog.reset();
        Platform::AssetSystemSettings s;
        s.settingsRoot = VoranthTest::SourceDir() / "content/settings";
        s.assetRoot = VoranthTest::SourceDir() / "content/assets";
        s.cacheFolder = cache.path();
        std::string error;
        ASSERT_TRUE(Platform::AssetSystem::Instance().Initialize(s, &error)) << error;
        SoundTemplate::RegisterImporter(Platform::AssetSystem::Instance());
        hook = Platform::Log::AddSink(warnings);
        // The listener captures this fixture, so it must be cleared before the fixture goes away.
        // An entry joins kind and name, as in "effect: se_tap".
        Sound::SetStartListener([this](const std::string& kind, const std::string& name) {
            started.push_back(kind + ": " + name);
        });
    }
    // The packaged root and the start listener are static state that outlives a test, so both are
    // put back here, the root even for tests that never set it. The asset system goes last, after
    // the base fixture has taken down its own objects.
    void TearDown() override {
        PackagedSounds::SetRoot({});
        Sound::SetStartListener(nullptr);
        hook = {};
        SESoundAssets::ResetInstance();
        SoundFixture::TearDown();
        Platform::AssetSystem::Reset();
    }
    // Loading the system set finishes over later steps, not inside LoadSystemSet, so three steps
    // run before the set is handed out. Nothing is checked here: a field still empty shows up in
    // the calling test.
    std::shared_ptr<SESoundAssets> LoadedSet() {
        auto set = Platform::SceneObject::Create("SESoundAssets", managerObject)->AddComponent<SESoundAssets>();
        set->LoadSystemSet();
        Step(3);
        return set;
    }

    VoranthTest::TempDir cache;
    std::shared_ptr<Warnings> warnings = std::make_shared<Warnings>();
    Platform::HookHandle hook;
    std::vector<std::string> started;
};

TEST_F(SoundSetsTest, ThePackagedSystemEffectsFillEveryFieldAndServeTheWorldByName) {
    auto set = LoadedSet();
    // Walks the set's own field list, so a field added there is checked without a change to this
    // test.
    for (const auto& field : SESoundAssets::Fields()) {
        SCOPED_TRACE(std::string(field.name));
        auto data = set->Get(field.name);
        ASSERT_TRUE(data) << "left empty";
        // Named after its field, so that the trace and the channel show which one plays.
        EXPECT_EQ(data->audioName(), field.name);
        EXPECT_EQ(data->name(), field.name);
        EXPECT_GE(data->polyphony(), 1);
    }
    // The streamed message is evaluated only when the check fails, so front() is never called on
    // an empty list.
    EXPECT_TRUE(warnings->lines.empty()) << warnings->lines.front();
    ASSERT_TRUE(manager->SystemSEContainer());
    SoundConstants::SystemSEContainer()->Play("se_reward");
    // Two routes to the same channel: the line before asks the container by name, this one calls
    // the set's own method. Both have to arrive as starts of kind "effect", in the order of the
    // calls.
    set->PlaySEDecide();
    EXPECT_EQ(started, (std::vector<std::string>{"effect: se_reward", "effect: se_decide"}));
    // A second request while the first still sounds is a second start.
    set->PlaySEDecide();
    // The last entry reads the same as before the second request, so it is the size of 3 that
    // proves another start was reported.
    EXPECT_EQ(started.back(), "effect: se_decide");
    EXPECT_EQ(started.size(), 3u);
}

TEST_F(SoundSetsTest, AnEffectWithoutDataPlaysNothingAndSaysWhich) {
    // LoadSystemSet is not called, so the fields have no data. Two taps must give two equal
    // warnings: the message is repeated for each request, not held back after the first.
    auto set = Platform::SceneObject::Create("SESoundAssets", managerObject)->AddComponent<SESoundAssets>();
    set->PlaySETap();
    set->PlaySETap();
    EXPECT_TRUE(started.empty());
    EXPECT_EQ(warnings->lines, (std::vector<std::string>(2, "[SESoundAssets] no sound data for se_tap")));
}

TEST_F(SoundSetsTest, ContainersRegisterAnElementWithItsChannelBeforePlayingItByName) {
    auto voices = Platform::SceneObject::Create("voices")->AddComponent<VoiceContainer>();
    voices->voiceDatum = {MakeData<VoiceData>("u_rest"), MakeData<VoiceData>("u_open")};
    auto effects = Platform::SceneObject::Create("effects")->AddComponent<SEContainer>(
        std::vector<std::shared_ptr<SEData>>{MakeSE("hit"), MakeSE("ring")});
    // Wraps each container's Play in a function, so that voices and effects go through one set of
    // checks although their classes and channels differ.
    struct Case {
        std::function<void(const std::string&)> play;
        std::shared_ptr<SoundPlayer> channel;
        std::string name, kind, warning;
    };
    const Case cases[] = {
        {[&](const std::string& n) { voices->Play(n); }, manager->voicePlayer(), "u_open", "voice",
         "[VoiceContainer] no voice named u_none"},
        {[&](const std::string& n) { effects->Play(n); }, manager->sePlayer(), "ring", "effect",
         "[SEContainer] no effect named u_none"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The channel must not know the name yet. That it is loaded after the play below then
        // shows that the container itself added the element, which the test never does.
        EXPECT_FALSE(c.channel->IsLoaded(c.name));
        c.play(c.name);
        EXPECT_TRUE(c.channel->IsLoaded(c.name));
        EXPECT_TRUE(c.channel->IsPlaying(c.name));
        EXPECT_EQ(started.back(), c.kind + ": " + c.name);
        // The starts are counted and the warnings cleared just before the unknown name is asked
        // for, so the two checks after it see the effect of that one call alone.
        const auto before = started.size();
        warnings->lines.clear();
        c.play("u_none");
        EXPECT_EQ(started.size(), before);
        EXPECT_EQ(warnings->lines, std::vector<std::string>{c.warning});
    }
}

TEST_F(SoundSetsTest, AUnitsVoiceSetLoadsAsAContainerOfItsLines) {
    struct Case {
        const char* set;
        std::vector<std::string> suffixes;
    };
    const Case cases[] = {
        {"FieldVoiceSet", {"fieldin_01", "fieldin_03", "fieldran_02", "rest", "collect", "open", "fishing"}},
        {"BattleVoiceSet", {"battle_01", "battle_06", "ogi_02"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.set);
        // Declared inside the loop, so it is null again for each set and the second case cannot
        // pass on the container delivered for the first.
        std::shared_ptr<VoiceContainer> loaded;
        VoiceContainer::LoadSet("vo_pc_1010", c.set, [&](std::shared_ptr<VoiceContainer> v) { loaded = std::move(v); });
        Step(2);
        ASSERT_TRUE(loaded);
        for (const auto& suffix : c.suffixes) {
            started.clear();
            // The container joins the two parts with an underscore: "vo_pc_1010" and "rest" ask
            // for "vo_pc_1010_rest".
            loaded->Play("vo_pc_1010", suffix);
            EXPECT_EQ(started, std::vector<std::string>{"voice: vo_pc_1010_" + suffix});
        }
    }
    // A unit without a set of its own: nothing, and one warning naming where it looked.
    bool called = false;
    // Starts out non-null on purpose. Ending up null then proves that the callback handed over
    // null, which an untouched variable could not show.
    std::shared_ptr<VoiceContainer> none = std::make_shared<VoiceContainer>();
    VoiceContainer::LoadSet("vo_nobody", "FieldVoiceSet", [&](std::shared_ptr<VoiceContainer> v) {
        called = true;
        none = std::move(v);
    });
    Step(2);
    EXPECT_TRUE(called);
    EXPECT_FALSE(none);
    // The asset system's line for the failed load, then the container's.
    ASSERT_EQ(warnings->lines.size(), 2u);
    // The list is not cleared anywhere in this test, so the count of two also means that the
    // successful loads above gave no warning.
    for (const auto& line : warnings->lines)
        EXPECT_NE(line.find("Sounds/Voice/vo_nobody/default"), std::string::npos) << line;
    // Searching backwards from position 0 can match only at the very start, so this tests for a
    // prefix.
    EXPECT_EQ(warnings->lines[1].rfind("[VoiceContainer]", 0), 0u) << warnings->lines[1];
}

TEST_F(SoundSetsTest, AResumeAndTheMusicAreNoStart) {
    auto set = LoadedSet();
    set->PlaySEReward();
    // The effect is silenced and set going again as a whole channel. The listener must not hear of
    // it a second time, which the single entry at the end of the test shows.
    manager->sePlayer()->PauseAll();
    manager->sePlayer()->UnPauseAll();
    EXPECT_TRUE(manager->sePlayer()->IsPlaying("se_reward"));
    // Music plays by now, yet the list of starts must still hold nothing but the effect: the
    // listener is told of effects and voices, not of music.
    manager->PlayBGM("bgm_home_01");
    Step(5);
    EXPECT_TRUE(manager->bgmPlayer()->IsPlaying("bgm_home_01"));
    EXPECT_EQ(started, std::vector<std::string>{"effect: se_reward"});
}

TEST_F(SoundSetsTest, ThePackagedFilesServeTheSetAndTheTitleBeforeAnyCatalogueIsRead) {
    Platform::AssetSystem::Reset();  // as on a first start: the catalogue is read only at sign-in
    PackagedSounds::SetRoot(VoranthTest::SourceDir() / "content/assets");
    auto set = Platform::SceneObject::Create("SESoundAssets", managerObject)->AddComponent<SESoundAssets>();
    // No step runs between this call and the checks on the fields: the files are read within the
    // call itself, unlike LoadSystemSet, which needs steps to finish.
    ASSERT_TRUE(set->ReadPackagedSystemSet());
    for (const auto& field : SESoundAssets::Fields()) EXPECT_TRUE(set->Get(field.name)) << field.name;
    set->PlaySETitleTap();
    EXPECT_EQ(started, std::vector<std::string>{"effect: se_titletap"});
    // The catalogue's load later leaves the set as it is.
    set->LoadSystemSet();
    Step(3);
    EXPECT_TRUE(warnings->lines.empty()) << warnings->lines.front();

    // The title's music and calls, held as data: they play without any loader.
    auto music = PackagedSounds::ReadSound<BGMData>(AssetAddressPaths::BgmAssetPath(), "bgm_title");
    ASSERT_TRUE(music);
    // Takes the data itself instead of a name, so the music is playing at once and no step is
    // needed before the check.
    manager->PlayBGM(music);
    EXPECT_TRUE(manager->bgmPlayer()->IsPlaying("bgm_title"));
    for (const char* call : {"vo_title_01", "vo_title_02"}) {
        auto voice = PackagedSounds::ReadSound<VoiceData>(AssetAddressPaths::VoiceAssetPath(), call);
        ASSERT_TRUE(voice) << call;
        manager->PlayVoice(voice, -1.0f);
        EXPECT_EQ(started.back(), std::string("voice: ") + call);
    }
    // What is not packaged, or not of that kind: nothing, one warning naming its address.
    EXPECT_FALSE(PackagedSounds::ReadSound<BGMData>(AssetAddressPaths::BgmAssetPath(), "bgm_nowhere"));
    // The file exists but holds music, so asking for a voice must give null and not a sound of the
    // wrong type. The two failing reads run in this order, which fixes the order of the warnings
    // below.
    EXPECT_FALSE(PackagedSounds::ReadSound<VoiceData>(AssetAddressPaths::BgmAssetPath(), "bgm_title"));
    ASSERT_EQ(warnings->lines.size(), 2u);
    EXPECT_NE(warnings->lines[0].find("Sounds/BGM/bgm_nowhere not packaged"), std::string::npos) << warnings->lines[0];
    EXPECT_NE(warnings->lines[1].find("Sounds/BGM/bgm_title holds no sound of that kind"), std::string::npos)
        << warnings->lines[1];
}

TEST_F(SoundSetsTest, AVoiceOrEffectWithoutDataSaysWhichOnce) {
    manager->PlaySE("se_nowhere");
    Step(3);
    const auto address = AssetAddressPaths::GetUnitVoiceAssetAddress("vo_pc_1010", "vo_pc_1010_nowhere");
    manager->PlayVoice(address, -1.0f);
    Step(3);
    EXPECT_TRUE(started.empty());
    // The asset system says its own word of a failed load; the sound manager's are these.
    std::vector<std::string> said;
    // Keeps the lines that begin with the manager's tag, so the asset system's own warnings do not
    // upset the comparison.
    for (const auto& line : warnings->lines)
        if (line.rfind("[SoundManager]", 0) == 0) said.push_back(line);
    EXPECT_EQ(said, (std::vector<std::string>{"[SoundManager] no sound data for se_nowhere",
                                              "[SoundManager] no sound data for " + address}));
    // The folder's default answering a name is no sound of that name either.
    warnings->lines.clear();
    manager->PlayBGM("bgm_nowhere");
    Step(3);
    // Here the whole list is compared, unfiltered: the default was found, so there is no failed
    // load for the asset system to report.
    EXPECT_EQ(warnings->lines,
              std::vector<std::string>{"[SoundManager] no sound data for bgm_nowhere (the folder's default answered)"});
    EXPECT_FALSE(manager->bgmPlayer()->IsPlaying("default"));
}

// Every line the screens ask a voiced unit for, and every packaged unit effect's sound.
TEST_F(SoundSetsTest, EveryVoicedUnitsLinesAndEveryUnitEffectsSoundArePackaged) {
    std::ifstream in(VoranthTest::SourceDir() / "testserver/data/masters.json");
    std::stringstream text;
    text << in.rdbuf();
    // If the file cannot be opened the text is empty and parse throws, so the test fails instead
    // of passing over no units.
    const auto masters = boost::json::parse(text.str());
    const std::vector<std::string> lines{"menu_01",  "menu_02",  "menu_03",  "menu_04",    "menu_05",    "menu_06",
                                         "menu_07",  "complete", "levelup",  "rankup",     "awakeup",    "awakemax",
                                         "chara_01", "chara_02", "chara_03", "product_01", "product_02", "summon"};
    int units = 0;
    for (const auto& row : masters.at("unit_masters").as_array()) {
        const std::string voice(row.at("voice_asset_name").as_string());
        if (voice.empty()) continue;
        ++units;
        for (const auto& line : lines) {
            const auto name = voice + "_" + line;
            manager->PlayVoice(AssetAddressPaths::GetUnitVoiceAssetAddress(voice, name), -1.0f);
            Step(2);
            // Guards back() on an empty list. A voice missing later in the run is caught by the
            // comparison that follows, since the last entry would still be the previous name.
            ASSERT_FALSE(started.empty()) << name;
            EXPECT_EQ(started.back(), "voice: " + name);
        }
    }
    // Guards against a loop that found no voiced units and so checked nothing. Five units with 18
    // lines each make 90 voices; a change in the number of voiced units in the master data has to
    // be matched here.
    EXPECT_EQ(units, 5);
    int effects = 0;
    for (const auto& file : std::filesystem::directory_iterator(
             VoranthTest::SourceDir() / "content/assets" / AssetAddressPaths::AssetRootPath() / "Models/fx")) {
        // The sound's name comes from the file name without its extension, so a file "x.json"
        // would need a sound "se_x".
        const auto name = "se_" + file.path().stem().string();
        ++effects;
        manager->PlaySE(name);
        Step(3);
        ASSERT_FALSE(started.empty()) << name;
        EXPECT_EQ(started.back(), "effect: " + name);
    }
    // A lower bound, so further effects can be added without touching the test, while an emptied
    // folder still fails it.
    EXPECT_GE(effects, 26);
    EXPECT_TRUE(warnings->lines.empty()) << warnings->lines.front();
}

}  // namespace
