#pragma once

#include <array>
#include <optional>
#include <memory>
#include <vector>

#include <glm/glm.hpp>

#include "model/units/UnitVO.h"
#include "platform/anim/Animator.h"
#include "platform/loop/Loop.h"
#include "platform/scene/Component.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Graphic.h"

namespace Quillmere::Voranth2::Scenes::Field {

// The HUD's party panel: one row per main party of up to four unit icons, each with the
// unit's face, position colour and HP and MP gauges. It starts folded; its button folds it
// in and out.
class PartyUnitListController : public Platform::Cloneable<PartyUnitListController> {
public:
    static constexpr int PARTY_NUM = 3;
    static constexpr int PARTY_MAX = 12;
    static constexpr int PARTY_LIMIT = 4;
    static constexpr int FADE_IN_DELAY_MILLI_SEC = 5000;
    static constexpr int FADE_OUT_DELAY_MILLI_SEC = 500;

    PartyUnitListController() = default;
    PartyUnitListController(const PartyUnitListController& o)
        : Platform::Cloneable<PartyUnitListController>(o), Party1(o.Party1), Party2(o.Party2), Party3(o.Party3) {}

    // The rows; each holds the icons "FieldIconUnit1" to "FieldIconUnit4".
    std::shared_ptr<Platform::SceneObject> Party1, Party2, Party3;

    // Binds the fold button.
    void SetPartyButton(std::shared_ptr<Platform::Button> button);
    void OnClickPartyButton();
    void FadeIn();
    void FadeOut();
    // Delayed fades; a new one cancels the pending one, and so does the panel's end.
    void FadeInIfNeeded(int delayMilliSec);
    void FadeOutIfNeeded(int delayMilliSec);
    bool hasPendingFade() const { return _pendingFade.has_value(); }

    // Slot 4p + k holds unit k of main party p, or null.
    void MakePartyList();
    void SetPartyInfo();
    const std::array<std::shared_ptr<VO::UnitVO>, PARTY_MAX>& PartyLists() const { return _PartyLists; }

    bool shown = false;
    // How many times the rows were rebuilt.
    int rebuilds() const { return _rebuilds; }

    // A fill of `value` / `max`, empty when `max` is 0 or less.
    static float Fraction(int value, int max);
    // The position circle's colour of icon k (1 to 4).
    static Platform::Color PositionColor(int k);

protected:
    void Start() override;
    void Update() override;
    void OnCloned(const Platform::CloneMap& map) override {
        map.Remap(Party1);
        map.Remap(Party2);
        map.Remap(Party3);
    }

private:
    struct PendingFade {
        float remaining = 0.0f;
        bool fadeIn = false;
    };

    std::shared_ptr<Platform::SceneObject> Icon(int row, int k) const;
    void SetupIcon(const std::shared_ptr<Platform::SceneObject>& icon, const std::shared_ptr<VO::UnitVO>& unit, int k);
    static void SetHPMP(const std::shared_ptr<Platform::SceneObject>& icon, const VO::UnitVO& unit);
    bool isSetHPMP();

    std::array<std::shared_ptr<VO::UnitVO>, PARTY_MAX> _PartyLists{};
    std::shared_ptr<Platform::Animator> _animator;
    std::shared_ptr<Platform::Button> _partyButton;
    Platform::HookHandle _click;
    glm::vec3 _beforeMyFieldPlayerPos{0.0f};
    std::optional<PendingFade> _pendingFade;
    int _rebuilds = 0;
};

}  // namespace Quillmere::Voranth2::Scenes::Field
