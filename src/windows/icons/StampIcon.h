/*
 * Declares an icon driven by one reactive property: setting the stamp starts its load, and a tap
 * publishes the value held at that moment. The image and button are looked up on the icon's own
 * object, so nothing has to be assigned before use.
 */
#pragma once

#include <memory>

#include "core/assets/AssetLoader.h"
#include "model/master/StampMasterVO.h"
#include "platform/render/Material.h"
#include "platform/rx/Disposable.h"
#include "platform/rx/ReactiveProperty.h"
#include "platform/rx/Subject.h"
#include "platform/scene/Component.h"
#include "platform/ui/Button.h"
#include "platform/ui/RawImage.h"

namespace Quillmere::Voranth2::Scenes::Shared {

// A chat stamp's picture, loaded through the icon's own loader, and a tap stream of the
// stamp shown.
class StampIcon : public Platform::Cloneable<StampIcon> {
public:
    StampIcon() = default;
    // Copies the base alone. A clone gets its own loader, tap stream and alive flag and starts
    // without a stamp, and with no part pointers copied there is nothing to remap.
    StampIcon(const StampIcon& other) : Platform::Cloneable<StampIcon>(other) {}

    const std::shared_ptr<VO::StampMasterVO>& stampMasterVO() const { return _stampMasterVO.Value(); }
    // A stamp already shown does not load again.
    void stampMasterVO(std::shared_ptr<VO::StampMasterVO> value) { _stampMasterVO.SetValue(std::move(value)); }
    // Call this before OnDestroy, which frees the loader; the reference must not be kept beyond
    // that.
    Core::AssetLoader& assetLoader() { return *_assetLoader; }
    Platform::Subject<std::shared_ptr<VO::StampMasterVO>>& onClick() { return _onClick; }
    Platform::Observable<std::shared_ptr<VO::StampMasterVO>> OnClickAsObservable() { return _onClick.AsObservable(); }
    void SetMaterial(std::shared_ptr<Platform::Material> material);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void Show(const std::shared_ptr<VO::StampMasterVO>& stamp);

    std::shared_ptr<Platform::RawImage> _stampRawImage;
    std::shared_ptr<Platform::Button> _button;
    Platform::ReactiveProperty<std::shared_ptr<VO::StampMasterVO>> _stampMasterVO;
    std::unique_ptr<Core::AssetLoader> _assetLoader = std::make_unique<Core::AssetLoader>();
    Platform::Subject<std::shared_ptr<VO::StampMasterVO>> _onClick;
    Platform::Disposable _watch;
    Platform::HookHandle _tap;
    // Its value is never read. Load callbacks hold it weakly and take its expiry as the sign that
    // the icon is gone, so no other owner may keep a strong copy.
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace Quillmere::Voranth2::Scenes::Shared
