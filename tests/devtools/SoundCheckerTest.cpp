/*
 * Runs the sound chooser over a folder tree of small JSON sound templates and checks its lists,
 * its dropdowns and what a choice plays. Setup writes the tree, points the checker's shared folder
 * setting at a root, builds a sound manager with a voice channel, and then loads the scene
 * additively. The folder has to be set before the scene loads, since the checker's lists are
 * compared as soon as it is up. A derived fixture repeats the same setup over the packaged assets.
 */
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
    // The files must exist before Open loads the scene that lists them. AssetRoot is called from
    // here and not from a constructor, so a derived fixture's override is the one that runs.
    void SetUp() override {
        LoopTest::SetUp();
        WriteFixture();
        Open(AssetRoot());
    }
    // The folder the checker lists.
    virtual std::filesystem::path AssetRoot() { return assets.path(); }
    void WriteFixture() {
        // Fixture folders of sound templates under the asset root: single sounds, containers
        // and voice sets, and a file of another kind.
        const auto sounds = assets.path() / Quillmere::Core::AssetAddressPaths::AssetRootPath() / "Sounds";
        // For example, one("SE", "se_tap") gives {"sound": "SE", "clip": "se_tap", "seconds": 1}.
        auto one = [](const char* kind, const std::string& clip) {
            return std::string(R"({"sound": ")") + kind + R"(", "clip": ")" + clip + R"(", "seconds": 1})";
        };
        // Joins the clips into one array. The text ends in '[' only before the first clip, so that
        // one gets no comma; from the second on it ends in '}' and ", " goes in between.
        auto container = [](const char* kind, std::initializer_list<const char*> clips) {
            std::string text = std::string(R"({"container": ")") + kind + R"(", "sounds": [)";
            for (const char* clip : clips)
                text += std::string(text.back() == '[' ? "" : ", ") + R"({"clip": ")" + clip + R"(", "seconds": 1})";
            return text + "]}";
        };
        // The paths cover the listing rules: "event", "npc" and "sub" test depth, notes.txt must
        // not show up, and a container must show its clips rather than its own file name. The w5
        // clip lies one folder below pc_2020, yet is expected among that folder's voices.
        const std::pair<std::string, std::string> files[] = {
            {"BGM/bgm_home.json", one("BGM", "bgm_home")},
            {"BGM/event/bgm_event.json", one("BGM", "bgm_event")},
            {"BGM/notes.txt", "notes"},
            {"SE/se_tap.json", one("SE", "se_tap")},
            {"SE/SystemSE.json", container("SE", {"se_decide", "se_cancel"})},
            {"Voice/pc_1010/v1.json", one("Voice", "v1")},
            {"Voice/pc_1010/v2.json", one("Voice", "v2")},
            {"Voice/pc_1010/v3.json", one("Voice", "v3")},
            {"Voice/pc_1010/BattleVoiceSet.json", container("Voice", {"pc_1010_battle_01", "pc_1010_battle_02"})},
            {"Voice/npc/pc_2020/w1.json", one("Voice", "w1")},
            {"Voice/npc/pc_2020/w2.json", one("Voice", "w2")},
            {"Voice/npc/pc_2020/w3.json", one("Voice", "w3")},
            {"Voice/npc/pc_2020/w4.json", one("Voice", "w4")},
            {"Voice/npc/pc_2020/sub/w5VoiceSet.json", container("Voice", {"w5"})},
        };
        for (const auto& [file, text] : files) {
            // An output stream does not create missing folders, so the whole parent path is made
            // first.
            std::filesystem::create_directories((sounds / file).parent_path());
            // The temporary stream closes at the end of this statement, so the text is on disk
            // before the scene reads it.
            std::ofstream(sounds / file) << text;
        }
    }
    void Open(const std::filesystem::path& root) {
        SoundChecker::assetFolder() = root;
        // The game's sound manager with its voice channel.
        soundObject = Platform::SceneObject::Create("Sound");
        Platform::SceneObject::Create("Voice", soundObject)->AddComponent<Quillmere::Core::Sound::VoicePlayer>();
        soundObject->AddComponent<Quillmere::Core::Sound::SoundManager>();
        SoundChecker::RegisterScene();
        // Additive loading leaves the sound object made above in place beside the checker's scene.
        Platform::SceneManager::Instance().LoadScene("SoundChecker", Platform::LoadSceneMode::Additive);
        Platform::Loop::Instance().Step(2);
        checker = SoundChecker::Instance();
    }
    // The fixture's reference to the checker is dropped first. The asset folder is static and
    // would otherwise still name this test's temporary folder in later tests.
    void TearDown() override {
        checker.reset();
        Platform::DestroyImmediate(soundObject);
        SoundChecker::assetFolder().clear();
        LoopTest::TearDown();
    }
    // Sorts all but the first entry, which is the chooser's prompt and must stay at index 0; this
    // keeps the expectations independent of the order in which files are found. The list must not
    // be empty, as begin() + 1 would then be past its end.
    static std::vector<std::string> Sorted(std::vector<std::string> list) {
        std::sort(list.begin() + 1, list.end());
        return list;
    }
    VoranthTest::TempDir assets;
    std::shared_ptr<Platform::SceneObject> soundObject;
    std::shared_ptr<SoundChecker> checker;
};

TEST_F(SoundCheckerTest, ListsSoundTemplatesAtAnyDepthEachSoundOfAContainerAndVoiceFoldersByName) {
    ASSERT_TRUE(checker);
    EXPECT_EQ(Sorted(checker->BGMList), (std::vector<std::string>{"BGM選択", "bgm_event", "bgm_home"}));
    EXPECT_EQ(Sorted(checker->SEList), (std::vector<std::string>{"SE選択", "se_cancel", "se_decide", "se_tap"}));
    EXPECT_EQ(Sorted(checker->VoiceFolderList),
              (std::vector<std::string>{"VoiceFolder選択", "npc", "pc_1010", "pc_2020", "sub"}));
    // Equal sizes, prompt included, let a dropdown index serve directly as a list index, which the
    // later tests rely on.
    EXPECT_EQ(checker->BGMDropdown->options().size(), checker->BGMList.size());
    EXPECT_EQ(checker->SEDropdown->options().size(), checker->SEList.size());
    EXPECT_EQ(checker->BGMDropdown->value(), 0);
}

TEST_F(SoundCheckerTest, AContainersSoundPlaysItselfWithoutALoad) {
    ASSERT_TRUE(checker);
    const auto& l = checker->SEList;
    // The place of a clip in the list is not fixed, so it is looked up. A missing name gives the
    // list's size, which the assertion below catches.
    const int decide = static_cast<int>(std::find(l.begin(), l.end(), "se_decide") - l.begin());
    ASSERT_LT(decide, static_cast<int>(l.size()));
    const int before = Platform::AssetSystem::Instance().loadRequests();
    checker->SEDropdown->setValue(decide);
    EXPECT_EQ(Platform::AssetSystem::Instance().loadRequests(), before);
}

// A one-sound file plays from the file it was listed from: no catalogue is read here.
TEST_F(SoundCheckerTest, AOneSoundFilePlaysFromItsOwnFile) {
    ASSERT_TRUE(checker);
    const auto& folders = checker->VoiceFolderList;
    // Choosing the folder fills VoiceList, so the voice can be looked up only after this.
    checker->VoiceFolderDropdown->setValue(
        static_cast<int>(std::find(folders.begin(), folders.end(), "pc_1010") - folders.begin()));
    const auto& l = checker->VoiceList;
    const int v1 = static_cast<int>(std::find(l.begin(), l.end(), "v1") - l.begin());
    ASSERT_LT(v1, static_cast<int>(l.size()));
    checker->VoiceDropdown->setValue(v1);
    Platform::Loop::Instance().Step(2);
    auto voice = soundObject->FindChild("Voice")->GetComponent<Quillmere::Core::Sound::VoicePlayer>();
    EXPECT_EQ(voice->playingVoiceName(), "v1");
}

TEST_F(SoundCheckerTest, AVoiceSetsLinesShowAndANewFolderPlaysTheVoiceAtTheSamePlace) {
    ASSERT_TRUE(checker);
    auto folderIndex = [&](const std::string& name) {
        const auto& l = checker->VoiceFolderList;
        return static_cast<int>(std::find(l.begin(), l.end(), name) - l.begin());
    };
    checker->VoiceFolderDropdown->setValue(folderIndex("pc_1010"));
    EXPECT_EQ(Sorted(checker->VoiceList), (std::vector<std::string>{"Voice選択", "pc_1010_battle_01",
                                                                    "pc_1010_battle_02", "v1", "v2", "v3"}));
    // Both folders have six entries with the prompt, so place 3 exists in each and can be kept
    // when the folder changes.
    checker->VoiceDropdown->setValue(3);
    EXPECT_EQ(checker->voiceIndex, 3);

    checker->VoiceFolderDropdown->setValue(folderIndex("pc_2020"));
    EXPECT_EQ(checker->voiceFolderName, "pc_2020");
    EXPECT_EQ(Sorted(checker->VoiceList), (std::vector<std::string>{"Voice選択", "w1", "w2", "w3", "w4", "w5"}));
    EXPECT_EQ(checker->VoiceDropdown->value(), 3);
    EXPECT_EQ(checker->voiceIndex, 3);

    // Index 0 plays nothing, replay included.
    const int now = Platform::AssetSystem::Instance().loadRequests();
    // The request count was taken after the folder change, so loads caused by that change are not
    // blamed on index 0.
    checker->VoiceDropdown->setValue(0);
    checker->OnClickReplayVoice();
    checker->BGMDropdown->setValue(0);
    checker->OnClickReplayBGM();
    EXPECT_EQ(Platform::AssetSystem::Instance().loadRequests(), now);
}

// The packaged content's own folders.
class SoundCheckerContentTest : public SoundCheckerTest {
protected:
    std::filesystem::path AssetRoot() override { return VoranthTest::SourceDir() / "content" / "assets"; }
};

TEST_F(SoundCheckerContentTest, ThePackagedSoundsFillEveryChooser) {
    ASSERT_TRUE(checker);
    // The prompt takes one entry, so more than two means at least two real sounds.
    EXPECT_GT(checker->BGMList.size(), 2u);
    EXPECT_GT(checker->SEList.size(), 2u) << "the system effects' container";
    // A fatal check, because index 1, the first entry after the prompt, is chosen next.
    ASSERT_GT(checker->VoiceFolderList.size(), 1u);
    checker->VoiceFolderDropdown->setValue(1);
    EXPECT_GT(checker->VoiceList.size(), 2u) << "the unit's voice sets";
}

}  // namespace
