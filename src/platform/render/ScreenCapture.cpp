/*
 * Paints the canvas tree into an RGB buffer and packs it into a PNG file. CaptureScreenshot calls
 * Render, then EncodePng, then writes the bytes. Render gathers the visible graphics depth first,
 * sorts them by canvas order and blends their rectangles back to front. A zero width from Render
 * and an empty string from EncodePng are the failure signals between the steps.
 */
#include "platform/render/ScreenCapture.h"

#include <zlib.h>

#include <algorithm>
#include <cmath>
#include <fstream>

#include "platform/codec/Crc32.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"

namespace Platform {

namespace {

// A picture this many pixels or more is refused rather than allocated.
constexpr long long kMaxPixels = 64LL * 1024 * 1024;

struct Shown {
    int order;
    size_t sequence;
    UiRect rect;  // canvas units, origin bottom-left
    float scale;  // pixels per canvas unit
    glm::vec4 color;
};

void Collect(const std::shared_ptr<SceneObject>& object, std::vector<Shown>& out) {
    // Testing the object's own flag is enough: the walk stops at an inactive parent, which hides
    // its whole subtree. A disabled graphic hides only itself, and its children are still visited.
    if (!object || !object->activeSelf()) return;
    if (auto graphic = object->GetComponent<Graphic>(); graphic && graphic->enabled()) {
        if (auto canvas = Canvas::RootCanvasOf(*object)) {
            glm::vec4 color = graphic->color;
            color.a *= CanvasGroup::EffectiveAlpha(*object);
            // A scale of zero or less would collapse or flip the rectangle, so it counts as 1.
            const float scale = canvas->scaleFactor > 0.0f ? canvas->scaleFactor : 1.0f;
            // Parents are pushed before their children; the stable sort in Render relies on this.
            out.push_back({Canvas::SortingOrderOf(*object), out.size(), RectTransform::CanvasRect(*object), scale, color});
        }
    }
    for (const auto& child : object->children()) Collect(child, out);
}

// Most significant byte first, as PNG requires: 258 is written as 0, 0, 1, 2.
void PutU32(std::string& out, std::uint32_t v) {
    for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<char>((v >> shift) & 0xFF));
}

void Chunk(std::string& out, const char* type, const std::string& data) {
    // The length counts the data alone, while the checksum below covers the four type bytes as
    // well.
    PutU32(out, static_cast<std::uint32_t>(data.size()));
    std::string body(type, 4);
    body += data;
    out += body;
    PutU32(out, Crc32::Update(0, body.data(), body.size()));
}

}  // namespace

glm::ivec2 ScreenCapture::screenSize() {
    for (const auto& root : SceneManager::Instance().AllRoots()) {
        if (!root) continue;
        for (const auto& canvas : root->GetComponentsInChildren<Canvas>())
            if (canvas && canvas->isRootCanvas())
                return {static_cast<int>(std::lround(canvas->screenSize.x)), static_cast<int>(std::lround(canvas->screenSize.y))};
    }
    return {static_cast<int>(Canvas::kDefaultScreenWidth), static_cast<int>(Canvas::kDefaultScreenHeight)};
}

