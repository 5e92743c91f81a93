#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include <glm/glm.hpp>

namespace Platform {

// Screenshots as PNG files. Nothing is drawn on a headless machine, so the picture is a
// flat rendering of the canvas tree: over black, each shown graphic's rectangle filled
// with its colour at its alpha (its canvas groups' alpha included), canvases by sorting
// order and children over their parents.
class ScreenCapture {
public:
    // The screen in pixels: the first root canvas's screen, else 1280 x 720.
    static glm::ivec2 screenSize();
    // Writes the screen at `superSize` (1 or more) times its size to `file`; false, with
    // the reason in `error`, when the picture is too large or the file cannot be written.
    static bool CaptureScreenshot(const std::filesystem::path& file, int superSize, std::string* error = nullptr);
    // The flat rendering at `superSize` times the screen: `width` x `height` RGB rows, top first.
    static std::vector<std::uint8_t> Render(int superSize, int& width, int& height);
    // A PNG file's bytes for RGB rows, top first (8 bits a channel, no interlace).
    static std::string EncodePng(int width, int height, const std::vector<std::uint8_t>& rgb);
};

}  // namespace Platform
