/*
 * Finds a voice by name in the container's list and plays it on the sound manager's voice channel.
 * The overloads that take names lead to the one that takes data, which hands the data to the
 * channel. LoadSet fetches a whole container through the manager's loader.
 */
#include "core/sound/VoiceContainer.h"

#include "core/assets/AssetAddressPaths.h"
#include "core/sound/SoundManager.h"
#include "core/sound/SoundTemplate.h"
#include "core/sound/VoicePlayer.h"
#include "platform/log/Log.h"

namespace Quillmere::Core::Sound {

void VoiceContainer::Play(const std::string& voice_asset_name, const std::string& voice_suffix) {
    Play(voice_asset_name + "_" + voice_suffix);
}

void VoiceContainer::Play(const std::string& name) {
    for (const auto& data : voiceDatum) {
        // The first match wins, so list order decides between elements that share a name.
        if (data && data->hasAudioName() && data->audioName() == name) {
            Play(data);
            return;
        }
    }
    Platform::Log::Warning("[VoiceContainer] no voice named " + name);
}

void VoiceContainer::Play(const std::shared_ptr<VoiceData>& voiceData) {
    auto* manager = SoundManager::Instance();
    auto channel = manager ? manager->voicePlayer() : nullptr;
    if (!voiceData || !channel) return;
    // The channel plays by name, so it must know the data before Play. A name it already holds is
    // not added again.
    if (!channel->IsLoaded(voiceData->audioName())) channel->AddSoundData(voiceData);
    channel->Play(voiceData->audioName());
}

void VoiceContainer::LoadSet(const std::string& unit_voice_asset, const std::string& setName,
                             std::function<void(std::shared_ptr<VoiceContainer>)> callback) {
    auto* manager = SoundManager::Instance();
    if (!manager) return;
    const auto address = AssetAddressPaths::GetUnitVoiceAssetAddress(unit_voice_asset, setName);
    // The lambda owns its address and callback because it can run after this function has
    // returned.
    manager->AssetLoader().LoadAsset<SoundTemplate>(
        address, [address, callback = std::move(callback)](std::shared_ptr<SoundTemplate> loaded) {
            auto container = loaded ? loaded->voiceContainer : nullptr;
            if (!container) Platform::Log::Warning("[VoiceContainer] no voice set at " + address);
            if (callback) callback(std::move(container));
        });
}

}  // namespace Quillmere::Core::Sound
