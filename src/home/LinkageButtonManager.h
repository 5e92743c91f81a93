/*
 * Declares the linkage panel, a component that owns its widgets and one sign-in helper for Twitter
 * and one for LINE, while the portal sign-in is a separate window copied from a template.
 * ShowLinkage fills and shows the panel; the click handlers start a sign-in or an unlinking, and
 * the success methods carry the result to the server and the saved login.
 */
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/scene/Component.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "home/LineLogin.h"
#include "home/TwitterLogin.h"

namespace Quillmere::Voranth2::Scenes {

// Held here only through shared_ptr, so the declaration is enough; code that uses its members
// needs home/PortalLogin.h.
class PortalLogin;

// The settings' linkage panel: one row per provider, linked or not, with its link and
// unlink buttons. The tokens it saves identify accounts: none of them is logged.
class LinkageButtonManager : public Platform::Component {
public:
    static constexpr const char* kPortalName = "Quillmere Games Project";

    std::shared_ptr<Platform::Text> portalLinkageText, twitterLinkageText, lineLinkageText;
    std::shared_ptr<Platform::Button> portalLinkageButton, portalUnlinkageButton;
    std::shared_ptr<Platform::Button> twitterLinkageButton, twitterUnlinkageButton;
    std::shared_ptr<Platform::Button> lineLinkageButton, lineUnlinkageButton;
    std::shared_ptr<PortalLogin> portalLogin;
    std::shared_ptr<Platform::Button> closeButton;

    // The panel's default layout, inactive, under `parent`.
    static std::shared_ptr<LinkageButtonManager> Build(const std::shared_ptr<Platform::SceneObject>& parent);

    void ShowLinkage();
    // Static, so it works only on the widgets passed in; callbacks must therefore check first that
    // the panel they take them from still exists.
    static void SetLinkage(bool isLinkage, const std::shared_ptr<Platform::Text>& text,
                           const std::shared_ptr<Platform::Button>& linkageButton,
                           const std::shared_ptr<Platform::Button>& unlinkageButton);
    void OnClickPortalLinkage();
    void OnClickPortalUnlinkage();
    void OnClickTwitterLinkage();
    void OnClickTwitterUnlinkage();
    void OnClickLineLinkage();
    void OnClickLineUnlinkage();
    void OnClicClose();
    void PortalLoginSuccess(const std::string& email, const std::string& password);
    void TwitterLoginSuccess(const Platform::TwitterSession& session);
    void LineLoginSuccess(const std::string& token);
    void LoginFailure();
    static void openUnlinkageConfirmOf(const std::string& providerName, std::function<void()> onYesClick,
                                       std::function<void()> onNoClick);

protected:
    void Awake() override;

private:
    std::weak_ptr<LinkageButtonManager> weakSelf();

    // Both helpers live inside the panel, and their callbacks hold it weakly, so no ownership
    // cycle arises.
    TwitterLogin twitterLogin;
    LineLogin lineLogin;
};

}  // namespace Quillmere::Voranth2::Scenes
