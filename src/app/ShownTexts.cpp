#include "ShownTexts.h"

#include <map>
#include <memory>
#include <set>
#include <string>

#include "Trace.h"
#include "battle/flow/BattleSceneController.h"
#include "battle/flow/ResultUIManager.h"
#include "core/util/SceneObjectExtensions.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "home/MainMenuScreenController.h"
#include "scenes/CanvasManager.h"
#include "startup/FirstDownloadSceneController.h"
#include "story/StoryManager.h"
#include "windows/core/WindowBase.h"

namespace Voranth2App {

namespace {
using Quillmere::Voranth2::Scenes::Shared::Window::WindowBase;

std::string TextOf(const std::shared_ptr<Platform::SceneObject>& root, const std::string& name) {
    auto text = SceneObjectExtensions::FindDeep<Platform::Text>(root, name, true);
    return text ? text->text : std::string();
}

std::string OneLine(std::string text) {
    for (size_t i = 0; (i = text.find('\n', i)) != std::string::npos;) text.replace(i, 1, " / ");
    return text;
}

std::string Describe(const WindowBase& window) {
    auto root = window.object();
    std::string line = TextOf(root, "TitleText") + " | " + OneLine(TextOf(root, "MainText"));
    for (const auto& button : root->GetComponentsInChildren<Platform::Button>(false)) {
        auto label = SceneObjectExtensions::FindDeep<Platform::Text>(button->object(), "Text", true);
        line += " [" + button->object()->name() + (label && !label->text.empty() ? ": " + label->text : "") + "]";
    }
    return line;
}

struct State {
    std::set<const WindowBase*> shown;
    bool loading = false;
    std::string storyLine;
    bool nameEntry = false;
    std::string progress;
    bool menuOpen = false;
    Quillmere::Voranth2::Scenes::Battle::ResultUIManager::Shown result{};
};
}  // namespace

void ShownTexts::Watch(Trace& trace) {
    auto state = std::make_shared<State>();
    trace.AddWatcher([state](Trace& t) {
        auto& scenes = Platform::SceneManager::Instance();
        std::set<const WindowBase*> open;
        for (const auto& window : scenes.FindObjectsOfType<WindowBase>(false)) {
            if (window->mode != WindowBase::Mode::Opening && window->mode != WindowBase::Mode::Opened) continue;
            open.insert(window.get());
            if (!state->shown.count(window.get())) t.Line("window", Describe(*window));
        }
        state->shown = std::move(open);

        if (auto canvas = Quillmere::Voranth2::Scenes::CanvasManager::Instance()) {
            auto loading = canvas->loadingScene();
            const bool shown = loading && loading->object() && loading->object()->activeInHierarchy();
            if (shown != state->loading) t.Line("loading", shown ? "shown" : "hidden");
            state->loading = shown;
        }

        if (auto story = Quillmere::Voranth2::StoryManager::Instance()) {
            const std::string line = story->played && story->storyText ? story->storyText->text : std::string();
            if (line != state->storyLine && !line.empty()) t.Line("story", OneLine(line));
            state->storyLine = line;
            const bool entry = story->inputGroup && story->inputGroup->activeInHierarchy();
            if (entry && !state->nameEntry) t.Line("story", "name entry (NameInputField, DecideButton)");
            state->nameEntry = entry;
        }

        using Quillmere::Voranth2::Scenes::Battle::ResultUIManager;
        auto result = ResultUIManager::Shown::None;
        if (auto battle = Quillmere::Voranth2::Scenes::Battle::BattleSceneController::Instance();
            battle && battle->resultUIManager)
            result = battle->resultUIManager->shown;
        if (result != state->result && result != ResultUIManager::Shown::None)
            t.Line("result", std::string(result == ResultUIManager::Shown::Win ? "won" : "lost") + " [ResultClose]");
        state->result = result;

        if (auto menu = Quillmere::Voranth2::Scenes::MainMenuScreenController::Instance()) {
            const bool open = menu->object()->activeInHierarchy() && menu->menuOpen();
            if (open && !state->menuOpen) t.Line("menu", "main menu open");
            state->menuOpen = open;
            if (auto download = menu->downloadSceneController;
                download && download->object()->activeInHierarchy() && download->_progressText) {
                const std::string p = download->_progressText->text + " " +
                                      (download->_percentageText ? download->_percentageText->text : "");
                if (p != state->progress) t.Line("progress", p);
                state->progress = p;
            }
        }
    });
}

}  // namespace Voranth2App
