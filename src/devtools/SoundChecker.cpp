#include "devtools/SoundChecker.h"

#include "core/assets/AssetAddressPaths.h"
#include "core/sound/SoundManager.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/SceneObject.h"
#include "platform/storage/AssetFolders.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace Quillmere::Voranth2::Development {

namespace {
using Core::AssetAddressPaths;
using Platform::SceneObject;

std::weak_ptr<SoundChecker>& InstanceSlot() {
    static std::weak_ptr<SoundChecker> slot;
    return slot;
}

Core::Sound::SoundManager* Sound() { return Core::Sound::SoundManager::Instance(); }

std::filesystem::path OnDisk(const std::string& folder) {
    return SoundChecker::assetFolder() / AssetAddressPaths::AssetRootPath() / folder;
}

bool EndsWith(const std::string& text, const std::string& end) {
    return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

void Fill(const std::shared_ptr<Platform::Dropdown>& dropdown, std::vector<std::string>& list, const char* first,
          std::vector<std::string> names) {
    list.clear();
    list.push_back(first);
    list.insert(list.end(), names.begin(), names.end());
    if (!dropdown) return;
    dropdown->ClearOptions();
    dropdown->AddOptions(list);
    dropdown->SetValueWithoutNotify(0);
}

std::shared_ptr<SceneObject> Element(const std::string& name, const std::shared_ptr<SceneObject>& parent,
                                     glm::vec2 at) {
    auto o = SceneObject::Create(name, parent);
    auto rect = o->AddComponent<Platform::RectTransform>();
    rect->anchoredPosition = at;
    rect->sizeDelta = {160.0f, 60.0f};
    o->AddComponent<Platform::Image>();
    return o;
}

void BuildScene() {
    auto canvas = SceneObject::Create("Canvas");
    canvas->AddComponent<Platform::Canvas>();
    auto root = SceneObject::Create("SoundChecker", canvas);
    root->SetActive(false);
    root->AddComponent<Platform::RectTransform>();
    auto checker = root->AddComponent<SoundChecker>();
    float y = 300.0f;
    auto row = [&](const std::string& kind, std::shared_ptr<Platform::Dropdown>& dropdown,
                   std::vector<std::shared_ptr<Platform::Button>*> buttons, std::vector<std::string> names) {
        dropdown = Element(kind + "Dropdown", root, {-500.0f, y})->AddComponent<Platform::Dropdown>();
        float x = -320.0f;
        for (size_t i = 0; i < buttons.size(); ++i, x += 180.0f)
            *buttons[i] = Element(names[i] + kind + "Button", root, {x, y})->AddComponent<Platform::Button>();
        y -= 100.0f;
    };
    auto& c = *checker;
    row("BGM", c.BGMDropdown, {&c.PrevBGMButton, &c.NextBGMButton, &c.ReplayBGMButton, &c.StopBGMButton},
        {"Prev", "Next", "Replay", "Stop"});
    row("SE", c.SEDropdown, {&c.PrevSEButton, &c.NextSEButton, &c.ReplaySEButton, &c.StopSEButton},
        {"Prev", "Next", "Replay", "Stop"});
    row("VoiceFolder", c.VoiceFolderDropdown, {&c.PrevVoiceFolderButton, &c.NextVoiceFolderButton},
        {"Prev", "Next"});
    row("Voice", c.VoiceDropdown, {&c.PrevVoiceButton, &c.NextVoiceButton, &c.ReplayVoiceButton, &c.StopVoiceButton},
        {"Prev", "Next", "Replay", "Stop"});
    root->SetActive(true);
}

}  // namespace

std::filesystem::path& SoundChecker::assetFolder() {
    static std::filesystem::path folder;
    return folder;
}

std::shared_ptr<SoundChecker> SoundChecker::Instance() {
    auto s = InstanceSlot().lock();
    return s && !s->destroyed() ? s : nullptr;
}

void SoundChecker::RegisterScene() {
    Platform::SceneManager::Instance().Register("SoundChecker", [](Platform::Scene&) { BuildScene(); });
}

void SoundChecker::Step(const std::shared_ptr<Platform::Dropdown>& dropdown, int by) {
    if (dropdown) dropdown->setValue(dropdown->value() + by);
}

void SoundChecker::Awake() {
    auto self = std::static_pointer_cast<SoundChecker>(shared_from_this());
    InstanceSlot() = self;
    std::weak_ptr<SoundChecker> weak = self;
    auto bind = [weak](const std::shared_ptr<Platform::Button>& button, auto action) {
        if (!button) return;
        button->onClick.AddListener([weak, action] {
            if (auto s = weak.lock(); s && !s->destroyed()) action(*s);
        });
    };
    bind(PrevBGMButton, [](SoundChecker& s) { Step(s.BGMDropdown, -1); });
    bind(NextBGMButton, [](SoundChecker& s) { Step(s.BGMDropdown, 1); });
    bind(ReplayBGMButton, [](SoundChecker& s) { s.OnClickReplayBGM(); });
    bind(StopBGMButton, [](SoundChecker& s) { s.OnClickStopBGM(); });
    bind(PrevSEButton, [](SoundChecker& s) { Step(s.SEDropdown, -1); });
    bind(NextSEButton, [](SoundChecker& s) { Step(s.SEDropdown, 1); });
    bind(ReplaySEButton, [](SoundChecker& s) { s.OnClickReplaySE(); });
    bind(StopSEButton, [](SoundChecker& s) { s.OnClickStopSE(); });
    bind(PrevVoiceFolderButton, [](SoundChecker& s) { Step(s.VoiceFolderDropdown, -1); });
    bind(NextVoiceFolderButton, [](SoundChecker& s) { Step(s.VoiceFolderDropdown, 1); });
    bind(PrevVoiceButton, [](SoundChecker& s) { Step(s.VoiceDropdown, -1); });
    bind(NextVoiceButton, [](SoundChecker& s) { Step(s.VoiceDropdown, 1); });
    bind(ReplayVoiceButton, [](SoundChecker& s) { s.OnClickReplayVoice(); });
    bind(StopVoiceButton, [](SoundChecker& s) { s.OnClickStopVoice(); });
}

void SoundChecker::Start() {
    std::weak_ptr<SoundChecker> weak = std::static_pointer_cast<SoundChecker>(shared_from_this());
    auto bound = [weak](void (SoundChecker::*handler)(int)) {
        return [weak, handler](int index) {
            if (auto s = weak.lock(); s && !s->destroyed()) ((*s).*handler)(index);
        };
    };
    const auto ext = kSoundTemplateExtension;
    Fill(BGMDropdown, BGMList, "BGM選択", Platform::AssetFolders::FileNames(OnDisk(AssetAddressPaths::BgmAssetPath()), ext));
    if (BGMDropdown) BGMDropdown->onValueChanged.AddListener(bound(&SoundChecker::OnValueChangedBGM));
    Fill(SEDropdown, SEList, "SE選択", Platform::AssetFolders::FileNames(OnDisk(AssetAddressPaths::SeAssetPath()), ext));
    if (SEDropdown) SEDropdown->onValueChanged.AddListener(bound(&SoundChecker::OnValueChangedSE));
    Fill(VoiceFolderDropdown, VoiceFolderList, "VoiceFolder選択",
         Platform::AssetFolders::FolderNames(OnDisk(AssetAddressPaths::VoiceAssetPath())));
    if (VoiceFolderDropdown)
        VoiceFolderDropdown->onValueChanged.AddListener(bound(&SoundChecker::OnValueChangedVoiceFolder));
}

void SoundChecker::OnValueChangedBGM(int index) {
    if (index > 0 && index < static_cast<int>(BGMList.size()))
        if (auto* sound = Sound()) sound->PlayBGM(BGMList[index]);
}
void SoundChecker::OnClickReplayBGM() { OnValueChangedBGM(BGMDropdown ? BGMDropdown->value() : 0); }
void SoundChecker::OnClickStopBGM() {
    if (auto* sound = Sound()) sound->StopBGM();
}

void SoundChecker::OnValueChangedSE(int index) {
    if (index > 0 && index < static_cast<int>(SEList.size()))
        if (auto* sound = Sound()) sound->PlaySE(SEList[index]);
}
void SoundChecker::OnClickReplaySE() { OnValueChangedSE(SEDropdown ? SEDropdown->value() : 0); }
void SoundChecker::OnClickStopSE() {
    if (auto* sound = Sound()) sound->StopSE();
}

void SoundChecker::OnValueChangedVoiceFolder(int index) {
    if (index <= 0 || index >= static_cast<int>(VoiceFolderList.size())) return;
    voiceFolderName = VoiceFolderList[index];
    RefillVoices();
}

void SoundChecker::RefillVoices() {
    const int remembered = voiceIndex;
    // The folder sits anywhere below the voice folder: the first of that name.
    std::vector<std::string> names;
    const auto folder = Platform::AssetFolders::FindFolder(OnDisk(AssetAddressPaths::VoiceAssetPath()), voiceFolderName);
    if (!folder.empty())
        for (auto& name : Platform::AssetFolders::FileNames(folder, kSoundTemplateExtension))
            if (!EndsWith(name, "VoiceSet")) names.push_back(std::move(name));
    Fill(VoiceDropdown, VoiceList, "Voice選択", std::move(names));
    if (!VoiceDropdown) return;
    if (!_voiceBound) {
        _voiceBound = true;
        std::weak_ptr<SoundChecker> weak = std::static_pointer_cast<SoundChecker>(shared_from_this());
        VoiceDropdown->onValueChanged.AddListener([weak](int index) {
            if (auto s = weak.lock(); s && !s->destroyed()) s->OnValueChangedVoice(index);
        });
    }
    VoiceDropdown->setValue(0);
    VoiceDropdown->setValue(remembered);
}

void SoundChecker::OnValueChangedVoice(int index) {
    voiceIndex = index;
    if (index <= 0 || index >= static_cast<int>(VoiceList.size())) return;
    if (auto* sound = Sound())
        sound->PlayVoice(AssetAddressPaths::GetUnitVoiceAssetAddress(voiceFolderName, VoiceList[index]), -1.0f);
}
void SoundChecker::OnClickReplayVoice() { OnValueChangedVoice(VoiceDropdown ? VoiceDropdown->value() : 0); }
void SoundChecker::OnClickStopVoice() {
    if (auto* sound = Sound()) sound->StopVoice();
}

}  // namespace Quillmere::Voranth2::Development
