/*
 * Builds a menu scene of launchers and tester's tools, and lets a text command work the same
 * launchers. Parse turns the text into a Target without needing the scene; Launch then finds the
 * launcher's component in the loaded scene, fills its widgets and calls its click method, so a
 * command takes the same path as a tap. The scene therefore has to be loaded before Launch. The
 * tools, for the log, the saved data and the socket log switches, are built hidden under their own
 * object.
 */
#include "devtools/DebugMenu.h"

#include "core/debug/ForDebug.h"
#include "core/debug/Logger.h"
#include "core/debug/SaveClear.h"
#include "core/save/DebugStatus.h"
#include "core/util/UtilsLog.h"
#include "devtools/Launchers.h"
#include "root/AppMain.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Toggle.h"
#include "platform/log/Log.h"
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
    // One size for every widget; a caller that needs another sets it afterwards, as the log panel
    // does.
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
    // The text lies over the field and would otherwise compete with it for the tap.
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

// T is deduced from both the component and the method, so the method has to be declared in the
// component's own class; one inherited from a base does not compile here. The listener holds the
// component weakly and skips it once destroyed.
template <class T>
void OnClick(const std::shared_ptr<Platform::Button>& button, const std::shared_ptr<T>& component, void (T::*action)()) {
    std::weak_ptr<T> weak = component;
    button->onClick.AddListener([weak, action] {
        if (auto c = weak.lock(); c && !c->destroyed()) ((*c).*action)();
    });
}

// The log panel: its open button, and the panel itself (closed), whose tap closes it.
void BuildLogger(const std::shared_ptr<SceneObject>& tools) {
    using Core::LocalDebug::Logger;
    auto object = SceneObject::Create("Logger", tools);
    object->AddComponent<Platform::RectTransform>();
    auto open = MakeButton("LoggerOpenButton", object, {300.0f, 300.0f});
    auto panel = Element("LogPanel", object, {0.0f, -300.0f});
    panel->GetComponent<Platform::RectTransform>()->sizeDelta = {1200.0f, 150.0f};
    auto close = panel->AddComponent<Platform::Button>();
    auto scroll = panel->AddComponent<Platform::ScrollRect>();
    auto content = SceneObject::Create("Content", panel);
    auto contentRect = content->AddComponent<Platform::RectTransform>();
    // Pins the content by its top left corner. It is 2000 high in a panel 150 high, which leaves
    // 1850 to scroll through.
    contentRect->anchorMin = contentRect->anchorMax = contentRect->pivot = {0.0f, 1.0f};
    contentRect->sizeDelta = {1200.0f, 2000.0f};
    scroll->content = contentRect;
    scroll->viewport = panel->GetComponent<Platform::RectTransform>();
    auto textObject = SceneObject::Create("LogText", content);
    textObject->AddComponent<Platform::RectTransform>();
    auto text = textObject->AddComponent<Platform::Text>();
    text->raycastTarget = false;
    panel->SetActive(false);

    // The fields are filled in on a separate Logger and passed into AddComponent, so the component
    // does not start out with empty ones.
    auto made = std::make_shared<Logger>();
    made->_logTextPanelGO = panel;
    made->_openButtonGO = open->object();
    made->_text = text;
    made->_scrollRect = scroll;
    auto logger = object->AddComponent<Logger>(*made);
    // This pointer and loggerButton below are shared with code outside the scene; building the
    // scene again replaces both with the new objects.
    Core::Util::Utils::logger = logger;
    OnClick(open, logger, &Logger::OnClickedOpenButton);
    OnClick(close, logger, &Logger::OnClickedLogPanel);
    AppMain::Instance()->loggerButton = open->object();
}

// The two save clears: the unfinished solo expedition, and everything after a question.
void BuildSaveClear(const std::shared_ptr<SceneObject>& tools) {
    using Core::LocalDebug::SaveClear;
    auto object = SceneObject::Create("SaveClearButtons", tools);
    object->AddComponent<Platform::RectTransform>();
    // One component serves both buttons, each bound to its own method.
    auto clear = object->AddComponent<SaveClear>();
    OnClick(MakeButton("ClearSaveButton", object, {300.0f, 200.0f}), clear, &SaveClear::ClearSave);
    OnClick(MakeButton("ClearAllSaveDataButton", object, {300.0f, 100.0f}), clear, &SaveClear::ClearAllSaveData);
    // Clearing the saved data is the development build's cache clear.
    AppMain::Instance()->cacheClearButton = object;
}

