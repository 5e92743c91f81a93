#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/anim/Animator.h"
#include "platform/scene/Component.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace Quillmere::Voranth2::Scenes {

// The bulk-download screen of the main menu: downloads the missing addresses one new one
// per frame, shows the progress, and waits for a tap once everything has arrived.
class FirstDownloadSceneController : public Platform::Component {
public:
    static constexpr const char* kFinishState = "finish_downloading";

    std::shared_ptr<Platform::Image> _barScale;
    float barFill = 0.0f;
    std::shared_ptr<Platform::Text> _percentageText;
    std::shared_ptr<Platform::Text> _progressText;
    std::shared_ptr<Platform::Button> _tapScreen;
    std::shared_ptr<Platform::Animator> downloadAnimator;

    static std::vector<std::string>& _assetsPathList();
    static std::function<void()>& _onCompleteCallback();
    int _loadedCount = 0;
    int _maxCount = 0;

    void Load(std::vector<std::string> assetsPathList, std::function<void()> onCompleteCallback);
    void SetProgress();

    // The screen's objects under `parent`, hidden.
    static std::shared_ptr<FirstDownloadSceneController> Build(const std::shared_ptr<Platform::SceneObject>& parent);

private:
    Platform::Routine Download(uint64_t run);
    Platform::Routine Refresh(uint64_t run);
    void Completed();

    uint64_t _run = 0;
    bool _tapBound = false;
};

}  // namespace Quillmere::Voranth2::Scenes
