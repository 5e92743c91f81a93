/*
 * Holds the widgets for an accessory's gains and the tables that pair each text with its mark
 * object. A caller fills them through SetParamator and can then hide or show all the marks at
 * once, which leaves their texts and colours as they are.
 */
#pragma once

#include <array>
#include <memory>

#include "model/player/EquipmentVO.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Text.h"

namespace Quillmere::Voranth2::Scenes::Shared {

// What the chosen material would add to an accessory: the change of its 11 totals and of
// the four values of its level passive, for a number of further levels.
class AccessoryEquipmentUpDownParamator : public Platform::Cloneable<AccessoryEquipmentUpDownParamator> {
public:
    // The enumerator order is the index order of the value and mark arrays, so a new stat must go
    // into all of them and into VAL_NUM.
    enum class DispElem { HP, MP, ATK, M_ATK, DEF, M_DEF, MIND, AGI, D_RATE, CRITICAL, COUNTER };
    static constexpr int VAL_NUM = 11;
    enum class DispPassiveElem { MP, CT, LP, DAMAGE };
    static constexpr int PASSIVEVAL_NUM = 4;

    static const Platform::Color kRising;
    static const Platform::Color kFalling;

    // A widget may be null or already destroyed; SetParamator tests each one before it uses it.
    std::shared_ptr<Platform::Text> _HpText, _MpText, _PhysicalOffenseText, _MagicalOffenseText, _PhysicalDefenseText,
        _MagicalDefense, _MindText, _AgilityText, _DoubleRatioText, _CriticalRatioText, _CounterRatioText;
    std::shared_ptr<Platform::SceneObject> _HpTextObj, _MpTextObj, _PhysicalOffenseTextObj, _MagicalOffenseTextObj,
        _PhysicalDefenseTextObj, _MagicalDefenseTextObj, _MindTextObj, _AgilityTextObj, _DoubleRatioTextObj,
        _CriticalRatioTextObj, _CounterRatioTextObj;
    std::shared_ptr<Platform::Text> _skillMpText, _skillCTText, _skillLPText, _skillDamageText;
    std::shared_ptr<Platform::SceneObject> _skillMpTextObj, _skillCTTextObj, _skillLPTTextObj, _skillDamageTextObj;

    AccessoryEquipmentUpDownParamator() = default;
    AccessoryEquipmentUpDownParamator(const AccessoryEquipmentUpDownParamator& other);

    // `kind` is not used.
    void SetParamator(const std::shared_ptr<VO::EquipmentVO>& equipmentVO, int levels, int kind);
    void AllDiffuseDisableDisplay() { ShowAllMarks(false); }
    // Also turns on the marks that SetParamator hid because nothing changed.
    void AllDiffuseEnableDisplay() { ShowAllMarks(true); }

    const std::shared_ptr<VO::EquipmentVO>& equipmentVO() const { return _equipmentVO; }

protected:
    void OnCloned(const Platform::CloneMap& map) override;

private:
    // Points at the fields of one panel, not at the widgets, so it is valid only while that panel
    // exists.
    struct Mark {
        std::shared_ptr<Platform::Text>* text;
        std::shared_ptr<Platform::SceneObject>* object;
    };
    std::array<Mark, VAL_NUM> StatMarks();
    std::array<Mark, PASSIVEVAL_NUM> PassiveMarks();
    void ShowAllMarks(bool on);
    static void Tint(const std::shared_ptr<Platform::SceneObject>& mark, int signClass);

    // Replaced by each SetParamator call, even with null, and not taken over by a clone.
    std::shared_ptr<VO::EquipmentVO> _equipmentVO;
};

}  // namespace Quillmere::Voranth2::Scenes::Shared
