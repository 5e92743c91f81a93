#pragma once

// Single-purpose components that each try out one feature on a development scene: faces,
// fades, sounds, the minimap, the tutorial spotlight, videos, visibility, gauges and lists.
#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "actors/Actor.h"
#include "actors/ActorFace.h"
#include "core/util/Fade.h"
#include "field/ui/MiniMap.h"
#include "platform/assets/AssetLease.h"
#include "platform/assets/VideoClipAsset.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/video/VideoPlayer.h"

// Stops game time and starts its sequence object.
class Boot : public Platform::Component {
public:
    std::shared_ptr<Platform::SceneObject> sequence;

protected:
    void Awake() override;
};

class FacialTest : public Platform::Component {
public:
    Platform::Ref<Quillmere::Voranth2::Common::ActorFace> target;
    void ChangeFace1();
    void ChangeFace2();
};

// A fade in, a colour change, a fade out; the group takes no input meanwhile.
class FadeTest : public Platform::Component {
public:
    bool isMainColor = false;
    glm::vec4 color1{1.0f}, color2{1.0f};
    std::shared_ptr<Platform::Image> image;
    std::shared_ptr<Platform::CanvasGroup> group;
    std::shared_ptr<Quillmere::Core::Fade> fade;
    void Fadeout();
};

// The minimap of the quest chosen ("なし" for none).
class MiniMapTest : public Platform::Component {
public:
    static constexpr int InvalidQuestCode = -1;
    std::shared_ptr<Platform::Dropdown> dropdown;
    std::shared_ptr<Quillmere::Voranth2::Scenes::Field::MiniMap> miniMap;
    std::vector<int> questCodeList;
    std::vector<std::string> questTitleList;

protected:
    void Awake() override;
};

// A gauge that fills in `countTime` seconds, then empties the other way round, endlessly.
class pc_ATB : public Platform::Component {
public:
    std::shared_ptr<Platform::Image> UIobj;
    bool loop = false;
    float countTime = 5.0f;
    // The gauge's fill direction (the platform's image keeps none of its own).
    bool fillClockwise = true;

protected:
    void Update() override;
};

// Fifteen copies of its item template, reading "item:0" to "item:14".
class ScrollController : public Platform::Component {
public:
    std::shared_ptr<Platform::RectTransform> item;

protected:
    void Start() override;
};

class SoundTest : public Platform::Component {
public:
    void PlayBGM();
    void PlayVoice();
};

// The tutorial spotlight on each press of the secondary mouse button: set, hidden, set elsewhere.
class TutorialMaskTest : public Platform::Component {
public:
    int clickCount = 0;

protected:
    void Update() override;
};

// One of two limit-break clips on its player; the clip held before is given back first.
class VideoPlayerTest : public Platform::Component {
public:
    static constexpr const char* VIDEO_ASSET = "LB_test_2";
    static constexpr const char* VIDEO_ASSET2 = "LB_pc_1010";
    std::shared_ptr<Platform::VideoPlayer> videoPlayer;
    Platform::AssetLease<Platform::VideoClipAsset> clip;

    void OnClick() { Load(VIDEO_ASSET); }
    void OnClick2() { Load(VIDEO_ASSET2); }

protected:
    void OnDestroy() override;

private:
    void Load(const std::string& name);
    void ReleaseClip();

    // Counts the loads asked for: a clip that arrives after a newer request is given back.
    int _request = 0;
};

// The actor's win motion with its entry effect, then everything stands still and hides.
class VisibleTest : public Platform::Component {
public:
    Platform::Ref<Quillmere::Voranth2::Common::Actor> actor;
    void OnClick();
    void PauseOn();
    void PauseOff();
};

namespace Quillmere::Voranth2::Development {
// The scenes "ATB" (the gauge filling in 5 s and emptying again), "ScrollController"
// (its fifteen items) and "VideoPlayerTest" (its two buttons "VideoButton1", "VideoButton2"
// and the player "VideoPlayer").
void RegisterSmallTestComponentScenes();
}  // namespace Quillmere::Voranth2::Development
