/*
 * Manages a renderer's material slots, world box and visibility. Shared materials are set from
 * outside, and per-slot instances are cloned from them on demand; replacing the shared ones
 * discards the clones. The render pass reads bounds and reports back through SetVisible, which
 * passes on changes only.
 */
#include "platform/render/Renderer.h"

#include <cmath>

#include "platform/async/UnhandledError.h"
#include "platform/render/RenderPass.h"
#include "platform/scene/SceneObject.h"

namespace Platform {

namespace {
// The accessors return references, so an empty answer needs a pointer that outlives the call.
const std::shared_ptr<Material>& NoMaterial() {
    static const std::shared_ptr<Material> none;
    return none;
}
}  // namespace

const std::shared_ptr<Material>& Renderer::sharedMaterial() const { return _shared.empty() ? NoMaterial() : _shared.front(); }

const std::shared_ptr<Material>& Renderer::material() const {
    return hasMaterialInstance() ? _instances.front() : sharedMaterial();
}

void Renderer::setMaterial(std::shared_ptr<Material> material) {
    _shared.clear();
    _shared.push_back(std::move(material));
    _instances.clear();
}

std::vector<std::shared_ptr<Material>> Renderer::materialInstances() {
    // Slots match _shared by index. Existing instances are kept, so edits to them survive repeated
    // calls, and a null shared slot stays null.
    _instances.resize(_shared.size());
    for (size_t i = 0; i < _shared.size(); ++i)
        if (!_instances[i] && _shared[i]) {
            _instances[i] = std::make_shared<Material>(*_shared[i]);
            _instances[i]->setName(_shared[i]->name() + " (Instance)");
        }
    return _instances;
}

const std::shared_ptr<Material>& Renderer::materialInstance() {
    // Without this check, front() below would be called on an empty vector when there are no
    // slots.
    if (_shared.empty() || !_shared.front()) return NoMaterial();
    materialInstances();
    return _instances.front();
}

Bounds Renderer::bounds() const {
    auto* o = LiveObject();
    if (!o) return localBounds;
    const glm::mat4 m = o->transform().localToWorldMatrix();
    Bounds b;
    b.center = glm::vec3(m * glm::vec4(localBounds.center, 1.0f));
    // Absolute matrix entries add up each local axis's reach along world axis i, giving an
    // axis-aligned box around the rotated one. Extents (2, 1, 1) turned 90 degrees about z become
    // (1, 2, 1).
    for (int i = 0; i < 3; ++i)
        b.extents[i] = std::abs(m[0][i]) * localBounds.extents.x + std::abs(m[1][i]) * localBounds.extents.y +
                       std::abs(m[2][i]) * localBounds.extents.z;
    return b;
}

void Renderer::OnEnable() { RenderPass::Instance().Add(std::static_pointer_cast<Renderer>(shared_from_this())); }

void Renderer::SetVisible(bool visible) {
    if (visible == _visible) return;
    // Stored before listeners run, so a nested call with the same value returns early.
    _visible = visible;
    auto self = shared_from_this();  // a listener may destroy the renderer
    const char* method = visible ? "OnBecameVisible" : "OnBecameInvisible";
    UnhandledError::Call([&] {
        (visible ? onBecameVisible : onBecameInvisible).Invoke();
    });
    if (auto o = object()) {
        UnhandledError::Call([&] {
            o->SendMessage(method);
        });
    }
}

}  // namespace Platform
