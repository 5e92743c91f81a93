/*
 * Looks up an effect by its clip's name and plays it on the shared effect channel, registering it
 * there on first use.
 */
#include "core/sound/SEContainer.h"

#include "core/sound/SEPlayer.h"
#include "core/sound/SoundManager.h"
#include "platform/log/Log.h"

namespace Quillmere::Core::Sound {

std::shared_ptr<SEData> SEContainer::Find(const std::string& name) const {
    // Null elements and data without a clip name are skipped; of two with the same name the
    // earlier wins.
    for (const auto& data : seDatum)
        if (data && data->hasAudioName() && data->audioName() == name) return data;
    return nullptr;
}

void SEContainer::Play(const std::string& name) {
    if (auto data = Find(name)) {
        Play(data);
        return;
    }
    Platform::Log::Warning("[SEContainer] no effect named " + name);
}

void SEContainer::Play(const std::shared_ptr<SEData>& seData) {
    auto* manager = SoundManager::Instance();
    auto channel = manager ? manager->sePlayer() : nullptr;
    if (!seData || !channel) return;
    // The channel is keyed by name, so data whose name is already loaded is not added, and the
    // loaded one plays.
    if (!channel->IsLoaded(seData->audioName())) channel->AddSoundData(seData);
    channel->Play(seData->audioName());
}

}  // namespace Quillmere::Core::Sound
