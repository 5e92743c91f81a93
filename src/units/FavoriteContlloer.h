#pragma once

#include <functional>
#include <memory>

#include "model/units/UnitVO.h"
#include "platform/loop/Loop.h"
#include "platform/render/Texture.h"
#include "platform/scene/Component.h"
#include "platform/ui/Button.h"
#include "platform/ui/RawImage.h"

namespace Quillmere::Voranth2::Scenes::UnitMenu {

// The favourite toggle of the selected unit: a tap asks the server to flip the unit's
// bookmark, and the confirmed change re-sorts the list through the callback.
class FavoriteContlloer : public Platform::Component {
public:
    using TexturePtr = std::shared_ptr<const Platform::Texture>;
    TexturePtr _off_image, _on_image;
    // The toggle's picture.
    std::shared_ptr<Platform::RawImage> _image;

    void SetCallback(std::function<void()> callback) { _callback = std::move(callback); }
    void setButtonStatus(const std::shared_ptr<VO::UnitVO>& vo);
    void OnClickFavoriteButton();

    int unitCode() const { return _unitCode; }
    bool updatePending() const { return _updateFlg; }

protected:
    void Start() override;
    void OnDestroy() override { _click.Reset(); }

private:
    int _unitCode = 0;
    std::shared_ptr<VO::UnitVO> _unitVO;
    bool _updateFlg = false;
    std::function<void()> _callback;
    Platform::HookHandle _click;
};

}  // namespace Quillmere::Voranth2::Scenes::UnitMenu
