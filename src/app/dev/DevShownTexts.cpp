#include "DevShownTexts.h"

#include <optional>
#include <string>

#include "Trace.h"
#include "devtools/DebugLoginScreen.h"
#include "platform/scene/SceneObject.h"

namespace Voranth2App {

namespace {

void WatchDebugLogin(Trace& t) {
    auto screen = Quillmere::Voranth2::Development::DebugLogin::Instance();
    const bool on = screen && screen->object() && screen->object()->activeInHierarchy();
    std::optional<std::string> uuid, usable;
    if (on) {
        const std::string text = screen->_uuidField ? screen->_uuidField->text() : std::string();
        uuid = text.empty() ? "(none)" : text;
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

}  // namespace

void DevShownTexts::Watch(Trace& trace) { trace.AddWatcher(WatchDebugLogin); }

}  // namespace Voranth2App
