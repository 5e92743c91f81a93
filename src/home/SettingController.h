#pragma once

#include <memory>
#include <string>

#include "platform/scene/Component.h"
#include "platform/ui/Button.h"

namespace Quillmere::Voranth2::Scenes {

class EnvironmentalSetting;
class LinkageButtonManager;
class TipController;
class TutorialStoryList;

// The settings screen of the main menu: sound and options, account linking, the game's web
// pages, the support page, the tips viewer and the bulk-download check.
class SettingController : public Platform::Component {
public:
    std::shared_ptr<Platform::Button> settingButton, linkageButton, helpButton, lisenceButton, termButton, POPIButton,
        webSiteButton, RuvoSiteButton, supportButton, tipsButton, tutorialButton, downloadButton, closeButton;
    std::shared_ptr<EnvironmentalSetting> envSetting;
    std::shared_ptr<LinkageButtonManager> linkageManager;
    std::shared_ptr<TipController> tipController;
    std::shared_ptr<TutorialStoryList> tutorialStoryList;

    // The screen with its windows under `parent`, hidden.
    static std::shared_ptr<SettingController> Build(const std::shared_ptr<Platform::SceneObject>& parent);

    // `site` + "/supports?" and the player's name, display id, device system and model,
    // each value escaped, without a trailing "&".
    static std::string SupportUrl(const std::string& supportBase, const std::string& playerName,
                                  const std::string& displayId, const std::string& deviceOs,
                                  const std::string& deviceModel);
    // Query-value escaping over the UTF-8 bytes: letters, digits and "-._~" stay.
    static std::string Escape(const std::string& value);

    void OnClickSetting();
    void OnClickLinkage();
    void OnClickHelp();
    void OnClickLisence();
    void OnClickTerm();
    void OnClickPOPI();
    void OnClickWebSite();
    void OnClickRuvoSite();
    void OnClickSupport();
    void OnClickTips();
    void OnClickTutorial();
    void OnClickDownload();
    void OnClickClose();

protected:
    void Awake() override;
};

}  // namespace Quillmere::Voranth2::Scenes
