#pragma once

#include <limits>
#include <memory>
#include <string>

#include "core/sound/SESoundAssets.h"
#include "platform/loop/Loop.h"
#include "platform/scene/Ref.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Graphic.h"

// Small helpers shared by the catalog screen's panes.
namespace Quillmere::Voranth2::Scenes::Catalog::Parts {

inline void Decide() {
    if (auto* se = Core::Sound::SESoundAssets::Instance()) se->PlaySEDecide();
}
inline void Cancel() {
    if (auto* se = Core::Sound::SESoundAssets::Instance()) se->PlaySECancel();
}

inline void Show(const std::shared_ptr<Platform::SceneObject>& o, bool shown) {
    if (Platform::IsAlive(o)) o->SetActive(shown);
}
template <class C>
void Show(const std::shared_ptr<C>& c, bool shown) {
    if (Platform::IsAlive(c)) Show(c->object(), shown);
}
inline bool Shown(const std::shared_ptr<Platform::SceneObject>& o) { return Platform::IsAlive(o) && o->activeSelf(); }

inline void Tint(const std::shared_ptr<Platform::Graphic>& g, const Platform::Color& color) {
    if (Platform::IsAlive(g)) g->color = color;
}

// A tap passes only when no tap of the same button passed within `spanMs` of the loop's
// unscaled clock.
class TapThrottle {
public:
    explicit TapThrottle(double spanMs) : _span(spanMs / 1000.0) {}
    bool Pass() {
        const double now = Platform::Time::unscaledTime();
        if (now - _last < _span) return false;
        _last = now;
        return true;
    }

private:
    double _span;
    double _last = -std::numeric_limits<double>::infinity();
};

// The object's descendant of that name, inactive ones included.
std::shared_ptr<Platform::SceneObject> Descendant(const std::shared_ptr<Platform::SceneObject>& root,
                                                  const std::string& name);

}  // namespace Quillmere::Voranth2::Scenes::Catalog::Parts