std::vector<std::uint8_t> ScreenCapture::Render(int superSize, int& width, int& height) {
    const glm::ivec2 screen = screenSize();
    superSize = std::max(1, superSize);
    width = screen.x * superSize;
    height = screen.y * superSize;
    // The product is taken in long long to avoid int overflow. From 1280 x 720, superSize 8 gives
    // 58,982,400 pixels and passes; 9 gives 74,649,600 and is refused.
    if (width <= 0 || height <= 0 || static_cast<long long>(width) * height >= kMaxPixels) {
        width = height = 0;
        return {};
    }
    std::vector<std::uint8_t> rgb(static_cast<size_t>(width) * static_cast<size_t>(height) * 3, 0);
    std::vector<Shown> shown;
    for (const auto& root : SceneManager::Instance().AllRoots()) Collect(root, shown);
    // The sort must be stable: graphics of equal order keep the tree order, so children are
    // painted over parents.
    std::stable_sort(shown.begin(), shown.end(), [](const Shown& a, const Shown& b) { return a.order < b.order; });
    for (const auto& s : shown) {
        // Converts canvas units straight to output pixels.
        const float k = s.scale * static_cast<float>(superSize);
        // Rounding outwards covers every pixel the rectangle touches: with k = 1, x 10.4 and width
        // 5.2 fill columns 10 to 15. Clamping keeps the writes below inside the buffer.
        const int x0 = std::clamp(static_cast<int>(std::floor(s.rect.x * k)), 0, width);
        const int x1 = std::clamp(static_cast<int>(std::ceil((s.rect.x + s.rect.width) * k)), 0, width);
        // Canvas units grow upwards, rows downwards.
        const int y0 = std::clamp(height - static_cast<int>(std::ceil((s.rect.y + s.rect.height) * k)), 0, height);
        // The bottom edge becomes the exclusive end row: in a picture 720 high, a rectangle from y
        // 0 to 100 with k = 1 fills rows 620 to 719.
        const int y1 = std::clamp(height - static_cast<int>(std::floor(s.rect.y * k)), 0, height);
        const float a = std::clamp(s.color.a, 0.0f, 1.0f);
        // Fully transparent, empty or off-screen rectangles change no pixel.
        if (a <= 0.0f || x0 >= x1 || y0 >= y1) continue;
        const float c[3] = {std::clamp(s.color.r, 0.0f, 1.0f) * 255.0f, std::clamp(s.color.g, 0.0f, 1.0f) * 255.0f,
                            std::clamp(s.color.b, 0.0f, 1.0f) * 255.0f};
        for (int y = y0; y < y1; ++y) {
            std::uint8_t* p = &rgb[(static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x0)) * 3];
            // Blends over what is already there: white at alpha 0.5 over black gives 128, and a
            // second such layer gives 192.
            for (int x = x0; x < x1; ++x, p += 3)
                for (int i = 0; i < 3; ++i)
                    p[i] = static_cast<std::uint8_t>(std::lround(c[i] * a + static_cast<float>(p[i]) * (1.0f - a)));
        }
    }
    return rgb;
}

std::string ScreenCapture::EncodePng(int width, int height, const std::vector<std::uint8_t>& rgb) {
    const size_t row = static_cast<size_t>(width) * 3;
    std::string raw;
    raw.reserve((row + 1) * static_cast<size_t>(height));
    for (int y = 0; y < height; ++y) {
        // Each PNG row starts with a filter byte, hence row + 1 in the reserve above.
        raw.push_back('\0');  // no filter
        raw.append(reinterpret_cast<const char*>(rgb.data() + row * static_cast<size_t>(y)), row);
    }
    // Passed in as the buffer's capacity and overwritten with the real compressed size, to which
    // the string is then cut.
    uLongf packedSize = compressBound(static_cast<uLong>(raw.size()));
    std::string packed(packedSize, '\0');
    if (compress2(reinterpret_cast<Bytef*>(packed.data()), &packedSize, reinterpret_cast<const Bytef*>(raw.data()),
                  static_cast<uLong>(raw.size()), Z_BEST_SPEED) != Z_OK)
        return {};
    packed.resize(packedSize);
    std::string png("\x89PNG\r\n\x1a\n", 8);
    std::string header;
    PutU32(header, static_cast<std::uint32_t>(width));
    PutU32(header, static_cast<std::uint32_t>(height));
    // The explicit length is needed because the bytes include zeros, at which a plain literal
    // would end.
    header += std::string("\x08\x02\x00\x00\x00", 5);  // 8 bits, RGB, deflate, no filter set, no interlace
    Chunk(png, "IHDR", header);
    Chunk(png, "IDAT", packed);
    Chunk(png, "IEND", {});
    return png;
}

bool ScreenCapture::CaptureScreenshot(const std::filesystem::path& file, int superSize, std::string* error) {
    auto fail = [error](const std::string& why) {
        if (error) *error = why;
        return false;
    };
    int width = 0, height = 0;
    const auto rgb = Render(superSize, width, height);
    if (width == 0) return fail("the screenshot would be too large");
    const std::string png = EncodePng(width, height, rgb);
    if (png.empty()) return fail("the screenshot could not be compressed");
    std::error_code ec;
    // The error code is not examined; if the folder is missing, opening the file fails and is
    // reported below.
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ec);
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    if (!out) return fail("cannot write " + file.string());
    out.write(png.data(), static_cast<std::streamsize>(png.size()));
    // Closing flushes the buffered bytes, so the check after it also catches a write that fails
    // only then.
    out.close();
    if (!out) return fail("cannot write " + file.string());
    return true;
}

}  // namespace Platform
