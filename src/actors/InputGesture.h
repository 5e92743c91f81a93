#pragma once

#include <vector>

#include <glm/glm.hpp>

#include "platform/loop/Loop.h"

namespace Torv {

// A pointer-gesture recognizer: tap, hold, drag, swipe, and zoom and rotate by button
// combination. Its step runs once per frame at the start of the frame (installed by
// Initialize) before readers look at the results.
class InputGesture {
public:
    enum class GestureType { RELEASED = 0, CHECKING = 1, HOLD = 2, DRAG = 3, TAPPED = 4, ZOOM = 5, ROTATE = 6, SWIPE = 7 };

    static constexpr float checkingDuration = 0.25f;
    static constexpr float resetDuration = 0.3f;
    static constexpr float swipeDuration = 0.2f;
    static constexpr int maxPointers = 2;
    static inline float zoom = 1.0f;
    static inline float rotateAngle = 0.0f;

    struct Pointer {
        int id = 0;  // held buttons: 1 primary, 2 secondary
        bool isMouse = false;
        bool toClear = false;
        GestureType gesture = GestureType::RELEASED;
        bool touching = false;
        int tapCount = 0;
        glm::vec2 touchPos{0.0f}, currentPos{0.0f}, lastPos{0.0f};
        float firstTouchElapsed = 0.0f, currentTouchElapsed = 0.0f, lastTapElapsed = 0.0f;
    };

    static inline GestureType gesture = GestureType::RELEASED;
    static inline bool isAnyTouching = false;
    static inline int totalTapCount = 0;
    static inline float tapElapsed = 0.0f;
    static inline glm::vec2 firstTouchPos{0.0f}, currentTouchPos{0.0f}, lastTapPos{0.0f};
    static inline bool lastInputIsMouse = false;
    static inline bool mousePresent = false, touchSupported = false, multiTouch = false;

    static void Initialize();
    static void Reset() {}
    // One frame of recognition; the installed hook calls it.
    static void Step();
    static const std::vector<Pointer>& pointers() { return _pointers; }

    static float GetDragDirection(float& length);
    static bool CheckMoved(float dx, float dy);
    static bool CheckSwipe(float dx, float dy, float duration);
    static float ScreenShortSide();

    // Forgets every result and the installed step (each test starts clean).
    static void ResetStatics();

private:
    static void Publish(const Pointer& p);
    static inline std::vector<Pointer> _pointers;
    static inline Platform::HookHandle _hook;
};

}  // namespace Torv
