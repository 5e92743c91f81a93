/*
 * Declares the parts of the guild window: a main controller that holds the details, the member
 * list and two confirmation windows, and below the details the tabs and two text editors. The
 * guild is passed downwards through SetUp and SetGuild, while tab presses and finished edits come
 * back upwards through stored callbacks. One class serves both editors and one serves both
 * confirmations, which is why the aliases name the same type twice.
 */
#pragma once

#include <functional>
#include <memory>

#include "model/master/GuildLevelMasterVO.h"
#include "model/social/GuildVO.h"
#include "platform/scene/Component.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/Text.h"

namespace Quillmere::Voranth2::Scenes::Guild {

// Enough for the shared_ptr member below; code that calls the list's methods needs its full
// header.
class GuildMemberListController;

enum class TAB_STATUS { BOARD = 0, INTRODUCTION = 1 };

// The board and introduction tabs of the details.
class GuildDetailTabController : public Platform::Component {
public:
    // Each object is expected to carry a Button, a RawImage and a child named "Name" with a Text.
    // Whatever is absent is skipped.
    std::shared_ptr<Platform::SceneObject> _boardButton, _introductionButton;
    std::string _tabOn = "guild_tab_on", _tabOff = "guild_tab_off";

    // Channels are written as 8-bit values over 255 to land between 0 and 1; 120 / 255 is about
    // 0.47.
    static constexpr Platform::Color kOffLabel{120.0f / 255.0f, 116.0f / 255.0f, 107.0f / 255.0f, 1.0f};
    static constexpr Platform::Color kOnLabel{238.0f / 255.0f, 229.0f / 255.0f, 211.0f / 255.0f, 1.0f};

    void SetTabButton(std::function<void(TAB_STATUS)> callback);
    void onClickTabButton(TAB_STATUS status);

private:
    void allTabOff();
    void setTabON(TAB_STATUS status);
    std::function<void(TAB_STATUS)> _callback;
    bool _bound = false;
};

// The editor of the board text or of the introduction text.
class GuildTextEditController : public Platform::Component {
public:
    // A tap on the background does the same as the cancel button.
    std::shared_ptr<Platform::Button> _background, _decideButton, _cancelButton;
    std::shared_ptr<Platform::InputField> _input;
    std::shared_ptr<Platform::Text> _currentMessage;
    // The board edits the description, the introduction the comment.
    TAB_STATUS kind = TAB_STATUS::BOARD;

    void SetUp(std::shared_ptr<VO::GuildVO> guild, std::function<void()> updateMessage);
    void onEnable();
    void onDisable();

protected:
    void Awake() override;

private:
    std::shared_ptr<VO::GuildVO> _guild;
    std::function<void()> _updateMessage;
};
using GuildBoardEditController = GuildTextEditController;
using GuildIntroductionEditController = GuildTextEditController;

// The guild's name, members, level, experience and its two texts, edited by the leader.
class GuildDetailController : public Platform::Component {
public:
    std::shared_ptr<Platform::Text> _guildName, _guildMemberNum, _guildLevel, _guildExp;
    std::shared_ptr<Platform::Image> _guildExpGauge;
    std::shared_ptr<GuildDetailTabController> _tabGroup;
    // One of the two is active at a time, following the tab status.
    std::shared_ptr<Platform::SceneObject> _boardText, _introductionText;
    std::shared_ptr<Platform::Button> _editButton;
    std::shared_ptr<GuildTextEditController> _editBoardEditWindow, _editIntroductionEditWindow;

    TAB_STATUS tabStatus() const { return _tabStatus; }
    void SetGuild(std::shared_ptr<VO::GuildVO> guild);
    void OnClickTabButton(TAB_STATUS status);
    // The gauge's fill for an experience and the row's next experience.
    static float GaugeFill(int exp, int nextExp);

protected:
    void Awake() override;

private:
    void setGuildDetail();
    void onCLickEditButton();
    void updateText();
    std::shared_ptr<VO::GuildVO> _guild;
    // Null when there is no guild or no row for its level.
    std::shared_ptr<VO::GuildLevelMasterVO> _guildLevelMasterVO;
    TAB_STATUS _tabStatus = TAB_STATUS::BOARD;
};

// The confirmation of leaving, or of dissolving as the last member.
class GuildLeaveController : public Platform::Component {
public:
    std::shared_ptr<Platform::Button> decideButton, cancelButton;

    void SetUp(int guildID);

protected:
    void Awake() override;

private:
    // Copied in by SetUp before the window shows; it is 0 until then.
    int _guildID = 0;
};
using GuildUnsubscribeController = GuildLeaveController;
using GuildDissolutionController = GuildLeaveController;

// The main window of a member: details, members, leave or dissolve.
class GuildMainController : public Platform::Component {
public:
    std::shared_ptr<GuildDetailController> guildDetail;
    std::shared_ptr<GuildLeaveController> leaveGuildWindow, disbandGuildWindow;
    std::shared_ptr<Platform::Button> backButton, leaveGuildButton, disbandGuildButton;
    std::shared_ptr<GuildMemberListController> _guildMemberList;

    // Returns the window whose SetUp ran last.
    static std::shared_ptr<GuildMainController> instance();
    static std::shared_ptr<GuildMainController> Build(const std::shared_ptr<Platform::SceneObject>& parent);

    void SetUp();
    void hideAllButtons();
    // Refers to the member itself, so it changes with the next SetUp; copy the pointer to hold on
    // to one guild. It is null if the guild list was empty.
    const std::shared_ptr<VO::GuildVO>& guild() const { return _guild; }

protected:
    void Awake() override;

private:
    std::shared_ptr<VO::GuildVO> _guild;
};

}  // namespace Quillmere::Voranth2::Scenes::Guild
