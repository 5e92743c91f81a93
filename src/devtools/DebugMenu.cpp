#include "devtools/DebugMenu.h"

#include "devtools/Launchers.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace Quillmere::Voranth2::Development {

namespace {
using Platform::SceneObject;

std::shared_ptr<SceneObject> Element(const std::string& name, const std::shared_ptr<SceneObject>& parent,
                                     glm::vec2 at) {
    auto o = SceneObject::Create(name, parent);
    auto rect = o->AddComponent<Platform::RectTransform>();
    rect->anchoredPosition = at;
    rect->sizeDelta = {220.0f, 60.0f};
    o->AddComponent<Platform::Image>();
    return o;
}

std::shared_ptr<Platform::InputField> Field(const std::string& name, const std::shared_ptr<SceneObject>& parent,
                                            glm::vec2 at) {
    auto o = Element(name, parent, at);
    auto input = o->AddComponent<Platform::InputField>();
    auto text = SceneObject::Create("Text", o);
    text->AddComponent<Platform::RectTransform>();
    input->textComponent = text->AddComponent<Platform::Text>();
    input->textComponent->raycastTarget = false;
    return input;
}

std::shared_ptr<Platform::Button> MakeButton(const std::string& name, const std::shared_ptr<SceneObject>& parent,
                                             glm::vec2 at) {
    return Element(name, parent, at)->AddComponent<Platform::Button>();
}

std::shared_ptr<Platform::Dropdown> MakeDropdown(const std::string& name, const std::shared_ptr<SceneObject>& parent,
                                                 glm::vec2 at) {
    return Element(name, parent, at)->AddComponent<Platform::Dropdown>();
}

void BuildScene() {
    auto canvas = SceneObject::Create("DebugMenuCanvas");
    canvas->AddComponent<Platform::Canvas>();
    auto root = SceneObject::Create("DebugMenu", canvas);
    root->SetActive(false);
    root->AddComponent<Platform::RectTransform>();

    auto battle = root->AddComponent<GoBattle>();
    battle->inputField = Field("BattleCodeField", root, {-500.0f, 300.0f});
    battle->dropDown = MakeDropdown("BattleModeDropdown", root, {-260.0f, 300.0f});
    battle->dropDown->AddOptions(std::vector<std::string>{"Off", "Replay", "Record"});
    battle->button = MakeButton("GoBattleButton", root, {-20.0f, 300.0f});

    auto raid = root->AddComponent<GoRaid>();
    raid->_inputField = Field("RaidIdField", root, {-500.0f, 200.0f});
    raid->_button = MakeButton("GoRaidButton", root, {-260.0f, 200.0f});

    auto story = root->AddComponent<GoStory>();
    story->_inputField = Field("StoryCodeField", root, {-500.0f, 100.0f});
    story->_button = MakeButton("GoStoryButton", root, {-260.0f, 100.0f});

    auto town = root->AddComponent<GoTownButton>();
    auto townButton = MakeButton("GoTownButton", root, {-500.0f, 0.0f});
    std::weak_ptr<GoTownButton> weakTown = town;
    townButton->onClick.AddListener([weakTown] {
        if (auto t = weakTown.lock(); t && !t->destroyed()) t->OnClick();
    });

    auto quests = root->AddComponent<DropDownQuest>();
    quests->dropdown = MakeDropdown("QuestDropdown", root, {-500.0f, -100.0f});
    root->SetActive(true);
}

template <class T>
std::shared_ptr<T> Menu() {
    return Platform::SceneManager::Instance().FindObjectOfType<T>();
}

}  // namespace

void DebugMenu::RegisterScene() {
    Platform::SceneManager::Instance().Register("DebugMenu", [](Platform::Scene&) { BuildScene(); });
}

std::optional<DebugMenu::Target> DebugMenu::Parse(const std::string& text) {
    std::vector<std::string> parts;
    size_t from = 0;
    while (true) {
        const auto colon = text.find(':', from);
        parts.push_back(text.substr(from, colon == std::string::npos ? std::string::npos : colon - from));
        if (colon == std::string::npos) break;
        from = colon + 1;
    }
    Target target;
    target.kind = parts[0];
    if ((target.kind == "town" || target.kind == "quests") && parts.size() == 1) return target;
    if (target.kind == "battle" && parts.size() == 3) {
        if (parts[2] == "replay")
            target.mode = 1;
        else if (parts[2] == "record")
            target.mode = 2;
        else
            return std::nullopt;
        parts.pop_back();
    }
    const bool takesText = target.kind == "battle" || target.kind == "raid" || target.kind == "story" ||
                           target.kind == "quest";
    if (!takesText || parts.size() != 2 || parts[1].empty()) return std::nullopt;
    target.text = parts[1];
    return target;
}

bool DebugMenu::Launch(const Target& target) {
    if (target.kind == "battle") {
        auto battle = Menu<GoBattle>();
        if (!battle) return false;
        battle->dropDown->setValue(target.mode);
        battle->inputField->setText(target.text);
        battle->OnClick();
    } else if (target.kind == "raid") {
        auto raid = Menu<GoRaid>();
        if (!raid) return false;
        raid->_inputField->setText(target.text);
        raid->OnClick();
    } else if (target.kind == "story") {
        auto story = Menu<GoStory>();
        if (!story) return false;
        story->_inputField->setText(target.text);
        story->OnClick();
    } else if (target.kind == "town") {
        auto town = Menu<GoTownButton>();
        if (!town) return false;
        town->OnClick();
    } else if (target.kind == "quest" || target.kind == "quests") {
        auto quests = Menu<DropDownQuest>();
        if (!quests || !quests->dropdown) return false;
        if (target.kind == "quests") return true;  // the list is shown; nothing chosen
        const auto code = ParseDecimal(target.text);
        for (size_t i = 1; code && i < quests->_questCodes.size(); ++i)
            if (quests->_questCodes[i] == *code) {
                quests->dropdown->setValue(static_cast<int>(i));
                return true;
            }
        return true;
    } else {
        return false;
    }
    return true;
}

}  // namespace Quillmere::Voranth2::Development
