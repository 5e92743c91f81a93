/*
 * Keeps a weak list of renderers and, at the end of each frame, works out which of them some
 * camera can see. Renderers add themselves when enabled; the result goes back through SetVisible,
 * which may run listeners.
 */
#include "platform/render/RenderPass.h"

#include <algorithm>

#include "platform/render/Camera.h"
#include "platform/render/GeometryUtility.h"
#include "platform/render/Renderer.h"
#include "platform/scene/PerLoop.h"
#include "platform/scene/SceneObject.h"

namespace Platform {

RenderPass& RenderPass::Instance() { return PerLoop<RenderPass>::Get(); }

RenderPass::RenderPass() { _hook = Loop::Instance().AddHook(Phase::EndOfFrame, [this] { Run(); }); }

void RenderPass::Add(const std::shared_ptr<Renderer>& renderer) {
    for (const auto& w : _renderers)
        if (w.lock() == renderer) return;
    _renderers.push_back(renderer);
}

void RenderPass::Run() {
    std::erase_if(_renderers, [](const auto& w) {
        auto r = w.lock();
        return !r || r->destroyed();
    });
    struct View {
        std::array<Plane, 6> planes;
        int mask;
    };
    // The planes are computed once per camera and run, then reused for every renderer.
    std::vector<View> views;
    for (const auto& c : Camera::allCameras()) views.push_back({GeometryUtility::CalculateFrustumPlanes(*c), c->cullingMask});
    // A copy, since a listener may enable a renderer and so grow _renderers during the loop.
    const auto renderers = _renderers;
    for (const auto& w : renderers) {
        auto r = w.lock();
        // Checked again because a listener called earlier in this loop may have destroyed it.
        if (!r || r->destroyed()) continue;
        bool visible = false;
        if (r->isActiveAndEnabled())
            if (auto* o = r->LiveObject()) {
                const Bounds b = r->bounds();
                const int layer = o->layer();
                // Layer 3 tests bit 3 of the mask, value 8. The range check keeps the shift
                // defined, and one matching camera is enough.
                for (const auto& v : views)
                    if (layer >= 0 && layer < 32 && ((static_cast<unsigned>(v.mask) >> layer) & 1u) &&
                        GeometryUtility::TestPlanesAABB(v.planes, b)) {
                        visible = true;
                        break;
                    }
            }
        r->SetVisible(visible);
    }
}

}  // namespace Platform
