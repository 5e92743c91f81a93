/*
 * Lists the sound templates found on disk in dropdowns and plays the row chosen. Start fills the
 * music, effect and voice folder lists; choosing a folder calls RefillVoices, which fills the
 * voice list. Each list has a parallel vector of sound data, with row 0 a heading, so one index
 * serves both. The handlers play the data held for a row, or fall back to its name when there is
 * none. Buttons bound in Awake step a dropdown, replay its current row or stop the sound.
 */
#include "devtools/SoundChecker.h"

#include "core/assets/AssetAddressPaths.h"
#include "core/sound/BGMData.h"
#include "core/sound/SEContainer.h"
#include "core/sound/SEData.h"
#include "core/sound/SoundManager.h"
#include "core/sound/SoundTemplate.h"
#include "core/sound/VoiceContainer.h"
#include "core/sound/VoiceData.h"
#include "platform/log/Log.h"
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

// Weak, so the slot does not keep a checker alive after its scene is gone.
std::weak_ptr<SoundChecker>& InstanceSlot() {
    static std::weak_ptr<SoundChecker> slot;
    return slot;
}

Core::Sound::SoundManager* Sound() { return Core::Sound::SoundManager::Instance(); }

std::filesystem::path OnDisk(const std::string& folder) {
    return SoundChecker::assetFolder() / AssetAddressPaths::AssetRootPath() / folder;
}

// What the template files under `folder` hold, in the order the file system lists them: a
// one-sound template by its file's name; each sound of a container (a voice set included)
// by its clip, with its data.
struct Listed {
    // Names and sounds match index for index; a null sound marks a row that has to be played by
    // its name.
    std::vector<std::string> names;
    std::vector<std::shared_ptr<Core::Sound::SoundData>> sounds;
};
Listed List(const std::filesystem::path& folder) {
    Listed listed;
    for (const auto& file : Platform::AssetFolders::Files(folder, SoundChecker::kSoundTemplateExtension)) {
        const std::string name = file.stem().string();
        // Stays null when the file cannot be read or Read throws. The file is still listed under
        // its name, without data, and the remaining files are still read.
        std::shared_ptr<Core::Sound::SoundTemplate> read;
        if (auto text = Platform::AssetFolders::ReadText(file)) try {
                read = Core::Sound::SoundTemplate::Read(*text);
            } catch (const std::exception& e) {
                Platform::Log::Warning("[SoundChecker] " + file.string() + ": " + e.what());
            }
        // Gathers the sounds of both container kinds. If there are none, the file becomes a single
        // row; otherwise each sound becomes a row and the file's own name is not shown.
        std::vector<std::shared_ptr<Core::Sound::SoundData>> held;
        if (read && read->seContainer)
            for (const auto& data : read->seContainer->datum()) held.push_back(data);
        if (read && read->voiceContainer)
            for (const auto& data : read->voiceContainer->voiceDatum) held.push_back(data);
        if (held.empty()) {
            listed.names.push_back(name);
            // A one-sound template plays from its own file too; its data keeps the template,
            // which owns the clip, alive.
            listed.sounds.push_back(read && read->soundData
                                        ? std::shared_ptr<Core::Sound::SoundData>(read, read->soundData.get())
                                        : nullptr);
            continue;
        }
        for (const auto& data : held) {
            // Skips the name along with the sound, which keeps the two vectors level.
            if (!data) continue;
            listed.names.push_back(data->audioName());
            listed.sounds.push_back(data);
        }
    }
    return listed;
}

