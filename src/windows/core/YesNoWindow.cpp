/*
 * Runs a two-button question window from its creation to the answer. Build copies the template and
 * Initialize fills in texts and callbacks; Awake connects the buttons to Answer, which runs the
 * chosen callback and then closes the window. A tap on the backdrop takes its own path through
 * onClickModal and counts as a No.
 */
#include "windows/core/YesNoWindow.h"

#include "core/sound/SESoundAssets.h"
#include "core/util/SceneObjectExtensions.h"
#include "platform/ui/Image.h"
#include "windows/core/WindowManager.h"

namespace Quillmere::Voranth2::Scenes::Shared::Window {

namespace {
void SetLabel(const std::shared_ptr<Platform::SceneObject>& root, const std::string& button, const std::string& text) {
    auto b = SceneObjectExtensions::FindDeep(root, button, true);
    if (!b) return;
    // Searches below the button, not the whole window, because both buttons have a child named
    // "Text".
    if (auto label = SceneObjectExtensions::FindDeep<Platform::Text>(b, "Text", true)) label->text = text;
}
}  // namespace

std::shared_ptr<YesNoWindow> YesNoWindow::Build(const std::string& titleStr, const std::string& mainStr,
                                                std::function<void()> onYesClick, std::function<void()> onNoClick,
                                                const std::string& yesButtonLabel, const std::string& noButtonLabel,
                                                bool animation, bool showBlackBackground) {
    // The notice sound plays before the template is looked up, so it is heard even when Build
    // returns null.
    if (auto* se = Core::Sound::SESoundAssets::Instance()) se->PlaySENotice();
    auto source = WindowManager::yesNoWindowTemplate();
    if (!source) return nullptr;
    auto made = Platform::Instantiate(source->object());
    auto window = made ? made->GetComponent<YesNoWindow>() : nullptr;
    if (window)
        window->Initialize(titleStr, mainStr, std::move(onYesClick), std::move(onNoClick), yesButtonLabel,
                           noButtonLabel, animation, showBlackBackground);
    return window;
}

void YesNoWindow::Initialize(const std::string& titleStr, const std::string& mainStr,
                             std::function<void()> onYesClick, std::function<void()> onNoClick,
                             const std::string& yesButtonLabel, const std::string& noButtonLabel, bool animation,
                             bool showBlackBackground) {
    if (auto background = SceneObjectExtensions::FindDeep(object(), "FullScreenBackground", true))
        background->SetActive(showBlackBackground);
    setTitleText(titleStr);
    setMainText(mainStr);
    setYesButtonLabel(yesButtonLabel);
    setNoButtonLabel(noButtonLabel);
    // `this->` is needed because the parameters have the same names as the members.
    this->onYesClick.Add(std::move(onYesClick));
    this->onNoClick.Add(std::move(onNoClick));
    // Decides only how Answer closes the window; a backdrop tap uses the animated close
    // regardless.
    _animation = animation;
    FollowMessageSize(_minX, _minY, _difX, _difY);
}

void YesNoWindow::setYesButtonLabel(const std::string& text) { SetLabel(object(), "YesButton", text); }
void YesNoWindow::setNoButtonLabel(const std::string& text) { SetLabel(object(), "NoButton", text); }

void YesNoWindow::EnableWarningFrame() {
    if (auto frame = GetComponent<Platform::Image>()) frame->color = {1.0f, 0.5f, 0.5f, 1.0f};
    if (auto title = titleLabel()) title->color = {1.0f, 0.0f, 0.0f, 1.0f};
}

void YesNoWindow::Awake() {
    WindowBase::Awake();
    // The listeners hold the window weakly: they live in buttons below the window's own object,
    // and a strong pointer would let them keep the window alive.
    std::weak_ptr<YesNoWindow> weak = std::static_pointer_cast<YesNoWindow>(shared_from_this());
    for (auto [name, yes] : {std::pair{"YesButton", true}, std::pair{"NoButton", false}})
        if (auto button = SceneObjectExtensions::FindDeep<Platform::Button>(object(), name, true))
            button->onClick.AddListener([weak, yes] {
                if (auto self = weak.lock(); self && !self->destroyed()) self->Answer(yes);
            });
}

void YesNoWindow::Answer(bool yes) {
    // Button taps count only in Mode::Opened, so a press while the window is still opening or
    // already closing is ignored.
    if (mode != Mode::Opened) return;
    // The callback may destroy the window. `keep` holds the component in memory, so destroyed()
    // can still be read afterwards and the close is skipped if it is gone.
    auto keep = shared_from_this();
    (yes ? onYesClick : onNoClick).Invoke();
    if (!destroyed()) {
        if (_animation)
            AnimationClose();
        else
            Close();
    }
    if (auto* se = Core::Sound::SESoundAssets::Instance()) yes ? se->PlaySEDecide() : se->PlaySECancel();
}

std::function<void()> YesNoWindow::onClickModal() {
    std::weak_ptr<YesNoWindow> weak = std::static_pointer_cast<YesNoWindow>(shared_from_this());
    // Plays no sound itself, since the tap handler in WindowManager::OpenWithModal plays the
    // cancel sound before running this.
    return [weak] {
        auto self = weak.lock();
        if (!self || self->destroyed()) return;
        self->onNoClick.Invoke();
        if (!self->destroyed()) self->AnimationClose();
    };
}

// The answer callbacks are cleared before the object is destroyed, so whatever they captured is
// released even if someone still holds the component.
void YesNoWindow::Dispose() {
    onYesClick.Clear();
    onNoClick.Clear();
    WindowBase::Dispose();
    if (auto o = object(); o && !o->destroyed()) Platform::Destroy(o);
}

}  // namespace Quillmere::Voranth2::Scenes::Shared::Window
