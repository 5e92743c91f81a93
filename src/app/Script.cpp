#include "Script.h"

#include <sstream>

#include "Trace.h"
#include "platform/loop/Loop.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Selectable.h"
#include "windows/core/WindowBase.h"

namespace Voranth2App {

std::optional<ScriptCommand> ParseCommand(const std::string& raw, int number, std::string& error) {
    std::istringstream in(raw);
    std::string word;
    if (!(in >> word) || word[0] == '#') return std::nullopt;
    ScriptCommand c{ScriptCommand::Kind::Quit, {}, {}, 0, number};
    auto fail = [&](const std::string& why) {
        error = "line " + std::to_string(number) + ": " + why;
        return std::nullopt;
    };
    if (word == "tap" || word == "wait-scene" || word == "wait-object" || word == "cannot-tap") {
        c.kind = word == "tap"          ? ScriptCommand::Kind::Tap
                 : word == "wait-scene" ? ScriptCommand::Kind::WaitScene
                 : word == "cannot-tap" ? ScriptCommand::Kind::CannotTap
                                        : ScriptCommand::Kind::WaitObject;
        if (!(in >> c.name)) return fail(word + " needs a name");
    } else if (word == "type") {
        c.kind = ScriptCommand::Kind::Type;
        if (!(in >> c.name)) return fail("type needs an object name and a text");
        std::getline(in, c.text);
        if (auto first = c.text.find_first_not_of(' '); first != std::string::npos) c.text.erase(0, first);
        if (c.text.empty()) return fail("type needs a text");
    } else if (word == "wait") {
        c.kind = ScriptCommand::Kind::Wait;
        if (!(in >> c.seconds) || !(c.seconds >= 0)) return fail("wait needs seconds");
    } else if (word == "quit") {
        c.kind = ScriptCommand::Kind::Quit;
    } else {
        return fail("unknown command \"" + word + "\"");
    }
    return c;
}

ParsedScript ParseScript(const std::string& text) {
    ParsedScript parsed;
    std::istringstream in(text);
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
        ++number;
        std::string error;
        auto command = ParseCommand(line, number, error);
        if (!error.empty()) {
            parsed.error = error;
            return parsed;
        }
        if (command) parsed.commands.push_back(std::move(*command));
    }
    return parsed;
}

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

// The usable object of that name when a tap at its place would reach it.
std::shared_ptr<Platform::SceneObject> Tappable(const std::string& name) {
    auto object = Usable(name);
    if (!object) return nullptr;
    auto top = Platform::EventSystem::Current().RaycastAt(Platform::EventSystem::ScreenPositionOf(*object));
    if (!top || (top != object && !top->IsChildOf(*object))) return nullptr;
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
            // A tap that something above would take (a fade, the input blocker) waits.
            auto object = Tappable(c.name);
            if (!object) return false;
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
        case Kind::CannotTap:
            if (Tappable(c.name)) {
                _trace.Line("error", "line " + std::to_string(c.line) + ": " + c.name + " takes a tap");
                _failed = true;
            } else {
                _trace.Line("input", "tap " + c.name + ": nothing to tap");
            }
            return true;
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