// The saved socket log switches: a toggle on while the socket logs; each change is saved
// and reaches its socket at once.
void BuildSocketLogToggles(const std::shared_ptr<SceneObject>& tools) {
    auto object = SceneObject::Create("SocketLogToggles", tools);
    object->AddComponent<Platform::RectTransform>();
    using Status = Core::LocalSaveData::DebugStatus;
    // Each row holds the object's name, the saved flag, the function that applies it and the
    // position. A further switch needs only another row.
    const std::tuple<const char*, bool Status::*, void (*)(), glm::vec2> toggles[] = {
        {"FieldWsLogToggle", &Status::FieldWsLogDisable, &AppMain::ChangeFieldWsLogMode, {300.0f, 0.0f}},
        {"BattleWsLogToggle", &Status::BattleWsLogDisable, &AppMain::ChangeBattleWsLogMode, {300.0f, -100.0f}}};
    for (const auto& [name, disable, apply, at] : toggles) {
        auto toggle = Element(name, object, at)->AddComponent<Platform::Toggle>();
        // The saved flags mean "disabled", so the toggle shows the opposite: a flag of true gives
        // a toggle that is off.
        toggle->SetIsOnWithoutNotify(!(Status::Instance().*disable));
        // Captured by value because the table is gone once this function returns; the names are
        // string literals and outlive it.
        toggle->onValueChanged.AddListener([name, disable, apply](bool on) {
            auto& status = Status::Instance();
            // The function called at the end is given no value, so the record has to be changed
            // before it runs.
            status.*disable = !on;
            status.Save();
            apply();
            // Told in the log, which the log panel shows the tester.
            Platform::Log::Info(std::string("[DebugMenu] ") + name + (on ? ": on" : ": off"));
        });
    }
}

void BuildScene() {
    auto canvas = SceneObject::Create("DebugMenuCanvas");
    // Over the screens it is opened on, so its tools take taps there.
    canvas->AddComponent<Platform::Canvas>()->sortingOrder = 1;
    auto root = SceneObject::Create("DebugMenu", canvas);
    // Kept inactive until the launchers and the tools are complete; the last line of this function
    // activates it.
    root->SetActive(false);
    root->AddComponent<Platform::RectTransform>();

    auto battle = root->AddComponent<GoBattle>();
    battle->inputField = Field("BattleCodeField", root, {-500.0f, 300.0f});
    battle->dropDown = MakeDropdown("BattleModeDropdown", root, {-260.0f, 300.0f});
    // The positions are the numbers Parse stores in mode. Reordering them would make
    // "battle:CODE:record", which selects option 2, pick something else.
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
    // Weak for the same reason as in OnClick: the button's listener must not keep the launcher
    // alive.
    std::weak_ptr<GoTownButton> weakTown = town;
    townButton->onClick.AddListener([weakTown] {
        if (auto t = weakTown.lock(); t && !t->destroyed()) t->OnClick();
    });

    auto quests = root->AddComponent<DropDownQuest>();
    quests->dropdown = MakeDropdown("QuestDropdown", root, {-500.0f, -100.0f});

    // The launchers shown or hidden together.
    auto mode = root->AddComponent<DebugMode>();
    mode->mode = true;
    // These names must match the ones given above. A name that is not found is skipped without a
    // message, and that widget would then not follow the switch.
    for (const char* name : {"BattleCodeField", "BattleModeDropdown", "GoBattleButton", "RaidIdField", "GoRaidButton",
                             "StoryCodeField", "GoStoryButton", "GoTownButton", "QuestDropdown"})
        if (auto o = root->FindChild(name)) mode->targets.push_back(o);
    // This button is not among the targets, so it stays on screen to bring the launchers back.
    OnClick(MakeButton("DebugModeButton", root, {-20.0f, -100.0f}), mode, &DebugMode::OnClick);

    // The tester's tools, revealed in development builds only.
    auto tools = SceneObject::Create("DebugTools", root);
    tools->AddComponent<Platform::RectTransform>();
    tools->AddComponent<Core::LocalDebug::ForDebug>();
    BuildLogger(tools);
    BuildSaveClear(tools);
    BuildSocketLogToggles(tools);
    // Only the three direct children are switched off, and what they hold goes with them; the
    // tools object itself stays active with ForDebug on it. A new tool has to be built before this
    // loop to start hidden.
    for (const auto& child : tools->children()) child->SetActive(false);
    root->SetActive(true);
}

