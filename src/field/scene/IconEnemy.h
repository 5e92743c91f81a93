#pragma once

#include <memory>

#include "platform/scene/Component.h"
#include "platform/ui/Image.h"

namespace Quillmere::Voranth2::Scenes::Field {

// An enemy's mark on the minimap: the large picture for a large enemy, else the small one.
class IconEnemy : public Platform::Cloneable<IconEnemy> {
public:
    IconEnemy() = default;
    IconEnemy(const IconEnemy& o) : Cloneable(o), largeImage(o.largeImage), smallImage(o.smallImage) {}

    std::shared_ptr<Platform::Image> largeImage;
    std::shared_ptr<Platform::Image> smallImage;

    void Initialize(bool large) { _large = large; }
    bool large() const { return _large; }

protected:
    void Start() override;
    void OnCloned(const Platform::CloneMap& map) override;

private:
    bool _large = false;
};

}  // namespace Quillmere::Voranth2::Scenes::Field
