/*
 * Shows a unit's job picture by mapping its tribe kind to a texture from the shared UI set.
 * SetData passes the kind to SetJobImage, which finds the image first if needed.
 */
#include "windows/icons/JobAttrIcon.h"

#include "core/util/SceneObjectExtensions.h"
#include "windows/icons/UITextureAssets.h"

namespace Quillmere::Voranth2::Scenes::Shared {

void JobAttrIcon::Awake() {
    // Parts already assigned are kept; the search covers just the missing ones.
    if (!_jobImage) _jobImage = SceneObjectExtensions::FindDeep<Platform::RawImage>(object(), "JobIcon", true);
    if (!_attrImage) _attrImage = SceneObjectExtensions::FindDeep<Platform::RawImage>(object(), "AttrIcon", true);
}

void JobAttrIcon::SetData(const VO::UnitVO& unitVO) { SetJobImage(unitVO.kind()); }

void JobAttrIcon::SetJobImage(int tribeKind) {
    // A hidden icon has not looked for its parts yet.
    if (!Platform::IsAlive(_jobImage)) Awake();
    if (!Platform::IsAlive(_jobImage)) return;
    auto t = UITextureAssets::Instance();
    // Without the texture set the image keeps its present picture.
    if (!t) return;
    switch (tribeKind) {
        case 2: _jobImage->texture = t->iconSpear; break;
        case 3: _jobImage->texture = t->iconAxe; break;
        case 4: _jobImage->texture = t->iconBow; break;
        case 5: _jobImage->texture = t->iconMagic; break;
        case 6: _jobImage->texture = t->iconHeal; break;
        // Kind 1 and any value outside 2 to 6 show the sword.
        default: _jobImage->texture = t->iconSword; break;
    }
}

}  // namespace Quillmere::Voranth2::Scenes::Shared
