/*
 * Plays scripted commands against the running client, a frame at a time. Step takes the commands
 * in order and calls Run for the current one in each frame until it reports that it is done; after
 * the timeout it gives up and asks WhyNot for the reason. The lookup helpers decide which object a
 * name means, whether it is usable and whether a tap at its centre would reach it, and Run and
 * WhyNot share them, so that the reason given fits the test that failed. Input that lasts several
 * frames keeps its state in the runner's members between calls.
 */
#include "Script.h"

#include <algorithm>
#include <cstdio>
#include <functional>
#include <optional>

#include "Trace.h"
#include "field/InputController.h"
#include "field/scene/FieldSceneController.h"
#include "field/scene/Gimmick.h"
#include "field/scene/Gimmicks.h"
#include "model/story/TutorialVO.h"
#include "platform/render/Camera.h"
#include "platform/device/Device.h"
#include "platform/input/Input.h"
#include "platform/input/Keyboard.h"
#include "platform/input/VirtualJoystick.h"
#include "platform/log/Redaction.h"
#include "platform/loop/Loop.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/InputField.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Selectable.h"
#include "windows/core/WindowBase.h"

namespace Voranth2App {

namespace {
using Quillmere::Voranth2::Scenes::Shared::Window::WindowBase;

// Whether `name` matches `pattern`, where '*' stands for any run of characters.
bool Matches(const std::string& pattern, const std::string& name) {
    // Takes the shortest run for a '*' first and lengthens it when the rest does not fit. `star`
    // is the last '*' met and `resume` the place in the name where its run ends for now.
    size_t p = 0, n = 0, star = std::string::npos, resume = 0;
    while (n < name.size()) {
        if (p < pattern.size() && pattern[p] == '*') {
            star = p++;
            resume = n;
        } else if (p < pattern.size() && pattern[p] == name[n]) {
            ++p;
            ++n;
        } else if (star != std::string::npos) {
            // Goes back to the last '*' and lets it take one more character. For "a*c" and "abcc"
            // the 'c' first fits the third character, the name goes on, and the second try fits
            // the fourth.
            p = star + 1;
            n = ++resume;
        } else {
            return false;
        }
    }
    while (p < pattern.size() && pattern[p] == '*') ++p;
    // The name is used up; what is left of the pattern may only be '*', each standing for nothing.
    return p == pattern.size();
}

// The middle of the device's screen, where the mouse commands press.
glm::vec2 ScreenCentre() {
    const auto& facts = Platform::Device::Facts();
    return {static_cast<float>(facts.screenWidth) / 2.0f, static_cast<float>(facts.screenHeight) / 2.0f};
}

// Any object of that name in a loaded scene, shown or not.
std::shared_ptr<Platform::SceneObject> FindAny(const std::string& name) {
    // Walks the hidden objects too. WhyNot uses it just to tell a hidden object from one that does
    // not exist, so the order of the walk does not matter.
    std::vector<std::shared_ptr<Platform::SceneObject>> stack;
    for (const auto& root : Platform::SceneManager::Instance().AllRoots()) stack.push_back(root);
    while (!stack.empty()) {
        auto object = stack.back();
        stack.pop_back();
        if (!object) continue;
        if (Matches(name, object->name())) return object;
        for (const auto& child : object->children()) stack.push_back(child);
    }
    return nullptr;
}

// Where the field camera shows the shown field object of that model, when the field takes
// input; why not otherwise.
std::optional<glm::vec2> FieldPoint(const std::string& name, std::string* why = nullptr) {
    namespace F = Quillmere::Voranth2::Scenes::Field;
    // Lets each check leave with its reason in one statement. Run passes no `why` and only needs
    // to know that there is no point yet.
    auto fail = [&](const char* reason) -> std::optional<glm::vec2> {
        if (why) *why = reason;
        return std::nullopt;
    };
    auto field = F::FieldSceneController::Instance();
    auto input = F::InputController::Instance();
    if (!field || !input) return fail("no field");
    if (!input->IsReady()) return fail("the field takes no input now");
    auto camera = field->FieldCamera ? field->FieldCamera->GetComponent<Platform::Camera>() : nullptr;
    if (!camera) return fail("no field camera");
    for (const auto& g : F::Gimmicks::List()) {
        // The first shown object of that model decides: if it is behind the camera, the others are
        // not tried.
        if (!g->Master() || g->Master()->asset_name != name || !g->object()->activeInHierarchy()) continue;
        // Aims one unit above the object's position, not at the position itself.
        const auto p = camera->WorldToScreenPoint(g->transform().position() + glm::vec3(0.0f, 1.0f, 0.0f));
        if (p.z <= 0.0f) return fail("behind the field camera");
        return glm::vec2(p.x, p.y);
    }
    return fail("no such field object shown");
}

// Why an active object of that name does not take input now: a selectable must be
// interactable, and a window's buttons act only once it has opened. Empty when it does.
std::string NotUsable(const std::shared_ptr<Platform::SceneObject>& object) {
    if (auto selectable = object->GetComponent<Platform::Selectable>(); selectable && !selectable->IsInteractable())
        return "not interactable";
    // Starts at the object itself and looks at each window above it, so a window inside another
    // needs both to be open. An object with no selectable and no window counts as usable.
    for (auto o = object; o; o = o->parent())
        if (auto window = o->GetComponent<WindowBase>())
            if (window->mode != WindowBase::Mode::Opened) return "not interactable (its window " + o->name() + " is not open)";
    return {};
}

// Calls `visit` with each shown object, in scene order, until it returns true.
void ForEachShown(const std::function<bool(const std::shared_ptr<Platform::SceneObject>&)>& visit) {
    std::vector<std::shared_ptr<Platform::SceneObject>> stack;
    const auto roots = Platform::SceneManager::Instance().AllRoots();
    // A stack gives back the last thing pushed first, so roots and children are pushed in reverse
    // to be visited in scene order. NAME#N counts on that order.
    for (auto it = roots.rbegin(); it != roots.rend(); ++it) stack.push_back(*it);
    while (!stack.empty()) {
        auto object = stack.back();
        stack.pop_back();
        // A hidden object is dropped with everything below it, as its children are never pushed.
        if (!object || !object->activeInHierarchy()) continue;
        if (visit(object)) return;
        const auto children = object->children();
        for (auto it = children.rbegin(); it != children.rend(); ++it) stack.push_back(*it);
    }
}

// The shown object of that name; "NAME#N" is the N-th of them (from 1, in scene order), for
// the rows of a list, which share their template's name. A '*' in the name stands for any
// characters, for names the server decides ("en*(*)" for whichever enemy symbol comes up).
std::shared_ptr<Platform::SceneObject> FindShown(const std::string& name) {
    const auto hash = name.rfind('#');
    const std::string digits = hash == std::string::npos ? std::string() : name.substr(hash + 1);
    // Anything else after the '#' belongs to the name, so "door#a" is looked up as it is. The
    // limit of four digits keeps stoi from overflowing.
    const bool numbered = !digits.empty() && digits.size() <= 4 &&
                          std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; });
    const std::string base = numbered ? name.substr(0, hash) : name;
    const bool pattern = base.find('*') != std::string::npos;
    // A plain name needs no walk of our own.
    if (!numbered && !pattern) return Platform::SceneManager::Instance().Find(name);
    int left = numbered ? std::stoi(digits) : 1;
    std::shared_ptr<Platform::SceneObject> found;
    ForEachShown([&](const std::shared_ptr<Platform::SceneObject>& object) {
        // Counts down on the objects that match: for "row#2" the first row brings `left` from 2 to
        // 1 and the second to 0, which is the one found. "#0" never reaches 0 and finds nothing.
        if ((pattern ? Matches(base, object->name()) : object->name() == base) && --left == 0) found = object;
        return static_cast<bool>(found);
    });
    return found;
}

