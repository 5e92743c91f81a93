#pragma once

#include <functional>
#include <memory>

#include "actors/UnitInfo.h"
#include "model/field/MissionVO.h"
#include "platform/loop/Loop.h"
#include "platform/scene/Component.h"
#include "platform/ui/Button.h"

namespace Quillmere::Voranth2::Scenes::Field {

// An NPC's plate over its model, as an avatar's name plate with the name hidden when the
// NPC has none.
class NpcInfo : public Platform::Cloneable<NpcInfo, Common::UnitInfo> {
public:
    NpcInfo() = default;
    NpcInfo(const NpcInfo& other) : Platform::Cloneable<NpcInfo, Common::UnitInfo>(other) {}

    using Common::UnitInfo::Initialize;
    void Initialize(const Common::IUnitInfo& npc, const std::shared_ptr<Platform::Camera>& camera) override;
};

// The board-mission window, in its least form: the mission it shows and a close button.
// The main-menu button is hidden while it is open.
class MissionWindowManager : public Platform::Cloneable<MissionWindowManager> {
public:
    std::shared_ptr<Platform::Button> closeButton;

    MissionWindowManager() = default;
    MissionWindowManager(const MissionWindowManager& other)
        : Platform::Cloneable<MissionWindowManager>(other), closeButton(other.closeButton) {}

    void Initialize(std::shared_ptr<VO::MissionVO> mission, std::function<void()> onClosed);
    void Close();
    const std::shared_ptr<VO::MissionVO>& mission() const { return _mission; }

protected:
    void OnCloned(const Platform::CloneMap& map) override { map.Remap(closeButton); }

private:
    std::shared_ptr<VO::MissionVO> _mission;
    std::function<void()> _onClosed;
    Platform::HookHandle _closeClick;
};

}  // namespace Quillmere::Voranth2::Scenes::Field
