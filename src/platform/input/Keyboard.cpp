/*
 * Records key and button presses with the frame they count in, so a "down" query is a comparison
 * with the current frame count and needs no clearing at the end of a frame. Held keys live here,
 * while held mouse buttons live in Input.
 */
#include "platform/input/Keyboard.h"

#include <cstdint>
#include <map>

#include "platform/input/Input.h"
#include "platform/loop/Loop.h"

namespace Platform {

namespace {

struct State {
    std::map<KeyCode, bool> held;
    std::map<KeyCode, int64_t> pressedIn;  // the frame a press counts in
    std::map<int, int64_t> buttonPressedIn;
    uint64_t generation = 0;
};

// A press counts in the next frame that begins, as input arrives before a frame.
int64_t PressFrame() { return Loop::Instance().frameCount() + 1; }

State& S() {
    static State state;
    // A reset loop starts with nothing down.
    if (state.generation != Loop::generation()) state = State{{}, {}, {}, Loop::generation()};
    return state;
}

}  // namespace

bool Keyboard::GetKey(KeyCode key) {
    auto& held = S().held;
    auto it = held.find(key);
    return it != held.end() && it->second;
}

bool Keyboard::GetKeyDown(KeyCode key) {
    auto& pressed = S().pressedIn;
    auto it = pressed.find(key);
    return it != pressed.end() && it->second == Loop::Instance().frameCount();
}

void Keyboard::Press(KeyCode key) {
    auto& s = S();
    // Only a change from up to down is stamped, so a repeated Press while held gives no second
    // GetKeyDown. Reported at frame 41, a press reads as down during frame 42 alone.
    if (!s.held[key]) s.pressedIn[key] = PressFrame();
    s.held[key] = true;
}

// The stamp stays, so a key pressed and released between two frames is still seen by GetKeyDown.
void Keyboard::Release(KeyCode key) { S().held[key] = false; }

bool Keyboard::GetMouseButtonDown(int button) {
    auto& pressed = S().buttonPressedIn;
    auto it = pressed.find(button);
    return it != pressed.end() && it->second == Loop::Instance().frameCount();
}

void Keyboard::PressMouseButton(int button) {
    // Input must be asked before the next line marks the button as held, or no press would be
    // stamped.
    if (!Input::GetMouseButton(button)) S().buttonPressedIn[button] = PressFrame();
    Input::SetMouseButton(button, true);
}

void Keyboard::ReleaseMouseButton(int button) { Input::SetMouseButton(button, false); }

void Keyboard::Reset() { S() = State{{}, {}, {}, Loop::generation()}; }

}  // namespace Platform
