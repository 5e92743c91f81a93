/*
 * While recording is on, saves one numbered PNG of the screen per Update. Start fixes the capture
 * frame rate and OnDestroy sets it back to 0. A capture key pressed with a modifier held flips
 * isRecording, and from then on each Update advances frameno, takes its path from FileFor and its
 * enlargement from ScaleFor. Recording ends by the same keys, at endFrameno, or on the first
 * failed capture.
 */
#include "devtools/ScreensRecoder.h"

#include <algorithm>
#include <cmath>
#include <ctime>

#include "platform/log/Log.h"
#include "platform/loop/CaptureFramerate.h"
#include "platform/render/ScreenCapture.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/SceneObject.h"
#include "platform/storage/UserDataFolder.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

ScreensRecoder::ScreensRecoder() : directory(Platform::UserDataFolder::Path() / "captures") {
    // The day the defaults were set, as yyyyMMdd.
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char text[16];
    std::strftime(text, sizeof text, "%Y%m%d", &local);
    baseFilename = text;
}

// Takes the larger of the two ratios, so both sides reach their minimum, and rounds up. With the
// default 2048 by 2048, a 1280 by 720 screen needs 1.6 and 2.84, giving 3 and an image of 3840 by
// 2160. A screen already large enough stays at 1, as does one with no size, which would otherwise
// divide by zero.
int ScreensRecoder::ScaleFor(int screenWidth, int screenHeight) const {
    if (screenWidth <= 0 || screenHeight <= 0) return 1;
    const double need = std::max(static_cast<double>(minimumWidth) / screenWidth,
                                 static_cast<double>(minimumHeight) / screenHeight);
    return std::max(1, static_cast<int>(std::ceil(need)));
}

std::filesystem::path ScreensRecoder::FileFor(int number) const {
    return directory / (baseFilename + "_" + std::to_string(number) + ".png");
}

void ScreensRecoder::Start() { Platform::CaptureFramerate::Set(framerate); }

void ScreensRecoder::OnDestroy() { Platform::CaptureFramerate::Set(0); }

void ScreensRecoder::Update() {
    using Platform::Keyboard;
    const bool modifier =
        std::any_of(keyModifiers.begin(), keyModifiers.end(), [](Platform::KeyCode k) { return Keyboard::GetKey(k); });
    if (modifier)
        for (auto key : screenCaptureKeys)
            if (Keyboard::GetKeyDown(key)) isRecording = !isRecording;
    if (!isRecording) return;
    const auto screen = Platform::ScreenCapture::screenSize();
    // Counted before the capture: frameno starts at -1, so the first file ends in "_0". The number
    // carries on after a pause, so resuming does not overwrite earlier frames.
    ++frameno;
    std::string error;
    if (!Platform::ScreenCapture::CaptureScreenshot(FileFor(frameno), ScaleFor(screen.x, screen.y), &error)) {
        // Every later frame would fail the same way.
        Platform::Log::Warning("[ScreensRecoder] recording stopped: " + error);
        isRecording = false;
        return;
    }
    // An endFrameno of 0 or less means no limit. The end frame itself is written, so 10 leaves
    // files 0 to 10.
    if (endFrameno > 0 && frameno >= endFrameno) isRecording = false;
}

namespace Quillmere::Voranth2::Development {

void RegisterRecorderScene() {
    Platform::SceneManager::Instance().Register("ScreensRecoder", [](Platform::Scene&) {
        auto canvas = Platform::SceneObject::Create("Canvas");
        canvas->AddComponent<Platform::Canvas>();
        auto panel = [&](const char* name, glm::vec2 at, glm::vec2 size, glm::vec4 color) {
            auto o = Platform::SceneObject::Create(name, canvas);
            auto rect = o->AddComponent<Platform::RectTransform>();
            rect->anchoredPosition = at;
            rect->sizeDelta = size;
            o->AddComponent<Platform::Image>()->color = color;
        };
        panel("Backdrop", {0.0f, 0.0f}, {1280.0f, 720.0f}, {0.12f, 0.16f, 0.28f, 1.0f});
        panel("Banner", {0.0f, 200.0f}, {800.0f, 120.0f}, {0.85f, 0.55f, 0.1f, 1.0f});
        panel("Button", {0.0f, -200.0f}, {300.0f, 100.0f}, {0.2f, 0.7f, 0.3f, 0.8f});
        Platform::SceneObject::Create("ScreensRecoder")->AddComponent<ScreensRecoder>();
    });
}

}  // namespace Quillmere::Voranth2::Development
