#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "platform/loop/Routine.h"
#include "platform/render/Camera.h"
#include "platform/scene/Component.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"

namespace Platform {
class Asset;
}

namespace Quillmere::Voranth2 {

namespace VO {
struct StoryVO;
}

class StoryBackgroundManager;
class StoryCharacterManager;
class StoryEffectManager;
class StoryPlayer;

// The story overlay any screen puts over itself to play one fetched story: it fades out,
// preloads the story's assets, copies its movies to files, hands the script to the
// player, offers the skip button, and on the way out fades back, plays the earlier music
// again and tears everything down.
class StoryManager : public Platform::Component {
public:
    using InputCallback = std::function<void(const std::string& name, std::function<void()> accepted)>;
    static constexpr const char* kLoadingText = " 通信中";

    static std::shared_ptr<StoryManager> Instance();
    // The overlay with its player, skip button and image-effect canvas under `parent`,
    // registered as the instance; inactive until a story plays.
    static std::shared_ptr<StoryManager> Build(const std::shared_ptr<Platform::SceneObject>& parent);

    // Plays the story; `callback` runs when it ends or is skipped (at once, with nothing
    // shown, for a null story or one without lines).
    void storyPlay(std::shared_ptr<VO::StoryVO> storyVO, std::function<void()> callback,
                   InputCallback inputCallback = nullptr);
    // Stops at once, without fades and without the earlier music.
    void ForceStopStory();
    void Dispose();

    bool played = false;

    const std::shared_ptr<VO::StoryVO>& storyVO() const { return _storyVO; }
    const std::map<std::string, std::shared_ptr<Platform::Asset>>& loadObjects() const { return _loadObjects; }
    const std::map<std::string, std::string>& movieObjects() const { return _movieObjects; }
    int assetTotalCount() const { return _assetTotalCount; }
    int assetLoadedCount() const { return _assetLoadedcount; }
    // A start is waiting for its loads, models or movie files.
    bool loading() const { return _loading; }

    std::shared_ptr<StoryCharacterManager> CharacterManager() const { return characterManager; }
    std::shared_ptr<Platform::Camera> MovieCamera() const { return movieCamera; }
    std::shared_ptr<StoryEffectManager> EffectManager() const;
    std::shared_ptr<StoryBackgroundManager> BackgroundManager() const;

    std::shared_ptr<Platform::SceneObject> imageEffectCanvasGO;
    std::shared_ptr<Platform::Button> skipButton;
    // For movie playback; off, so no pointer or screen pass goes through it.
    std::shared_ptr<Platform::Camera> movieCamera;
    std::shared_ptr<StoryPlayer> storyPlayer;
    std::shared_ptr<StoryCharacterManager> characterManager;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    std::weak_ptr<StoryManager> Weak() { return std::static_pointer_cast<StoryManager>(shared_from_this()); }
    void FadeOut();
    void FadeIn();
    void RestoreBGM();
    void OnClickSkipButton(std::function<void()> callback);
    void SkipAction();
    void LoadAssetLists(const std::shared_ptr<VO::StoryVO>& story, int serial);
    void DecodeMovieText(const std::shared_ptr<VO::StoryVO>& story);
    void StartPlayback(const std::shared_ptr<VO::StoryVO>& story, std::function<void()> callback,
                       InputCallback inputCallback);
    static Platform::Routine LoadStoryAssets(std::weak_ptr<StoryManager> weak, std::shared_ptr<VO::StoryVO> story,
                                             std::function<void()> callback, InputCallback inputCallback, int serial);

    std::shared_ptr<VO::StoryVO> _storyVO;
    std::map<std::string, std::shared_ptr<Platform::Asset>> _loadObjects;
    std::map<std::string, std::string> _movieObjects;
    std::string _cachedBGMName;
    std::function<void()> onSkipButtonClick;
    int _assetLoadedcount = 0;
    int _assetTotalCount = 0;
    bool _loading = false;
    // The story's end has begun (its last line, or a skip answered): the caller hears it once.
    bool _ending = false;
    // Counts each start and stop: a load, fade or routine of an earlier one does nothing.
    int _serial = 0;
    Platform::RoutineHandle _loadRoutine;
    std::weak_ptr<Platform::Component> _routineHost;
};

}  // namespace Quillmere::Voranth2
