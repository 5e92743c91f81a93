#pragma once

namespace Platform {

// The keys of a keyboard that the development tools read.
enum class KeyCode { None = 0, R, LeftShift, RightShift, Space, Return, Escape };

// Keys held and pressed in the frame, and mouse buttons pressed in the frame, as the input
// layer (or a test) reports them. A press counts in the next frame that begins after it
// was reported.
class Keyboard {
public:
    static bool GetKey(KeyCode key);
    static bool GetKeyDown(KeyCode key);
    static void Press(KeyCode key);
    static void Release(KeyCode key);
    // A mouse button going down (Input::GetMouseButton then reads it held).
    static bool GetMouseButtonDown(int button);
    static void PressMouseButton(int button);
    static void ReleaseMouseButton(int button);
    // Nothing held or pressed.
    static void Reset();
};

}  // namespace Platform
