/*
 * Checks that the video test scene plays the clip behind each button and gives every clip back to
 * the asset system. A test writes tiny mp4 files and a catalogue naming them, initialises the
 * asset system over that folder and loads the scene. It then taps buttons, steps frames for the
 * load to arrive, and compares the held clip, the player and the lease counts. A log sink collects
 * warnings for the failing loads.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "core/assets/AssetAddressPaths.h"
#include "devtools/SmallTestComponents.h"
#include "platform/assets/AssetSystem.h"
#include "platform/log/Log.h"
#include "platform/log/LogSink.h"
#include "platform/loop/Loop.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/EventSystem.h"
#include "support/TestEnvironment.h"

namespace {

namespace fs = std::filesystem;

// Writes the low bytes of v from the last place to the first, so the highest byte comes first:
// BE(1000, 4) is 00 00 03 E8. Bytes that do not fit the width are dropped.
std::string BE(uint64_t v, int width) {
    std::string s(width, '\0');
    for (int i = width - 1; i >= 0; --i, v >>= 8) s[i] = static_cast<char>(v & 0xff);
    return s;
}
// An mp4's "moov" with a version-0 movie header of the given length.
std::string Movie(uint32_t milliseconds) {
    // In order: version and flags, two zero times, the time scale, the duration, and zeros for the
    // remaining fields, 100 bytes in all. With 1000 units to the second, the duration is in
    // milliseconds, so 1500 reads back as 1.5 s.
    const std::string mvhd = std::string(4, '\0') + BE(0, 8) + BE(1000, 4) + BE(milliseconds, 4) + std::string(80, '\0');
    // A box's size counts its own 8-byte header, so the inner box is 8 + 100 = 108 bytes and the
    // outer one 8 + 108 = 116.
    const std::string box = BE(8 + mvhd.size(), 4) + "mvhd" + mvhd;
    return BE(8 + box.size(), 4) + "moov" + box;
}

// The warnings logged while it is installed.
class WarningSink : public Platform::LogSink {
public:
    void Write(const Platform::LogEntry& entry) override {
        if (entry.type == Platform::LogType::Warning) lines.push_back(entry.message);
    }
    // Counts the entries that contain the text; one entry counts once, however often the text
    // occurs in it.
    size_t Count(const std::string& part) const {
        size_t n = 0;
        for (const auto& l : lines) n += l.find(part) != std::string::npos ? 1 : 0;
        return n;
    }
    std::vector<std::string> lines;
};

std::string Address(const std::string& name) {
    using Quillmere::Core::AssetAddressPaths;
    return AssetAddressPaths::AssetRootPath() + "/" + AssetAddressPaths::BattleDirectionLimitBreakAssetPath() + "/" + name;
}

// The scene "VideoPlayerTest" over a catalogue of the limit-break clips a test writes.
class VideoPlayerTestTest : public VoranthTest::LoopTest {
protected:
    void SetUp() override {
        LoopTest::SetUp();
        sinkHandle = Platform::Log::AddSink(sink);
        Quillmere::Voranth2::Development::RegisterSmallTestComponentScenes();
        // A scene with nothing in it, loaded by the tests to leave the video scene.
        Platform::SceneManager::Instance().Register("Empty", [](Platform::Scene&) {});
    }
    // The scene goes before the asset system, so a clip still held there can be given back to the
    // system that lent it.
    void TearDown() override {
        sinkHandle.Reset();
        Platform::SceneManager::Reset();
        Platform::AssetSystem::Reset();
        LoopTest::TearDown();
    }
    // Each (name, file bytes) becomes a catalogued clip; then the scene is loaded.
    void Open(const std::vector<std::pair<std::string, std::string>>& clips) {
        fs::create_directories(dir.path() / "settings/default");
        fs::create_directories(dir.path() / "files");
        std::string catalogue = R"({"assets": [)";
        for (const auto& [name, bytes] : clips) {
            std::ofstream(dir.path() / "files" / (name + ".mp4"), std::ios::binary) << bytes;
            // The text ends in '}' only once an entry has been added, so the first entry gets no
            // comma before it.
            if (catalogue.back() == '}') catalogue += ",";
            catalogue += R"({"address": ")" + Address(name) + R"(", "file": ")" + name + R"(.mp4"})";
        }
        std::ofstream(dir.path() / "settings/default/catalog.json") << catalogue << "]}";
        // Open can run several times in one test, so the earlier catalogue and its loaded assets
        // are dropped first.
        Platform::AssetSystem::Reset();
        Platform::AssetSystemSettings s;
        s.settingsRoot = dir.path() / "settings";
        s.assetRoot = dir.path() / "files";
        s.cacheFolder = dir.path() / "cache";
        std::string error;
        ASSERT_TRUE(Platform::AssetSystem::Instance().Initialize(s, &error)) << error;
        Platform::SceneManager::Instance().LoadScene("VideoPlayerTest");
        Step(2);
        test = Platform::SceneManager::Instance().FindObjectOfType<VideoPlayerTest>();
        ASSERT_TRUE(test);
        ASSERT_TRUE(test->videoPlayer);
    }
    static void Step(int frames) { Platform::Loop::Instance().Step(frames); }
    static void Tap(const char* button) {
        auto o = Platform::SceneManager::Instance().Find(button);
        ASSERT_TRUE(o) << button;
        EXPECT_EQ(Platform::Tap(o), Platform::PointerResult::Delivered) << button;
    }
    // How many holders the clip has at the moment; 0 means it was given back.
    static int Leases(const std::string& name) { return Platform::AssetSystem::Instance().RefCount(Address(name)); }
    std::string Held() const { return test->clip ? test->clip->name : std::string(); }

    VoranthTest::TempDir dir;
    std::shared_ptr<WarningSink> sink = std::make_shared<WarningSink>();
    Platform::HookHandle sinkHandle;
    // Shared ownership keeps the component readable after its scene is gone, which the
    // late-arrival test needs.
    std::shared_ptr<VideoPlayerTest> test;
};

TEST_F(VideoPlayerTestTest, EachButtonPlaysItsClipAndASecondClickGivesTheFirstClipBack) {
    Open({{"LB_test_2", Movie(1500)}, {"LB_pc_1010", Movie(2500)}});
    auto player = test->videoPlayer;
    int ends = 0;
    player->loopPointReached.AddListener([&] { ++ends; });

    Tap("VideoButton1");
    // The clip arrives over the following frames, not within the tap.
    Step(2);
    EXPECT_EQ(Held(), Address("LB_test_2"));
    EXPECT_EQ(player->clip, test->clip.get());
    EXPECT_TRUE(player->isPlaying());
    EXPECT_DOUBLE_EQ(player->length(), 1.5);
    EXPECT_EQ(Leases("LB_test_2"), 1);

    // The first clip is given back at the click, before the second one arrives.
    Tap("VideoButton2");
    EXPECT_EQ(Leases("LB_test_2"), 0);
    EXPECT_FALSE(player->isPlaying());
    EXPECT_FALSE(player->clip);
    Step(2);
    EXPECT_EQ(Held(), Address("LB_pc_1010"));
    EXPECT_DOUBLE_EQ(player->length(), 2.5);
    EXPECT_EQ(Leases("LB_pc_1010"), 1);
    // Just past the clip's 2.5 s, so its end is reported once. The first clip was replaced after
    // two frames and adds no end of its own.
    Platform::Loop::Instance().Advance(2.6);
    EXPECT_EQ(ends, 1);

    // The same clip asked for again: its lease is given back and taken again, and it plays.
    Tap("VideoButton2");
    EXPECT_EQ(Leases("LB_pc_1010"), 0);
    Step(2);
    EXPECT_EQ(Leases("LB_pc_1010"), 1);
    EXPECT_TRUE(player->isPlaying());
    // One asset in all: the repeated clip is not loaded twice, and the first one is no longer
    // loaded.
    EXPECT_EQ(Platform::AssetSystem::Instance().loadedCount(), 1u);

    // Leaving the scene gives the clip back.
    Platform::SceneManager::Instance().LoadScene("Empty");
    Step(2);
    EXPECT_EQ(Platform::AssetSystem::Instance().loadedCount(), 0u);
}

TEST_F(VideoPlayerTestTest, AClipArrivingAfterANewerClickOrAfterTheSceneIsGoneIsGivenBack) {
    Open({{"LB_test_2", Movie(1500)}, {"LB_pc_1010", Movie(2500)}});
    Tap("VideoButton1");
    Tap("VideoButton2");  // before the first has arrived
    // Enough frames for both loads to arrive; the older one must be given back without replacing
    // the newer clip.
    Step(3);
    EXPECT_EQ(Held(), Address("LB_pc_1010"));
    EXPECT_EQ(Leases("LB_test_2"), 0);
    EXPECT_EQ(Leases("LB_pc_1010"), 1);
    EXPECT_EQ(test->videoPlayer->clip, test->clip.get());

    Tap("VideoButton1");
    // Holds the player past the scene change, so that its state can still be checked afterwards.
    auto player = test->videoPlayer;
    Platform::SceneManager::Instance().LoadScene("Empty");  // gone before the clip arrives
    Step(3);
    EXPECT_EQ(Platform::AssetSystem::Instance().loadedCount(), 0u);
    EXPECT_FALSE(player->isPlaying());
    EXPECT_FALSE(player->clip);
    EXPECT_FALSE(test->clip);
}

TEST_F(VideoPlayerTestTest, AClipThatDoesNotLoadIsLoggedAndNothingIsHeldOrPlayed) {
    struct Case {
        const char* what;
        std::vector<std::pair<std::string, std::string>> clips;
    };
    // With no clip of the name the address falls back to "LB_spear", which is missing too.
    const Case cases[] = {
        {"not in the catalogue", {{"LB_test_2", Movie(1500)}}},
        {"no movie in the file", {{"LB_test_2", Movie(1500)}, {"LB_pc_1010", "not a movie"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Open(c.clips);
        Tap("VideoButton1");
        Step(2);
        // A good clip is held first, so the checks below also show that a failed load does not
        // leave the earlier clip held or playing.
        ASSERT_EQ(Held(), Address("LB_test_2"));
        Tap("VideoButton2");
        Step(3);
        EXPECT_FALSE(test->clip);
        EXPECT_FALSE(test->videoPlayer->isPlaying());
        EXPECT_EQ(Platform::AssetSystem::Instance().loadedCount(), 0u);
        // The warning names the clip the button asked for, not the fallback, and appears once.
        EXPECT_EQ(sink->Count("[VideoPlayerTest] no video clip LB_pc_1010"), 1u);
        Platform::SceneManager::Instance().LoadScene("Empty");
        Step(2);
        // The sink outlives the round, so without clearing it the second case would count two
        // warnings.
        sink->lines.clear();
    }
}

}  // namespace
