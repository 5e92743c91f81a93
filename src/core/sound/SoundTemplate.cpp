#include "core/sound/SoundTemplate.h"

namespace Quillmere::Core::Sound {

SoundTemplate::~SoundTemplate() {
    if (soundData && soundData->audioClip()) soundData->audioClip()->UnloadAudioData();
}

}  // namespace Quillmere::Core::Sound
