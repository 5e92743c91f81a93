/*
 * Turns reported sound starts into trace lines; the listener keeps t by reference, so t must
 * outlive it.
 */
#include "SoundsShown.h"

#include "Trace.h"
#include "core/sound/Sound.h"

namespace Voranth2App {

void WatchSounds(Trace& t) {
    Quillmere::Core::Sound::Sound::SetStartListener(
        [&t](const std::string& kind, const std::string& name) { t.Line("sound", kind + ": " + name); });
}

}  // namespace Voranth2App
