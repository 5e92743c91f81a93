#pragma once

#include <functional>
#include <memory>
#include <string>

#include "core/assets/AssetLoader.h"
#include "model/units/UnitVO.h"
#include "platform/ui/Button.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/Text.h"
#include "windows/icons/JobAttrIcon.h"
#include "windows/icons/RarityStars.h"

namespace Quillmere::Voranth2::Scenes::Shared {

// A square face icon of an owned unit with its rarity stars, job icon, rank frame and one
// status line that follows the unit sort type. Parts are found by name when the object is
// created; a missing part skips the step that uses it.
class UnitFaceIcon : public Platform::Cloneable<UnitFaceIcon> {
public:
    static constexpr float ORIGIN_SIZE = 128.0f;

    UnitFaceIcon() = default;
    UnitFaceIcon(const UnitFaceIcon& other) : Platform::Cloneable<UnitFaceIcon>(other) {}

    const std::shared_ptr<VO::UnitVO>& unitVO() const { return _unitVO; }
    Core::AssetLoader& assetLoader() { return *_assetLoader; }

    // `sortType` is a unit sort window key (SortStatus::unit_sort_type, or 0).
    void Initialize(const std::shared_ptr<VO::UnitVO>& unitVO, int sortType,
                    std::function<void(std::shared_ptr<VO::UnitVO>)> onClick);
    void SetUnitFaceIcon(const VO::UnitVO& unitVO);
    void SetUnitFaceIcon(const std::string& address);
    void SetIconColor(const Platform::Color& color);
    void SetSize(float edge);
    void Dispose() { _assetLoader->ReleaseAssetAll(); }

    // The status line for a unit and a sort type.
    static std::string StatusText(const VO::UnitVO& unitVO, int sortType);

    // The 128-point icon `name` under `parent` with every part it finds by name: the face
    // "UnitIcon", the "RankFrame", the "RarityStars", the "JobAttrIcon" with its "JobIcon"
    // and "AttrIcon", and the "StatusBar" with its "StatusText"; the icon's own button.
    static std::shared_ptr<UnitFaceIcon> Build(const std::string& name, const std::shared_ptr<Platform::SceneObject>& parent);

    std::shared_ptr<Platform::RawImage> _unitIconRawImage;
    std::shared_ptr<RarityStars> _rarityStars;
    std::shared_ptr<Platform::RawImage> _rankFrameImage;
    std::shared_ptr<JobAttrIcon> _jobAttrIcon;
    std::shared_ptr<Platform::Text> _statusText;
    std::shared_ptr<Platform::SceneObject> _statusBar;
    std::shared_ptr<Platform::Button> _button;

protected:
    void Awake() override;
    void OnDestroy() override { Dispose(); }

private:
    void SetRankFrame(const VO::UnitVO& unitVO);

    std::shared_ptr<VO::UnitVO> _unitVO;
    std::unique_ptr<Core::AssetLoader> _assetLoader = std::make_unique<Core::AssetLoader>();
};

}  // namespace Quillmere::Voranth2::Scenes::Shared
