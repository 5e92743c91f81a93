#include "platform/input/Input.h"

#include <array>

#include "platform/scene/PerLoop.h"

namespace Platform {

namespace {
struct State {
    std::vector<Touch> touches;
    std::array<bool, 3> buttons{};
    glm::vec2 mouse{0.0f};
};
State& Current() { return PerLoop<State>::Get(); }
}  // namespace

int Input::touchCount() { return static_cast<int>(Current().touches.size()); }

Touch Input::GetTouch(int index) {
    const auto& touches = Current().touches;
    return index >= 0 && index < static_cast<int>(touches.size()) ? touches[static_cast<size_t>(index)] : Touch{};
}

void Input::SetTouches(std::vector<Touch> touches) { Current().touches = std::move(touches); }

bool Input::GetMouseButton(int button) {
    return button >= 0 && button < 3 && Current().buttons[static_cast<size_t>(button)];
}

glm::vec2 Input::mousePosition() { return Current().mouse; }

void Input::SetMouseButton(int button, bool down) {
    if (button >= 0 && button < 3) Current().buttons[static_cast<size_t>(button)] = down;
}

void Input::SetMousePosition(glm::vec2 position) { Current().mouse = position; }

}  // namespace Platform
