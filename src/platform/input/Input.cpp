/*
 * Holds the latest reported touches, mouse and axes in one State per loop, which the setters
 * overwrite and the getters read. Nothing here ages or clears a value between frames, so it stays
 * until the reporting side sets another.
 */
#include "platform/input/Input.h"

#include <array>
#include <cmath>
#include <map>

#include "platform/scene/PerLoop.h"

namespace Platform {

namespace {
struct State {
    std::vector<Touch> touches;
    std::array<bool, 3> buttons{};
    glm::vec2 mouse{0.0f};
    std::map<std::string, float> axes;
};
State& Current() { return PerLoop<State>::Get(); }
}  // namespace

int Input::touchCount() { return static_cast<int>(Current().touches.size()); }

Touch Input::GetTouch(int index) {
    const auto& touches = Current().touches;
    // The default touch has finger 0 and phase Began, so it looks like a real press; check the
    // index against touchCount() first.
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

float Input::GetAxis(const std::string& name) {
    const auto& axes = Current().axes;
    auto it = axes.find(name);
    return it == axes.end() ? 0.0f : it->second;
}

// NaN and infinity are stored as 0, so readers get a finite value.
void Input::SetAxis(const std::string& name, float value) { Current().axes[name] = std::isfinite(value) ? value : 0.0f; }

}  // namespace Platform
