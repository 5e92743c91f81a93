/*
 * Holds the text fields that show an accessory's totals and keeps them correct when the component
 * is cloned. The copy constructor takes over the source's pointers, and OnCloned then passes each
 * through the clone map so that the copy writes to its own texts.
 */
#pragma once

#include <memory>

#include "model/player/EquipmentVO.h"
#include "platform/ui/Text.h"

namespace Quillmere::Voranth2::Scenes::Shared {

// An accessory's current totals; the ratios in percent with one decimal where needed.
class AccessoryEquipmentParamator : public Platform::Cloneable<AccessoryEquipmentParamator> {
public:
    // A new text has to be added to the copy constructor, the list in OnCloned and SetParamator as
    // well as here.
    std::shared_ptr<Platform::Text> _HpText, _MpText, _PhysicalOffenseText, _MagicalOffenseText, _PhysicalDefenseText,
        _MagicalDefense, _MindText, _AgilityText, _DoubleRatioText, _CriticalRatioText, _CounterRatioText;

    AccessoryEquipmentParamator() = default;
    AccessoryEquipmentParamator(const AccessoryEquipmentParamator& o)
        : Platform::Cloneable<AccessoryEquipmentParamator>(o), _HpText(o._HpText), _MpText(o._MpText),
          _PhysicalOffenseText(o._PhysicalOffenseText), _MagicalOffenseText(o._MagicalOffenseText),
          _PhysicalDefenseText(o._PhysicalDefenseText), _MagicalDefense(o._MagicalDefense), _MindText(o._MindText),
          _AgilityText(o._AgilityText), _DoubleRatioText(o._DoubleRatioText), _CriticalRatioText(o._CriticalRatioText),
          _CounterRatioText(o._CounterRatioText) {}

    void SetParamator(const VO::EquipmentVO& equipmentVO);

protected:
    void OnCloned(const Platform::CloneMap& map) override {
        // The loop goes over the members' addresses because Remap has to change the pointers
        // themselves, not copies of them.
        for (auto* t : {&_HpText, &_MpText, &_PhysicalOffenseText, &_MagicalOffenseText, &_PhysicalDefenseText,
                        &_MagicalDefense, &_MindText, &_AgilityText, &_DoubleRatioText, &_CriticalRatioText,
                        &_CounterRatioText})
            map.Remap(*t);
    }
};

}  // namespace Quillmere::Voranth2::Scenes::Shared
