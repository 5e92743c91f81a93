#pragma once

#include <glm/glm.hpp>
#include <memory>

#include "platform/render/Material.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/VertexHelper.h"

namespace Platform {

using Color = glm::vec4;  // r, g, b, a from 0 to 1

// Something drawn on a canvas: a colour, a material (none: the default look), and whether
// pointer hits stop on it.
class Graphic : public Cloneable<Graphic> {
public:
    Color color{1.0f, 1.0f, 1.0f, 1.0f};
    bool raycastTarget = true;
    std::shared_ptr<Material> material;

    // Active, enabled, a raycast target, and not in a canvas group that lets hits through.
    bool TakesRaycasts() const;

    // The mesh as the graphic is drawn now.
    VertexHelper BuildMesh() {
        VertexHelper vh;
        OnPopulateMesh(vh);
        return vh;
    }

protected:
    // Fills the mesh at each redraw; a plain graphic draws nothing of its own here.
    virtual void OnPopulateMesh(VertexHelper& vh) { vh.Clear(); }
};

}  // namespace Platform
