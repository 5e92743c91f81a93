#pragma once

#include <memory>
#include <string>

#include "platform/render/Material.h"
#include "platform/scene/Component.h"

namespace Platform {

// Draws its object; as state: whether it is enabled (the component's flag), its sorting
// layer and order, and its material.
class Renderer : public Cloneable<Renderer> {
public:
    std::string sortingLayerName = "Default";
    int sortingOrder = 0;

    const std::shared_ptr<Material>& material() const { return _material; }
    void setMaterial(std::shared_ptr<Material> material) { _material = std::move(material); }

private:
    std::shared_ptr<Material> _material;
};

}  // namespace Platform
