#include "core/sound/VoiceContainer.h"

#include "core/sound/SoundManager.h"
#include "core/sound/VoicePlayer.h"

namespace Quillmere::Core::Sound {

void VoiceContainer::Play(const std::string& voice_asset_name, const std::string& voice_suffix) {
    Play(voice_asset_name + "_" + voice_suffix);
}

void VoiceContainer::Play(const std::string& name) {
    for (const auto& data : voiceDatum) {
        if (data && data->hasAudioName() && data->audioName() == name) {
            Play(data);
            return;
        }
    }
}

void VoiceContainer::Play(const std::shared_ptr<VoiceData>& voiceData) {
    auto* manager = SoundManager::Instance();
    auto channel = manager ? manager->voicePlayer() : nullptr;
    if (!voiceData || !channel) return;
    if (!channel->IsLoaded(voiceData->audioName())) channel->AddSoundData(voiceData);
    channel->Play(voiceData->audioName());
}

}  // namespace Quillmere::Core::Sound
