/*
 * Keeps one volume source for the whole program and asks it anew at each read, giving default
 * volumes while no source is installed.
 */
#include "core/sound/SoundVolumeSettings.h"

namespace Quillmere::Core::Sound {

namespace {
// Built on first use, so no caller can reach it before it exists.
std::function<SoundVolumes()>& Source() {
    static std::function<SoundVolumes()> source;
    return source;
}
}  // namespace

SoundVolumes SoundVolumeSettings::Current() {
    auto& source = Source();
    return source ? source() : SoundVolumes{};
}

void SoundVolumeSettings::SetSource(std::function<SoundVolumes()> source) { Source() = std::move(source); }

void SoundVolumeSettings::Reset() { Source() = nullptr; }

}  // namespace Quillmere::Core::Sound
