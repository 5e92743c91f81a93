#include <gtest/gtest.h>

#include <fstream>
#include <optional>
#include <string>

#include "platform/loop/Loop.h"
#include "platform/scene/SceneObject.h"
#include "platform/video/VideoPlayer.h"
#include "support/TestEnvironment.h"

namespace {

// Big-endian bytes, filled from the last one back: BE(512, 4) gives 00 00 02 00. Bits that do not
// fit into width bytes are dropped.
std::string BE(uint64_t v, int width) {
    std::string s(width, '\0');
    for (int i = width - 1; i >= 0; --i, v >>= 8) s[i] = static_cast<char>(v & 0xff);
    return s;
}
// The size field counts its own 8 header bytes, so Box("free", "xx") starts with a size of 10.
std::string Box(const std::string& type, const std::string& body) { return BE(8 + body.size(), 4) + type + body; }
// Version 0 keeps its times in 32 bits, which puts the timescale 12 bytes into the body.
std::string Mvhd0(uint32_t timescale, uint32_t duration) {
    return Box("mvhd", std::string(1, '\0') + BE(0, 3) + BE(0, 4) + BE(0, 4) + BE(timescale, 4) + BE(duration, 4) +
                           std::string(80, '\0'));
}
// Version 1 widens both dates and the duration to 8 bytes, so the timescale moves to byte 20 of
// the body.
std::string Mvhd1(uint32_t timescale, uint64_t duration) {
    return Box("mvhd", std::string(1, '\1') + BE(0, 3) + BE(0, 8) + BE(0, 8) + BE(timescale, 4) + BE(duration, 8) +
                           std::string(80, '\0'));
}
std::string Ftyp() { return Box("ftyp", "isom" + BE(512, 4) + "isomiso2mp41"); }

TEST(VideoPlayerMp4Duration, ReadsTheMovieHeaderOrNothing) {
    struct Case {
        const char* what;
        std::string bytes;
        std::optional<double> seconds;
    };
    const std::string mvhd = Mvhd0(1000, 2000);
    // The length is duration over timescale: 900 / 600 gives 1.5. A size field of 1 means the real
    // size follows the type in 8 bytes, here 16 of header plus the 108 of mvhd; a size of 0 lets
    // the box run to the end of the data.
    const Case cases[] = {
        {"version 0", Ftyp() + Box("moov", mvhd), 2.0},
        {"version 1", Ftyp() + Box("moov", Mvhd1(600, 900)), 1.5},
        {"after other boxes of moov", Ftyp() + Box("free", "xx") + Box("moov", Box("iods", "abcd") + mvhd), 2.0},
        {"64-bit box size", Ftyp() + BE(1, 4) + "moov" + BE(16 + mvhd.size(), 8) + mvhd, 2.0},
        {"box to the end", Ftyp() + BE(0, 4) + "moov" + mvhd, 2.0},
        {"no moov", Ftyp() + mvhd, std::nullopt},
        {"moov without mvhd", Ftyp() + Box("moov", Box("trak", "")), std::nullopt},
        {"zero timescale", Ftyp() + Box("moov", Mvhd0(0, 2000)), std::nullopt},
        {"unknown version", Ftyp() + Box("moov", Box("mvhd", std::string(1, '\2') + std::string(40, '\0'))),
         std::nullopt},
        {"mvhd cut short", Ftyp() + Box("moov", Box("mvhd", std::string(10, '\0'))), std::nullopt},
        {"box larger than the file", Ftyp() + BE(4000, 4) + "moov" + mvhd, std::nullopt},
        {"box smaller than its header", BE(3, 4) + "moov" + mvhd, std::nullopt},
        {"empty", "", std::nullopt},
        {"a few bytes", "\0\0\0", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(Platform::VideoPlayer::Mp4Duration(c.bytes), c.seconds);
    }
}

class VideoPlayerTest : public VoranthTest::LoopTest {
protected:
    void SetUp() override {
        LoopTest::SetUp();
        player = Platform::SceneObject::Create("Video")->AddComponent<Platform::VideoPlayer>();
        player->loopPointReached.AddListener([this] { ++ends; });
    }
    // The temporary stream closes at the end of its statement, so the file is complete before its
    // address is returned. Binary mode keeps the bytes from being translated.
    std::string Write(const std::string& name, const std::string& bytes) {
        auto path = dir.path() / name;
        std::ofstream(path, std::ios::binary) << bytes;
        return "file://" + path.string();
    }
    VoranthTest::TempDir dir;
    std::shared_ptr<Platform::VideoPlayer> player;
    int ends = 0;
};

TEST_F(VideoPlayerTest, EndsAfterTheLengthOfItsMovieOnTheLoopsClock) {
    player->url = Write("m.mp4", Ftyp() + Box("moov", Mvhd0(1000, 2000)));
    ASSERT_TRUE(player->Play());
    EXPECT_TRUE(player->isPlaying());
    // 1.9 stays short of the 2.0 seconds in the header; the next 0.2 brings the clock to 2.1 and
    // past the end.
    Platform::Loop::Instance().Advance(1.9);
    EXPECT_EQ(ends, 0);
    EXPECT_TRUE(player->isPlaying());
    Platform::Loop::Instance().Advance(0.2);
    EXPECT_EQ(ends, 1);
    EXPECT_FALSE(player->isPlaying());
    // The same file again plays its whole length again.
    ASSERT_TRUE(player->Play());
    Platform::Loop::Instance().Advance(2.1);
    EXPECT_EQ(ends, 2);
}

TEST_F(VideoPlayerTest, RefusesWhatIsNotAnExistingFileAndEndsAnUnreadableOneAtOnce) {
    // In turn: a scheme other than file, a missing file, a path without a scheme, and a directory.
    for (const std::string& url : {std::string("http://127.0.0.1/m.mp4"), "file://" + (dir.path() / "none.mp4").string(),
                                   std::string("m.mp4"), "file://" + dir.path().string()}) {
        SCOPED_TRACE(url);
        player->url = url;
        EXPECT_FALSE(player->Play());
        EXPECT_FALSE(player->isPlaying());
    }
    player->url = Write("bad.mp4", "not a movie");
    // The file exists, so Play accepts it; with no readable length the end event comes within the
    // next steps.
    ASSERT_TRUE(player->Play());
    Platform::Loop::Instance().Step(2);
    EXPECT_EQ(ends, 1);
}

TEST_F(VideoPlayerTest, StoppingOrHidingItEndsThePlayWithoutTheEndEvent) {
    player->url = Write("m.mp4", Ftyp() + Box("moov", Mvhd0(1000, 2000)));
    ASSERT_TRUE(player->Play());
    player->Stop();
    // 3.0 is well past the 2.0 second movie, so an end still pending would be counted here.
    Platform::Loop::Instance().Advance(3.0);
    EXPECT_EQ(ends, 0);
    ASSERT_TRUE(player->Play());
    player->object()->SetActive(false);
    Platform::Loop::Instance().Advance(3.0);
    EXPECT_EQ(ends, 0);
    EXPECT_FALSE(player->isPlaying());
}

TEST_F(VideoPlayerTest, PlaysTheClipItIsGivenForTheClipsLengthBeforeAnyAddress) {
    auto clip = std::make_shared<Platform::VideoClipAsset>();
    clip->name = "Directions/LB_a";
    clip->length = 1.5;
    player->clip = clip;
    player->url = "http://127.0.0.1/not-a-file.mp4";  // not looked at while a clip is given
    // The address alone would be refused, so a successful Play shows that the clip was chosen.
    ASSERT_TRUE(player->Play());
    EXPECT_DOUBLE_EQ(player->length(), 1.5);
    Platform::Loop::Instance().Advance(1.4);
    EXPECT_TRUE(player->isPlaying());
    Platform::Loop::Instance().Advance(0.2);
    EXPECT_EQ(ends, 1);
    EXPECT_FALSE(player->isPlaying());
    // Without its clip the player falls back to the address, which it refuses.
    player->clip.reset();
    EXPECT_FALSE(player->Play());
}

}  // namespace
