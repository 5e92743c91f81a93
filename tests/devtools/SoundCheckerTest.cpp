#include <gtest/gtest.h>

#include <fstream>

#include "core/assets/AssetAddressPaths.h"
#include "core/sound/SoundManager.h"
#include "core/sound/VoicePlayer.h"
#include "devtools/SoundChecker.h"
#include "platform/assets/AssetSystem.h"
#include "platform/loop/Loop.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/SceneObject.h"
#include "support/TestEnvironment.h"

using Quillmere::Voranth2::Development::SoundChecker;

namespace {

class SoundCheckerTest : public VoranthTest::LoopTest {
protected:
    void SetUp() override {
        LoopTest::SetUp();
        // Fixture folders of empty files under the asset root.
        const auto sounds = assets.path() / Quillmere::Core::AssetAddressPaths::AssetRootPath() / "Sounds";
        for (const char* file : {"BGM/bgm_home.tpl", "BGM/event/bgm_event.tpl", "BGM/notes.txt", "SE/se_tap.tpl",
                                 "Voice/pc_1010/v1.tpl", "Voice/pc_1010/v2.tpl", "Voice/pc_1010/v3.tpl",
                                 "Voice/pc_1010/pc_1010VoiceSet.tpl", "Voice/npc/pc_2020/w1.tpl",
                                 "Voice/npc/pc_2020/w2.tpl", "Voice/npc/pc_2020/w3.tpl", "Voice/npc/pc_2020/w4.tpl",
                                 "Voice/npc/pc_2020/sub/w5VoiceSet.tpl"}) {
            std::filesystem::create_directories((sounds / file).parent_path());
            std::ofstream(sounds / file).flush();
        }
        SoundChecker::assetFolder() = assets.path();
        // The game's sound manager with its voice channel.
        soundObject = Platform::SceneObject::Create("Sound");
        Platform::SceneObject::Create("Voice", soundObject)->AddComponent<Quillmere::Core::Sound::VoicePlayer>();
        soundObject->AddComponent<Quillmere::Core::Sound::SoundManager>();
        SoundChecker::RegisterScene();
        Platform::SceneManager::Instance().LoadScene("SoundChecker", Platform::LoadSceneMode::Additive);
        Platform::Loop::Instance().Step(2);
        checker = SoundChecker::Instance();
    }
    void TearDown() override {
        checker.reset();
        Platform::DestroyImmediate(soundObject);
        SoundChecker::assetFolder().clear();
        LoopTest::TearDown();
    }
    static std::vector<std::string> Sorted(std::vector<std::string> list) {
        std::sort(list.begin() + 1, list.end());
        return list;
    }
    VoranthTest::TempDir assets;
    std::shared_ptr<Platform::SceneObject> soundObject;
    std::shared_ptr<SoundChecker> checker;
};

TEST_F(SoundCheckerTest, ListsSoundTemplatesAtAnyDepthAndVoiceFoldersByName) {
    ASSERT_TRUE(checker);
    EXPECT_EQ(Sorted(checker->BGMList), (std::vector<std::string>{"BGM選択", "bgm_event", "bgm_home"}));
    EXPECT_EQ(checker->SEList, (std::vector<std::string>{"SE選択", "se_tap"}));
    EXPECT_EQ(Sorted(checker->VoiceFolderList),
              (std::vector<std::string>{"VoiceFolder選択", "npc", "pc_1010", "pc_2020", "sub"}));
    EXPECT_EQ(checker->BGMDropdown->options().size(), checker->BGMList.size());
    EXPECT_EQ(checker->BGMDropdown->value(), 0);
}

TEST_F(SoundCheckerTest, VoiceSetsNeverShowAndANewFolderPlaysTheVoiceAtTheSamePlace) {
    ASSERT_TRUE(checker);
    auto folderIndex = [&](const std::string& name) {
        const auto& l = checker->VoiceFolderList;
        return static_cast<int>(std::find(l.begin(), l.end(), name) - l.begin());
    };
    checker->VoiceFolderDropdown->setValue(folderIndex("pc_1010"));
    EXPECT_EQ(Sorted(checker->VoiceList), (std::vector<std::string>{"Voice選択", "v1", "v2", "v3"}));
    checker->VoiceDropdown->setValue(3);
    EXPECT_EQ(checker->voiceIndex, 3);

    const int before = Platform::AssetSystem::Instance().loadRequests();
    checker->VoiceFolderDropdown->setValue(folderIndex("pc_2020"));
    EXPECT_EQ(checker->voiceFolderName, "pc_2020");
    EXPECT_EQ(Sorted(checker->VoiceList), (std::vector<std::string>{"Voice選択", "w1", "w2", "w3", "w4"}));
    EXPECT_EQ(checker->VoiceDropdown->value(), 3);
    EXPECT_EQ(checker->voiceIndex, 3);
    // Voice 3 of the new folder was asked for, once.
    EXPECT_EQ(Platform::AssetSystem::Instance().loadRequests(), before + 1);

    // Index 0 plays nothing, replay included.
    const int now = Platform::AssetSystem::Instance().loadRequests();
    checker->VoiceDropdown->setValue(0);
    checker->OnClickReplayVoice();
    checker->BGMDropdown->setValue(0);
    checker->OnClickReplayBGM();
    EXPECT_EQ(Platform::AssetSystem::Instance().loadRequests(), now);
}

}  // namespace
