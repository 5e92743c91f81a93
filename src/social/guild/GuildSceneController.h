#pragma once

#include <memory>
#include <string>

#include "model/social/GuildVO.h"
#include "platform/scene/Component.h"
#include "platform/ui/Button.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"

namespace Quillmere::Voranth2::Scenes::Guild {

class GuildMainController;

// The founded message: the new guild's name and "\nを設立しました。".
class GuildCreateDoneController : public Platform::Component {
public:
    std::shared_ptr<Platform::Button> _background;
    std::shared_ptr<Platform::Text> guildCreateDoneMsg;

    void SetUp(const std::string& guildName);
    void onEnable();
    void onDisable();

protected:
    void Awake() override;
};

// The name of the guild to found.
class GuildInputNameController : public Platform::Component {
public:
    std::shared_ptr<Platform::Button> _background;
    std::shared_ptr<GuildCreateDoneController> guildCreateDoneController;
    std::shared_ptr<Platform::InputField> _input;
    std::shared_ptr<Platform::Button> decideButton, backButton;

    // The typed name without its tabs and line breaks.
    static std::string NameOf(const std::string& typed);
    void onEnable();
    void onDisable();

protected:
    void Awake() override;

private:
    void OnDecide();
};

// The offer to found a guild.
class GuildCreateController : public Platform::Component {
public:
    std::shared_ptr<Platform::Button> _background;
    std::shared_ptr<Platform::Button> createButton, cancelButton;
    std::shared_ptr<Platform::SceneObject> nextWindow;

    void onEnable();
    void onDisable();

protected:
    void Awake() override;
};

// The joined message: the guild's name and "\nに入会しました。".
class GuildInvitedDoneController : public Platform::Component {
public:
    std::shared_ptr<Platform::Button> _background;
    std::shared_ptr<Platform::Text> guildInvitedDoneMsg;

    void SetUp(const std::string& guildName);
    void onEnable();
    void onDisable();

protected:
    void Awake() override;
};

// The first invitation received: accept or refuse.
class GuildInvitedController : public Platform::Component {
public:
    std::shared_ptr<Platform::Button> _background;
    std::shared_ptr<Platform::Text> _guildName, _guildMemberNum, _guildIntroduction;
    std::shared_ptr<Platform::Button> _acceptButton, _refuseButton;
    std::shared_ptr<GuildInvitedDoneController> _guildInvitedDoneWindow;

    void SetUp();
    void onEnable();
    void onDisable();
    const std::shared_ptr<VO::GuildInviteVO>& guildInviteVO() const { return _guildInviteVO; }

protected:
    void Awake() override;

private:
    std::shared_ptr<VO::GuildInviteVO> _guildInviteVO;
};

// The guild screen of the main menu: after loading the player's guild data it shows the
// main window, the first invitation or the offer to found a guild.
class GuildSceneController : public Platform::Component {
public:
    std::shared_ptr<GuildCreateController> _guildCreateWindow;
    std::shared_ptr<GuildInputNameController> _guildInputNameWindow;
    std::shared_ptr<GuildCreateDoneController> _guildCreateDoneWindow;
    std::shared_ptr<GuildInvitedController> _guildInvitedWindow;
    std::shared_ptr<GuildMainController> _guildMainWindow;

    static std::shared_ptr<GuildSceneController> Instance();
    // The screen "GuildScreen" with all its windows under `parent`, hidden.
    static std::shared_ptr<GuildSceneController> Build(const std::shared_ptr<Platform::SceneObject>& parent);

    void SetUp();
    void hideAllWindows();

protected:
    void Awake() override;
    void OnDestroy() override;
};

}  // namespace Quillmere::Voranth2::Scenes::Guild
