/*
 * Builds a sprite label on a child object and runs one tween chain over it, which destroys the
 * object this component sits on when it completes. The child carries the picture and its colour,
 * while the scale is tweened on the parent object and reaches the label through the transform
 * hierarchy. OnDestroy ends the chain if the object goes before the chain does.
 */
#include "battle/direction/SpecialAttackEffect.h"

#include "platform/render/Material.h"
#include "platform/render/Renderer.h"
#include "platform/render/Shader.h"
#include "platform/render/Texture.h"
#include "platform/scene/SceneObject.h"
#include "platform/tween/Tweens.h"

namespace Quillmere::Voranth2::Scenes::Battle::Units {

namespace {
constexpr const char* SpriteShader = "Sprites/Default";
constexpr glm::vec4 Clear{1.0f, 1.0f, 1.0f, 0.0f};
constexpr glm::vec4 White{1.0f, 1.0f, 1.0f, 1.0f};
}  // namespace

void SpecialAttackEffect::Init(const std::string& sprite, const glm::vec3& position) {
    auto self = object();
    // Without an owning object nothing is built, and _chain stays null, which OnDestroy allows
    // for.
    if (!self) return;
    auto shader = Platform::Shader::Find(SpriteShader);
    // If the lookup yields no shader, the material is built from the shader's name, so the
    // renderer gets one either way.
    material = shader ? std::make_shared<Platform::Material>(shader) : std::make_shared<Platform::Material>(SpriteShader);
    auto child = Platform::SceneObject::Create(LabelName, self);
    child->setLayer(self->layer());
    child->transform().setLocalPosition(position);
    auto renderer = child->AddComponent<Platform::SpriteRenderer>();
    renderer->sprite = std::make_shared<Platform::Texture>(Platform::Texture{sprite});
    renderer->setMaterial(material);
    renderer->sortingLayerName = "UI";
    renderer->sortingOrder = 10000;
    label = renderer;

    Platform::Ref<Platform::SpriteRenderer> ref = renderer;
    // Held weakly because this component stores the chain and the chain stores the closures; an
    // owning pointer here could keep the object alive through its own tween.
    std::weak_ptr<Platform::SceneObject> holder = self;
    auto color = [ref] {
        auto r = ref.get();
        return r ? r->color : Clear;
    };
    auto setColor = [ref](const glm::vec4& c) {
        if (auto r = ref.get()) r->color = c;
    };
    auto scale = [holder] {
        auto o = holder.lock();
        return o ? o->transform().localScale() : glm::vec3(1.0f);
    };
    auto setScale = [holder](const glm::vec3& s) {
        if (auto o = holder.lock()) o->transform().setLocalScale(s);
    };
    // In: from clear and three times the size to white at its own size, side by side.
    auto in = Platform::Tweens::Flow();
    in->Insert(Platform::Tweens::FromTo(color, setColor, Clear, White, InSec));
    // Scaling the parent also scales the child's offset: a label placed at x = 1 starts 3 units
    // away and settles at 1, while its z offset ends at half.
    in->Insert(Platform::Tweens::FromTo(scale, setScale, glm::vec3(3.0f, 3.0f, 1.5f), glm::vec3(1.0f, 1.0f, 0.5f), InSec));
    auto chain = Platform::Tweens::Chain();
    chain->Append(in);
    chain->AppendInterval(StaySec);
    chain->Append(Platform::Tweens::To(color, setColor, Clear, OutSec));
    chain->SetTarget(self);
    chain->OnComplete([holder] {
        // The label and its holder go together.
        if (auto o = holder.lock()) Platform::Destroy(o);
    });
    _chain = chain;
}

void SpecialAttackEffect::OnDestroy() {
    if (_chain) _chain->Kill();
    _chain.reset();
    material.reset();
}

}  // namespace Quillmere::Voranth2::Scenes::Battle::Units
