#pragma once

#include <string>
#include <vector>

#include <glm/glm.hpp>

namespace Platform {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = 0;
    glm::vec2 position{0.0f};  // screen pixels
    TouchPhase phase = TouchPhase::Began;
};

// The touches and the mouse as the input layer (or a test) reports them for this frame.
// One state per frame loop: a reset loop starts with nothing down.
class Input {
public:
    static int touchCount();
    static Touch GetTouch(int index);  // a default touch for an index out of range
    static void SetTouches(std::vector<Touch> touches);

    static bool GetMouseButton(int button);
    static glm::vec2 mousePosition();
    static void SetMouseButton(int button, bool down);
    static void SetMousePosition(glm::vec2 position);

    // Named axes ("Horizontal", "Vertical", "Yaw", "Pitch"...) as the input layer (a
    // virtual joystick, a test) last set them; 0 for an axis never set.
    static float GetAxis(const std::string& name);
    static void SetAxis(const std::string& name, float value);
};

}  // namespace Platform
