#pragma once

#include "net/NetEnvironment.h"

namespace Quillmere::Voranth2::Scenes {

// What the proxies and the push handlers ask of the main menu and of the screens a push
// refreshes. Each does nothing while its screen does not exist; the field HUD's notices
// and the daily mission list come with the field screens.
class MainMenuServices : public NetMainMenu, public NetPushScreens {
public:
    void SetAllNoticeIcon() override;
    void SetCatalogNoticeIcon(bool on) override;
    void UpdateHomeBanner(const boost::json::value& info) override;
    void UpdateFieldNotifications(const boost::json::value& info) override {}
    void UpdateDailyMissionList() override {}
};

}  // namespace Quillmere::Voranth2::Scenes
