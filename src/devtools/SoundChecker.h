#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "core/sound/SoundData.h"
#include "platform/scene/Component.h"
#include "platform/ui/Button.h"
#include "platform/ui/Dropdown.h"

namespace Quillmere::Voranth2::Development {

// Every music track, sound effect and unit voice of the asset folders, played through the
// game's sound manager. Needs no server: the lists come from the asset folders on disk, a
// container's or a voice set's sounds each on their own line.
class SoundChecker : public Platform::Component {
public:
    std::shared_ptr<Platform::Dropdown> BGMDropdown;
    std::shared_ptr<Platform::Button> PrevBGMButton, NextBGMButton, ReplayBGMButton, StopBGMButton;
    std::shared_ptr<Platform::Dropdown> SEDropdown;
    std::shared_ptr<Platform::Button> PrevSEButton, NextSEButton, ReplaySEButton, StopSEButton;
    std::shared_ptr<Platform::Dropdown> VoiceFolderDropdown;
    std::shared_ptr<Platform::Button> PrevVoiceFolderButton, NextVoiceFolderButton;
    std::shared_ptr<Platform::Dropdown> VoiceDropdown;
    std::shared_ptr<Platform::Button> PrevVoiceButton, NextVoiceButton, ReplayVoiceButton, StopVoiceButton;
    std::vector<std::string> BGMList, SEList, VoiceFolderList, VoiceList;
    std::string voiceFolderName;
    int voiceIndex = 0;

    // The sound templates' files, by extension.
    static constexpr const char* kSoundTemplateExtension = ".json";
    // The folder on disk that holds the asset addresses (the asset root's files).
    static std::filesystem::path& assetFolder();

    void OnValueChangedBGM(int index);
    void OnClickReplayBGM();
    void OnClickStopBGM();
    void OnValueChangedSE(int index);
    void OnClickReplaySE();
    void OnClickStopSE();
    void OnValueChangedVoiceFolder(int index);
    void OnValueChangedVoice(int index);
    void OnClickReplayVoice();
    void OnClickStopVoice();
    static void Step(const std::shared_ptr<Platform::Dropdown>& dropdown, int by);

    static std::shared_ptr<SoundChecker> Instance();
    // The scene "SoundChecker".
    static void RegisterScene();

protected:
    void Awake() override;
    void Start() override;

private:
    // Beside each list, index for index: the data of an entry that came out of a container
    // or a voice set (played as it is); null for a template played by its name.
    using Sounds = std::vector<std::shared_ptr<Core::Sound::SoundData>>;
    void RefillVoices();
    bool _voiceBound = false;
    Sounds _bgmSounds, _seSounds, _voiceSounds;
};

}  // namespace Quillmere::Voranth2::Development
