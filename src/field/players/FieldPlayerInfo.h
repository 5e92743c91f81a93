#pragma once

#include <memory>
#include <string>

#include "actors/UnitInfo.h"
#include "platform/loop/Loop.h"
#include "platform/scene/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace Quillmere::Voranth2 {

class FieldPlayer;

// An avatar's name plate: it follows the model on screen with the player's name and rank,
// and a tap on another player's plate opens that player's profile.
class FieldPlayerInfo : public Platform::Cloneable<FieldPlayerInfo, Common::UnitInfo> {
public:
    Platform::Ref<Platform::Text> nameText;
    Platform::Ref<Platform::Text> rankText;  // may be absent
    Platform::Ref<Platform::Button> button;
    // The avatar the plate belongs to.
    Platform::Ref<Quillmere::Voranth2::FieldPlayer> FieldPlayer;

    FieldPlayerInfo() = default;
    FieldPlayerInfo(const FieldPlayerInfo& other)
        : Platform::Cloneable<FieldPlayerInfo, Common::UnitInfo>(other),
          nameText(other.nameText),
          rankText(other.rankText),
          button(other.button) {}

    using Common::UnitInfo::Initialize;
    // The overlay's own set-up, then the target's name with the own player's rank (the
    // avatar's Ready refreshes both from its row).
    void Initialize(const Common::IUnitInfo& target, const std::shared_ptr<Platform::Camera>& camera) override;
    // Writes each text only when it differs.
    void UpdateNameAndRank(const std::string& name, int rank);
    // Another player's plate opens that player's profile; the own plate does nothing.
    void OnClick();

protected:
    void Start() override;
    void OnDestroy() override;
    void OnCloned(const Platform::CloneMap& map) override;

private:
    Platform::HookHandle _click;
};

}  // namespace Quillmere::Voranth2
