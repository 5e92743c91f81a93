/*
 * Lays out the settings screen, binds its buttons and carries out what each one does. Build
 * creates the hidden screen with its four sub-windows, and Awake ties each button to one handler.
 * A handler opens a sub-window, sends a configured address through Open, runs the download check
 * or hides the screen, and then plays a sound. Web addresses pass the check in Open before they
 * reach the game environment.
 */
#include "home/SettingController.h"

#include <cctype>

#include "core/sound/SESoundAssets.h"
#include "core/util/WebAddress.h"
#include "platform/log/Log.h"
#include "model/player/MyPlayerVO.h"
#include "net/http/ServerConfig.h"
#include "platform/device/Device.h"
#include "game/GameEnvironment.h"
#include "model/player/PlayerState.h"
#include "home/EnvironmentalSetting.h"
#include "home/MenuLayout.h"
#include "home/MenuServices.h"
#include "home/TipController.h"
#include "home/TutorialStoryList.h"
#include "home/CanvasManager.h"
#include "home/LinkageButtonManager.h"

namespace Quillmere::Voranth2::Scenes {

namespace {
void Sound(bool decide) {
    if (auto* se = Core::Sound::SESoundAssets::Instance()) decide ? se->PlaySEDecide() : se->PlaySECancel();
}

// The site comes from the server configuration: only web pages open.
void Open(const std::string& url, bool browser) {
    // An address that is not configured counts as nothing to do and, unlike a malformed one,
    // leaves no log entry.
    if (url.empty()) return;
    if (!Core::Util::IsWebAddress(url)) {
        Platform::Log::Warning("[Setting] not a web address; nothing opened");
        return;
    }
    GameEnvironment::Root().OpenURL(url, browser);
}
}  // namespace

std::shared_ptr<SettingController> SettingController::Build(const std::shared_ptr<Platform::SceneObject>& parent) {
    namespace L = Menu::Layout;
    auto root = L::Element("Setting", parent, {0.0f, 0.0f}, {1280.0f, 720.0f});
    root->SetActive(false);
    auto screen = root->AddComponent<SettingController>();
    int i = 0;
    auto button = [&](const std::string& name) {
        // Five buttons to a row, in call order: SupportButton is the ninth, so i is 8, giving
        // column 3 and row 1, hence x = 240 and y = 80. Inserting a call shifts every button after
        // it.
        const float x = -480.0f + 240.0f * static_cast<float>(i % 5), y = 200.0f - 120.0f * static_cast<float>(i / 5);
        ++i;
        return L::MakeButton(name, root, {x, y});
    };
    screen->settingButton = button("SettingButton");
    screen->linkageButton = button("LinkageButton");
    screen->helpButton = button("HelpButton");
    screen->lisenceButton = button("LisenceButton");
    screen->termButton = button("TermButton");
    screen->POPIButton = button("POPIButton");
    screen->webSiteButton = button("WebSiteButton");
    screen->RuvoSiteButton = button("RuvoSiteButton");
    screen->supportButton = button("SupportButton");
    screen->tipsButton = button("TipsButton");
    screen->tutorialButton = button("TutorialButton");
    screen->downloadButton = button("DownloadButton");
    screen->closeButton = button("CloseButton");
    screen->envSetting = EnvironmentalSetting::Build(root);
    screen->linkageManager = LinkageButtonManager::Build(root);
    screen->tipController = TipController::Build(root);
    screen->tutorialStoryList = TutorialStoryList::Build(root);
    return screen;
}

// Buttons are bound as they stand when this runs; one that is still null is skipped and gets no
// listener later.
void SettingController::Awake() {
    std::weak_ptr<SettingController> weak = std::static_pointer_cast<SettingController>(shared_from_this());
    auto bind = [weak](const std::shared_ptr<Platform::Button>& button, void (SettingController::*f)()) {
        if (!button) return;
        // The listener holds the screen weakly, because the screen holds the button and a strong
        // pointer back would keep both alive for good.
        button->onClick.AddListener([weak, f] {
            if (auto s = weak.lock(); s && !s->destroyed()) ((*s).*f)();
        });
    };
    bind(settingButton, &SettingController::OnClickSetting);
    bind(linkageButton, &SettingController::OnClickLinkage);
    bind(helpButton, &SettingController::OnClickHelp);
    bind(lisenceButton, &SettingController::OnClickLisence);
    bind(termButton, &SettingController::OnClickTerm);
    bind(POPIButton, &SettingController::OnClickPOPI);
    bind(webSiteButton, &SettingController::OnClickWebSite);
    bind(RuvoSiteButton, &SettingController::OnClickRuvoSite);
    bind(supportButton, &SettingController::OnClickSupport);
    bind(tipsButton, &SettingController::OnClickTips);
    bind(tutorialButton, &SettingController::OnClickTutorial);
    bind(downloadButton, &SettingController::OnClickDownload);
    bind(closeButton, &SettingController::OnClickClose);
}

// An ampersand inside a value becomes %26, so it cannot split the query.
std::string SettingController::Escape(const std::string& value) {
    return Core::Util::PercentEncode(value);
}

std::string SettingController::SupportUrl(const std::string& supportBase, const std::string& playerName,
                                          const std::string& displayId, const std::string& deviceOs,
                                          const std::string& deviceModel) {
    // Only the question mark is added, so the base has to carry the whole path and no query of its
    // own.
    std::string url = supportBase + "?";
    // All four keys are written even when a value is empty. With base S, name A&B, id 7, system X
    // and model M the result is S?player_name=A%26B&display_id=7&device_os=X&device_model=M.
    // Trimming the last separator cannot eat into a value, since ampersands in values are already
    // escaped.
    for (const auto& [key, value] : {std::pair<const char*, const std::string&>{"player_name", playerName},
                                     {"display_id", displayId},
                                     {"device_os", deviceOs},
                                     {"device_model", deviceModel}})
        url += std::string(key) + "=" + Escape(value) + "&";
    while (!url.empty() && url.back() == '&') url.pop_back();
    return url;
}

void SettingController::OnClickSetting() {
    if (envSetting) envSetting->Initialize();
    Sound(true);
}

void SettingController::OnClickLinkage() {
    if (linkageManager) linkageManager->ShowLinkage();
    Sound(true);
}

void SettingController::OnClickHelp() {
    // The second argument reaches OpenURL as its browser flag: false for help, licence, terms and
    // privacy, true for the web site, portal and support pages.
    Open(ServerConfig::HELP_URL(), false);
    Sound(true);
}

void SettingController::OnClickLisence() {
    Open(ServerConfig::LICENSE_URL(), false);
    Sound(true);
}

void SettingController::OnClickTerm() {
    Open(ServerConfig::TERM_URL(), false);
    Sound(true);
}

void SettingController::OnClickPOPI() {
    Open(ServerConfig::PRIVACY_URL(), false);
    Sound(true);
}

void SettingController::OnClickWebSite() {
    Open(ServerConfig::SITE_URL(), true);
    Sound(true);
}

void SettingController::OnClickRuvoSite() {
    Open(ServerConfig::PORTAL_URL(), true);
    Sound(true);
}

void SettingController::OnClickSupport() {
    const auto& player = VO::PlayerState::MyPlayer();
    // Without a player the name and display id go out as empty values, so the support page can
    // still be opened.
    Open(SupportUrl(ServerConfig::SUPPORT_URL(), player ? player->name : "",
                                player ? player->display_id : "", Platform::Device::Facts().operatingSystem,
                                GameEnvironment::Root().deviceModel()),
         true);
    Sound(true);
}

void SettingController::OnClickTips() {
    // The overlay is left before the tips appear; the tips viewer's close button enters it again.
    if (auto canvas = CanvasManager::Instance()) canvas->QuitOverlay();
    if (tipController) tipController->Initialize();
    Sound(true);
}

void SettingController::OnClickTutorial() {
    if (tutorialStoryList) tutorialStoryList->Initialize();
    Sound(true);
}

void SettingController::OnClickDownload() {
    // The local copy keeps the check alive while it runs, even if the services are reset
    // meanwhile.
    if (auto check = Menu::MenuServices::Instance().downloadCheck) check();
    Sound(true);
}

void SettingController::OnClickClose() {
    // Hiding keeps the object and its listeners, so the screen can be shown again without a new
    // Build.
    if (auto o = object()) o->SetActive(false);
    Sound(false);
}

}  // namespace Quillmere::Voranth2::Scenes
