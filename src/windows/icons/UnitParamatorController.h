/*
 * Declares a stat panel whose enable and disable hooks drive its animation, while its numbers
 * change only through SetParamator.
 */
#pragma once

#include <memory>

#include "model/units/UnitVO.h"
#include "platform/anim/Animator.h"
#include "platform/ui/Text.h"

namespace Quillmere::Voranth2::Scenes::Shared {

// A unit's current totals and combat power; slides in when shown and out when hidden.
class UnitParamatorController : public Platform::Cloneable<UnitParamatorController> {
public:
    // These start out null and are filled from outside; the code checks each one before use, so a
    // layout may leave some unset.
    std::shared_ptr<Platform::Text> _totalText, _HpText, _MpText, _AtkText, _MagicAtkText, _DefText, _MagicDefText,
        _MindText, _AgilityText, _DoubleRatioText, _CriticalRatioText, _CounterRatioText;
    std::shared_ptr<Platform::Animator> animator;

    UnitParamatorController() = default;
    // The copy holds the source's texts and animator until OnCloned has run.
    UnitParamatorController(const UnitParamatorController& other);

    void SetParamator(const VO::UnitVO& unitVO);

protected:
    void OnEnable() override { PlayState("Status_in"); }
    void OnDisable() override { PlayState("Status_out"); }
    void OnCloned(const Platform::CloneMap& map) override;

private:
    void PlayState(const char* state);
};

}  // namespace Quillmere::Voranth2::Scenes::Shared
