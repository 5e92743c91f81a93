#pragma once

#include <memory>

#include "platform/scene/Component.h"
#include "platform/ui/Image.h"

namespace Quillmere::Voranth2::Scenes::Field {

// A field object's mark on the minimap, with a detail picture shown on demand.
class IconGimmick : public Platform::Cloneable<IconGimmick> {
public:
    IconGimmick() = default;
    IconGimmick(const IconGimmick& o) : Cloneable(o), markImage(o.markImage), detailImage(o.detailImage) {}

    std::shared_ptr<Platform::Image> markImage;
    std::shared_ptr<Platform::Image> detailImage;

    void Initialize(std::shared_ptr<const Platform::Sprite> mark, std::shared_ptr<const Platform::Sprite> detail);
    void ShowDetail(bool shown);

protected:
    void Start() override;
    void OnCloned(const Platform::CloneMap& map) override;

private:
    std::shared_ptr<const Platform::Sprite> _mark, _detail;
};

}  // namespace Quillmere::Voranth2::Scenes::Field
