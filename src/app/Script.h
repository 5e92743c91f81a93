#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <glm/glm.hpp>

namespace Voranth2App {

class Trace;

// Scripted input for a client nobody taps: one command a line.
//   tap NAME              tap the active object of that name (waits until it is there and usable)
//   type NAME TEXT...     type the text into the input field on that object (waits for it)
//   choose NAME INDEX     pick option INDEX (from 0) of the drop-down on that object (waits
//                         until it is there, usable, not covered and holds that option)
//   wait SECONDS          wait that long
//   wait-scene NAME       wait until that scene is the active one
//   wait-object NAME      wait until an active object of that name exists
//   cannot-tap NAME       fail the run when an object of that name would take a tap now
//   all-tappable NAME     wait until every shown, usable control under the shown object NAME
//                         (itself included; one scrolled out of its scroll view's view is not
//                         shown) takes a tap at its centre; a wait that gives up names each
//                         control that does not and what covers it
//   hold NAME SECONDS     press the object of that name (waits until it is there and usable),
//                         keep the finger down that long, then lift it
//   touch NAME            a finger down on the shown object of that name and up again on the
//                         next frame, for what listens to the touches themselves (a gesture)
//   stick X Y SECONDS     hold the field's on-screen stick that far off its centre (each of
//                         X and Y from -1 to 1; Y 1 is up) for that long, by touch; a field
//                         that goes meanwhile ends it
//   tap-field NAME        tap the field where the field object NAME (its model's name) stands,
//                         by touch through the field camera (waits until it is shown and the
//                         field takes input)
//   click BUTTON          press the mouse button (0 primary, 1 secondary) at the screen's
//                         centre and release it on the next frame
//   drag DX DY SECONDS    the primary mouse button down at the screen's centre, moved DX, DY
//                         pixels away over that long (Y up), then released there
//   tutorial CODE         save CODE as the device's tutorial step (-1: finished), for a road
//                         that starts inside the tutorial
//   quit                  end the program
// Blank lines and lines starting with '#' are skipped.
struct ScriptCommand {
    enum class Kind {
        Tap, Type, Choose, Wait, WaitScene, WaitObject, CannotTap, Stick, Hold, Touch, TapField, Click, Drag, AllTappable,
        Tutorial, Quit
    };
    Kind kind = Kind::Quit;
    std::string name;  // object or scene
    std::string text;  // what to type
    double seconds = 0;
    int index = 0;  // a drop-down's option, a mouse button, or a tutorial step
    float x = 0, y = 0;  // a stick's deflection, or a drag's distance in pixels
    int line = 0;
};

// The commands of a script, or the first error ("line N: ...").
struct ParsedScript {
    std::vector<ScriptCommand> commands;
    std::string error;
};
ParsedScript ParseScript(const std::string& text);
// One command line; std::nullopt for a blank or comment line, `error` set for a bad one.
std::optional<ScriptCommand> ParseCommand(const std::string& line, int number, std::string& error);

// Runs commands one after another, one step per frame. A wait that lasts longer than the
// time-out fails the command with its reason: it ends a script, while a session typed at
// the terminal (`goesOnAfterFailure`) says why and takes the next command.
class ScriptRunner {
public:
    ScriptRunner(Trace& trace, double timeoutSeconds, bool goesOnAfterFailure = false)
        : _trace(trace), _timeout(timeoutSeconds), _goesOn(goesOnAfterFailure) {}

    void Add(ScriptCommand command) { _commands.push_back(std::move(command)); }
    // Runs what can run now. False once the script has quit or failed.
    bool Step();
    bool failed() const { return _failed; }
    bool quit() const { return _quit; }
    bool idle() const { return _next >= _commands.size(); }
    // How many commands are done.
    size_t done() const { return _next; }

private:
    // True when the current command is done.
    bool Run(const ScriptCommand& command, double waited);
    // Why the command cannot happen now, for when its wait runs out.
    static std::string WhyNot(const ScriptCommand& command);

    Trace& _trace;
    double _timeout;
    bool _goesOn;
    bool _stickHeld = false;
    bool _fieldTouched = false;  // a field tap's finger is down, there
    glm::vec2 _fieldTouch{0.0f};
    bool _touchDown = false;
    glm::vec2 _touchAt{0.0f};
    double _pressedAt = -1;  // when a hold's press went down
    bool _mouseDown = false;  // a click's or drag's button is down
    int64_t _liftedAt = -1;  // the frame a stick's finger was lifted in
    std::vector<ScriptCommand> _commands;
    size_t _next = 0;
    double _startedAt = -1;
    bool _failed = false;
    bool _quit = false;
};

}  // namespace Voranth2App
