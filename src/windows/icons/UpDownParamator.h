#pragma once

#include <array>
#include <memory>
#include <string>

#include "model/units/UnitVO.h"
#include "platform/anim/Animator.h"
#include "platform/ui/Text.h"

namespace Quillmere::Voranth2::Scenes::Shared {

// The before-and-after panel of the unit menu: what a level-up, an enhancement, a grade-up
// or a possession adds to each stat, as signed marks on tinted rows (each text's parent).
class UpDownParamator : public Platform::Cloneable<UpDownParamator> {
public:
    enum class DispElem {
        HP, MP, ATK, M_ATK, DEF, M_DEF, MIND, AGI, D_RATE, CRITICAL, COUNTER,
        BLOW_R, DARK_R, FIRE_R, WIND_R, WATER_R, HOLY_R,
    };
    static constexpr int VAL_NUM = 17;
    using Values = std::array<int, VAL_NUM>;
    enum Kind { LEVEL = 0, ENHANCEMENT = 1, GRADE = 2, POSSESSION = 4 };

    static const Platform::Color kRising;
    static const Platform::Color kFalling;

    std::shared_ptr<Platform::Text> _HpText, _MpText, _AtkText, _MagicAtkText, _DefText, _MagicDefText, _MindText,
        _AgilityText, _DoubleRatioText, _CriticalRatioText, _CounterRatioText, _BlowText, _DarkText, _FireText,
        _WindText, _WaterText, _HolyText;
    std::shared_ptr<Platform::Animator> _anim;

    UpDownParamator() = default;
    UpDownParamator(const UpDownParamator& other);

    // `unitVO` is the unit after the change (or the possession candidate).
    void SetParamator(const VO::UnitVO& unitVO, int count, int kind);
    void AllDiffuseNoDisplay();
    void DiffStatus(const VO::UnitVO& before, const VO::UnitVO& after);
    // The combat power after `levelUps` more levels and `enhancements` more enhancements.
    static int CalculationNextPower(const VO::UnitVO& unitVO, int levelUps, int enhancements);

    // The 17 change values of a kind, ratios already in whole percent. A row that is not
    // in its table counts as no change.
    static Values ChangeValues(const VO::UnitVO& unitVO, int count, int kind);
    static Values Totals(const VO::UnitVO& unitVO);

protected:
    void OnCloned(const Platform::CloneMap& map) override;

private:
    std::array<std::shared_ptr<Platform::Text>*, VAL_NUM> Texts();
    void Show(const Values& values, bool ratiosInPercent);
    void MakePlusMinusString(int v, Platform::Text* text, bool percent);
    // The object a stat's mark shows and hides with.
    std::shared_ptr<Platform::SceneObject> RowOf(const Platform::Text& text) const;
};

}  // namespace Quillmere::Voranth2::Scenes::Shared
