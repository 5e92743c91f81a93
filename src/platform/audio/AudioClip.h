#pragma once

#include <memory>
#include <string>

namespace Platform {

enum class AudioDataLoadState { Unloaded, Loading, Loaded, Failed };
enum class AudioClipLoadType { DecompressOnLoad, CompressedInMemory, Streaming };

// A clip as state: its name, length in samples, frequency and whether its sample
// data is in memory. No samples are held; sources only need the length.
class AudioClip {
public:
    AudioClip(std::string name, int samples, int frequency,
              AudioClipLoadType loadType = AudioClipLoadType::DecompressOnLoad,
              AudioDataLoadState loadState = AudioDataLoadState::Loaded);

    static std::shared_ptr<AudioClip> Create(std::string name, int samples, int frequency = 48000,
                                             AudioClipLoadType loadType = AudioClipLoadType::DecompressOnLoad,
                                             AudioDataLoadState loadState = AudioDataLoadState::Loaded);

    const std::string& name() const { return _name; }
    int samples() const { return _samples; }
    int frequency() const { return _frequency; }
    // Seconds at the clip's own frequency.
    float length() const;
    AudioClipLoadType loadType() const { return _loadType; }
    AudioDataLoadState loadState() const { return _loadState; }

    bool LoadAudioData();
    bool UnloadAudioData();
    void setLoadState(AudioDataLoadState state) { _loadState = state; }

private:
    std::string _name;
    int _samples;
    int _frequency;
    AudioClipLoadType _loadType;
    AudioDataLoadState _loadState;
};

}  // namespace Platform
