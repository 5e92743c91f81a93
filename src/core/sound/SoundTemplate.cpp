#include "core/sound/SoundTemplate.h"

#include <stdexcept>
#include <string>

#include <boost/json.hpp>

#include "core/sound/BGMData.h"
#include "core/sound/SEData.h"
#include "core/sound/VoiceData.h"
#include "platform/assets/AssetSystem.h"

namespace Quillmere::Core::Sound {

SoundTemplate::~SoundTemplate() {
    if (soundData && soundData->audioClip()) soundData->audioClip()->UnloadAudioData();
}

void SoundTemplate::RegisterImporter(Platform::AssetSystem& assets) {
    assets.RegisterImporter<SoundTemplate>([](const Platform::AssetSource& source) {
        boost::system::error_code ec;
        const auto value = boost::json::parse(source.bytes, ec);
        const auto* o = ec ? nullptr : value.if_object();
        const auto* kind = o ? o->if_contains("sound") : nullptr;
        const auto* clip = o ? o->if_contains("clip") : nullptr;
        const auto* seconds = o ? o->if_contains("seconds") : nullptr;
        if (!kind || !kind->is_string() || !clip || !clip->is_string() || clip->as_string().empty() || !seconds ||
            !seconds->is_number())
            throw std::runtime_error("not a sound template: " + source.entry.address);
        const double length = seconds->to_number<double>();
        if (!(length > 0.0 && length < 24.0 * 3600.0))
            throw std::runtime_error("a sound template's length out of range: " + source.entry.address);
        const std::string name(clip->as_string());
        auto audio = Platform::AudioClip::Create(name, static_cast<int>(length * 48000.0));
        auto made = std::make_shared<SoundTemplate>();
        if (kind->as_string() == "BGM")
            made->soundData = std::make_shared<BGMData>(audio, name);
        else if (kind->as_string() == "SE")
            made->soundData = std::make_shared<SEData>(audio, name);
        else if (kind->as_string() == "Voice")
            made->soundData = std::make_shared<VoiceData>(audio, name);
        else
            throw std::runtime_error("an unknown sound kind: " + source.entry.address);
        return made;
    });
}

}  // namespace Quillmere::Core::Sound
