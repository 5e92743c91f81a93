#pragma once

#include <functional>
#include <memory>
#include <string>

#include "actors/UnitInfo.h"
#include "platform/anim/Animator.h"
#include "platform/loop/Loop.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace Quillmere::Voranth2::Scenes::Field {

// An NPC's plate over its model: its name (hidden when the NPC has none) and a speech
// balloon that opens while someone stands near. It reacts to no tap.
class NpcInfo : public Platform::Cloneable<NpcInfo, Common::UnitInfo> {
public:
    static constexpr const char* BalloonIn = "npc_content_balloon_in";
    static constexpr const char* BalloonOut = "npc_content_balloon_out";

    // Found by name on the plate when not given: "NameRoot" (else "Name"), "Message" and
    // the plate's animator.
    Platform::Ref<Platform::SceneObject> nameRoot;
    Platform::Ref<Platform::Text> message;
    Platform::Ref<Platform::Animator> animator;

    NpcInfo() = default;
    NpcInfo(const NpcInfo& other)
        : Platform::Cloneable<NpcInfo, Common::UnitInfo>(other),
          nameRoot(other.nameRoot),
          message(other.message),
          animator(other.animator) {}

    using Common::UnitInfo::Initialize;
    void Initialize(const Common::IUnitInfo& npc, const std::shared_ptr<Platform::Camera>& camera) override;
    // The balloon's text; the name shows again with it.
    void SetBaloonText(const std::string& text);
    void OpenBaloon();
    void CloseBaloon();

protected:
    void OnCloned(const Platform::CloneMap& map) override;

private:
    void FindParts();
};

}  // namespace Quillmere::Voranth2::Scenes::Field
