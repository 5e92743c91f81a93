#pragma once

#include <functional>
#include <memory>

#include "actors/UnitInfo.h"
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

}  // namespace Quillmere::Voranth2::Scenes::Field
