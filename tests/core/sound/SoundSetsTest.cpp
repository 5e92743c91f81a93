// The packaged system effects and voice sets, the containers they come in, and the start
// of each effect and voice as the channels report it.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "SoundFixture.h"
#include "core/sound/SEContainer.h"
#include "core/sound/SESoundAssets.h"
#include "core/sound/SoundConstants.h"
#include "core/sound/VoiceContainer.h"
#include "platform/log/Log.h"
#include "platform/log/LogSink.h"

namespace {

using namespace SoundTest;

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
        Sound::SetStartListener([this](const std::string& kind, const std::string& name) {
            started.push_back(kind + ": " + name);
        });
    }
    void TearDown() override {
        Sound::SetStartListener(nullptr);
        hook = {};
        SESoundAssets::ResetInstance();
        SoundFixture::TearDown();
        Platform::AssetSystem::Reset();
    }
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
    for (const auto& field : SESoundAssets::Fields()) {
        SCOPED_TRACE(std::string(field.name));
        auto data = set->Get(field.name);
        ASSERT_TRUE(data) << "left empty";
        // Named after its field, so that the trace and the channel show which one plays.
        EXPECT_EQ(data->audioName(), field.name);
        EXPECT_EQ(data->name(), field.name);
        EXPECT_GE(data->polyphony(), 1);
    }
    EXPECT_TRUE(warnings->lines.empty()) << warnings->lines.front();
    ASSERT_TRUE(manager->SystemSEContainer());
    SoundConstants::SystemSEContainer()->Play("se_reward");
    set->PlaySEDecide();
    EXPECT_EQ(started, (std::vector<std::string>{"effect: se_reward", "effect: se_decide"}));
    // A second request while the first still sounds is a second start.
    set->PlaySEDecide();
    EXPECT_EQ(started.back(), "effect: se_decide");
    EXPECT_EQ(started.size(), 3u);
}

TEST_F(SoundSetsTest, AnEffectWithoutDataPlaysNothingAndSaysWhich) {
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
        EXPECT_FALSE(c.channel->IsLoaded(c.name));
        c.play(c.name);
        EXPECT_TRUE(c.channel->IsLoaded(c.name));
        EXPECT_TRUE(c.channel->IsPlaying(c.name));
        EXPECT_EQ(started.back(), c.kind + ": " + c.name);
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
        std::shared_ptr<VoiceContainer> loaded;
        VoiceContainer::LoadSet("vo_pc_1010", c.set, [&](std::shared_ptr<VoiceContainer> v) { loaded = std::move(v); });
        Step(2);
        ASSERT_TRUE(loaded);
        for (const auto& suffix : c.suffixes) {
            started.clear();
            loaded->Play("vo_pc_1010", suffix);
            EXPECT_EQ(started, std::vector<std::string>{"voice: vo_pc_1010_" + suffix});
        }
    }
    // A unit without a set of its own: nothing, and one warning naming where it looked.
    bool called = false;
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
    for (const auto& line : warnings->lines)
        EXPECT_NE(line.find("Sounds/Voice/vo_nobody/default"), std::string::npos) << line;
    EXPECT_EQ(warnings->lines[1].rfind("[VoiceContainer]", 0), 0u) << warnings->lines[1];
}

TEST_F(SoundSetsTest, AResumeAndTheMusicAreNoStart) {
    auto set = LoadedSet();
    set->PlaySEReward();
    manager->sePlayer()->PauseAll();
    manager->sePlayer()->UnPauseAll();
    EXPECT_TRUE(manager->sePlayer()->IsPlaying("se_reward"));
    manager->PlayBGM("bgm_home_01");
    Step(5);
    EXPECT_TRUE(manager->bgmPlayer()->IsPlaying("bgm_home_01"));
    EXPECT_EQ(started, std::vector<std::string>{"effect: se_reward"});
}

}  // namespace
