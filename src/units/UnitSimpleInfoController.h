#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/assets/AssetLoader.h"
#include "model/units/UnitVO.h"
#include "platform/render/Texture.h"
#include "platform/scene/Component.h"
#include "platform/ui/Text.h"

namespace Quillmere::Voranth2::Scenes::UnitMenu {

// The unit header: name picture, role, rarity and cost of one unit. Its children are
// "UnitName", "Role", "UnitRarity" (images) and "UnitCost" with the text "Num".
class UnitSimpleInfoController : public Platform::Component {
public:
    using TexturePtr = std::shared_ptr<const Platform::Texture>;
    TexturePtr _iconNormal, _iconRare, _iconSuperRare;
    std::shared_ptr<Platform::Text> _roleText;

    // The role texts, by role - 1.
    static const std::vector<std::string>& _roleNames();

    void Initilze(const std::shared_ptr<VO::UnitVO>& vo);
    void HydeName();
    void ViewName();

private:
    Core::AssetLoader _loader;
    // The unit whose name picture is wanted; an older one arriving later is dropped.
    int _nameRequest = 0;
};

}  // namespace Quillmere::Voranth2::Scenes::UnitMenu
