#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "model/units/UnitVO.h"
#include "platform/scene/Component.h"

namespace Quillmere::Voranth2::Scenes::UnitMenu {

// A sub-panel of the unit menu whose own screen is not in this build (skills, equipment,
// accessories, runes, pickers, growth, awakening, possession, hair colour). It records what
// the menu asks of it and keeps the completion the menu handed over, so the menu's road can
// be played and checked until the panel itself comes.
class UnitMenuPanelStandIn : public Platform::Component {
public:
    std::vector<std::string> calls;
    std::shared_ptr<VO::UnitVO> unit;
    // What a picker was given: the candidates' ids, the slot and the current item's id.
    std::vector<int> candidates;
    int slot = 0;
    int currentId = 0;

    std::function<void(int)> onSlot;
    std::function<void()> onDone;
    std::function<void(int)> onLevelUp;
    std::function<void(std::shared_ptr<VO::UnitVO>)> onEnhance;
    std::function<void(std::shared_ptr<VO::UnitVO>, int)> onGradeUp;

    void Record(const std::string& call, std::shared_ptr<VO::UnitVO> vo = nullptr) {
        calls.push_back(call);
        if (vo) unit = std::move(vo);
    }
};

}  // namespace Quillmere::Voranth2::Scenes::UnitMenu
