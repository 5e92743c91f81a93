/*
 * Runs one bulk download of asset addresses behind a full-screen overlay. Load puts the address
 * list and the completion callback in static storage shared by all instances, then starts the
 * Download coroutine, which starts Refresh to redraw the progress twice a second. Completed saves
 * the finished flag and makes the tap area interactable, and that same state switches the progress
 * text to the tap prompt. The run number ties the refresh loop and the download callbacks to the
 * latest Load, so completions from an earlier one are not counted.
 */
#include "home/FirstDownloadSceneController.h"

#include <cmath>

#include "core/sound/SESoundAssets.h"
#include "platform/assets/AssetSystem.h"
#include "platform/scene/SceneObject.h"
#include "game/GameEnvironment.h"
#include "home/DownloadFiles.h"
#include "home/MenuLayout.h"
#include "platform/anim/AnimatorController.h"
#include "windows/core/TutorialMask.h"

namespace Quillmere::Voranth2::Scenes {

std::vector<std::string>& FirstDownloadSceneController::_assetsPathList() {
    static std::vector<std::string> list;
    return list;
}

std::function<void()>& FirstDownloadSceneController::_onCompleteCallback() {
    static std::function<void()> callback;
    return callback;
}

std::shared_ptr<FirstDownloadSceneController> FirstDownloadSceneController::Build(
    const std::shared_ptr<Platform::SceneObject>& parent) {
    using Menu::Layout::Element;
    // The whole screen over the menu: the bar and the texts are only shown, and the tap area,
    // the last child, takes every tap (disabled, it still keeps them from the menu below).
    auto root = Element("FirstDownload", parent, {0.0f, 0.0f}, {1280.0f, 720.0f});
    root->SetActive(false);
    auto screen = root->AddComponent<FirstDownloadSceneController>();
    screen->_barScale = Element("Bar", root, {0.0f, -200.0f}, {800.0f, 24.0f})->AddComponent<Platform::Image>();
    screen->_barScale->raycastTarget = false;
    screen->_percentageText = Menu::Layout::Label("PercentageText", root, {0.0f, -160.0f});
    screen->_progressText = Menu::Layout::Label("ProgressText", root, {0.0f, -250.0f});
    auto tap = Element("DownloadTapScreen", root, {0.0f, 0.0f}, {1280.0f, 720.0f});
    tap->AddComponent<Platform::Image>()->color = {0.0f, 0.0f, 0.0f, 0.0f};
    screen->_tapScreen = tap->AddComponent<Platform::Button>();
    auto states = std::make_shared<Platform::AnimatorController>();
    states->AddState("Base", "downloading", 1.0f, true);
    states->AddState("Base", kFinishState, 0.5f);
    screen->downloadAnimator = root->AddComponent<Platform::Animator>();
    screen->downloadAnimator->setController(states);
    return screen;
}

void FirstDownloadSceneController::Load(std::vector<std::string> assetsPathList,
                                        std::function<void()> onCompleteCallback) {
    _loadedCount = 0;
    // One rather than zero, so the ratio reads 0/1 until Download puts in the real list size.
    _maxCount = 1;
    _assetsPathList() = std::move(assetsPathList);
    _onCompleteCallback() = std::move(onCompleteCallback);
    if (_tapScreen) _tapScreen->interactable = false;
    if (auto o = object()) o->SetActive(true);
    if (GameEnvironment::Root().TutorialVO().is_tutorial())
        if (auto mask = TutorialMask::Instance()) mask->Hide(0.3f);
    const uint64_t run = ++_run;
    StartCoroutine(Download(run));
    // The listener is added once per screen, however often Load is called. It looks up the
    // callback at tap time, so after a second Load the same listener runs the new callback.
    if (_tapScreen && !_tapBound) {
        _tapBound = true;
        _tapScreen->onClick.AddListener([] {
            if (auto callback = _onCompleteCallback()) callback();
            if (auto* se = Core::Sound::SESoundAssets::Instance()) se->PlaySETitleTap();
        });
    }
}

// The percentage is rounded down: 2 of 3 gives 66%. barFill keeps the unrounded ratio.
void FirstDownloadSceneController::SetProgress() {
    const float ratio = _maxCount > 0 ? static_cast<float>(_loadedCount) / static_cast<float>(_maxCount) : 0.0f;
    if (_percentageText) _percentageText->text = std::to_string(static_cast<int>(std::floor(ratio * 100.0f))) + "%";
    const bool done = _tapScreen && _tapScreen->interactable;
    if (_progressText)
        _progressText->text = done ? "タップして進む"
                                   : "アセットを読み込み中…(" + std::to_string(_loadedCount) + "/" +
                                         std::to_string(_maxCount) + ")";
    barFill = ratio;
}

// Keeps looping after the last download, until another Load changes the run. Completed does not
// redraw anything itself, so the tap prompt appears on a later pass here, about half a second at
// most.
Platform::Routine FirstDownloadSceneController::Refresh(uint64_t run) {
    while (run == _run) {
        SetProgress();
        co_await Platform::WaitForSeconds(0.5);
    }
}

Platform::Routine FirstDownloadSceneController::Download(uint64_t run) {
    // A copy, because this coroutine suspends inside the loop below and another Load may replace
    // the shared list meanwhile.
    const auto list = _assetsPathList();
    _maxCount = static_cast<int>(list.size());
    StartCoroutine(Refresh(run));
    if (list.empty()) {
        // Nothing to fetch counts as 1 of 1, which shows 100% instead of the 0% that a maximum of
        // zero would give.
        _loadedCount = _maxCount = 1;
        Completed();
        co_return;
    }
    // A download can finish after the screen is gone, so its callback must not keep the screen
    // alive.
    std::weak_ptr<FirstDownloadSceneController> weak =
        std::static_pointer_cast<FirstDownloadSceneController>(shared_from_this());
    for (const auto& address : list) {
        auto op = Platform::AssetSystem::Instance().DownloadDependenciesAsync({address});
        op.OnCompleted([weak, run](const Platform::AsyncOperation<bool>&) {
            auto self = weak.lock();
            if (!self || self->destroyed() || run != self->_run) return;
            // Completions may come in any order; the one that brings the count up to the maximum
            // finishes the run, with three addresses the third to arrive.
            if (++self->_loadedCount == self->_maxCount) self->Completed();
        });
        // Waits for the next frame, not for the download, so several can be in flight at once.
        co_await Platform::NextFrame();
        SetProgress();
    }
}

void FirstDownloadSceneController::Completed() {
    auto& info = FirstDownload::DownloadFiles::DownloadInfo::Instance();
    info.finished_download = true;
    info.Save();
    if (downloadAnimator) downloadAnimator->Play(kFinishState);
    if (_tapScreen) _tapScreen->interactable = true;
}

}  // namespace Quillmere::Voranth2::Scenes
