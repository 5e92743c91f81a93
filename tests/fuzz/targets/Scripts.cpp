// A script of scripted input as the executable reads it from its file: a list of
// commands, or the first bad line named.
#include <cmath>
#include <cstdlib>
#include <string>

#include "Script.h"
#include "fuzz/FuzzTarget.h"

namespace {

// The set is spelled out, so the answer doesn't hang on a locale, and bytes of 0x80 and up never
// count as blank.
bool HasBlank(const std::string& s) { return s.find_first_of(" \t\r\n\v\f") != std::string::npos; }

}  // namespace

// Parses the whole text once, then holds every command against the limits of its kind and against
// a second parse of its line alone. A script with an error ends early, after its line number is
// checked.
VORANTH2_FUZZ_TARGET(scripts) {
    const std::string text(reinterpret_cast<const char*>(data.data()), data.size());
    int lines = 0;
    for (char c : text) lines += c == '\n';
    // A last line without a line end counts too: "quit" is 1 line, "quit\n" is also 1, and empty
    // text is 0.
    if (!text.empty() && text.back() != '\n') ++lines;

    const auto parsed = Voranth2App::ParseScript(text);
    if (!parsed.error.empty()) {
        VoranthFuzz::Check(parsed.error.rfind("line ", 0) == 0, "an error that names no line");
        // Skips the 5 characters of "line ". With no digits there atoi gives 0, which the range
        // check below refuses.
        const int line = std::atoi(parsed.error.c_str() + 5);
        VoranthFuzz::Check(line >= 1 && line <= lines, "an error naming a line the script does not have");
        return;
    }
    int previous = 0;
    using Kind = Voranth2App::ScriptCommand::Kind;
    for (const auto& c : parsed.commands) {
        // Strictly greater, so a line gives at most one command; gaps are allowed for lines that
        // give none. The upper limit also keeps the line search further down within the text.
        VoranthFuzz::Check(c.line > previous && c.line <= lines, "commands out of the script's line order");
        previous = c.line;
        switch (c.kind) {
            case Kind::Tap:
            case Kind::WaitScene:
            case Kind::WaitObject:
            case Kind::CannotTap:
            case Kind::AllTappable:
            case Kind::TapField:
            case Kind::Touch:
                VoranthFuzz::Check(!c.name.empty() && !HasBlank(c.name), "a name that is empty or holds a blank");
                break;
            case Kind::Type:
                VoranthFuzz::Check(!c.name.empty() && !HasBlank(c.name) && !c.text.empty(),
                                   "a typed text without its object or text");
                // A script saved with CRLF line ends types the same as one with LF.
                VoranthFuzz::Check(c.text.find('\n') == std::string::npos && c.text.back() != '\r',
                                   "a typed text holding a line end");
                break;
            case Kind::Wait:
                // Zero is allowed here, unlike for the stick, hold and drag, whose time must be
                // above 0.
                VoranthFuzz::Check(std::isfinite(c.seconds) && c.seconds >= 0, "a wait that never ends or runs back");
                break;
            case Kind::Stick:
                // NaN fails these comparisons, so the range alone is enough; a drag has no range
                // and needs isfinite.
                VoranthFuzz::Check(c.x >= -1 && c.x <= 1 && c.y >= -1 && c.y <= 1, "a stick pushed beyond its rim");
                VoranthFuzz::Check(std::isfinite(c.seconds) && c.seconds > 0, "a stick held for no time or for ever");
                break;
            case Kind::Hold:
                VoranthFuzz::Check(!c.name.empty() && !HasBlank(c.name), "a name that is empty or holds a blank");
                VoranthFuzz::Check(std::isfinite(c.seconds) && c.seconds > 0, "a hold for no time or for ever");
                break;
            case Kind::Choose:
                VoranthFuzz::Check(!c.name.empty() && !HasBlank(c.name), "a name that is empty or holds a blank");
                VoranthFuzz::Check(c.index >= 0, "a drop-down option before the first");
                break;
            case Kind::Click:
                VoranthFuzz::Check(c.index == 0 || c.index == 1, "a click of a mouse button there is none of");
                break;
            case Kind::Drag:
                VoranthFuzz::Check(std::isfinite(c.x) && std::isfinite(c.y), "a drag to nowhere");
                VoranthFuzz::Check(std::isfinite(c.seconds) && c.seconds > 0, "a drag for no time or for ever");
                break;
            case Kind::Tutorial:
                // 0 is refused, and -1 is the one value below 1 that passes.
                VoranthFuzz::Check(c.index >= 1 || c.index == -1, "a tutorial step that no row can have");
                break;
            case Kind::Quit:
                break;
        }
        // The same line read on its own gives the same command.
        std::string error;
        size_t start = 0;
        for (int n = 1; n < c.line; ++n) start = text.find('\n', start) + 1;
        // On a last line without a line end find gives npos, and substr cuts the huge count at the
        // end of the text.
        std::string line = text.substr(start, text.find('\n', start) - start);
        while (!line.empty() && line.back() == '\r') line.pop_back();
        const auto again = Voranth2App::ParseCommand(line, c.line, error);
        // The exact == on x and y also fails on NaN, whatever the command's kind.
        VoranthFuzz::Check(again && again->kind == c.kind && again->name == c.name && again->text == c.text &&
                               again->x == c.x && again->y == c.y && again->index == c.index,
                           "a line read again reads otherwise");
    }
}