// Puts the heading in front of both vectors. Names "a" and "b" become heading, "a", "b", and their
// sounds null, A, B, so dropdown index 1 means "a" in either. The vectors are filled even when
// there is no dropdown.
void Fill(const std::shared_ptr<Platform::Dropdown>& dropdown, std::vector<std::string>& list, const char* first,
          Listed listed, std::vector<std::shared_ptr<Core::Sound::SoundData>>& sounds) {
    list.clear();
    list.push_back(first);
    list.insert(list.end(), listed.names.begin(), listed.names.end());
    sounds.clear();
    sounds.push_back(nullptr);
    sounds.insert(sounds.end(), listed.sounds.begin(), listed.sounds.end());
    if (!dropdown) return;
    dropdown->ClearOptions();
    dropdown->AddOptions(list);
    // Silent, so refilling a list does not itself play or choose anything.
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
    // Inactive until all rows are built, because Awake passes over buttons that are not set yet.
    root->SetActive(false);
    root->AddComponent<Platform::RectTransform>();
    auto checker = root->AddComponent<SoundChecker>();
    float y = 300.0f;
    // Writes the new dropdown and buttons straight into the checker's fields through the reference
    // and pointers it is given. Names and buttons must be equally long, as both are read with the
    // same index. Buttons stand at x -320, -140, 40 and 220, and each call moves the next row down
    // by 100.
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

// Empty until a caller assigns through the reference. Start reads the folders below it once, so a
// later change reaches only the voice lists, which are read again on each folder choice.
std::filesystem::path& SoundChecker::assetFolder() {
    static std::filesystem::path folder;
    return folder;
}

// Null before the first Awake, after the checker has been freed, and also while a destroyed one is
// still held by somebody.
std::shared_ptr<SoundChecker> SoundChecker::Instance() {
    auto s = InstanceSlot().lock();
    return s && !s->destroyed() ? s : nullptr;
}

void SoundChecker::RegisterScene() {
    Platform::SceneManager::Instance().Register("SoundChecker", [](Platform::Scene&) { BuildScene(); });
}

// Goes through setValue, not the silent setter, so a step acts like a choice by the user. No range
// is checked here; the handlers ignore the heading and indices past the end.
void SoundChecker::Step(const std::shared_ptr<Platform::Dropdown>& dropdown, int by) {
    if (dropdown) dropdown->setValue(dropdown->value() + by);
}

void SoundChecker::Awake() {
    auto self = std::static_pointer_cast<SoundChecker>(shared_from_this());
    InstanceSlot() = self;
    std::weak_ptr<SoundChecker> weak = self;
    // A missing button is passed over, so a scene may leave some out. The listener holds the
    // checker weakly and does nothing once it is destroyed.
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
    // Turns a member handler into a listener that first checks the checker is still there. The
    // listeners are added after the lists are filled.
    auto bound = [weak](void (SoundChecker::*handler)(int)) {
        return [weak, handler](int index) {
            if (auto s = weak.lock(); s && !s->destroyed()) ((*s).*handler)(index);
        };
    };
    Fill(BGMDropdown, BGMList, "BGM選択", List(OnDisk(AssetAddressPaths::BgmAssetPath())), _bgmSounds);
    if (BGMDropdown) BGMDropdown->onValueChanged.AddListener(bound(&SoundChecker::OnValueChangedBGM));
    Fill(SEDropdown, SEList, "SE選択", List(OnDisk(AssetAddressPaths::SeAssetPath())), _seSounds);
    if (SEDropdown) SEDropdown->onValueChanged.AddListener(bound(&SoundChecker::OnValueChangedSE));
    Listed folders;
    folders.names = Platform::AssetFolders::FolderNames(OnDisk(AssetAddressPaths::VoiceAssetPath()));
    // Folders have no sound data, so nulls stand in to keep the lengths equal; the vector Fill
    // writes them to is dropped.
    folders.sounds.resize(folders.names.size());
    Sounds none;
    Fill(VoiceFolderDropdown, VoiceFolderList, "VoiceFolder選択", std::move(folders), none);
    if (VoiceFolderDropdown)
        VoiceFolderDropdown->onValueChanged.AddListener(bound(&SoundChecker::OnValueChangedVoiceFolder));
}

namespace {
// Null for an index out of range, a row without data or data of another kind. The callers take
// null as the sign to play by name.
template <class Data>
std::shared_ptr<Data> Held(const std::vector<std::shared_ptr<Core::Sound::SoundData>>& sounds, int index) {
    return index >= 0 && index < static_cast<int>(sounds.size()) ? std::dynamic_pointer_cast<Data>(sounds[index])
                                                                  : nullptr;
}
}  // namespace

void SoundChecker::OnValueChangedBGM(int index) {
    // Row 0 is the heading. Replay passes 0 when there is no dropdown, so that case ends here too.
    if (index <= 0 || index >= static_cast<int>(BGMList.size())) return;
    auto* sound = Sound();
    if (!sound) return;
    if (auto data = Held<Core::Sound::BGMData>(_bgmSounds, index))
        sound->PlayBGM(data);
    else
        sound->PlayBGM(BGMList[index]);
}
void SoundChecker::OnClickReplayBGM() { OnValueChangedBGM(BGMDropdown ? BGMDropdown->value() : 0); }
void SoundChecker::OnClickStopBGM() {
    if (auto* sound = Sound()) sound->StopBGM();
}

void SoundChecker::OnValueChangedSE(int index) {
    if (index <= 0 || index >= static_cast<int>(SEList.size())) return;
    auto* sound = Sound();
    if (!sound) return;
    if (auto data = Held<Core::Sound::SEData>(_seSounds, index))
        sound->PlaySE(data);
    else
        sound->PlaySE(SEList[index]);
}
void SoundChecker::OnClickReplaySE() { OnValueChangedSE(SEDropdown ? SEDropdown->value() : 0); }
void SoundChecker::OnClickStopSE() {
    if (auto* sound = Sound()) sound->StopSE();
}

void SoundChecker::OnValueChangedVoiceFolder(int index) {
    // Choosing the heading keeps the current folder and its voice list.
    if (index <= 0 || index >= static_cast<int>(VoiceFolderList.size())) return;
    voiceFolderName = VoiceFolderList[index];
    RefillVoices();
}

void SoundChecker::RefillVoices() {
    // Taken before the dropdown changes, since OnValueChangedVoice overwrites voiceIndex, with 0
    // as well when the row is reset below.
    const int remembered = voiceIndex;
    // The folder sits anywhere below the voice folder: the first of that name.
    // A voice set's lines each on their own line, with the folder's other templates.
    const auto folder = Platform::AssetFolders::FindFolder(OnDisk(AssetAddressPaths::VoiceAssetPath()), voiceFolderName);
    // A folder that is not found leaves just the heading, not the previous folder's voices.
    Fill(VoiceDropdown, VoiceList, "Voice選択", folder.empty() ? Listed{} : List(folder), _voiceSounds);
    if (!VoiceDropdown) return;
    // This runs on each folder choice, but the listener must be added once; a second one would
    // play every chosen voice twice.
    if (!_voiceBound) {
        _voiceBound = true;
        std::weak_ptr<SoundChecker> weak = std::static_pointer_cast<SoundChecker>(shared_from_this());
        VoiceDropdown->onValueChanged.AddListener([weak](int index) {
            if (auto s = weak.lock(); s && !s->destroyed()) s->OnValueChangedVoice(index);
        });
    }
    VoiceDropdown->setValue(0);
    // Returns to the row held before, so the same line can be compared between folders: leaving
    // one at row 3 selects row 3 of the next, if it has one.
    VoiceDropdown->setValue(remembered);
}

void SoundChecker::OnValueChangedVoice(int index) {
    // Stored before the range check, so the heading is remembered too and a new folder then starts
    // without a voice.
    voiceIndex = index;
    if (index <= 0 || index >= static_cast<int>(VoiceList.size())) return;
    auto* sound = Sound();
    if (!sound) return;
    // Data from the list plays directly. Otherwise the address is built from the folder's name and
    // the row's label, so voiceFolderName must still be the folder the list was filled from.
    if (auto data = Held<Core::Sound::VoiceData>(_voiceSounds, index))
        sound->PlayVoice(data, -1.0f);
    else
        sound->PlayVoice(AssetAddressPaths::GetUnitVoiceAssetAddress(voiceFolderName, VoiceList[index]), -1.0f);
}
void SoundChecker::OnClickReplayVoice() { OnValueChangedVoice(VoiceDropdown ? VoiceDropdown->value() : 0); }
void SoundChecker::OnClickStopVoice() {
    if (auto* sound = Sound()) sound->StopVoice();
}

}  // namespace Quillmere::Voranth2::Development
