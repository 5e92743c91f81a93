#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "model/player/RuneVO.h"
#include "model/units/UnitVO.h"
#include "platform/render/Texture.h"
#include "platform/scene/Component.h"

namespace Quillmere::Voranth2::Scenes::UnitMenu {

// The rune page of the unit menu: the rune the unit wears at each of the five positions;
// a tap reports the position (1 to 5).
class RuneSetController : public Platform::Component {
public:
    using ObjectPtr = std::shared_ptr<Platform::SceneObject>;
    using TexturePtr = std::shared_ptr<const Platform::Texture>;
    static constexpr int MAX_RUNE_SLOT = 5;

    ObjectPtr _runeObjectRoot;
    std::vector<TexturePtr> _runeIcon;
    TexturePtr _emptyIcon;

    void initialize(const std::shared_ptr<VO::UnitVO>& unit, std::function<void(int)> callback);

    const std::shared_ptr<VO::UnitVO>& unit() const { return _unitVO; }
    // The rune shown at each position (null for none), for the trace.
    const std::vector<std::shared_ptr<VO::RuneVO>>& shown() const { return _shown; }

    static std::shared_ptr<RuneSetController> Build(const ObjectPtr& parent);

private:
    std::shared_ptr<VO::UnitVO> _unitVO;
    std::vector<std::shared_ptr<VO::RuneVO>> _shown;
};

}  // namespace Quillmere::Voranth2::Scenes::UnitMenu
