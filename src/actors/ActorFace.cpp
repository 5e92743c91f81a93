/*
 * Finds the face material once in Awake and writes its texture offset each frame, from the
 * animator or from a locked expression. Without that material, Update and SetTexture do nothing.
 */
#include "actors/ActorFace.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "core/util/SceneObjectExtensions.h"
#include "platform/anim/Animator.h"
#include "platform/render/Renderer.h"
#include "platform/scene/SceneObject.h"

namespace Quillmere::Voranth2::Common {

namespace {
bool ContainsFace(std::string name) {
    std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
    return name.find("face") != std::string::npos;
}
}  // namespace

void ActorFace::Awake() {
    auto animator = GetComponent<Platform::Animator>();
    _animator = animator;
    // Both parameters are required; if one is missing, no material is looked up and the face stays
    // as it is.
    if (!animator || !animator->HasParameter(FaceOffsetU, Platform::AnimatorControllerParameterType::Float) ||
        !animator->HasParameter(FaceOffsetV, Platform::AnimatorControllerParameterType::Float))
        return;
    auto face = ::SceneObjectExtensions::FindDeep(object(), FaceName, true);
    if (!face) return;
    auto renderer = face->GetComponent<Platform::SkinnedMeshRenderer>();
    if (!renderer) return;
    // The model's own copies, so one face's expression is not every face's.
    for (const auto& m : renderer->materialInstances())
        if (m && ContainsFace(m->name())) {
            _faceMaterial = m;
            break;
        }
}

void ActorFace::Update() {
    if (!_faceMaterial) return;
    if (!_offsetLocked) {
        if (auto animator = _animator.get()) {
            // Snaps to whole atlas cells: 0.3 * 4 = 1.2 rounds to 1, giving 0.25, so blended
            // values never show parts of two cells.
            offsetU = std::round(animator->GetFloat(FaceOffsetU) * OffsetNum) * 0.25f;
            offsetV = std::round(animator->GetFloat(FaceOffsetV) * OffsetNum) * 0.25f;
        }
    }
    _faceMaterial->SetTextureOffset(TextureName, {offsetU, offsetV});
}

void ActorFace::SetTexture(const std::shared_ptr<const Platform::Texture>& texture) {
    // A locked expression also keeps its texture; the change is dropped, not saved for the unlock.
    if (!texture || _offsetLocked || !_faceMaterial) return;
    _faceMaterial->SetTexture(TextureName, texture);
}

void ActorFace::LockTextureOffset(float u, float v) {
    _offsetLocked = true;
    offsetU = u;
    offsetV = v;
}

}  // namespace Quillmere::Voranth2::Common
