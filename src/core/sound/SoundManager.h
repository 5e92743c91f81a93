#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/sound/BGMData.h"
#include "core/sound/SEData.h"
#include "core/assets/AssetLoader.h"
#include "core/sound/SoundTemplate.h"
#include "core/sound/VoiceData.h"
#include "platform/audio/AudioMixer.h"
#include "platform/loop/Loop.h"
#include "platform/scene/Component.h"

namespace Quillmere::Core::Sound {

class SoundPlayer;
class BGMPlayer;
class SEPlayer;
class JinglePlayer;
class VoicePlayer;
class SEContainer;

// The client's sound service, on a long-lived object whose children "BGM", "SE", "Jingle"
// and "Voice" carry the four channels: sounds loaded and played by name, and templates
// given back once their sounds stop.
class SoundManager : public Platform::Component {
public:
    // The live manager; null when none exists.
    static SoundManager* Instance();
    // Forgets the live manager (a test that drops the world without destroying it).
    static void ResetInstance();

    SoundManager() = default;
    ~SoundManager() override;
    SoundManager(const SoundManager&) = delete;
    SoundManager& operator=(const SoundManager&) = delete;

    // Holds every sound template the manager loads.
    Quillmere::Core::AssetLoader& AssetLoader() { return *_assetLoader; }
    // The mixer whose groups "BGM", "SE" and "Voice" the sound data routes to.
    std::shared_ptr<Platform::AudioMixer> audioMixer;

    // The channels, found among the manager's descendants (inactive ones included) on first
    // use; null when the object has none of that name.
    std::shared_ptr<BGMPlayer> bgmPlayer();
    std::shared_ptr<SEPlayer> sePlayer();
    std::shared_ptr<JinglePlayer> jinglePlayer();
    std::shared_ptr<VoicePlayer> voicePlayer();

    void LoadBGM(const std::string& name, std::function<void(const std::shared_ptr<BGMPlayer>&)> callback);
    void LoadSE(const std::string& name);
    void PlayBGM(const std::string& name);
    void PlayBGM(const std::shared_ptr<BGMData>& bgmData);
    void PlaySE(const std::string& name);
    void PlaySE(const std::shared_ptr<SEData>& seData);
    void PlaySE(const std::shared_ptr<SEData>& seData, std::function<void()> callback);
    void PlayVoice(const std::string& assetAddress, float fadein);
    void PlayVoice(const std::shared_ptr<VoiceData>& voiceData, float fadein);
    void StopBGM(const std::string& name);
    void StopSE(const std::string& name);
    void StopJingle(const std::string& name);
    void StopBGM();
    void StopSE();
    void StopJingle();
    void StopVoice();
    // Music, effects and jingles; voices are left alone.
    void Stop();

    // A lease on the template `soundData` came with: every user of the data (a playing or
    // paused sound, a stop-then-play in progress) holds one, and the template goes back to
    // the loader when the last one is dropped. Null for no data.
    using Lease = std::shared_ptr<void>;
    Lease LeaseAsset(const std::shared_ptr<SoundData>& soundData);
    // Gives the template of `soundData` back to the loader, unless a lease still holds it;
    // data the loader does not hold is left alone.
    void ReleaseAsset(const std::shared_ptr<SoundData>& soundData);
    // Users holding a lease on `soundData`.
    int AssetUsers(const std::shared_ptr<SoundData>& soundData) const;
    std::shared_ptr<Platform::AudioMixerGroup> GetAudioMixerGroup(const std::string& target) const;

    const std::shared_ptr<SEContainer>& SystemSEContainer() const { return _systemSEContainer; }
    void setSystemSEContainer(std::shared_ptr<SEContainer> container) { _systemSEContainer = std::move(container); }

protected:
    void Awake() override;
    void FixedUpdate() override;
    void OnDestroy() override;

private:
    template <typename Player>
    std::shared_ptr<Player> FindPlayer(std::shared_ptr<Player>& cached, const char* objectName);
    void Remember(const std::shared_ptr<SoundTemplate>& soundTemplate);
    template <typename Player>
    void StartLoad(const std::string& name, const std::shared_ptr<Player>& channel, const std::string& folder,
                   std::function<void(const std::shared_ptr<Player>&)> callback);

    std::shared_ptr<Quillmere::Core::AssetLoader> _assetLoader = std::make_shared<Quillmere::Core::AssetLoader>();
    // The template each loaded data came with, to give back when its sounds are done.
    std::map<const SoundData*, std::weak_ptr<SoundTemplate>> _templates;
    std::shared_ptr<SEContainer> _systemSEContainer;
    std::shared_ptr<BGMPlayer> _bgmPlayer;
    std::shared_ptr<SEPlayer> _sePlayer;
    std::shared_ptr<JinglePlayer> _jinglePlayer;
    std::shared_ptr<VoicePlayer> _voicePlayer;
    // Routines that go on once per fixed step; each answers true when it is done.
    std::vector<std::function<bool()>> _fixedRoutines;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace Quillmere::Core::Sound
