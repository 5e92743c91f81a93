#pragma once

namespace Voranth2App {

class Trace;

// Each effect, jingle and voice as it starts on its channel: "sound effect: NAME",
// "sound voice: NAME" (music shows through its own lines).
void WatchSounds(Trace& t);

}  // namespace Voranth2App
