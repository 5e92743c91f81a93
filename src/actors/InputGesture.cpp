/*
 * Recognizes gestures from the two mouse buttons and the pointer position. Each frame Step
 * advances a small state machine held in one Pointer, then Publish turns that state into the
 * static results that readers use. The buttons held on the previous frame choose the branch, so a
 * change of buttons is handled by the state it leaves. Initialize must run first, since Step does
 * nothing while the pointer list is empty.
 */
#include "actors/InputGesture.h"

#include <algorithm>
#include <cmath>

#include "actors/TorvMath.h"
#include "platform/device/Device.h"
#include "platform/input/Input.h"

namespace Torv {

using G = InputGesture::GestureType;

float InputGesture::ScreenShortSide() {
    const auto& f = Platform::Device::Facts();
    // Each side falls back separately when the device reports no positive size, which keeps the
    // distance thresholds above zero.
    const int w = f.screenWidth > 0 ? f.screenWidth : 1280;
    const int h = f.screenHeight > 0 ? f.screenHeight : 720;
    return static_cast<float>(std::min(w, h));
}

bool InputGesture::CheckMoved(float dx, float dy) {
    // Half a percent of the short side: 3.6 pixels on a 720-pixel screen. Squares are compared, so
    // no root is needed.
    const float d = 0.005f * ScreenShortSide();
    return dx * dx + dy * dy >= d * d;
}

bool InputGesture::CheckSwipe(float dx, float dy, float duration) {
    // A fifth of the short side, 144 pixels of 720, covered within swipeDuration.
    const float d = 0.2f * ScreenShortSide();
    return duration <= swipeDuration && dx * dx + dy * dy >= d * d;
}

float InputGesture::GetDragDirection(float& length) {
    const glm::vec2 v = lastTapPos - firstTouchPos;
    if (v.x == 0.0f && v.y == 0.0f) {
        length = 0.0f;
        return 0.0f;
    }
    length = glm::length(v);
    // The arguments are x then y, so the angle is measured from +y: a drag along +y gives 0 and
    // one along +x gives 90.
    return std::atan2(v.x, v.y) * TorvMath::R2D;
}

void InputGesture::Initialize() {
    mousePresent = true;
    touchSupported = false;
    multiTouch = false;
    Pointer mouse;
    mouse.isMouse = true;
    _pointers = {mouse};
    _hook = Platform::Loop::Instance().AddHook(Platform::Phase::EarlyUpdate, [] { Step(); });
}

void InputGesture::ResetStatics() {
    _hook = {};
    _pointers.clear();
    gesture = G::RELEASED;
    isAnyTouching = false;
    totalTapCount = 0;
    tapElapsed = 0.0f;
    firstTouchPos = currentTouchPos = lastTapPos = glm::vec2(0.0f);
    lastInputIsMouse = false;
    zoom = 1.0f;
    rotateAngle = 0.0f;
}

namespace {
void TestDrag(InputGesture::Pointer& p, const glm::vec2& pos) {
    // Measured from where the press began, so slow movement adds up until it counts as a drag.
    if (InputGesture::CheckMoved(pos.x - p.touchPos.x, pos.y - p.touchPos.y)) {
        p.gesture = G::DRAG;
        p.currentPos = pos;
    }
}
void Follow(InputGesture::Pointer& p, const glm::vec2& pos) { p.currentPos = p.lastPos = pos; }
}  // namespace

void InputGesture::Step() {
    if (_pointers.empty()) return;
    auto& p = _pointers.front();
    const float dt = Platform::Time::deltaTime();
    const bool primary = Platform::Input::GetMouseButton(0);
    const bool secondary = Platform::Input::GetMouseButton(1);
    const glm::vec2 pos = Platform::Input::mousePosition();
    p.firstTouchElapsed += dt;
    switch (p.id) {
        case 0: {
            p.lastTapElapsed += dt;
            if (primary) p.id |= 1;
            if (secondary) p.id |= 2;
            if (p.id != 0) {
                p.gesture = G::CHECKING;
                p.toClear = p.touching = true;
                // lastTapElapsed runs only while no button is held, and a quick press does not
                // clear it, so the gaps in a chain add up. After gaps of 0.1 and 0.1 s a tap still
                // joins the chain, but a further 0.15 makes 0.35 and the count starts again at 0.
                if (p.lastTapElapsed >= resetDuration) {
                    p.tapCount = 0;
                    p.firstTouchElapsed = 0.0f;
                    p.lastTapElapsed = 0.0f;
                }
                p.currentTouchElapsed = 0.0f;
                p.touchPos = p.currentPos = pos;
            } else if (p.toClear && p.lastTapElapsed >= resetDuration) {
                // After the idle time the pointer starts afresh. The new one has toClear unset, so
                // this runs once per chain.
                Pointer cleared;
                cleared.isMouse = p.isMouse;
                p = cleared;
            } else if (p.gesture == G::TAPPED) {
                // TAPPED lasts a single frame, so readers have to look at it on every frame.
                p.gesture = G::RELEASED;
            }
            break;
        }
        case 1: {
            p.currentTouchElapsed += dt;
            if (secondary) {
                p.id |= 2;
                p.gesture = G::ROTATE;
            } else if (primary) {
                if (p.gesture == G::DRAG) Follow(p, pos);
                // The hold test comes before the drag test, so a press can become HOLD and then
                // DRAG in one frame. A drag never falls back to HOLD while the primary button
                // alone stays down.
                if (p.gesture == G::CHECKING && p.currentTouchElapsed >= checkingDuration) p.gesture = G::HOLD;
                if (p.gesture == G::CHECKING || p.gesture == G::HOLD) TestDrag(p, pos);
            } else {
                p.id = 0;
                Follow(p, pos);
                // Only a press that neither lasted until HOLD nor moved enough for a drag is a
                // tap.
                if (p.gesture == G::CHECKING) {
                    p.gesture = G::TAPPED;
                    ++p.tapCount;
                } else {
                    p.gesture = G::RELEASED;
                }
            }
            break;
        }
        case 2: {
            // The primary button is not read in this state. If it is pressed here and still down
            // after the secondary is released, it begins a new press on the next frame.
            p.gesture = G::ZOOM;
            p.currentTouchElapsed += dt;
            Follow(p, pos);
            if (!secondary) {
                p.id = 0;
                p.gesture = G::RELEASED;
            }
            break;
        }
        default: {
            p.gesture = G::ROTATE;
            p.currentTouchElapsed += dt;
            Follow(p, pos);
            if (!primary) p.id &= ~1;
            if (!secondary) p.id &= ~2;
            if (p.id == 0) {
                p.gesture = G::RELEASED;
            } else if (p.id != 3) {
                // One button of the pair remains. A left-over primary goes on as a hold or drag
                // from the original touch point, while a left-over secondary becomes ZOOM on the
                // next frame.
                p.gesture = G::HOLD;
                TestDrag(p, pos);
            }
            break;
        }
    }
    Publish(p);
}

void InputGesture::Publish(const Pointer& p) {
    switch (p.gesture) {
        case G::RELEASED:
            // The result goes from DRAG to SWIPE on the release frame and to RELEASED on the next,
            // so a swipe is visible for one frame.
            if (lastInputIsMouse && gesture != G::RELEASED) {
                const glm::vec2 d = p.lastPos - p.touchPos;
                // On a 720-pixel screen, 150 pixels within 0.15 s is a SWIPE, and the same
                // distance in 0.25 s is a plain release. The time counts from the press, not from
                // the start of the drag.
                gesture = gesture == G::DRAG && CheckSwipe(d.x, d.y, p.currentTouchElapsed) ? G::SWIPE : G::RELEASED;
                lastTapPos = p.lastPos;
            }
            isAnyTouching = false;
            break;
        case G::CHECKING:
            // CHECKING can be published over several frames, and this test keeps the start point
            // and time from being rewritten.
            if (gesture == G::RELEASED) {
                tapElapsed = p.firstTouchElapsed;
                firstTouchPos = currentTouchPos = p.touchPos;
            }
            gesture = G::CHECKING;
            isAnyTouching = lastInputIsMouse = true;
            break;
        case G::TAPPED:
            gesture = G::TAPPED;
            totalTapCount = p.tapCount;
            lastTapPos = p.currentPos;
            isAnyTouching = false;
            lastInputIsMouse = true;
            break;
        case G::ZOOM:
        case G::ROTATE:
            gesture = p.gesture;
            isAnyTouching = true;
            break;
        case G::HOLD:
        case G::DRAG:
            gesture = p.gesture;
            isAnyTouching = true;
            currentTouchPos = p.currentPos;
            break;
        // No pointer enters this state. SWIPE exists just as a published result.
        case G::SWIPE:
            break;
    }
}

}  // namespace Torv
