/*
 * Implements both minimap marks, the field object's and the enemy's. Values given through
 * Initialize are stored and reach the pictures in Start.
 */
#include "field/scene/IconGimmick.h"

#include "field/scene/IconEnemy.h"
#include "platform/scene/CloneMap.h"
#include "platform/scene/SceneObject.h"

namespace Quillmere::Voranth2::Scenes::Field {

namespace {
void Shown(const std::shared_ptr<Platform::Image>& image, bool shown) {
    if (image && !image->destroyed())
        if (auto o = image->object()) o->SetActive(shown);
}
}  // namespace

// Call it before Start, since later values would not be copied to the images.
void IconGimmick::Initialize(std::shared_ptr<const Platform::Sprite> mark, std::shared_ptr<const Platform::Sprite> detail) {
    _mark = std::move(mark);
    _detail = std::move(detail);
}

void IconGimmick::Start() {
    if (markImage && !markImage->destroyed()) markImage->sprite = _mark;
    if (detailImage && !detailImage->destroyed()) detailImage->sprite = _detail;
    Shown(detailImage, false);
}

void IconGimmick::ShowDetail(bool shown) { Shown(detailImage, shown); }

// The copy constructor copies the source's pointers; remapping points them at the clone's own
// images.
void IconGimmick::OnCloned(const Platform::CloneMap& map) {
    map.Remap(markImage);
    map.Remap(detailImage);
}

void IconEnemy::Start() {
    // Exactly one of the two is shown.
    Shown(largeImage, _large);
    Shown(smallImage, !_large);
}

void IconEnemy::OnCloned(const Platform::CloneMap& map) {
    map.Remap(largeImage);
    map.Remap(smallImage);
}

}  // namespace Quillmere::Voranth2::Scenes::Field