// The shown object of that name if it takes input now, otherwise null. It does not say whether
// something covers the object; callers that tap ask TopAt and Takes as well.
std::shared_ptr<Platform::SceneObject> Usable(const std::string& name) {
    auto object = FindShown(name);
    return object && NotUsable(object).empty() ? object : nullptr;
}

// What takes a tap at the object's centre: the object itself (or a child of it), another
// object above it, or nothing.
std::shared_ptr<Platform::SceneObject> TopAt(const std::shared_ptr<Platform::SceneObject>& object) {
    return Platform::EventSystem::Current().RaycastAt(Platform::EventSystem::ScreenPositionOf(*object));
}
// A child counts because the ray may hit a button's label or picture. A hit on the object's parent
// does not count, nor does no hit at all.
bool Takes(const std::shared_ptr<Platform::SceneObject>& top, const std::shared_ptr<Platform::SceneObject>& object) {
    return top && (top == object || top->IsChildOf(*object));
}
// The names of the shown objects that would take a tap now, in scene order, for a tap whose
// object never came: a newcomer learns the names that can be tapped.
std::string TappableNow() {
    constexpr size_t kMost = 40;
    std::vector<std::string> names;
    bool more = false;
    ForEachShown([&](const std::shared_ptr<Platform::SceneObject>& object) {
        // A name already listed is passed over, so a list of equal rows takes up one place of the
        // 40.
        if (!object->GetComponent<Platform::Selectable>() || !NotUsable(object).empty() || !Takes(TopAt(object), object) ||
            std::find(names.begin(), names.end(), object->name()) != names.end())
            return false;
        // Reached only by a further name when the list is full, so "..." means that there is at
        // least one more. Returning true ends the walk.
        if (names.size() == kMost) return more = true;
        names.push_back(object->name());
        return false;
    });
    if (names.empty()) return " (nothing shown takes a tap)";
    std::string list;
    for (const auto& n : names) list += (list.empty() ? "" : ", ") + n;
    return " (these take a tap: " + list + (more ? ", ..." : "") + ")";
}

