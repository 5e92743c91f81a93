#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/util/DeferredCallHandle.h"
#include "core/util/RoutineSequence.h"
#include "model/field/FieldObjectVO.h"
#include "model/units/UnitConstants.h"
#include "platform/async/Promise.h"
#include "platform/loop/Routine.h"
#include "platform/render/Bounds.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace Platform {
class Animator;
class Collider;
}  // namespace Platform

namespace Quillmere::Voranth2 {
class FieldPlayer;
namespace Common {
class FieldObjectBlink;
class UnitActor;
}
namespace VO {
struct ItemResourceVO;
}
}  // namespace Quillmere::Voranth2

namespace Quillmere::Voranth2::Scenes::Field {

class InputController;
class SignEffect;

// How a field object looks and which motion the avatar plays on it; set in each template.
enum class GimmickType {
    TreasureBox = 0,
    Deposits = 1,
    Bush = 2,
    Tree = 3,
    FishingSpot = 4,
    Flower = 5,
    Stone = 6,
    Boss = 7,
    Enemy = 8,
    Npc = 9,
    Kiln = 10,
    Board = 11,
    StartPoint = 12,
    GoalPoint = 13,
};

// One interactive thing of the field, placed at its row's position: shows whether it can be
// used, reacts to the own avatar walking into it or tapping it, plays the avatar's reaction,
// runs its kind's server action and then shows the state the server returned.
class Gimmick : public Platform::Cloneable<Gimmick> {
public:
    enum class State { Wait = 0, Reaction = 1, Hide = 2 };
    static const char* StateName(State state);

    // The avatar's motion and voice on an object of a type.
    struct ReactionInfo {
        Common::UnitConstants::AnimState animState;
        const char* voice;  // null: none
    };
    static const ReactionInfo& ReactionDictionary(GimmickType type);

    static constexpr const char* EntryEffect = "EntryObject";
    static constexpr const char* ExitEffect = "ExitObject";
    // The longest the avatar's reaction motion may hold the sequence.
    static constexpr double MaxReactionSeconds = 10.0;

    // Set in the template.
    GimmickType gimmickType = GimmickType::TreasureBox;
    std::shared_ptr<Platform::Animator> animator;
    std::shared_ptr<Platform::SceneObject> signEffect;
    std::shared_ptr<Platform::SceneObject> hitEffect;

    std::shared_ptr<VO::FieldObjectMasterVO> master;
    std::shared_ptr<VO::FieldObjectVO> fieldObjectVO;
    std::weak_ptr<FieldPlayer> targetFieldPlayer;
    State state = State::Wait;
    bool OldFlag = false;
    // Holds a pause of the enemy-symbol spawner.
    bool SettedSafeIn = false;
    // Holds a lock of the field input.
    bool IsLocked = false;
    std::vector<std::shared_ptr<Common::FieldObjectBlink>> fieldObjectBlinks;
    std::shared_ptr<SignEffect> SignEffectScript;
    float triggerColliderRadius = 0.0f;
    Platform::Bounds thisBound;
    bool boundsGet = false;
    int lName = 0;

    Gimmick() = default;
    Gimmick(const Gimmick& o);

    // Places the instance by its row and sets it up; null when it carries no field object.
    static std::shared_ptr<Gimmick> CreateFromFieldObjectVO(const std::shared_ptr<Platform::SceneObject>& instance,
                                                            const std::shared_ptr<VO::FieldObjectVO>& vo,
                                                            const std::shared_ptr<Platform::SceneObject>& parent);
    // The same placement of a template by a master row alone, for the field-editing tool.
    static std::shared_ptr<Gimmick> CreateFromFieldEditor(const std::shared_ptr<Platform::SceneObject>& instance,
                                                          const std::shared_ptr<VO::FieldObjectMasterVO>& master,
                                                          const std::shared_ptr<Platform::SceneObject>& parent);

    // An avatar taps or reaches the object; false when the object refuses.
    bool OnTapped(const std::shared_ptr<FieldPlayer>& player);

