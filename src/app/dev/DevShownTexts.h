#pragma once

namespace Voranth2App {

class Trace;

// What the development screens show, printed through Trace::Show: the developer sign-in's
// saved id and which of its sign-ins are usable.
struct DevShownTexts {
    static void Watch(Trace& trace);
};

}  // namespace Voranth2App
