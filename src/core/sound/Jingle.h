/*
 * Builds a jingle on top of an effect, keeping its data a second time under its own type while
 * playback and volume come from SE.
 */
#pragma once

#include "core/sound/JingleData.h"
#include "core/sound/SE.h"

namespace Quillmere::Core::Sound {

// Plays like an effect, at the effect volume.
class Jingle : public SE {
public:
    Jingle(std::shared_ptr<JingleData> data, const std::shared_ptr<SoundChannelLists>& lists)
        : SE(data, lists), _jingleData(std::move(data)) {}

    // Hides SE::data() rather than overriding it, so a call through an SE reference returns the
    // SEData pointer.
    const std::shared_ptr<JingleData>& data() const { return _jingleData; }
    const char* kind() const override { return "jingle"; }

private:
    std::shared_ptr<JingleData> _jingleData;
};

}  // namespace Quillmere::Core::Sound
