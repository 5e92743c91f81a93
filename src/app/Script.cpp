#include "Script.h"

#include "Trace.h"
#include "platform/loop/Loop.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Selectable.h"
#include "windows/core/WindowBase.h"

namespace Voranth2App {

namespace {
// An active object of that name that takes input now: a selectable must be interactable.
std::shared_ptr<Platform::SceneObject> Usable(const std::string& name) {
    auto object = Platform::SceneManager::Instance().Find(name);
    if (!object) return nullptr;
    if (auto selectable = object->GetComponent<Platform::Selectable>(); selectable && !selectable->IsInteractable())
        return nullptr;
    // A window's buttons act only once it has opened.
    using Quillmere::Voranth2::Scenes::Shared::Window::WindowBase;
    for (auto o = object; o; o = o->parent())
        if (auto window = o->GetComponent<WindowBase>())
            if (window->mode != WindowBase::Mode::Opened) return nullptr;
    return object;
}
}  // namespace

bool ScriptRunner::Run(const ScriptCommand& c, double waited) {
    using Kind = ScriptCommand::Kind;
    switch (c.kind) {
        case Kind::Wait:
            return waited >= c.seconds;
        case Kind::WaitScene:
            return Platform::SceneManager::Instance().activeSceneName() == c.name;
        case Kind::WaitObject:
            return static_cast<bool>(Platform::SceneManager::Instance().Find(c.name));
        case Kind::Tap: {
            auto object = Usable(c.name);
            if (!object) return false;
            // A tap that something above would take (a fade, the input blocker) waits.
            auto top = Platform::EventSystem::Current().RaycastAt(Platform::EventSystem::ScreenPositionOf(*object));
            if (!top || (top != object && !top->IsChildOf(*object))) return false;
            _trace.Line("input", "tap " + c.name);
            Platform::Tap(object);
            return true;
        }
        case Kind::Type: {
            auto object = Usable(c.name);
            auto field = object ? object->GetComponent<Platform::InputField>() : nullptr;
            if (!field) return false;
            _trace.Line("input", "type " + c.name + " \"" + c.text + "\"");
            field->EnterText(c.text);
            return true;
        }
        case Kind::Quit:
            _quit = true;
            return true;
    }
    return true;
}

bool ScriptRunner::Step() {
    while (!_quit && !_failed && _next < _commands.size()) {
        const auto& command = _commands[_next];
        const double now = Platform::Loop::Instance().unscaledTime();
        if (_startedAt < 0) _startedAt = now;
        const double waited = now - _startedAt;
        if (!Run(command, waited)) {
            if (command.kind != ScriptCommand::Kind::Wait && waited > _timeout) {
                _trace.Line("error", "line " + std::to_string(command.line) + ": gave up waiting for " +
                                         (command.kind == ScriptCommand::Kind::WaitScene ? "scene " : "object ") +
                                         command.name);
                _failed = true;
            }
            return !_failed;
        }
        ++_next;
        _startedAt = -1;
    }
    return !_quit && !_failed;
}

}  // namespace Voranth2App