// The object's name as a script names it: "NAME#N" when other shown objects share it.
std::string ScriptName(const std::shared_ptr<Platform::SceneObject>& object) {
    // Numbers the object by the same walk FindShown uses, so the name can go back into a script:
    // the second of three objects called "row" has `before` 2 and `all` 3 and gives "row#2".
    int before = 0, all = 0;
    bool passed = false;
    ForEachShown([&](const std::shared_ptr<Platform::SceneObject>& o) {
        if (o == object) passed = true;
        if (o->name() == object->name()) {
            ++all;
            if (!passed || o == object) ++before;
        }
        return false;
    });
    return all > 1 ? object->name() + "#" + std::to_string(before) : object->name();
}

// Scrolled out of a scroll view's view, a control is not shown there.
bool OutOfItsView(const Platform::SceneObject& control) {
    // Only the centre counts, since that is where a tap goes: a row cut off at the edge is still
    // shown while its centre is inside. With nested scroll views it has to be inside each of them.
    const glm::vec2 centre = Platform::RectTransform::CanvasRect(control).center();
    for (auto o = control.parent(); o; o = o->parent())
        if (auto scroll = o->GetComponent<Platform::ScrollRect>(); scroll && scroll->isActiveAndEnabled())
            if (!scroll->viewRect().Contains(centre)) return true;
    return false;
}

// The shown, usable controls under `root` (itself included), in scene order.
std::vector<std::shared_ptr<Platform::SceneObject>> ShownControls(const std::shared_ptr<Platform::SceneObject>& root) {
    std::vector<std::shared_ptr<Platform::SceneObject>> controls;
    root->Walk([&](const std::shared_ptr<Platform::SceneObject>& o) {
        if (!o->activeInHierarchy()) return false;
        auto selectable = o->GetComponent<Platform::Selectable>();
        // Disabled controls, those in a canvas group that lets taps through and those scrolled
        // away are left out, as no tap is expected to reach them.
        if (selectable && selectable->enabled() && NotUsable(o).empty() && Platform::CanvasGroup::AllowsRaycasts(*o) &&
            !OutOfItsView(*o))
            controls.push_back(o);
        return true;
    });
    return controls;
}

// Why each shown control under `root` does not take a tap at its centre ("; " between),
// empty when every one does; `count` is how many there are.
std::string UntappedControls(const std::shared_ptr<Platform::SceneObject>& root, size_t& count) {
    std::string why;
    const auto controls = ShownControls(root);
    // No controls and no faulty controls both give an empty text; the count lets the caller tell
    // them apart.
    count = controls.size();
    for (const auto& control : controls) {
        auto top = TopAt(control);
        if (Takes(top, control)) continue;
        why += (why.empty() ? "" : "; ") + ScriptName(control) +
               (top ? " is covered by " + ScriptName(top) : " is not hit by a tap (nothing there takes one)");
    }
    return why;
}
}  // namespace

