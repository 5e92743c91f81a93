#pragma once

// Writes numbered screenshots while recording is switched on (a capture key pressed with a
// modifier held), at a fixed frame rate of game time.
#include <filesystem>
#include <string>
#include <vector>

#include "platform/input/Keyboard.h"
#include "platform/scene/Component.h"

class ScreensRecoder : public Platform::Component {
public:
    std::vector<Platform::KeyCode> screenCaptureKeys{Platform::KeyCode::R};
    std::vector<Platform::KeyCode> keyModifiers{Platform::KeyCode::LeftShift, Platform::KeyCode::RightShift};
    int minimumWidth = 2048;
    int minimumHeight = 2048;
    // Where the files go: a setting, "captures/" in the user data folder unless set.
    std::filesystem::path directory;
    std::string baseFilename;
    int framerate = 60;
    bool isRecording = false;
    int endFrameno = 0;
    int frameno = -1;

    ScreensRecoder();
    // The whole-number scale that brings the screen to at least the minimum size.
    int ScaleFor(int screenWidth, int screenHeight) const;
    // The file of that number.
    std::filesystem::path FileFor(int number) const;

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;
};

namespace Quillmere::Voranth2::Development {
// The scene "ScreensRecoder": a few coloured panels and a recorder.
void RegisterRecorderScene();
}  // namespace Quillmere::Voranth2::Development
