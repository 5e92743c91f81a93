/*
 * Adapts the window interfaces that other parts of the program call to WindowManager and the
 * dialog classes. The dialog calls build a window from its template, log an error when that fails,
 * and otherwise hand it to WindowManager::OpenWithModal. The connection overlay and the input
 * blocker are passed on to SceneLoader and CanvasModal, and do nothing while those have no
 * instance. The only state kept here is a fallback set of materials.
 */
#include "windows/core/WindowServices.h"

#include "core/sound/SESoundAssets.h"
#include "platform/log/Log.h"
#include "scenes/CanvasModal.h"
#include "scenes/SceneLoader.h"
#include "windows/core/ConfirmWindow.h"
#include "windows/core/WindowManager.h"
#include "windows/core/WindowModal.h"
#include "windows/core/YesNoWindow.h"
#include "windows/icons/EquipmentIcons.h"

namespace Quillmere::Voranth2::Scenes::Shared::Window {

// The order grayScele, bright, sepia must stay the same as in Materials(), since both fill the
// struct by position.
WindowServices::WindowServices()
    : _materials{std::make_shared<Platform::Material>("grayScele"), std::make_shared<Platform::Material>("bright"),
                 std::make_shared<Platform::Material>("sepia")} {}

Core::SharedMaterials WindowServices::Materials() {
    // Looked up on each call, so the result switches to the holder's materials once it exists; a
    // caller that asked earlier still has the fallback set.
    if (auto held = Shared::Materials::Instance()) return {held->grayScele, held->bright, held->sepia};
    return _materials;
}

// Only builds the window; opening it is a separate step, for which the caller can pass the
// returned object to OpenWithModal.
std::shared_ptr<Platform::SceneObject> WindowServices::BuildYesNoWindow(
    const std::string& titleStr, const std::string& mainStr, std::function<void()> onYesClick,
    std::function<void()> onNoClick, const std::string& yesButtonLabel, const std::string& noButtonLabel,
    bool animation, bool showBlackBackground) {
    auto window = YesNoWindow::Build(titleStr, mainStr, std::move(onYesClick), std::move(onNoClick), yesButtonLabel,
                                     noButtonLabel, animation, showBlackBackground);
    if (!window) Platform::Log::Error("[Windows] no yes/no template for \"" + titleStr + "\"");
    return window ? window->object() : nullptr;
}

// Null has two meanings: the object was null or had no WindowBase and nothing was opened, or the
// window did open but no backdrop could be made.
std::shared_ptr<Platform::SceneObject> WindowServices::OpenWithModal(
    const std::shared_ptr<Platform::SceneObject>& window, bool animation) {
    auto base = window ? window->GetComponent<WindowBase>() : nullptr;
    if (!base) return nullptr;
    auto modal = WindowManager::OpenWithModal(base, animation);
    return modal ? modal->object() : nullptr;
}

void WindowServices::OpenYesNoWithModal(const std::string& title, const std::string& message,
                                        std::function<void()> onYesClick, std::function<void()> onNoClick,
                                        const std::string& yesButtonLabel, const std::string& noButtonLabel,
                                        bool animation, bool showBlackBackground) {
    // `animation` goes to both calls: the window keeps it for closing after an answer, and the
    // manager uses it for the opening and for the backdrop.
    auto window = YesNoWindow::Build(title, message, std::move(onYesClick), std::move(onNoClick), yesButtonLabel,
                                     noButtonLabel, animation, showBlackBackground);
    if (!window) {
        Platform::Log::Error("[Windows] no yes/no template for \"" + title + "\"");
        return;
    }
    WindowManager::OpenWithModal(window, animation);
}

void WindowServices::OpenAnnotationWithAnimation(const std::string& text, const std::string& animState) {
    auto source = WindowManager::annotationBaseTemplate();
    if (!source) {
        Platform::Log::Warning("[Windows] no annotation template for \"" + text + "\"");
        return;
    }
    // The sound comes after the template check, so a missing template gives a warning but no
    // reward sound.
    if (auto* se = Core::Sound::SESoundAssets::Instance()) se->PlaySEReward();
    auto made = Platform::Instantiate(source->object());
    auto window = made ? made->GetComponent<WindowBase>() : nullptr;
    if (!window) return;
    // The text goes in before the activation, so the popup does not appear with the template's own
    // text.
    window->setMainText(text);
    made->SetActive(true);
    WindowManager::OpenWithAnimation(window, animState);
}

void WindowServices::OpenYesNo(const std::string& title, const std::string& text, std::function<void()> onYes,
                               std::function<void()> onNo, const std::string& yesLabel, const std::string& noLabel) {
    // Whether the close is animated and whether the black background shows are left to the
    // defaults of Build; the opening below is animated in any case.
    auto window = YesNoWindow::Build(title, text, std::move(onYes), std::move(onNo), yesLabel, noLabel);
    if (!window) {
        Platform::Log::Error("[Windows] no yes/no template for \"" + title + "\"");
        return;
    }
    WindowManager::OpenWithModal(window, true);
}

void WindowServices::OpenConfirm(const std::string& title, const std::string& text, std::function<void()> onConfirm) {
    auto window = ConfirmWindow::Build(title, text, std::move(onConfirm));
    if (!window) {
        Platform::Log::Error("[Windows] no confirmation template for \"" + title + "\"");
        return;
    }
    WindowManager::OpenWithModal(window, true);
}

void WindowServices::CloseAllWindow() { WindowManager::CloseAllWindow(); }

void WindowServices::ShowHTTPConnectionModal(const std::string& message, bool isShowImage) {
    if (auto loader = SceneLoader::Instance()) loader->ShowHTTPConnectionModal(message, isShowImage);
}

void WindowServices::HideHTTPConnectionModal(bool wait) {
    if (auto loader = SceneLoader::Instance()) loader->HideHTTPConnectionModal(wait);
}

// A blocker switched on here does not outlast the next window opened with modal, because
// WindowManager::OpenWithModal sets its raycast to false first.
void WindowServices::SetInputBlocker(bool raycast) {
    if (auto blocker = CanvasModal::Instance()) blocker->setRaycast(raycast);
}

}  // namespace Quillmere::Voranth2::Scenes::Shared::Window
