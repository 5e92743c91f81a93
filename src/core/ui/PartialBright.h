/*
 * Drives one float of a material from a reactive value, so that a tween can move the band without
 * touching the material itself. GetBrightTween changes _brightestU, and the subscription made in
 * Awake forwards it to the material; before Awake, changes do not get there.
 */
#pragma once

#include <memory>

#include "platform/render/Material.h"
#include "platform/rx/Disposable.h"
#include "platform/rx/ReactiveProperty.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Graphic.h"

namespace Quillmere::Core {

// Sweeps a bright band across a graphic through its material's "_brightestU".
class PartialBright : public Platform::Cloneable<PartialBright> {
public:
    static constexpr const char* kProperty = "_brightestU";

    Platform::Ref<Platform::Graphic> _graphic;
    std::shared_ptr<Platform::Material> _mat;

    PartialBright() = default;
    // The copy has its own _brightestU but shares the material object, so the sweeps of both write
    // the same property.
    PartialBright(const PartialBright& o) : Platform::Cloneable<PartialBright>(o), _graphic(o._graphic), _mat(o._mat) {}

    // A paused tween of the band from -1 to 2 over `sec`; the caller plays it.
    Platform::TweenHandle GetBrightTween(float sec) {
        // Takes effect when the tween is requested, not when it is played, so the band jumps to
        // its start at once.
        _brightestU->SetValue(-1.0f);
        // The tween may outlive the component, so its functions hold the value weakly: once it is
        // gone, reads give 0 and writes do nothing.
        std::weak_ptr<Platform::ReactiveProperty<float>> value = _brightestU;
        auto tween = Platform::Tweens::To(
            [value] {
                auto v = value.lock();
                return v ? v->Value() : 0.0f;
            },
            [value](float x) {
                if (auto v = value.lock()) v->SetValue(x);
            },
            2.0f, sec);
        tween->SetTarget(value);
        tween->Pause();
        return tween;
    }
    float brightestU() const { return _brightestU->Value(); }

protected:
    void OnCloned(const Platform::CloneMap& map) override { map.Remap(_graphic); }
    void Awake() override {
        if (auto g = _graphic.get()) g->material = _mat;
        std::weak_ptr<Platform::Material> mat = _mat;
        _write = _brightestU->Subscribe([mat](const float& v) {
            if (auto m = mat.lock()) m->SetFloat(kProperty, v);
        });
    }

private:
    std::shared_ptr<Platform::ReactiveProperty<float>> _brightestU =
        std::make_shared<Platform::ReactiveProperty<float>>(-1.0f);
    Platform::Disposable _write;
};

}  // namespace Quillmere::Core
