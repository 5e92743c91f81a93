#pragma once

#include <glm/vec3.hpp>

#include <memory>
#include <string>

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace Platform {
class Material;
class SpriteRenderer;
class Tween;
}  // namespace Platform

namespace Quillmere::Voranth2::Scenes::Battle::Units {

// The double-attack or counter label beside a damage number: it grows in from three times
// its size while it fades in, stays, fades out and goes, 1 s of game time in all.
class SpecialAttackEffect : public Platform::Component {
public:
    static constexpr const char* LabelName = "DoubleAttackLabel";
    static constexpr float InSec = 0.25f;
    static constexpr float StaySec = 0.5f;
    static constexpr float OutSec = 0.25f;

    std::shared_ptr<Platform::Material> material;
    Platform::Ref<Platform::SpriteRenderer> label;

    void Init(const std::string& sprite, const glm::vec3& position);

protected:
    void OnDestroy() override;

private:
    std::shared_ptr<Platform::Tween> _chain;
};

}  // namespace Quillmere::Voranth2::Scenes::Battle::Units
