#pragma once

namespace Voranth2App {

class Trace;

// What the trace watches of the screens beyond the scene name: windows as they open, with
// their texts and buttons; the loading screen; a story's lines and its name entry; the
// bulk-download progress; the main menu opening and its badges; the banner strip and the
// raid list's rows; the header's values; the title's player id and version; pages the web
// view or the browser opens; the battle's result screen; each return to the title, after
// what. A later screen adds its look here, printed through Trace::Show or ShowList.
struct ShownTexts {
    static void Watch(Trace& trace);
};

}  // namespace Voranth2App
