#pragma once

#include <memory>

#include "core/save/Settings.h"
#include "platform/scene/Component.h"
#include "platform/ui/Button.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Toggle.h"

namespace Quillmere::Voranth2::Scenes {

// The sound and option window: three volumes with their mutes, the chat option and the
// battle-join choice, kept in the saved settings. Changes are heard at once; decide saves,
// cancel puts the volumes back.
class EnvironmentalSetting : public Platform::Component {
public:
    std::shared_ptr<Platform::Toggle> bgmMuteToggle, seMuteToggle, voiceMuteToggle, chatSettingToggle;
    std::shared_ptr<Platform::Slider> bgmVolumeSlider, seVolumeSlider, voiceVolumeSlider;
    std::shared_ptr<Platform::Dropdown> joinBattleSettingDropdown;
    std::shared_ptr<Platform::Button> decideButton, cancelButton;

    // The window's default layout, inactive, under `parent`.
    static std::shared_ptr<EnvironmentalSetting> Build(const std::shared_ptr<Platform::SceneObject>& parent);

    static Core::LocalSaveData::Settings& settings() { return Core::LocalSaveData::Settings::Instance(); }
    static Core::LocalSaveData::Settings::Volumes& volumes() { return settings().volumes; }

    void Initialize();
    void OnSlideBGM(float value);
    void OnSlideSE(float value);
    void OnSlideVoice(float value);
    void OnClickBGMMute(bool isOn);
    void OnClickSEMute(bool isOn);
    void OnClickVoiceMute(bool isOn);
    void OnClickChatSetting(bool isOn);
    void OnClickJoinBattle(int index);
    void OnClickDicide();
    void OnClickCancel();

protected:
    void Awake() override;

private:
    void Bind();
    void Mute(bool isOn, bool& flag, float& level, const std::shared_ptr<Platform::Slider>& slider);

    Core::LocalSaveData::Settings::Volumes _originVolumes;
    bool _bound = false;
};

}  // namespace Quillmere::Voranth2::Scenes