// Looks at the scene again at the moment of giving up and goes through the conditions Run waits
// for. An empty answer means that nothing stands in the way now; Step then words the failure
// itself.
std::string ScriptRunner::WhyNot(const ScriptCommand& c) {
    using Kind = ScriptCommand::Kind;
    if (c.kind == Kind::Stick) {
        // It looks for the field's input controller and the stick it shows.
        auto input = Quillmere::Voranth2::Scenes::Field::InputController::Instance();
        if (!input) return "no field stick: no field takes input (no field input controller)";
        return "no field stick: the field's input controller shows no stick";
    }
    if (c.kind == Kind::TapField) {
        std::string why;
        FieldPoint(c.name, &why);
        return why;
    }
    if (c.kind == Kind::WaitScene) return "scene " + c.name + " never came (the scene is " +
                                          Platform::SceneManager::Instance().activeSceneName() + ")";
    if (auto active = FindShown(c.name)) {
        if (c.kind == Kind::WaitObject) return {};
        if (c.kind == Kind::AllTappable) {
            size_t count = 0;
            auto why = UntappedControls(active, count);
            // An empty group is not a success: there was nothing to try.
            return count == 0 ? "no shown usable control under " + c.name : why;
        }
        if (auto why = NotUsable(active); !why.empty()) return c.name + " is " + why;
        // The object is shown and usable by now, so a missing input field is the one thing typing
        // can still be waiting for.
        if (c.kind == Kind::Type) return c.name + " has no input field";
        if (c.kind == Kind::Choose) {
            auto dropdown = active->GetComponent<Platform::Dropdown>();
            if (!dropdown) return c.name + " has no drop-down";
            if (c.index >= static_cast<int>(dropdown->options().size()))
                return c.name + " has no option " + std::to_string(c.index) + " (" +
                       std::to_string(dropdown->options().size()) + " options)";
        }
        auto top = TopAt(active);
        if (!top) return c.name + " is not hit by a tap (nothing there takes one)";
        if (!Takes(top, active)) return c.name + " is covered by " + top->name();
        return {};
    }
    // The list of names that can be tapped helps only where the command needed a usable control,
    // so the other kinds get the bare reason.
    const bool taps = c.kind == Kind::Tap || c.kind == Kind::Hold || c.kind == Kind::Type || c.kind == Kind::Choose;
    const std::string why = FindAny(c.name) ? c.name + " is hidden" : "no object " + c.name;
    return taps ? why + TappableNow() : why;
}

