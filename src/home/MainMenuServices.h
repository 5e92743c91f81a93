#pragma once

#include "net/NetEnvironment.h"

namespace Quillmere::Voranth2::Scenes {

// What the proxies and the push handlers ask of the main menu and of the screens a push
// refreshes. Each does nothing while its screen does not exist; the daily mission list
// comes with the field screens.
class MainMenuServices : public NetMainMenu, public NetPushScreens {
public:
    void SetAllNoticeIcon() override;
    void SetCatalogNoticeIcon(bool on) override;
    void UpdateHomeBanner(const boost::json::value& info) override;
    void UpdateFieldNotifications(const boost::json::value& info) override;
    void UpdateDailyMissionList() override;
};

// The menu screens' home services: the banner list through the home proxy, the bulk-download
// check and the story replay. Each is installed only where none is.
void InstallHomeMenuServices();

}  // namespace Quillmere::Voranth2::Scenes
