/*
 * Renders canvases to a PNG, decodes the file with a small reader of its own and compares single
 * pixels, then checks key and mouse state across frames and the fixed time step used while
 * capturing. The reader accepts only the one PNG layout it needs and gives an empty result for
 * other layouts, so a test must check for that before indexing pixels. The input and timing tests
 * advance the loop by hand, because their results depend on which frame is asking.
 */
#include "platform/render/ScreenCapture.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <fstream>
#include <sstream>

#include "platform/input/Keyboard.h"
#include "platform/loop/CaptureFramerate.h"
#include "platform/loop/Loop.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "support/TestEnvironment.h"

namespace {

using Platform::ScreenCapture;

class ScreenCaptureTest : public VoranthTest::LoopTest {
protected:
    // The scenes are reset first, while the base fixture is still set up.
    void TearDown() override {
        Platform::SceneManager::Reset();
        LoopTest::TearDown();
    }
    // Position is the offset of the panel's centre from the canvas centre, with y upwards. For
    // example (-320, 180) with size 640 x 360 spans x -640 to 0 and y 0 to 360, the top left
    // quarter of a 1280 x 720 screen.
    std::shared_ptr<Platform::SceneObject> Panel(const std::shared_ptr<Platform::SceneObject>& parent, glm::vec2 at,
                                                 glm::vec2 size, glm::vec4 color) {
        auto o = Platform::SceneObject::Create("Panel", parent);
        auto rect = o->AddComponent<Platform::RectTransform>();
        rect->anchoredPosition = at;
        rect->sizeDelta = size;
        o->AddComponent<Platform::Image>()->color = color;
        return o;
    }
};

// The RGB rows of a PNG file of this writer, every chunk's checksum checked; empty when
// the file is not one.
std::vector<uint8_t> DecodePng(const std::string& png, uint32_t& width, uint32_t& height) {
    if (png.compare(0, 8, std::string("\x89PNG\r\n\x1a\n", 8)) != 0) return {};
    // PNG stores its integers with the high byte first. The casts to uint8_t stop a negative char
    // from spreading its sign into the upper bits.
    auto be = [&](size_t at) {
        return (uint32_t(uint8_t(png[at])) << 24) | (uint32_t(uint8_t(png[at + 1])) << 16) |
               (uint32_t(uint8_t(png[at + 2])) << 8) | uint32_t(uint8_t(png[at + 3]));
    };
    std::string idat;
    // Twelve bytes is the smallest chunk: length, type and checksum at four bytes each, with no
    // data.
    for (size_t at = 8; at + 12 <= png.size();) {
        const uint32_t length = be(at);
        const std::string type = png.substr(at + 4, 4);
        // The checksum covers the type and the data but not the length field, hence the start at
        // +4 and the extra 4 bytes.
        const uLong crc = crc32(0, reinterpret_cast<const Bytef*>(png.data() + at + 4), length + 4);
        if (crc != be(at + 8 + length)) return {};
        if (type == "IHDR") {
            width = be(at + 8);
            height = be(at + 12);
            // Only 8 bits per channel in plain RGB is accepted, as the row arithmetic below
            // assumes 3 bytes per pixel.
            if (png[at + 16] != 8 || png[at + 17] != 2) return {};
        } else if (type == "IDAT") {
            // The data chunks are pieces of one zlib stream, so they are joined before being
            // unpacked.
            idat += png.substr(at + 8, length);
        }
        at += 12 + length;
    }
    // Each row starts with one filter byte: a width of 2560 gives 2560 * 3 + 1 = 7681 bytes per
    // row.
    std::vector<uint8_t> raw(size_t(width * 3 + 1) * height);
    uLongf size = raw.size();
    // The size goes in as the buffer's capacity and comes back as the bytes written, so data that
    // is too long fails the call and data that is too short fails the comparison.
    if (uncompress(raw.data(), &size, reinterpret_cast<const Bytef*>(idat.data()), idat.size()) != Z_OK ||
        size != raw.size())
        return {};
    std::vector<uint8_t> rgb;
    for (uint32_t y = 0; y < height; ++y) {
        // Filter 0 means the bytes are stored as they are; no other filter is undone here.
        if (raw[size_t(y) * (width * 3 + 1)] != 0) return {};
        rgb.insert(rgb.end(), raw.begin() + long(y * (width * 3 + 1) + 1), raw.begin() + long((y + 1) * (width * 3 + 1)));
    }
    return rgb;
}

TEST_F(ScreenCaptureTest, TheFileIsAFlatRenderingOfTheCanvasesAtAWholeMultipleOfTheScreen) {
    auto canvas = Platform::SceneObject::Create("Canvas");
    canvas->AddComponent<Platform::Canvas>();
    Panel(canvas, {0.0f, 0.0f}, {1280.0f, 720.0f}, {0.0f, 0.0f, 1.0f, 1.0f});
    // The top left quarter, red at half alpha over the blue.
    Panel(canvas, {-320.0f, 180.0f}, {640.0f, 360.0f}, {1.0f, 0.0f, 0.0f, 0.5f});
    // An inactive panel must not be drawn; its place is sampled at the end.
    Panel(canvas, {400.0f, -200.0f}, {100.0f, 100.0f}, {0.0f, 1.0f, 0.0f, 1.0f})->SetActive(false);

    VoranthTest::TempDir dir;
    const auto file = dir.path() / "shots/a.png";
    std::string error;
    // The "shots" folder does not exist yet, so the capture has to create it.
    ASSERT_TRUE(ScreenCapture::CaptureScreenshot(file, 2, &error)) << error;
    std::ifstream in(file, std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    uint32_t width = 0, height = 0;
    const auto rgb = DecodePng(bytes.str(), width, height);
    ASSERT_FALSE(rgb.empty());
    EXPECT_EQ(width, 2560u);
    EXPECT_EQ(height, 1440u);
    auto pixel = [&](uint32_t x, uint32_t y) {
        const size_t at = (size_t(y) * width + x) * 3;
        return std::vector<int>{rgb[at], rgb[at + 1], rgb[at + 2]};
    };
    // Half of 255 is 127.5, rounded up to 128, for the red laid over and for the blue left showing
    // through.
    EXPECT_EQ(pixel(10, 10), (std::vector<int>{128, 0, 128}));       // top left: red half over blue
    // At twice the screen size the quarter covers columns 0 to 1279 and rows 0 to 719, so this is
    // its last pixel.
    EXPECT_EQ(pixel(1279, 719), (std::vector<int>{128, 0, 128}));
    EXPECT_EQ(pixel(1280, 720), (std::vector<int>{0, 0, 255}));      // just outside the quarter
    // The hidden panel's centre is at (640 + 400, 360 + 200) on screen, which doubles to (2080,
    // 1120).
    EXPECT_EQ(pixel(2560 / 2 + 800, 1440 / 2 + 400), (std::vector<int>{0, 0, 255}));  // the hidden panel's place

    // A folder that cannot be made is a clear failure.
    std::ofstream(dir.path() / "plain").put('x');
    // "plain" is a regular file, so no folder of that name can be made to hold the picture.
    EXPECT_FALSE(ScreenCapture::CaptureScreenshot(dir.path() / "plain/b.png", 1, &error));
    EXPECT_FALSE(error.empty());
}

TEST_F(ScreenCaptureTest, KeysCountAsPressedInTheNextFrameOnlyAndHeldUntilReleased) {
    using Platform::KeyCode;
    using Platform::Keyboard;
    auto& loop = Platform::Loop::Instance();
    loop.Step(1);
    Keyboard::Press(KeyCode::R);
    EXPECT_TRUE(Keyboard::GetKey(KeyCode::R));
    EXPECT_FALSE(Keyboard::GetKeyDown(KeyCode::R));
    bool downInFrame = false;
    // The press is read from inside the Update phase, where game code would look for it.
    auto hook = loop.AddHook(Platform::Phase::Update, [&] { downInFrame = Keyboard::GetKeyDown(KeyCode::R); });
    loop.Step(1);
    EXPECT_TRUE(downInFrame);
    loop.Step(1);
    EXPECT_FALSE(downInFrame);
    EXPECT_TRUE(Keyboard::GetKey(KeyCode::R));
    Keyboard::Press(KeyCode::R);  // still held: no new press
    loop.Step(1);
    EXPECT_FALSE(downInFrame);
    Keyboard::Release(KeyCode::R);
    EXPECT_FALSE(Keyboard::GetKey(KeyCode::R));
    Keyboard::PressMouseButton(1);
    loop.Step(1);
    // After a step the press can still be read from outside the loop; it ends with the following
    // frame.
    EXPECT_TRUE(Keyboard::GetMouseButtonDown(1));
    loop.Step(1);
    EXPECT_FALSE(Keyboard::GetMouseButtonDown(1));
}

TEST_F(ScreenCaptureTest, ACaptureFrameRateAdvancesTimeEvenlyHoweverLongAFrameTook) {
    auto& loop = Platform::Loop::Instance();
    Platform::CaptureFramerate::Set(60);
    // The frame claims to have taken half a second, but both the scaled and the unscaled delta
    // stay at 1/60.
    loop.RunFrame(0.5);
    EXPECT_FLOAT_EQ(loop.deltaTime(), 1.0f / 60.0f);
    EXPECT_FLOAT_EQ(loop.unscaledDeltaTime(), 1.0f / 60.0f);
    // Zero switches the fixed step off, and the real frame time counts again.
    Platform::CaptureFramerate::Set(0);
    loop.RunFrame(0.5);
    EXPECT_FLOAT_EQ(loop.deltaTime(), 0.5f);
}

}  // namespace
