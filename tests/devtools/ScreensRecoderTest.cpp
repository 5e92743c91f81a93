/*
 * Steps the loop with simulated keys and checks the image files the recorder writes. Shift and R
 * start a recording, which saves one numbered file for each frame until the end frame and then
 * stops by itself. The tests read the size from each file's header, so no image has to be decoded.
 * Key state, scenes and the capture frame rate are process-wide, so they must not be left over.
 */
#include "devtools/ScreensRecoder.h"

#include <gtest/gtest.h>

#include <fstream>

#include "platform/input/Keyboard.h"
#include "platform/loop/CaptureFramerate.h"
#include "platform/loop/Loop.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Canvas.h"
#include "support/TestEnvironment.h"

namespace {

using Platform::KeyCode;
using Platform::Keyboard;

class ScreensRecoderTest : public VoranthTest::LoopTest {
protected:
    void SetUp() override {
        LoopTest::SetUp();
        auto canvas = Platform::SceneObject::Create("Canvas");
        canvas->AddComponent<Platform::Canvas>();  // the 1280 x 720 screen
        recorder = Platform::SceneObject::Create("Recorder")->AddComponent<ScreensRecoder>();
        // This folder is not made here, so the recorder has to create it before its first file.
        recorder->directory = dir.path() / "captures";
        recorder->baseFilename = "shot";
        Step(1);
    }
    void TearDown() override {
        recorder.reset();
        Platform::SceneManager::Reset();
        Keyboard::Reset();
        LoopTest::TearDown();
    }
    static void Step(int frames) { Platform::Loop::Instance().Step(frames); }
    // Shift (if held) and R for one frame.
    void PressR(bool shift) {
        // Shift goes down before R, and both are held in the same frame. They are released
        // afterwards so that the next call counts as a new press.
        if (shift) Keyboard::Press(KeyCode::RightShift);
        Keyboard::Press(KeyCode::R);
        Step(1);
        Keyboard::Release(KeyCode::R);
        Keyboard::Release(KeyCode::RightShift);
    }
    // The width and height a written file's header gives, or 0 x 0.
    std::pair<uint32_t, uint32_t> SizeOf(int number) const {
        // A PNG starts with an 8-byte signature and the length and type of its first chunk, 4
        // bytes each, so the width is at byte 16 and the height at 20, and 24 bytes are enough.
        std::string head(24, '\0');
        std::ifstream in(recorder->FileFor(number), std::ios::binary);
        if (!in.read(head.data(), 24)) return {0, 0};
        auto be = [&](size_t at) {
            // The numbers are big-endian: 3840 is stored as 0, 0, 15, 0, and 15 * 256 = 3840. The
            // cast to uint8_t keeps bytes above 127 from turning negative.
            return (uint32_t(uint8_t(head[at])) << 24) | (uint32_t(uint8_t(head[at + 1])) << 16) |
                   (uint32_t(uint8_t(head[at + 2])) << 8) | uint32_t(uint8_t(head[at + 3]));
        };
        return {be(16), be(20)};
    }
    VoranthTest::TempDir dir;
    std::shared_ptr<ScreensRecoder> recorder;
};

TEST_F(ScreensRecoderTest, ShiftRRecordsFramesZeroToTheEndFrameAtThriceTheScreenAndStops) {
    EXPECT_EQ(Platform::CaptureFramerate::Get(), 60);
    EXPECT_EQ(recorder->ScaleFor(1280, 720), 3);
    EXPECT_EQ(recorder->ScaleFor(2048, 2048), 1);
    PressR(false);  // R alone does nothing
    Step(2);
    EXPECT_FALSE(recorder->isRecording);
    EXPECT_FALSE(std::filesystem::exists(recorder->FileFor(0)));

    recorder->endFrameno = 10;
    PressR(true);
    EXPECT_TRUE(recorder->isRecording);
    // More frames than the recording needs, so it has to end at its end frame and not because the
    // loop stopped.
    Step(15);
    EXPECT_FALSE(recorder->isRecording);
    EXPECT_EQ(recorder->frameno, 10);
    // The end frame is included, giving eleven files, each at three times the screen: 1280 * 3 =
    // 3840 and 720 * 3 = 2160.
    for (int n = 0; n <= 10; ++n) EXPECT_EQ(SizeOf(n), (std::pair<uint32_t, uint32_t>{3840, 2160})) << n;
    EXPECT_FALSE(std::filesystem::exists(recorder->FileFor(11)));
    EXPECT_EQ(recorder->FileFor(3).filename(), "shot_3.png");

    // A new recording goes on counting.
    recorder->endFrameno = 12;
    PressR(true);
    Step(5);
    EXPECT_EQ(recorder->frameno, 12);
    EXPECT_EQ(SizeOf(11).first, 3840u);

    // The recorder holds the capture rate at 60 while it exists and gives it back when destroyed;
    // the immediate form makes that visible without another frame.
    Platform::DestroyImmediate(recorder->object());
    EXPECT_EQ(Platform::CaptureFramerate::Get(), 0);
}

TEST_F(ScreensRecoderTest, AFolderThatCannotBeWrittenStopsTheRecording) {
    // A plain file stands where the folder should be, so nothing can be created under it. The
    // frame that failed is not counted, and frameno stays at 0.
    std::ofstream(dir.path() / "file").put('x');
    recorder->directory = dir.path() / "file";
    PressR(true);
    Step(3);
    EXPECT_FALSE(recorder->isRecording);
    EXPECT_EQ(recorder->frameno, 0);
}

}  // namespace
