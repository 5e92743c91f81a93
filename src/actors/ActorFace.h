#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/render/Material.h"
#include "platform/render/Texture.h"
#include "platform/anim/Animator.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"


namespace Quillmere::Voranth2::Common {

// The two face textures of a model: the first for the "Ofs" layer, the second for the others.
struct FaceTextures {
    std::vector<std::shared_ptr<const Platform::Texture>> textures;

    int TextureNum() const { return static_cast<int>(textures.size()); }
    std::shared_ptr<const Platform::Texture> GetTexture(const std::string& layerName) const {
        if (textures.size() < 2) return nullptr;
        return layerName == "Ofs" ? textures[0] : textures[1];
    }
};

// Shows the face: moves the face material's texture offset over a 4 x 4 atlas as the
// animator's "FaceOffsetU" and "FaceOffsetV" say, unless an expression locks it.
class ActorFace : public Platform::Cloneable<ActorFace> {
public:
    static constexpr const char* TextureName = "_MainTex";
    static constexpr const char* FaceOffsetU = "FaceOffsetU";
    static constexpr const char* FaceOffsetV = "FaceOffsetV";
    static constexpr const char* FaceName = "T_Face";
    static constexpr int OffsetNum = 4;

    ActorFace() = default;
    ActorFace(const ActorFace& o) : Cloneable(o) {}

    const std::shared_ptr<Platform::Material>& faceMaterial() const { return _faceMaterial; }
    bool offsetLocked() const { return _offsetLocked; }
    float offsetU = 0.0f;
    float offsetV = 0.0f;

    void SetTexture(const std::shared_ptr<const Platform::Texture>& texture);
    void LockTextureOffset(float u, float v);
    void UnLockTextureOffset() { _offsetLocked = false; }

protected:
    void Awake() override;
    void Update() override;

private:
    Platform::Ref<Platform::Animator> _animator;
    std::shared_ptr<Platform::Material> _faceMaterial;
    bool _offsetLocked = false;
};

}  // namespace Quillmere::Voranth2::Common