// Makes one try at the command and returns true once it is over, false to be called again in the
// next frame. `waited` is the time since the first try. A command with a press and a release
// returns false after the press and remembers it in a member, so that the next call does not press
// again.
bool ScriptRunner::Run(const ScriptCommand& c, double waited) {
    using Kind = ScriptCommand::Kind;
    switch (c.kind) {
        case Kind::Wait:
            return waited >= c.seconds;
        case Kind::WaitScene:
            return Platform::SceneManager::Instance().activeSceneName() == c.name;
        case Kind::WaitObject:
            return static_cast<bool>(FindShown(c.name));
        case Kind::Tap: {
            auto object = Usable(c.name);
            if (!object) return false;
            // A tap that something above would take (a fade, the input blocker) waits.
            if (!Takes(TopAt(object), object)) return false;
            _trace.Line("input", "tap " + c.name);
            Platform::Tap(object);
            return true;
        }
        case Kind::Type: {
            auto object = Usable(c.name);
            auto field = object ? object->GetComponent<Platform::InputField>() : nullptr;
            if (!field) return false;
            // Only the trace line is masked; the field gets the real text below.
            const bool secret = field->contentType == Platform::InputField::ContentType::Password ||
                                _trace.TypedTextMasked(c.name);
            _trace.Line("input", "type " + c.name + " \"" + (secret ? Platform::Redaction::kMask : c.text) + "\"");
            field->EnterText(c.text);
            return true;
        }
        case Kind::Choose: {
            auto object = Usable(c.name);
            auto dropdown = object ? object->GetComponent<Platform::Dropdown>() : nullptr;
            // The options may be filled in later than the list is shown, so an index beyond the
            // end waits.
            if (!dropdown || c.index >= static_cast<int>(dropdown->options().size())) return false;
            if (!Takes(TopAt(object), object)) return false;
            _trace.Line("input", "choose " + c.name + " " + std::to_string(c.index) + " \"" +
                                     dropdown->options()[static_cast<size_t>(c.index)].text + "\"");
            // As a user does it: open the list, pick the option.
            dropdown->Show();
            dropdown->Select(c.index);
            return true;
        }
        case Kind::AllTappable: {
            auto root = FindShown(c.name);
            if (!root) return false;
            size_t count = 0;
            // UntappedControls sets `count`, so it has to stand before the test of it. A group
            // with no controls yet keeps waiting.
            if (!UntappedControls(root, count).empty() || count == 0) return false;
            _trace.Line("input", "all-tappable " + c.name + ": " + std::to_string(count) + " controls take a tap");
            return true;
        }
        case Kind::CannotTap: {
            // Judged once, in the frame the command comes up: it does not wait for the object to
            // become tappable or to go away.
            auto object = Usable(c.name);
            if (object && Takes(TopAt(object), object)) {
                _trace.Line("error", "line " + std::to_string(c.line) + ": " + c.name + " takes a tap");
                // A typed session only reports it and goes on; a script ends here.
                if (!_goesOn) _failed = true;
            } else {
                _trace.Line("input", "tap " + c.name + ": nothing to tap");
            }
            return true;
        }
        case Kind::Stick: {
            // A finger down on the stick's centre, moved out to the deflection every frame,
            // and lifted once the time is up.
            auto input = Quillmere::Voranth2::Scenes::Field::InputController::Instance();
            auto stick = input ? input->joystick.get() : nullptr;
            if (!stick) {
                // The field went (a battle began): its stick went with it, and so does the walk.
                if (_stickHeld) {
                    Platform::Input::SetTouches({});
                    _stickHeld = false;
                    return true;
                }
                return false;
            }
            // The same finger id is used from Began to Ended, so the frames read as one touch.
            constexpr int kFinger = 2;
            // X and Y are shares of the stick's radius: with the centre at (200, 200), a radius of
            // 100 and "0 1" the finger goes to (200, 300).
            const glm::vec2 at = stick->centre + glm::vec2(c.x, c.y) * stick->radius;
            if (!_stickHeld) {
                char text[64];
                std::snprintf(text, sizeof text, "stick %g %g for %g s", c.x, c.y, c.seconds);
                _trace.Line("input", text);
                // The finger starts at the centre and moves out from the next frame on, because
                // the stick reads a touch that begins on it and is then dragged.
                Platform::Input::SetTouches({Platform::Touch{kFinger, stick->centre, Platform::TouchPhase::Began}});
                _stickHeld = true;
                return false;
            }
            if (waited < c.seconds) {
                Platform::Input::SetTouches({Platform::Touch{kFinger, at, Platform::TouchPhase::Moved}});
                return false;
            }
            Platform::Input::SetTouches({Platform::Touch{kFinger, at, Platform::TouchPhase::Ended}});
            _stickHeld = false;
            // The Ended touch is left in place for this frame; Step clears it in a later one.
            _liftedAt = Platform::Loop::Instance().frameCount();
            return true;
        }
        case Kind::Hold: {
            auto& events = Platform::EventSystem::Current();
            const double now = Platform::Loop::Instance().unscaledTime();
            // Below zero means that no finger is down. The hold is timed from the press, so the
            // time spent waiting for the object does not shorten it.
            if (_pressedAt < 0) {
                auto object = Usable(c.name);
                if (!object || !Takes(TopAt(object), object)) return false;
                char text[96];
                std::snprintf(text, sizeof text, " for %g s", c.seconds);
                _trace.Line("input", "hold " + c.name + text);
                events.PointerDown(object);
                _pressedAt = now;
                return false;
            }
            if (now - _pressedAt < c.seconds) return false;
            events.PointerUp();
            // Back to "not pressed", or the next hold would take this press for its own.
            _pressedAt = -1;
            return true;
        }
        case Kind::TapField: {
            // A finger down where the object shows, and up again on the next frame.
            constexpr int kFinger = 3;
            if (!_fieldTouched) {
                auto at = FieldPoint(c.name);
                if (!at) return false;
                _trace.Line("input", "tap-field " + c.name);
                Platform::Input::SetTouches({Platform::Touch{kFinger, *at, Platform::TouchPhase::Began}});
                // Kept for the next frame, so the finger lifts where it went down even if the
                // object or the camera has moved.
                _fieldTouch = *at;
                _fieldTouched = true;
                return false;
            }
            Platform::Input::SetTouches({Platform::Touch{kFinger, _fieldTouch, Platform::TouchPhase::Ended}});
            _fieldTouched = false;
            _liftedAt = Platform::Loop::Instance().frameCount();
            return true;
        }
        case Kind::Touch: {
            constexpr int kFinger = 3;
            if (!_touchDown) {
                auto object = FindShown(c.name);
                // Being shown is enough here: unlike a tap, a touch does not ask whether the
                // object is usable or covered.
                if (!object) return false;
                _trace.Line("input", "touch " + c.name);
                Platform::Input::SetTouches(
                    {Platform::Touch{kFinger, Platform::EventSystem::ScreenPositionOf(*object), Platform::TouchPhase::Began}});
                _touchAt = Platform::EventSystem::ScreenPositionOf(*object);
                _touchDown = true;
                return false;
            }
            Platform::Input::SetTouches({Platform::Touch{kFinger, _touchAt, Platform::TouchPhase::Ended}});
            _touchDown = false;
            _liftedAt = Platform::Loop::Instance().frameCount();
            return true;
        }
        case Kind::Click: {
            if (!_mouseDown) {
                _trace.Line("input", "click " + std::to_string(c.index));
                // The pointer is placed before the button goes down, so the press happens at the
                // centre of the screen.
                Platform::Input::SetMousePosition(ScreenCentre());
                Platform::Keyboard::PressMouseButton(c.index);
                _mouseDown = true;
                return false;
            }
            Platform::Keyboard::ReleaseMouseButton(c.index);
            _mouseDown = false;
            return true;
        }
        case Kind::Drag: {
            const glm::vec2 from = ScreenCentre();
            if (!_mouseDown) {
                char text[96];
                std::snprintf(text, sizeof text, "drag %g %g for %g s", c.x, c.y, c.seconds);
                _trace.Line("input", text);
                Platform::Input::SetMousePosition(from);
                Platform::Keyboard::PressMouseButton(0);
                _mouseDown = true;
                return false;
            }
            // The share of the way covered so far, held at 1 so that a late frame does not
            // overshoot. For "100 0" over 2 seconds the pointer is 25 to the right after 0.5
            // seconds.
            const float done = static_cast<float>(std::min(waited / c.seconds, 1.0));
            Platform::Input::SetMousePosition(from + glm::vec2(c.x, c.y) * done);
            // The button goes up only after the move above has put the pointer at the full
            // distance.
            if (waited < c.seconds) return false;
            Platform::Keyboard::ReleaseMouseButton(0);
            _mouseDown = false;
            return true;
        }
        case Kind::Tutorial:
            Quillmere::Voranth2::VO::TutorialVO().UpdateTutorial(c.index);
            _trace.Line("input", "tutorial " + std::to_string(c.index));
            return true;
        case Kind::Quit:
            // Counts as done; the flag ends the loop in Step and makes it return false.
            _quit = true;
            return true;
    }
    return true;
}