    void UpdateFieldObjectVO(const std::shared_ptr<VO::FieldObjectVO>& vo, bool updateState);
    // Applies the row's display flag with the appear or disappear effect.
    void UpdateStateWithEffect();
    void UpdateState(bool display_flg);
    void ChangeState(State next);
    void InputLock();
    void InputUnLock();
    // Where the avatar stops in front of the object: its obstacle's radius by the scale.
    float GetRadius() const;
    virtual std::string GetEffectName(bool display_flg) const;
    float GetEffectLifeSec(bool display_flg) const { return display_flg ? 3.0f : 2.0f; }

    const std::shared_ptr<VO::FieldObjectMasterVO>& Master() const { return master; }
    GimmickType Type() const { return gimmickType; }
    const std::shared_ptr<VO::FieldObjectVO>& VO() const { return fieldObjectVO; }
    bool IsPoped() const { return fieldObjectVO && fieldObjectVO->IsPoped(); }
    bool CanTapped() const;
    float scale() const { return master ? static_cast<float>(master->scale) : 1.0f; }
    VO::FieldObjectKind kind() const { return fieldObjectVO ? fieldObjectVO->kind() : VO::FieldObjectKind{}; }

    // The trigger volume's events, from the object itself or a child's forwarder.
    virtual void OnGimmickTriggerEnter(const std::shared_ptr<Platform::Collider>& other);
    virtual void OnGimmickTriggerStay(const std::shared_ptr<Platform::Collider>&) {}
    virtual void OnGimmickTriggerExit(const std::shared_ptr<Platform::Collider>& other);

    virtual void UpdateSignEffect(bool flag);
    virtual void SetActive(bool flag);

    // The kind's server action, the last step of every reaction.
    Platform::Routine GimmickApi();
    // The row's story, when it names one; resolved when it has played.
    Platform::Promise<void> showStoryScene(const std::shared_ptr<VO::FieldObjectVO>& vo, bool force);
    // What a gathering or chest gave; resolved when its window has gone.
    Platform::Promise<void> ShowApiResult(const std::shared_ptr<VO::ItemResourceVO>& vo);
    // The bazaar's confirmation: loads the list's items, buys nothing.
    void MarketSequence(int listID);

    // The running action's stages are done.
    bool isDone = false;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;
    void OnDisable() override;
    bool OnMessage(const std::string& method, const std::any& argument) override;
    void OnCloned(const Platform::CloneMap& map) override;

    virtual void EnterSequence() {}
    virtual void TappedSequence();
    virtual void PlayReaction();
    virtual void TappedRoutineFinally();

    // The own avatar, when `player` is it.
    static bool IsMine(const std::shared_ptr<FieldPlayer>& player);
    std::shared_ptr<FieldPlayer> Target() const;
    // A new sequence on this object, replacing a running one.
    Core::Util::RoutineSequence& NewSequence();
    // The avatar turns to `target`.
    Platform::Routine AvatarLooksAt(std::shared_ptr<Platform::SceneObject> target);
    // The avatar plays its motion on this object's type, and its voice.
    Platform::Routine AvatarReaction();
    void SafeAreaIn();
    void SafeAreaOut();
    void ShowHitEffect(bool shown);

    std::optional<Core::Util::RoutineSequence> sequence;

private:
    // The object's name with its state.
    void Rename();
    void RemoveHitHandler();
    void ReleaseAll();
    // A reaction cut short by a hide or the object's end gives the avatar and the input back.
    void AbandonReaction();
    // Marks the action done once.
    std::function<void()> Finisher();
    void StartAction();
    // Runs `request` with every way it can fail reported to `failed`.
    std::weak_ptr<Gimmick> Weak();

    uint64_t _hitEventId = 0;
    std::weak_ptr<Common::UnitActor> _hitActor;
    std::weak_ptr<InputController> _lockedInput;
    Core::Util::DeferredCallHandle _stateCall;
    // Bumped on every action start: a late stage of an older one does nothing.
    uint64_t _action = 0;
};

}  // namespace Quillmere::Voranth2::Scenes::Field
