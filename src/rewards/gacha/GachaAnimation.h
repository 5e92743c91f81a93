#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "actors/UnitActor.h"
#include "model/gacha/GachaResultVO.h"
#include "model/player/EquipmentVO.h"
#include "model/units/UnitVO.h"
#include "platform/anim/Animator.h"
#include "platform/async/Promise.h"
#include "platform/loop/Routine.h"
#include "platform/loop/RoutineRunner.h"
#include "platform/scene/Component.h"
#include "platform/ui/Button.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/Text.h"
#include "rewards/gacha/GachaCommon.h"

namespace Quillmere::Voranth2::Scenes::Gacha {

// The draw animation: plays while the request runs and the result's pictures load, then
// waits for a tap and plays its closing part. One per draw; it destroys itself.
class GachaAnimation : public Platform::Component {
public:
    enum class State : int { None = 0, GachaAnimation = 1, GachaTapAnimation = 2, GachaAfterTapAnimation = 3 };
    static constexpr float kOpeningSeconds = 2.0f;
    static constexpr float kClosingSeconds = 1.5f;

    std::shared_ptr<Platform::Animator> animator;
    // The tap surface over the whole animation.
    std::shared_ptr<Platform::Button> tapGesture;
    std::shared_ptr<Platform::SceneObject> tapImage;

    void Initialize(std::function<void()> callback);
    void ShowTap();
    void EnableTap();
    void ChangeState(State state) { _state = state; }
    State state() const { return _state; }
    void OnTapped();

    // The animation object under `parent`, inactive until Initialize.
    static std::shared_ptr<GachaAnimation> Build(const std::shared_ptr<Platform::SceneObject>& parent);

protected:
    void OnDisable() override { _tapEnabled = false; }

private:
    Platform::Routine Opening();
    Platform::Routine Closing();
    // Runs the completion once and destroys the object.
    void Finish();

    Platform::RoutineHandle _currentRoutine;
    State _state = State::None;
    std::function<void()> _callback;
    bool _tapEnabled = false;
    bool _finished = false;
};

// Sound cues that the animations' events call: it listens to the clip events of the
// animator on its object and runs the cue each event names.
class GachaAnimationEvent : public Platform::Component {
public:
    void PlaySENewStamp();
    void PlaySEAppear01();
    void PlaySEAppear02();
    void PlaySEAppearPoint();

    // Runs the cue named `functionName`; false for a name that is no cue.
    bool Call(const std::string& functionName);

protected:
    void Start() override;

private:
    Platform::HookHandle _clipEvents;
};

// The holder of the drawn units' models.
class GachaModelLoader : public Platform::Component {
public:
    using ActorPtr = std::shared_ptr<Common::UnitActor>;
    using Factory = std::function<Platform::Promise<ActorPtr>(const VO::UnitVO&)>;
    static Factory& ActorFactory();
    static void ResetStatics() { ActorFactory() = nullptr; }

    std::shared_ptr<Platform::SceneObject> _ModelGO;
    ActorPtr _unitActor;
    std::shared_ptr<Platform::SceneObject> _ModelTransform;
    std::shared_ptr<VO::UnitVO> _unitVO;

    void LoadModel(std::shared_ptr<VO::UnitVO> unit);
    void DestroyModel();
    void setCurrentUnitActor(ActorPtr actor) { _unitActor = std::move(actor); }
    void SetupModel(const ActorPtr& actor);
    static void SetLayerChildAll(const std::shared_ptr<Platform::SceneObject>& object, int layer);

protected:
    void OnEnable() override;

private:
    // Models that arrive after their draw ended are dropped.
    int _generation = 0;
};

// The reveal of each result, one per tap; skip ends it.
class GachaIndividualResultManager : public Platform::Component {
public:
    using Completion = std::function<void(std::shared_ptr<VO::GachaResultVO>)>;

    std::shared_ptr<Platform::Button> tapGesture;
    std::shared_ptr<Platform::Button> skipButton;
    std::shared_ptr<Platform::RawImage> characterName;
    std::shared_ptr<Platform::RawImage> characterImage;
    std::shared_ptr<Platform::Text> gradeNum;
    std::shared_ptr<GachaModelLoader> _modelLoader;
    std::shared_ptr<Platform::Text> itemName;
    std::shared_ptr<Platform::Text> itemNum;
    std::shared_ptr<Platform::RawImage> itemImage;
    Completion callback;
    std::shared_ptr<VO::GachaResultVO> gachaResultVO;
    std::shared_ptr<VO::UnitVO> unitVO;
    std::shared_ptr<VO::EquipmentVO> equipmentVO;
    VO::Rarity characterRarity = VO::Rarity::Common;
    bool isNewCharacter = false;
    int index = 0;
    std::shared_ptr<Platform::Animator> animator;
    std::vector<TexturePtr> characterImages, characterNames;
    std::vector<std::shared_ptr<VO::UnitVO>> unitVOs;
    std::shared_ptr<Common::UnitActor> model;

    // The animator state of a unit's reveal; empty for a rarity outside 1 to 4.
    static std::string UnitState(int rarity, bool isNew);
    // The state of an item's reveal by the prize's own rarity; empty outside 1 to 3.
    static std::string ItemState(int rarity);
    static const std::vector<std::string>& StateNames();
    // The sound cues the clip of a reveal state calls.
    static std::vector<Platform::AnimationEventSpec> RevealCues(const std::string& state);
    static constexpr float kRevealSeconds = 1.5f;

    void Initialize(std::shared_ptr<VO::GachaResultVO> result, std::vector<TexturePtr> images,
                    std::vector<TexturePtr> names, Completion completion);
    void OnTapped();
    void OnClickSkipButton();
    void Hide();
    // The state last played (what the reveal shows).
    const std::string& playingState() const { return _playingState; }

    static std::shared_ptr<GachaIndividualResultManager> Build(const std::shared_ptr<Platform::SceneObject>& parent,
                                                               std::shared_ptr<GachaModelLoader> loader);

protected:
    void Awake() override;

private:
    void createSummonResultObject(int i);
    void playAnimation(int i);
    void playCharacterAppearAnimation(const VO::UnitVO& unit);
    void playItemAppearAnimation(int rarity);
    void playModelAnimation(const VO::UnitVO& unit);
    void Play(const std::string& state);
    std::shared_ptr<VO::UnitVO> UnitOf(int i) const;

    std::string _playingState;
    bool _ended = true;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace Quillmere::Voranth2::Scenes::Gacha
