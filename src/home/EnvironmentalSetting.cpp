/*
 * Builds and runs the settings window for volumes, mutes, chat and joining battles. Controls write
 * to the settings as soon as they change, so the two buttons differ in what they save: decide
 * keeps everything, while cancel first puts back the volumes that Initialize copied. Bind connects
 * the controls once, and Initialize must run before each showing to load the current values and
 * take that copy.
 */
#include "home/EnvironmentalSetting.h"

#include "core/sound/SESoundAssets.h"
#include "platform/ui/Image.h"
#include "home/MenuLayout.h"

namespace Quillmere::Voranth2::Scenes {

namespace {
void Sound(bool decide) {
    // Without a sound instance the window works on silently.
    if (auto* se = Core::Sound::SESoundAssets::Instance()) decide ? se->PlaySEDecide() : se->PlaySECancel();
}
}  // namespace

std::shared_ptr<EnvironmentalSetting> EnvironmentalSetting::Build(const std::shared_ptr<Platform::SceneObject>& parent) {
    namespace L = Menu::Layout;
    auto root = L::WindowRoot("EnvironmentalSetting", parent);
    // Inactive before the component is added, so that Awake waits until the controls exist. Bind
    // runs only once and skips null controls, so an early run would leave them unconnected for
    // good.
    root->SetActive(false);
    auto w = root->AddComponent<EnvironmentalSetting>();
    float y = 200.0f;
    auto line = [&](const std::string& name, std::shared_ptr<Platform::Toggle>& mute,
                    std::shared_ptr<Platform::Slider>* slider) {
        auto t = L::Element(name + "MuteToggle", root, {-300.0f, y}, {60.0f, 60.0f});
        t->AddComponent<Platform::Image>();
        mute = t->AddComponent<Platform::Toggle>();
        mute->SetIsOnWithoutNotify(false);
        if (slider) {
            auto s = L::Element(name + "VolumeSlider", root, {100.0f, y}, {500.0f, 40.0f});
            s->AddComponent<Platform::Image>();
            *slider = s->AddComponent<Platform::Slider>();
        }
        // Rows go down in steps of 90: BGM at 200, SE at 110, Voice at 20, Chat at -70, and the
        // dropdown then takes -160.
        y -= 90.0f;
    };
    line("BGM", w->bgmMuteToggle, &w->bgmVolumeSlider);
    line("SE", w->seMuteToggle, &w->seVolumeSlider);
    line("Voice", w->voiceMuteToggle, &w->voiceVolumeSlider);
    line("Chat", w->chatSettingToggle, nullptr);
    auto d = L::Element("JoinBattleDropdown", root, {100.0f, y}, {300.0f, 60.0f});
    d->AddComponent<Platform::Image>();
    w->joinBattleSettingDropdown = d->AddComponent<Platform::Dropdown>();
    // The order matters, because OnClickJoinBattle stores the chosen index itself: 0 for the first
    // entry, 1 for the second.
    w->joinBattleSettingDropdown->AddOptions(std::vector<std::string>{"誰でも", "参加させない"});
    w->decideButton = L::MakeButton("DecideButton", root, {-150.0f, -280.0f});
    w->cancelButton = L::MakeButton("CancelButton", root, {150.0f, -280.0f});
    return w;
}

void EnvironmentalSetting::Awake() { Bind(); }

void EnvironmentalSetting::Bind() {
    // Made inactive, the window is set up before its first showing: bind then, once.
    if (_bound) return;
    _bound = true;
    // The window holds its controls and they hold these listeners, so a strong pointer here would
    // form a cycle and keep the window alive.
    std::weak_ptr<EnvironmentalSetting> weak = std::static_pointer_cast<EnvironmentalSetting>(shared_from_this());
    // Wraps a member handler as a listener; the generic parameter lets one helper serve the float,
    // bool and int controls.
    auto on = [weak](auto f) {
        return [weak, f](auto value) {
            if (auto s = weak.lock(); s && !s->destroyed()) ((*s).*f)(value);
        };
    };
    if (bgmVolumeSlider) bgmVolumeSlider->onValueChanged.AddListener(on(&EnvironmentalSetting::OnSlideBGM));
    if (seVolumeSlider) seVolumeSlider->onValueChanged.AddListener(on(&EnvironmentalSetting::OnSlideSE));
    if (voiceVolumeSlider) voiceVolumeSlider->onValueChanged.AddListener(on(&EnvironmentalSetting::OnSlideVoice));
    if (bgmMuteToggle) bgmMuteToggle->onValueChanged.AddListener(on(&EnvironmentalSetting::OnClickBGMMute));
    if (seMuteToggle) seMuteToggle->onValueChanged.AddListener(on(&EnvironmentalSetting::OnClickSEMute));
    if (voiceMuteToggle) voiceMuteToggle->onValueChanged.AddListener(on(&EnvironmentalSetting::OnClickVoiceMute));
    if (chatSettingToggle) chatSettingToggle->onValueChanged.AddListener(on(&EnvironmentalSetting::OnClickChatSetting));
    if (joinBattleSettingDropdown)
        joinBattleSettingDropdown->onValueChanged.AddListener(on(&EnvironmentalSetting::OnClickJoinBattle));
    if (decideButton)
        decideButton->onClick.AddListener([weak] {
            if (auto s = weak.lock(); s && !s->destroyed()) s->OnClickDicide();
        });
    if (cancelButton)
        cancelButton->onClick.AddListener([weak] {
            if (auto s = weak.lock(); s && !s->destroyed()) s->OnClickCancel();
        });
}

void EnvironmentalSetting::Initialize() {
    Bind();
    // Copied before any control is set, since the handlers triggered below write to the volumes
    // and would spoil what cancel restores.
    _originVolumes = settings().CopyVolumes();
    // A local copy for the same reason: the sliders get the values from the moment of opening,
    // whatever the mute handlers have written by then. A level of 0 shows as muted, whatever the
    // stored mute flag says.
    const auto v = volumes();
    // Each control runs its handler when its shown value changes, as a player's change would.
    if (bgmMuteToggle) bgmMuteToggle->setIsOn(v.bgm <= 0.0f);
    if (seMuteToggle) seMuteToggle->setIsOn(v.se <= 0.0f);
    if (voiceMuteToggle) voiceMuteToggle->setIsOn(v.voice <= 0.0f);
    if (bgmVolumeSlider) bgmVolumeSlider->setValue(v.bgm);
    if (seVolumeSlider) seVolumeSlider->setValue(v.se);
    if (voiceVolumeSlider) voiceVolumeSlider->setValue(v.voice);
    if (chatSettingToggle) chatSettingToggle->setIsOn(settings().chatSetting);
    if (joinBattleSettingDropdown) joinBattleSettingDropdown->setValue(settings().joinBattleSetting);
    if (auto o = object()) o->SetActive(true);
}

// The slider handlers change the settings in memory only; nothing is saved until decide or cancel.
void EnvironmentalSetting::OnSlideBGM(float value) { volumes().bgm = value; }
void EnvironmentalSetting::OnSlideSE(float value) { volumes().se = value; }
void EnvironmentalSetting::OnSlideVoice(float value) { volumes().voice = value; }

// The flag and level are references into the volumes, so one body serves all three channels. If a
// channel opens at 0.6 and is muted, its level becomes 0 while _originVolumes keeps the 0.6 that
// cancel puts back.
void EnvironmentalSetting::Mute(bool isOn, bool& flag, float& level, const std::shared_ptr<Platform::Slider>& slider) {
    flag = isOn;
    if (slider) slider->interactable = !isOn;
    if (isOn) {
        // Written directly as well as through the slider, so that muting also works when the
        // layout has no slider.
        level = 0.0f;
        if (slider) slider->setValue(0.0f);
    } else if (slider) {
        slider->setValue(level);
    }
    // Reversed on purpose of meaning: switching a mute on plays the cancel sound, while switching
    // the chat setting on plays the decide sound.
    Sound(!isOn);
}

void EnvironmentalSetting::OnClickBGMMute(bool isOn) { Mute(isOn, volumes().isMuteBGM, volumes().bgm, bgmVolumeSlider); }
void EnvironmentalSetting::OnClickSEMute(bool isOn) { Mute(isOn, volumes().isMuteSE, volumes().se, seVolumeSlider); }
void EnvironmentalSetting::OnClickVoiceMute(bool isOn) {
    Mute(isOn, volumes().isMuteVoice, volumes().voice, voiceVolumeSlider);
}

void EnvironmentalSetting::OnClickChatSetting(bool isOn) {
    settings().chatSetting = isOn;
    Sound(isOn);
}

void EnvironmentalSetting::OnClickJoinBattle(int index) {
    settings().joinBattleSetting = index;
    Sound(true);
}

void EnvironmentalSetting::OnClickDicide() {
    // The handlers have already stored each change, so saving is all that is left to do.
    settings().Save();
    if (auto o = object()) o->SetActive(false);
    Sound(true);
}

void EnvironmentalSetting::OnClickCancel() {
    // Only the volumes and mutes go back; the chat and join choices stay and are saved.
    settings().volumes = _originVolumes;
    // Saved after the volumes are restored, so that the discarded levels do not reach the record.
    // The controls keep their positions until the next Initialize sets them.
    settings().Save();
    if (auto o = object()) o->SetActive(false);
    Sound(false);
}

}  // namespace Quillmere::Voranth2::Scenes
