#pragma once

namespace Voranth2App {

class Trace;

// What the trace watches of the screens beyond the scene name: windows as they open, with
// their texts and buttons; the loading screen; a story's lines and its name entry; the
// bulk-download progress; the main menu opening; the battle's result screen.
struct ShownTexts {
    static void Watch(Trace& trace);
};

}  // namespace Voranth2App
