#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/render/Bounds.h"
#include "platform/render/Material.h"
#include "platform/scene/Component.h"
#include "platform/ui/UiEvent.h"

namespace Platform {

// Draws its object; as state: whether it is enabled (the component's flag), its sorting
// layer and order, its material, and its box. It is visible while enabled on an active
// object and its box meets the view of a camera that shows its layer; the render pass at
// the end of each frame tells it when that changes ("OnBecameVisible" and
// "OnBecameInvisible", sent to its object and raised on the events).
class Renderer : public Cloneable<Renderer> {
public:
    std::string sortingLayerName = "Default";
    int sortingOrder = 0;
    Bounds localBounds{glm::vec3(0.0f), glm::vec3(1.0f)};  // in the object's space

    UiEvent<> onBecameVisible;
    UiEvent<> onBecameInvisible;

    Renderer() = default;
    // A copy shares the original's materials and makes its own instances when asked.
    Renderer(const Renderer& other)
        : Cloneable(other), sortingLayerName(other.sortingLayerName), sortingOrder(other.sortingOrder),
          localBounds(other.localBounds), _shared(other._shared) {}

    // The first material slot. The material drawn with: the renderer's own instance once
    // made, else the shared one.
    const std::shared_ptr<Material>& material() const;
    const std::shared_ptr<Material>& sharedMaterial() const;
    // The renderer's own instance of its material, copied from the shared one on first use,
    // so that changing it changes no other renderer.
    const std::shared_ptr<Material>& materialInstance();
    // Shares `material` in the only slot and drops the renderer's own instances.
    void setMaterial(std::shared_ptr<Material> material);
    void setSharedMaterial(std::shared_ptr<Material> material) { setMaterial(std::move(material)); }
    bool hasMaterialInstance() const { return !_instances.empty() && _instances.front(); }

    // Every slot.
    const std::vector<std::shared_ptr<Material>>& sharedMaterials() const { return _shared; }
    void setSharedMaterials(std::vector<std::shared_ptr<Material>> materials) {
        _shared = std::move(materials);
        _instances.clear();
    }
    // The renderer's own instance for every slot.
    std::vector<std::shared_ptr<Material>> materialInstances();

    // The world box around localBounds.
    Bounds bounds() const;
    bool isVisible() const { return _visible; }
    // Marks the visibility; raises the change when it differs (the render pass calls it).
    void SetVisible(bool visible);

protected:
    void OnDisable() override { SetVisible(false); }
    void OnEnable() override;

private:
    std::vector<std::shared_ptr<Material>> _shared;
    std::vector<std::shared_ptr<Material>> _instances;  // by slot, made on first use
    bool _visible = false;
};

// A renderer whose mesh bends with its bones.
class SkinnedMeshRenderer : public Cloneable<SkinnedMeshRenderer, Renderer> {
public:
    std::string rootBone;
    bool updateWhenOffscreen = false;
    // Bones that may move one vertex; 0 leaves it to the quality settings.
    int bonesPerVertex = 0;
};

class MeshRenderer : public Cloneable<MeshRenderer, Renderer> {};

// A flat picture in the world, drawn in sorting-layer order.
class SpriteRenderer : public Cloneable<SpriteRenderer, Renderer> {
public:
    std::shared_ptr<const Texture> sprite;
    glm::vec4 color{1.0f};
    bool flipX = false;
    bool flipY = false;
};

}  // namespace Platform
