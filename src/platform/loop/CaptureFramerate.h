#pragma once

namespace Platform {

// A fixed frame rate for game time: while above 0, every frame advances time by 1 / rate s
// however long it really took (to capture a frame sequence at an even pace).
class CaptureFramerate {
public:
    static int Get();
    static void Set(int framesPerSecond);
};

}  // namespace Platform
