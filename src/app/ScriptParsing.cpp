/*
 * Turns script text into commands, one for a line. ParseScript counts lines from 1, strips
 * trailing CRs and hands each line to ParseCommand, which takes the first word as the command and
 * reads the arguments that word calls for. The first bad line ends the parse with its message in
 * error, and the commands read before it stay in the result, so error has to be looked at before
 * the commands are used.
 */
#include "Script.h"

#include <cmath>
#include <sstream>

namespace Voranth2App {

std::optional<ScriptCommand> ParseCommand(const std::string& raw, int number, std::string& error) {
    std::istringstream in(raw);
    std::string word;
    // Extraction skips leading blanks, so an indented comment counts too, and so does a # with no
    // blank behind it, as in #tap. Error stays untouched here.
    if (!(in >> word) || word[0] == '#') return std::nullopt;
    ScriptCommand c;
    c.kind = ScriptCommand::Kind::Quit;
    c.line = number;
    // Gives std::nullopt, the same value a blank line gives, so error alone tells the two apart.
    auto fail = [&](const std::string& why) {
        error = "line " + std::to_string(number) + ": " + why;
        return std::nullopt;
    };
    if (word == "tap" || word == "wait-scene" || word == "wait-object" || word == "cannot-tap" || word == "touch" ||
        word == "all-tappable") {
        c.kind = word == "tap"            ? ScriptCommand::Kind::Tap
                 : word == "touch"        ? ScriptCommand::Kind::Touch
                 : word == "wait-scene"   ? ScriptCommand::Kind::WaitScene
                 : word == "cannot-tap"   ? ScriptCommand::Kind::CannotTap
                 : word == "all-tappable" ? ScriptCommand::Kind::AllTappable
                                          : ScriptCommand::Kind::WaitObject;
        if (!(in >> c.name)) return fail(word + " needs a name");
    } else if (word == "type") {
        c.kind = ScriptCommand::Kind::Type;
        if (!(in >> c.name)) return fail("type needs an object name and a text");
        std::getline(in, c.text);
        // getline leaves the blanks after the name at the front of the text. They are cut here,
        // while blanks inside the text and at its end are kept.
        if (auto first = c.text.find_first_not_of(' '); first != std::string::npos) c.text.erase(0, first);
        if (c.text.empty()) return fail("type needs a text");
    } else if (word == "choose") {
        c.kind = ScriptCommand::Kind::Choose;
        std::string extra;
        if (!(in >> c.name >> c.index) || c.index < 0 || (in >> extra))
            return fail("choose needs a drop-down's name and an option index from 0");
    } else if (word == "wait") {
        c.kind = ScriptCommand::Kind::Wait;
        // The negated comparison also refuses a NaN, for which >= is false.
        if (!(in >> c.seconds) || !(c.seconds >= 0)) return fail("wait needs seconds");
    } else if (word == "hold") {
        c.kind = ScriptCommand::Kind::Hold;
        // A hold has to end, so infinity is refused along with zero, negative numbers and NaN.
        if (!(in >> c.name >> c.seconds) || !(c.seconds > 0) || !std::isfinite(c.seconds))
            return fail("hold needs an object name and seconds");
    } else if (word == "stick") {
        c.kind = ScriptCommand::Kind::Stick;
        if (!(in >> c.x >> c.y >> c.seconds) || !(c.x >= -1 && c.x <= 1) || !(c.y >= -1 && c.y <= 1) ||
            !(c.seconds > 0))
            return fail("stick needs X and Y from -1 to 1 and seconds");
    } else if (word == "tap-field") {
        c.kind = ScriptCommand::Kind::TapField;
        if (!(in >> c.name)) return fail("tap-field needs a field object's name");
    } else if (word == "click") {
        c.kind = ScriptCommand::Kind::Click;
        if (!(in >> c.index) || c.index < 0 || c.index > 1) return fail("click needs the mouse button 0 or 1");
    } else if (word == "drag") {
        c.kind = ScriptCommand::Kind::Drag;
        if (!(in >> c.x >> c.y >> c.seconds) || !std::isfinite(c.x) || !std::isfinite(c.y) || !(c.seconds > 0) ||
            !std::isfinite(c.seconds))
            return fail("drag needs DX and DY in pixels and seconds");
    } else if (word == "tutorial") {
        c.kind = ScriptCommand::Kind::Tutorial;
        std::string extra;
        // The values 1, 25 and -1 pass; 0, -2 and a step followed by another word do not.
        if (!(in >> c.index) || (c.index < 1 && c.index != -1) || (in >> extra))
            return fail("tutorial needs a step code from 1, or -1");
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
        // A script saved with CRLF line ends (or CRs doubled by a second conversion) reads as
        // with LF: no CR is typed into a field.
        while (!line.empty() && line.back() == '\r') line.pop_back();
        std::string error;
        auto command = ParseCommand(line, number, error);
        // Tested before command, because a bad line and a blank one both come back without a
        // command.
        if (!error.empty()) {
            parsed.error = error;
            return parsed;
        }
        if (command) parsed.commands.push_back(std::move(*command));
    }
    return parsed;
}

}  // namespace Voranth2App
