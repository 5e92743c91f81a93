/*
 * Turns a button press or a dropdown choice into a jump to a battle, raid, story, quest or town
 * field. The components attach their listeners in Awake or Start through Bound, read numbers
 * through Positive, and then call the matching entry point. Stories go through PlayStory, which
 * fetches first and plays when the reply arrives.
 */
#include "devtools/Launchers.h"

#include <charconv>

#include "devtools/DebugBattle.h"
#include "field/scene/FieldSceneController.h"
#include "model/player/PlayerState.h"
#include "net/proxies/StoryProxy.h"
#include "net/sockets/TutorialBattleServer.h"
#include "platform/log/Log.h"
#include "story/StoryManager.h"

namespace Quillmere::Voranth2::Development {

std::optional<int> ParseDecimal(const std::string& text) {
    int value = 0;
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    // Parsing must reach the end of the text: "12" gives 12, while "12a" stops at the letter and
    // gives nothing. A number too large for int sets ec, and a leading plus sign is not accepted.
    if (text.empty() || ec != std::errc() || ptr != end) return std::nullopt;
    return value;
}

}  // namespace Quillmere::Voranth2::Development

namespace {

using Quillmere::Voranth2::Development::ParseDecimal;
namespace Field = Quillmere::Voranth2::Scenes::Field;

// A listener that does nothing once its component is gone.
template <class T, class F>
auto Bound(T& self, F f) {
    // Held weakly so that a listener stored in a button does not keep the component alive.
    std::weak_ptr<T> weak = std::static_pointer_cast<T>(self.shared_from_this());
    return [weak, f](auto&&...) {
        if (auto s = weak.lock(); s && !s->destroyed()) f(*s);
    };
}

// The text field's value when it is a whole number above 0.
std::optional<int> Positive(const std::shared_ptr<Platform::InputField>& field) {
    auto value = ParseDecimal(field ? field->text() : std::string());
    if (!value || *value <= 0) return std::nullopt;
    return value;
}

// Fetches the story and plays it; `then` when it ends.
void PlayStory(int code, std::function<void()> then) {
    // Static, so the proxy outlives this call while the reply is on its way.
    static Quillmere::Voranth2::Proxy::StoryProxy proxy;
    proxy.StoryScenes(code, [then](std::shared_ptr<Quillmere::Voranth2::VO::StoryVO> story) {
        // Looked up when the reply arrives, since the scene may have changed after the request.
        auto manager = Quillmere::Voranth2::StoryManager::Instance();
        if (!manager) {
            Platform::Log::Warning("[Launchers] no story player in this scene");
            return;
        }
        manager->storyPlay(std::move(story), then ? then : [] {});
    });
}

}  // namespace

void GoBattle::Start() {
    // Bound drops the event's arguments, so the new index is read back from the dropdown.
    if (dropDown) dropDown->onValueChanged.AddListener(Bound(*this, [](GoBattle& s) { s.OnValueChanged(s.dropDown->value()); }));
    if (button) button->onClick.AddListener(Bound(*this, [](GoBattle& s) { s.OnClick(); }));
}

void GoBattle::OnValueChanged(int index) {
    using Mode = Quillmere::Voranth2::Proxy::TutorialBattleServer::Mode;
    // The order follows the dropdown's entries: index 0 is off, 1 replays and 2 records.
    static const Mode modes[] = {Mode::Off, Mode::Load, Mode::Save};
    if (index < 0 || index > 2) return;
    Quillmere::Voranth2::Proxy::TutorialBattleServer::SetMode(modes[index]);
}

void GoBattle::OnClick() {
    if (auto code = Positive(inputField)) Quillmere::Voranth2::Development::DebugBattle::LoadDebug(*code);
}

void GoRaid::Start() {
    if (_button) _button->onClick.AddListener(Bound(*this, [](GoRaid& s) { s.OnClick(); }));
}

void GoRaid::OnClick() {
    if (auto id = Positive(_inputField)) Field::FieldSceneController::LoadJoinRaidField(*id);
}

void GoStory::Start() {
    if (_button) _button->onClick.AddListener(Bound(*this, [](GoStory& s) { s.OnClick(); }));
}

void GoStory::OnClick() {
    if (auto code = Positive(_inputField)) PlayStory(*code, nullptr);
}

void GoTownButton::OnClick() { Field::FieldSceneController::GoTownField(); }

std::string DropDownQuest::Label(const Quillmere::Voranth2::VO::QuestVO& quest) {
    return quest.title() + quest.sub_title() + "(id:" + std::to_string(quest.id) +
           " code:" + std::to_string(quest.quest_code) + ")";
}

void DropDownQuest::Awake() {
    if (dropdown) dropdown->onValueChanged.AddListener(Bound(*this, [](DropDownQuest& s) { s.onValueChanged(); }));
}

void DropDownQuest::Start() {
    // The two lists run in parallel, with the prompt and code 0 at index 0. If two quests are
    // unfinished, dropdown value 2 is the second of them and its code is _questCodes[2].
    _list.clear();
    _questCodes.clear();
    _list.push_back("クエストを選択");
    _questCodes.push_back(0);
    for (const auto& quest : Quillmere::Voranth2::VO::QuestVOs::List()) {
        if (!quest || quest->finished) continue;
        _list.push_back(Label(*quest));
        _questCodes.push_back(quest->quest_code);
    }
    if (!dropdown) return;
    dropdown->ClearOptions();
    dropdown->AddOptions(_list);
    dropdown->SetValueWithoutNotify(0);
}

void DropDownQuest::onValueChanged() {
    if (!dropdown) return;
    const int index = dropdown->value();
    if (index <= 0 || index >= static_cast<int>(_questCodes.size())) return;
    // Looked up afresh by code; a quest that is no longer listed gives null and the choice is
    // dropped.
    auto quest = Quillmere::Voranth2::VO::QuestVOs::FindByQuestCode(_questCodes[index]);
    if (!quest) return;
    const int story = quest->before_story_code();
    auto player = Quillmere::Voranth2::VO::PlayerState::MyPlayer();
    // Without a player, or with the story already seen, the quest field opens at once.
    if (story > 0 && player && !player->hasSeenStory(story)) {
        // The field follows the story even when this chooser has gone with its scene.
        PlayStory(story, [quest] { Field::FieldSceneController::GoQuestField(quest); });
        return;
    }
    startQuestCallback(quest);
}

void DropDownQuest::startQuestCallback(const std::shared_ptr<Quillmere::Voranth2::VO::QuestVO>& quest) {
    Field::FieldSceneController::GoQuestField(quest);
}

// Applied at the start so that the targets agree with `mode` before the first click.
void DebugMode::Start() { UpdateMode(); }

void DebugMode::OnClick() {
    mode = !mode;
    UpdateMode();
}

void DebugMode::UpdateMode() {
    for (const auto& target : targets)
        if (target) target->SetActive(mode);
}
