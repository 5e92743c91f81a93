/*
 * Loads sound templates by name or address, registers their data with a channel and starts
 * playback there. Loads by name run as coroutines that share a channel's loading marks, while
 * PlayVoice by address goes straight to the loader. A loaded template is remembered under its
 * data's pointer; users of that data share one lease, and dropping the last one hands the template
 * back to the loader. Work that may finish late checks the _alive flag before it touches the
 * manager.
 */
#include "core/sound/SoundManager.h"

#include "core/assets/AssetAddressPaths.h"
#include "core/sound/BGMPlayer.h"
#include "core/sound/JinglePlayer.h"
#include "core/sound/SEContainer.h"
#include "core/sound/SEPlayer.h"
#include "core/sound/VoicePlayer.h"
#include "core/util/SceneObjectExtensions.h"
#include "platform/log/Log.h"
#include "platform/loop/Routine.h"

namespace Quillmere::Core::Sound {

namespace {
SoundManager*& Live() {
    static SoundManager* live = nullptr;
    return live;
}

// Shared by the waiting coroutine and the loader's callback, so the callback can still write its
// result if the coroutine is already gone.
struct Arrival {
    bool arrived = false;
    std::shared_ptr<SoundData> data;
};

// Loads one named sound into a channel and then calls back. The parameters are taken by value
// because the coroutine runs on after its caller's arguments are gone. A request for a name that
// is already loading waits for that mark to clear, then uses the registered data if it is there.
template <typename Player>
Platform::Routine LoadRoutine(std::string name, std::shared_ptr<Player> channel, std::string folder,
                              std::function<void(const std::shared_ptr<Player>&)> callback,
                              std::weak_ptr<Quillmere::Core::AssetLoader> weakLoader,
                              std::function<void(const std::shared_ptr<SoundTemplate>&)> remember) {
    if (name.empty() || !channel) co_return;
    while (channel->IsLoading(name)) co_await Platform::NextFrame();
    if (channel->IsLoaded(name)) {
        if (callback) callback(channel);
        co_return;
    }
    // Only a weak loader is carried across the waits. The lock comes before AddLoading, since a
    // mark set without a load would never be removed and later requests for the name would wait
    // forever.
    auto loader = weakLoader.lock();
    if (!loader) co_return;
    channel->AddLoading(name);
    auto arrival = std::make_shared<Arrival>();
    std::weak_ptr<Player> weakChannel = channel;
    loader->LoadAsset<SoundTemplate>(
        AssetAddressPaths::GetAssetAddress(folder, name, AssetAddressPaths::DefaultAssetName),
        [arrival, weakChannel, name, remember](std::shared_ptr<SoundTemplate> soundTemplate) {
            arrival->arrived = true;
            if (soundTemplate) {
                arrival->data = soundTemplate->soundData;
                remember(soundTemplate);
            }
            // Cleared for a failed load too, or requests waiting on this name would never go on.
            if (auto c = weakChannel.lock()) c->RemoveLoading(name);
        });
    // Dropped before the wait, so that a suspended load does not keep the loader alive.
    loader.reset();
    while (!arrival->arrived) co_await Platform::NextFrame();
    // A failed load or a template without sound data will not get better by waiting.
    if (!arrival->data) {
        Platform::Log::Warning("[SoundManager] no sound data for " + name);
        co_return;
    }
    // The folder's default answered: registered under its own clip, so `name` plays nothing.
    if (arrival->data->audioName() != name)
        Platform::Log::Warning("[SoundManager] no sound data for " + name + " (the folder's default answered)");
    co_await Platform::NextFrame();
    // AddSoundData files the data under its clip's name. If that differs from `name`, the callback
    // still runs, but playing `name` on the channel then finds no entry for it.
    channel->AddSoundData(arrival->data);
    if (callback) callback(channel);
}
}  // namespace

SoundManager* SoundManager::Instance() { return Live(); }

void SoundManager::ResetInstance() { Live() = nullptr; }

void SoundManager::Awake() { Live() = this; }

// Pending routines are dropped without running their callbacks. The live pointer is cleared only
// if it is this manager, so an older one going away does not unset a newer one that has since
// woken.
void SoundManager::OnDestroy() {
    _fixedRoutines.clear();
    if (Live() == this) Live() = nullptr;
}

// _alive is the last member declared and so the first destroyed. Leases dropped while the
// remaining members go find it expired and do not call back into the manager.
SoundManager::~SoundManager() {
    *_alive = false;
    if (Live() == this) Live() = nullptr;
}

template <typename Player>
std::shared_ptr<Player> SoundManager::FindPlayer(std::shared_ptr<Player>& cached, const char* objectName) {
    // A destroyed channel is looked up again, so a replacement object of the same name is picked
    // up on the next call.
    if (cached && !cached->destroyed()) return cached;
    cached = nullptr;
    if (auto found = SceneObjectExtensions::FindDeep(object(), objectName, true))
        cached = found->GetComponent<Player>();
    return cached;
}

std::shared_ptr<BGMPlayer> SoundManager::bgmPlayer() { return FindPlayer(_bgmPlayer, "BGM"); }
std::shared_ptr<SEPlayer> SoundManager::sePlayer() { return FindPlayer(_sePlayer, "SE"); }
std::shared_ptr<JinglePlayer> SoundManager::jinglePlayer() { return FindPlayer(_jinglePlayer, "Jingle"); }
std::shared_ptr<VoicePlayer> SoundManager::voicePlayer() { return FindPlayer(_voicePlayer, "Voice"); }

template <typename Player>
void SoundManager::StartLoad(const std::string& name, const std::shared_ptr<Player>& channel,
                             const std::string& folder, std::function<void(const std::shared_ptr<Player>&)> callback) {
    // The load can finish after the manager is gone, so the callback tests this weak flag before
    // it uses `this`.
    std::weak_ptr<bool> alive = _alive;
    StartCoroutine(LoadRoutine<Player>(name, channel, folder, std::move(callback), _assetLoader,
                                        [this, alive](const std::shared_ptr<SoundTemplate>& soundTemplate) {
                                            if (!alive.expired()) Remember(soundTemplate);
                                        }));
}

void SoundManager::Remember(const std::shared_ptr<SoundTemplate>& soundTemplate) {
    // The map holds the template weakly and so does not keep it loaded. Data that was never loaded
    // here has no entry, and ReleaseAsset passes over it.
    if (soundTemplate && soundTemplate->soundData) _templates[soundTemplate->soundData.get()] = soundTemplate;
}

void SoundManager::LoadBGM(const std::string& name, std::function<void(const std::shared_ptr<BGMPlayer>&)> callback) {
    StartLoad<BGMPlayer>(name, bgmPlayer(), AssetAddressPaths::BgmAssetPath(), std::move(callback));
}

void SoundManager::LoadSE(const std::string& name) {
    StartLoad<SEPlayer>(name, sePlayer(), AssetAddressPaths::SeAssetPath(), nullptr);
}

void SoundManager::PlayBGM(const std::string& name) {
    StartLoad<BGMPlayer>(name, bgmPlayer(), AssetAddressPaths::BgmAssetPath(),
                         [this, name](const std::shared_ptr<BGMPlayer>& channel) {
                             // Held across the stop, which may drop the last sound of this same music.
                             auto hold = LeaseAsset(channel->RegisteredData(name));
                             channel->StopAll();
                             channel->Play(name);
                         });
}

// Plays data the caller already has, so there is no load to wait for. Unlike the overload by name,
// it does not call StopAll first.
void SoundManager::PlayBGM(const std::shared_ptr<BGMData>& bgmData) {
    auto channel = bgmPlayer();
    if (!bgmData || !channel) return;
    channel->AddSoundData(bgmData);
    channel->FadeIn(bgmData->audioName(), 0.2f);
}

void SoundManager::PlaySE(const std::string& name) {
    StartLoad<SEPlayer>(name, sePlayer(), AssetAddressPaths::SeAssetPath(),
                        [name](const std::shared_ptr<SEPlayer>& channel) { channel->Play(name); });
}

void SoundManager::PlaySE(const std::shared_ptr<SEData>& seData) {
    auto channel = sePlayer();
    if (!seData || !channel) return;
    channel->AddSoundData(seData);
    channel->Play(seData->audioName());
}

// The callback runs once the sound is no longer playing. That includes a sound that never started
// or a missing channel: it then runs at the first check. With null data no routine is queued and
// the callback never runs.
void SoundManager::PlaySE(const std::shared_ptr<SEData>& seData, std::function<void()> callback) {
    PlaySE(seData);
    if (!seData) return;
    auto name = seData->name();
    // First checked one fixed step after the call, then at every fixed step.
    _fixedRoutines.push_back([this, name, callback = std::move(callback)] {
        auto channel = sePlayer();
        if (channel && channel->IsPlaying(name)) return false;
        if (callback) callback();
        return true;
    });
}

// Runs each routine once and keeps those that answer false. The list is moved out first because a
// callback may queue another routine while it is being walked. With A and B queued, if A finishes
// and its callback adds C, the next step runs B, then C.
void SoundManager::FixedUpdate() {
    // Routines added meanwhile wait for the next step.
    auto running = std::move(_fixedRoutines);
    _fixedRoutines.clear();
    std::weak_ptr<bool> alive = _alive;
    std::vector<std::function<bool()>> left;
    for (auto& routine : running) {
        // A routine's callback may destroy the manager, so the flag is tested before each routine
        // and again before the members are touched after the loop.
        if (alive.expired() || !*alive.lock()) return;
        if (!routine()) left.push_back(std::move(routine));
    }
    if (alive.expired()) return;
    left.insert(left.end(), std::make_move_iterator(_fixedRoutines.begin()),
                std::make_move_iterator(_fixedRoutines.end()));
    _fixedRoutines = std::move(left);
}

// The current voice plays on until the load answers, and is then stopped even if the load brought
// no data.
void SoundManager::PlayVoice(const std::string& assetAddress, float fadein) {
    std::weak_ptr<bool> alive = _alive;
    _assetLoader->LoadAsset<SoundTemplate>(assetAddress, [this, alive, fadein, assetAddress](std::shared_ptr<SoundTemplate> loaded) {
        if (alive.expired()) return;
        // Held across the stop, which may drop the last voice of this same template.
        auto data = loaded ? loaded->soundData : nullptr;
        // Remembered before the lease is taken, so that dropping the lease finds the template. If
        // there is no voice channel, the end of this callback drops `hold` and gives the template
        // back at once.
        if (data) Remember(loaded);
        auto hold = LeaseAsset(data);
        StopVoice();
        if (!data) {
            Platform::Log::Warning("[SoundManager] no sound data for " + assetAddress);
            return;
        }
        if (auto channel = voicePlayer()) {
            channel->AddSoundData(data);
            channel->FadeIn(data->audioName(), fadein);
        }
    });
}

void SoundManager::PlayVoice(const std::shared_ptr<VoiceData>& voiceData, float fadein) {
    auto channel = voicePlayer();
    if (!voiceData || !channel) return;
    channel->AddSoundData(voiceData);
    channel->FadeIn(voiceData->audioName(), fadein);
}

void SoundManager::StopBGM(const std::string& name) {
    if (auto channel = bgmPlayer()) channel->Stop(name);
}
void SoundManager::StopSE(const std::string& name) {
    if (auto channel = sePlayer()) channel->Stop(name);
}
void SoundManager::StopJingle(const std::string& name) {
    if (auto channel = jinglePlayer()) channel->Stop(name);
}
void SoundManager::StopBGM() {
    if (auto channel = bgmPlayer()) channel->StopAll();
}
void SoundManager::StopSE() {
    if (auto channel = sePlayer()) channel->StopAll();
}
void SoundManager::StopJingle() {
    if (auto channel = jinglePlayer()) channel->StopAll();
}
void SoundManager::StopVoice() {
    if (auto channel = voicePlayer()) channel->StopAll();
}

void SoundManager::Stop() {
    StopBGM();
    StopSE();
    StopJingle();
}

namespace {
// Gives the data's template back when the last user drops it.
class TemplateLease {
public:
    TemplateLease(SoundManager* manager, std::weak_ptr<bool> alive, std::weak_ptr<SoundData> data)
        : _manager(manager), _alive(std::move(alive)), _data(std::move(data)) {}
    // By the time this runs the use count is already zero, so the slot's weak pointer reads as
    // expired and ReleaseAsset does not mistake the data for still in use.
    ~TemplateLease() {
        auto alive = _alive.lock();
        auto data = _data.lock();
        if (alive && *alive && data) _manager->ReleaseAsset(data);
    }
    TemplateLease(const TemplateLease&) = delete;
    TemplateLease& operator=(const TemplateLease&) = delete;

private:
    SoundManager* _manager;
    std::weak_ptr<bool> _alive;
    std::weak_ptr<SoundData> _data;
};
}  // namespace

// All users share one lease object, which the data itself tracks only weakly. Two sounds of the
// same data give a use count of 2; when the first ends it is 1 and the template stays, and when
// the second ends it is 0 and the destructor releases the template.
SoundManager::Lease SoundManager::LeaseAsset(const std::shared_ptr<SoundData>& soundData) {
    if (!soundData) return nullptr;
    auto& slot = soundData->leaseSlot();
    if (auto held = slot.lease.lock()) return held;
    auto lease = std::make_shared<TemplateLease>(this, _alive, soundData);
    slot.lease = lease;
    return lease;
}

void SoundManager::ReleaseAsset(const std::shared_ptr<SoundData>& soundData) {
    if (!soundData) return;
    if (!soundData->leaseSlot().lease.expired()) return;  // still in use
    auto held = _templates.find(soundData.get());
    if (held == _templates.end()) return;
    auto soundTemplate = held->second.lock();
    // Erased before the loader is called, so a second release of the same data finds nothing and
    // the template is handed back once.
    _templates.erase(held);
    if (soundTemplate) _assetLoader->ReleaseAsset(soundTemplate);
}

int SoundManager::AssetUsers(const std::shared_ptr<SoundData>& soundData) const {
    if (!soundData) return 0;
    return static_cast<int>(soundData->leaseSlot().lease.use_count());
}

// The first group wins when several match the path.
std::shared_ptr<Platform::AudioMixerGroup> SoundManager::GetAudioMixerGroup(const std::string& target) const {
    if (!audioMixer) return nullptr;
    auto groups = audioMixer->FindMatchingGroups(target);
    return groups.empty() ? nullptr : groups.front();
}

}  // namespace Quillmere::Core::Sound
