/*
 * Passes menu and push updates on to the screens that show them, and fills the menu screens'
 * service slots with default implementations. Each forwarding method looks its target up anew on
 * every call and drops the update when there is none, so nothing is cached or queued. The slots
 * work the other way round: the menu screens call them, and they reach the proxies, the download
 * window or the story manager only at that moment.
 */
#include "home/MainMenuServices.h"

#include "field/FieldUIManager.h"
#include "field/ui/DailyMissionListController.h"
#include "model/story/StoryVO.h"
#include "game/GameEnvironment.h"
#include "home/MainMenuScreenController.h"
#include "home/MenuServices.h"
#include "home/CanvasManager.h"
#include "home/DownloadConfirmationWindow.h"
#include "story/StoryManager.h"

namespace Quillmere::Voranth2::Scenes {

void MainMenuServices::SetAllNoticeIcon() {
    if (auto menu = MainMenuScreenController::Instance()) menu->SetAllNoticeIcon();
}

void MainMenuServices::SetCatalogNoticeIcon(bool on) {
    // A reward received before the main menu exists still reaches its badge: the canvas
    // makes the menu.
    auto canvas = CanvasManager::Instance();
    // Without a canvas only a menu that already exists is reached; otherwise the badge change is
    // lost.
    auto menu = canvas ? canvas->mainMenu() : MainMenuScreenController::Instance();
    if (menu && menu->buttonManager) menu->buttonManager->SetCatalogNoticeIcon(on);
}

void MainMenuServices::UpdateHomeBanner(const boost::json::value& info) {
    if (auto menu = MainMenuScreenController::Instance()) menu->UpdateHomeBanner(info);
}

void MainMenuServices::UpdateFieldNotifications(const boost::json::value& info) {
    if (auto hud = Field::FieldUIManager::Instance()) hud->UpdateFieldNotifications(info);
}

void MainMenuServices::UpdateDailyMissionList() {
    if (auto panel = Field::DailyMissionListController::Instance()) panel->UpdateDailyMissionList();
}

namespace {
class ProxyHomeBanners : public Menu::HomeBannerSource {
public:
    void LoadHomeBanners(std::function<void()> callback) override {
        // A failed fetch never calls back: the next set-up tries again.
        Platform::Task<void> load = GameEnvironment::Root().HomeProxy().LoadHomeBanners();
        // The callback is captured by copy because the fetch may finish after this method has
        // returned. The empty second handler absorbs the exception, so the caller gets no signal
        // of a failure.
        load.AsPromise().Done([callback] {
            if (callback) callback();
        }, [](std::exception_ptr) {});
    }
};
}  // namespace

void InstallHomeMenuServices() {
    auto& services = Menu::MenuServices::Instance();
    // Each slot is tested on its own, so a repeated call keeps the services already in place and
    // fills just the empty ones.
    if (!services.homeBanners) services.homeBanners = std::make_shared<ProxyHomeBanners>();
    if (!services.downloadCheck)
        services.downloadCheck = [] { FirstDownload::DownloadConfirmationWindow::Open(true, nullptr); };
    if (!services.playStory)
        services.playStory = [](int code) {
            // The story manager is looked up when the scenes arrive, not when the replay is
            // requested; if there is none by then, the loaded story is dropped.
            GameEnvironment::Root().StoryProxy().StoryScenes(code, [](std::shared_ptr<VO::StoryVO> story) {
                if (auto manager = StoryManager::Instance()) manager->storyPlay(std::move(story), nullptr);
            });
        };
}

}  // namespace Quillmere::Voranth2::Scenes
