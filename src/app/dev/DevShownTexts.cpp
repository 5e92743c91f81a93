#include "DevShownTexts.h"

#include <optional>
#include <string>

#include "Trace.h"
#include "devtools/DebugLoginScreen.h"
#include "devtools/SoundChecker.h"
#include "devtools/TestComponents.h"
#include "platform/log/Redaction.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/SceneObject.h"

namespace Voranth2App {

namespace {

void WatchDebugLogin(Trace& t) {
    auto screen = Quillmere::Voranth2::Development::DebugLogin::Instance();
    const bool on = screen && screen->object() && screen->object()->activeInHierarchy();
    std::optional<std::string> uuid, usable;
    if (on) {
        const std::string text = screen->_uuidField ? screen->_uuidField->text() : std::string();
        // The saved device id signs in as its account: never shown in the clear.
        uuid = text.empty() ? "(none)" : Platform::Redaction::kMask;
        std::string names;
        auto add = [&](const std::shared_ptr<Platform::Button>& button, const char* name) {
            if (button && button->IsInteractable()) names += (names.empty() ? "" : ", ") + std::string(name);
        };
        add(screen->_uuidLoginButton, "device sign-in");
        add(screen->_createPlayerButton, "create player");
        usable = names;
    }
    t.Show("debug login", "saved id", uuid);
    t.Show("debug login", "usable", usable);
}

// The sound checker's lists and the entry each chooser holds.
void WatchSoundChecker(Trace& t) {
    auto checker = Quillmere::Voranth2::Development::SoundChecker::Instance();
    const bool on = checker && checker->object() && checker->object()->activeInHierarchy();
    auto show = [&](const char* key, const std::vector<std::string>& list,
                    const std::shared_ptr<Platform::Dropdown>& dropdown) {
        t.ShowList(std::string("sound checker ") + key, on ? std::optional(list) : std::nullopt);
        std::optional<std::string> chosen;
        if (on && dropdown && dropdown->value() >= 0 && dropdown->value() < static_cast<int>(list.size()))
            chosen = list[dropdown->value()];
        t.Show("sounds", std::string(key) + " chosen", chosen);
    };
    if (!checker) {
        for (const char* key : {"BGM", "SE", "voice folders", "voices"}) {
            t.ShowList(std::string("sound checker ") + key, std::nullopt);
            t.Show("sounds", std::string(key) + " chosen", std::nullopt);
        }
        return;
    }
    show("BGM", checker->BGMList, checker->BGMDropdown);
    show("SE", checker->SEList, checker->SEDropdown);
    show("voice folders", checker->VoiceFolderList, checker->VoiceFolderDropdown);
    show("voices", checker->VoiceList, checker->VoiceDropdown);
}

// The test components' texts.
void WatchTestComponents(Trace& t) {
    auto& scenes = Platform::SceneManager::Instance();
    auto lb = scenes.FindObjectOfType<LBNum>();
    t.Show("test", "LBNum", lb && lb->content ? std::optional(lb->content->text) : std::nullopt);
    auto timer = scenes.FindObjectOfType<Timer>();
    t.Show("test", "Timer", timer && timer->timerText ? std::optional(timer->timerText->text) : std::nullopt);
}

}  // namespace

void DevShownTexts::Watch(Trace& trace) {
    trace.MaskTypedText("UuidField");
    trace.AddWatcher(WatchDebugLogin);
    trace.AddWatcher(WatchSoundChecker);
    trace.AddWatcher(WatchTestComponents);
}

}  // namespace Voranth2App
