#pragma once

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "battle/flow/BattleAssets.h"
#include "battle/flow/Unit.h"
#include "model/master/UnitMasterRows.h"
#include "platform/async/Promise.h"
#include "platform/scene/CloneMap.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/ui/UiEvent.h"

namespace Platform {
class PlayableAsset;
class PlayableDirector;
class SceneObject;
class TemplateAsset;
}  // namespace Platform

namespace Quillmere::Voranth2::Scenes::Battle::Units {

class ActionDirection;
class CutIn;

// The sequenced shows of one weapon role, by the ability's motion.
struct SequenceAssetSet {
    VO::Role role = VO::Role::sword;
    std::shared_ptr<const Platform::PlayableAsset> skill1, skill2, skill3;
};

// The show sets of the limit-break template, on its root.
class SequenceAssetSets : public Platform::Cloneable<SequenceAssetSets> {
public:
    std::vector<SequenceAssetSet> sets;
};

// Shakes the model it sits on for a moment when hit or paralysed; a new shake ends the
// running one first. Runs on the scaled clock.
class Shaker : public Platform::Cloneable<Shaker> {
public:
    static constexpr float ShakeTime = 0.2f;
    static constexpr float ShakeRange = 0.3f;

    // Resolves when this shake ends (also when a newer one replaces it).
    Platform::Promise<void> StartShake();
    void StopShake();
    bool IsShaking() const { return _remaining > 0.0f; }
    // Seconds of game time the model has been shaking, in all.
    float shakenSec = 0.0f;
    int shakes = 0;

protected:
    void Update() override;
    void OnDestroy() override { StopShake(); }

private:
    float _remaining = 0.0f;
    glm::vec3 _origin{0.0f};
    std::optional<Platform::Promise<void>> _running;
    int _frame = 0;
};

// The marker under an own unit that dims while a skill is aimed elsewhere: a quad that
// turns a little every frame. Its texture is the template's; without `Init` there is no
// quad and the operations change only the flags.
class OwnPartyEffect : public Platform::Cloneable<OwnPartyEffect> {
public:
    static constexpr const char* ShaderName = "Sprites/ZTestOff/Additive";
    static constexpr float TurnPerFrame = -2.0f;
    static constexpr glm::vec4 MaskColor{0.5f, 0.5f, 0.5f, 0.5f};

    bool masked = false;
    bool hidden = false;
    std::shared_ptr<Platform::SceneObject> go;

    void Init(const std::string& texture);
    void Show();
    void Hide();
    void StartMask();
    void StopMask();
    // The quad's "_Color", white when there is no quad.
    glm::vec4 color() const;

protected:
    void Update() override;
    void OnCloned(const Platform::CloneMap& map) override { map.Remap(go); }

private:
    void SetColor(const glm::vec4& c);
};

// The battle's one director of limit-break shows: it plays the queued shows one after
// another, the battle paused and the HUD hidden while each plays (cut-in, then the
// sequenced show with a copy of the unit's model), then resumes the battle, lands the
// action's hits and calls back. The show copies of the player units' models live under its
// object. Its clock is unscaled: the battle's time stands still while a show plays.
class LimitBreakController : public Platform::Component {
public:
    enum class State { None = 0, Init, CutIn, Sequence, Finish };
    static const char* StateName(State state);
    static constexpr int LimitBreakDirectionLayer = 21;
    static constexpr int LimitBreakDirectionMask = 2097152;
    static constexpr const char* TrackUnitAnimation = "UnitAnimation";
    // The cut-in template, its layer, the show's camera rig and director, the show sets.
    static constexpr const char* TemplateAddress = "Game/Battle/limit_break";
    // A cut-in whose picture never arrives is given up after this many real seconds.
    static constexpr float CutInGiveUpSec = 5.0f;

    static std::shared_ptr<LimitBreakController> Instance();
    static void SetInstance(const std::shared_ptr<LimitBreakController>& controller);
    // Queues a show; without a controller the hits land and the callback runs at once.
    static void StartDirection(const std::shared_ptr<LimitBreakController>& controller, ActionDirection& direction,
                               std::function<void()> callback);

    // The template's own component types ("CutIn", "SequenceAssetSets").
    static void RegisterReaders();
    // Loads the template through the scene loader (tests hand it to OnTemplateLoaded).
    void LoadTemplate();
    void OnTemplateLoaded(const std::shared_ptr<Platform::TemplateAsset>& asset);

    State CurrentState() const { return _state; }
    bool IsReady() const { return _state == State::None; }
    size_t queued() const { return _entries.size(); }

    std::shared_ptr<Platform::SceneObject> cutInTemplate;
    std::shared_ptr<Platform::SceneObject> cutInLayer;
    std::shared_ptr<Platform::SceneObject> soroCameraDirection;
    Platform::Ref<Platform::PlayableDirector> director;
    std::vector<SequenceAssetSet> sequenceAssetSets;
    Platform::Ref<CutIn> cutIn;

    // The field camera's layer mask before the show.
    int cullingMaskOld = -1;
    bool paused = false;
    // The battle indexes "finish_unit_pause" was sent for, in order.
    std::vector<int> finishUnitPauses;
    // Which show of the role's set was picked (1 to 3) for the current entry, and its name.
    int skillShow = 0;
    std::string showName;
    // The pictures the cut-ins showed, in order.
    std::vector<std::string> cutInPictures;

protected:
    void Update() override;
    void OnDestroy() override;

private:
    struct Entry {
        ActionDirection* direction = nullptr;
        std::shared_ptr<bool> alive;
        std::function<void()> callback;
    };
    void ChangeState(State next);
    void ExitState(State state);
    void EnterCutIn();
    void EnterSequence();
    std::shared_ptr<const Platform::PlayableAsset> GetSequenceAsset(ActionDirection& direction);
    void ToggleState(bool pause, bool active);
    Platform::Routine FinishRoutine(Entry entry);
    State _state = State::None;
    float _stateTime = 0.0f;
    int64_t _stateFrame = 0;
    std::vector<Entry> _entries;
    std::optional<Entry> _current;
    Platform::HookHandle _stopped;
    std::shared_ptr<Platform::SceneObject> _showModel;
};

}  // namespace Quillmere::Voranth2::Scenes::Battle::Units
