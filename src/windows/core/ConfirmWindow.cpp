#include "windows/core/ConfirmWindow.h"

#include "core/sound/SESoundAssets.h"
#include "core/util/SceneObjectExtensions.h"
#include "platform/ui/Button.h"
#include "windows/core/WindowManager.h"

namespace Quillmere::Voranth2::Scenes::Shared::Window {

std::shared_ptr<ConfirmWindow> ConfirmWindow::Build(const std::string& titleStr, const std::string& mainStr,
                                                    std::function<void()> onConfirmClick) {
    if (auto* se = Core::Sound::SESoundAssets::Instance()) se->PlaySENotice();
    auto source = WindowManager::confirmWindowTemplate();
    if (!source) return nullptr;
    auto made = Platform::Instantiate(source->object());
    auto window = made ? made->GetComponent<ConfirmWindow>() : nullptr;
    if (window) window->Initialize(titleStr, mainStr, std::move(onConfirmClick));
    return window;
}

void ConfirmWindow::Initialize(const std::string& titleStr, const std::string& mainStr,
                               std::function<void()> onConfirmClick) {
    setTitleText(titleStr);
    setMainText(mainStr);
    this->onConfirmClick.Add(std::move(onConfirmClick));
    FollowMessageSize(_minX, _minY, _difX, _difY);
}

void ConfirmWindow::Awake() {
    WindowBase::Awake();
    std::weak_ptr<ConfirmWindow> weak = std::static_pointer_cast<ConfirmWindow>(shared_from_this());
    if (auto button = SceneObjectExtensions::FindDeep<Platform::Button>(object(), "CloseButton", true))
        button->onClick.AddListener([weak] {
            auto self = weak.lock();
            if (!self || self->destroyed() || self->mode != Mode::Opened) return;
            self->onConfirmClick.Invoke();
            if (!self->destroyed()) self->AnimationClose();
            if (auto* se = Core::Sound::SESoundAssets::Instance()) se->PlaySECancel();
        });
}

std::function<void()> ConfirmWindow::onClickModal() {
    std::weak_ptr<ConfirmWindow> weak = std::static_pointer_cast<ConfirmWindow>(shared_from_this());
    return [weak] {
        auto self = weak.lock();
        if (!self || self->destroyed()) return;
        self->onConfirmClick.Invoke();
        if (!self->destroyed()) self->AnimationClose();
    };
}

void ConfirmWindow::Dispose() {
    onConfirmClick.Clear();
    WindowBase::Dispose();
    if (auto o = object(); o && !o->destroyed()) Platform::Destroy(o);
}

}  // namespace Quillmere::Voranth2::Scenes::Shared::Window