// Called once a frame. Runs as many commands as finish at once and stops at the first that has to
// wait. Returns false after a quit or a failure, and true while it waits or has nothing left to
// do, since more commands can still be added.
bool ScriptRunner::Step() {
    // A lifted finger is gone from the frame after the one it ended in.
    if (_liftedAt >= 0 && Platform::Loop::Instance().frameCount() > _liftedAt) {
        Platform::Input::SetTouches({});
        _liftedAt = -1;
    }
    while (!_quit && !_failed && _next < _commands.size()) {
        const auto& command = _commands[_next];
        const double now = Platform::Loop::Instance().unscaledTime();
        // The clock of a command starts when it is first tried, so each one has the whole timeout
        // to itself.
        if (_startedAt < 0) _startedAt = now;
        const double waited = now - _startedAt;
        if (!Run(command, waited)) {
            // A hold whose finger is down only waits out its own time.
            const bool holding = command.kind == ScriptCommand::Kind::Hold && _pressedAt >= 0;
            // A wait is exempt because its length is its own: "wait 10" must not fail under a
            // limit of 5 seconds. A hold is exempt only once its finger is down; until then it can
            // time out like a tap.
            if (command.kind != ScriptCommand::Kind::Wait && !holding && waited > _timeout) {
                auto why = WhyNot(command);
                if (why.empty()) why = "it did not happen in time";
                const std::string what = command.kind == ScriptCommand::Kind::WaitScene ? "scene " + command.name
                                         : command.kind == ScriptCommand::Kind::Stick ? std::string("the field stick")
                                         : command.kind == ScriptCommand::Kind::TapField ? "field object " + command.name
                                                                                           : "object " + command.name;
                _trace.Line("error", "line " + std::to_string(command.line) + ": gave up waiting for " + what + ": " + why);
                if (!_goesOn) {
                    _failed = true;
                    return false;
                }
                // In a typed session the failed command is dropped and the next one is tried in
                // the same frame, with a fresh clock.
                ++_next;
                _startedAt = -1;
                continue;
            }
            return !_failed;
        }
        ++_next;
        _startedAt = -1;
    }
    return !_quit && !_failed;
}

}  // namespace Voranth2App
