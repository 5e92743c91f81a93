#include "core/sound/SEContainer.h"

#include "core/sound/SEPlayer.h"
#include "core/sound/SoundManager.h"

namespace Quillmere::Core::Sound {

void SEContainer::Play(const std::string& name) {
    for (const auto& data : seDatum) {
        if (data && data->hasAudioName() && data->audioName() == name) {
            Play(data);
            return;
        }
    }
}

void SEContainer::Play(const std::shared_ptr<SEData>& seData) {
    auto* manager = SoundManager::Instance();
    auto channel = manager ? manager->sePlayer() : nullptr;
    if (!seData || !channel) return;
    if (!channel->IsLoaded(seData->audioName())) channel->AddSoundData(seData);
    channel->Play(seData->audioName());
}

}  // namespace Quillmere::Core::Sound