// Searches at each call instead of keeping a pointer, so an unloaded menu simply gives null.
template <class T>
std::shared_ptr<T> Menu() {
    return Platform::SceneManager::Instance().FindObjectOfType<T>();
}

}  // namespace

void DebugMenu::RegisterScene() {
    Platform::SceneManager::Instance().Register("DebugMenu", [](Platform::Scene&) { BuildScene(); });
}

// Works in two stages: split at the colons, then check the number of parts against the kind. A
// battle's third part is turned into a mode first.
std::optional<DebugMenu::Target> DebugMenu::Parse(const std::string& text) {
    std::vector<std::string> parts;
    size_t from = 0;
    while (true) {
        const auto colon = text.find(':', from);
        // Empty parts are kept: "raid:" gives "raid" and an empty part, and an empty text gives
        // one empty part, so parts[0] below always exists.
        parts.push_back(text.substr(from, colon == std::string::npos ? std::string::npos : colon - from));
        if (colon == std::string::npos) break;
        from = colon + 1;
    }
    Target target;
    target.kind = parts[0];
    // Kinds without a text must stand alone. "town:1" gets past this line but is refused further
    // down, as town takes no text.
    if ((target.kind == "town" || target.kind == "quests" || target.kind == "menu") && parts.size() == 1) return target;
    if (target.kind == "battle" && parts.size() == 3) {
        if (parts[2] == "replay")
            target.mode = 1;
        else if (parts[2] == "record")
            target.mode = 2;
        else
            return std::nullopt;
        // Dropped once read, so the two-part check below fits both battle forms:
        // "battle:12:replay" goes on as "battle" and "12" with mode 1. "raid:5:replay" keeps its
        // three parts and is refused.
        parts.pop_back();
    }
    const bool takesText = target.kind == "battle" || target.kind == "raid" || target.kind == "story" ||
                           target.kind == "quest";
    // Only the presence of the text is checked, not whether it is a number.
    if (!takesText || parts.size() != 2 || parts[1].empty()) return std::nullopt;
    target.text = parts[1];
    return target;
}

// True means that the menu was there to be worked, not that the thing launched has succeeded.
bool DebugMenu::Launch(const Target& target) {
    if (target.kind == "battle") {
        auto battle = Menu<GoBattle>();
        if (!battle) return false;
        // The click takes no arguments, so mode and code go into the widgets first. The mode is
        // set even when it is 0, as an earlier choice may still be selected.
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
    } else if (target.kind == "menu") {
        // DebugMode sits on the same root as the launchers, so finding it shows that the menu is
        // loaded.
        return static_cast<bool>(Menu<DebugMode>());  // the menu alone, for its tools
    } else if (target.kind == "quest" || target.kind == "quests") {
        auto quests = Menu<DropDownQuest>();
        if (!quests || !quests->dropdown) return false;
        if (target.kind == "quests") return true;  // the list is shown; nothing chosen
        const auto code = ParseDecimal(target.text);
        // An index in the code list is also the dropdown's option number, and entry 0 is never
        // matched. With codes 0, 101 and 102, "quest:102" selects option 2. A text that gives no
        // number skips the loop.
        for (size_t i = 1; code && i < quests->_questCodes.size(); ++i)
            if (quests->_questCodes[i] == *code) {
                // Selecting the option is all that is done here; unlike the other launchers, no
                // click follows.
                quests->dropdown->setValue(static_cast<int>(i));
                return true;
            }
        // An unknown code still counts as handled, because false is kept for a missing menu.
        return true;
    } else {
        // Reached only by a Target filled in by hand, since each kind that Parse returns has a
        // branch above.
        return false;
    }
    return true;
}

}  // namespace Quillmere::Voranth2::Development
