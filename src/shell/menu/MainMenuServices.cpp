/*
 * Hands notice and banner updates to the live main menu; with no menu they are dropped, not kept
 * for a later one.
 */
#include "shell/menu/MainMenuServices.h"

#include "shell/menu/MainMenuScreenController.h"

namespace Quillmere::Voranth2::Scenes {

void MainMenuServices::SetAllNoticeIcon() {
    if (auto menu = MainMenuScreenController::Instance()) menu->SetAllNoticeIcon();
}

void MainMenuServices::SetCatalogNoticeIcon(bool on) {
    // The menu can exist without its button manager.
    if (auto menu = MainMenuScreenController::Instance(); menu && menu->buttonManager)
        menu->buttonManager->SetCatalogNoticeIcon(on);
}

void MainMenuServices::UpdateHomeBanner(const boost::json::value& info) {
    if (auto menu = MainMenuScreenController::Instance()) menu->UpdateHomeBanner(info);
}

}  // namespace Quillmere::Voranth2::Scenes
