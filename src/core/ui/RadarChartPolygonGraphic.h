#pragma once

#include <vector>

#include <glm/glm.hpp>

#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"

namespace Quillmere::Core {

// A filled polygon whose corners lie on equally spaced spokes from the centre of its
// rectangle, each at a distance given by one value; the first spoke points up and the
// others follow clockwise.
class RadarChartPolygonGraphic : public Platform::Cloneable<RadarChartPolygonGraphic, Platform::Graphic> {
public:
    static constexpr float RADIUS = 0.5f;

    int VerticesCount = 6;
    float MaxVolume = 1.0f;
    std::vector<float> Volumes;

    void SetVolume(int idx, float value);
    float GetVolume(int idx) const;

protected:
    void OnPopulateMesh(Platform::VertexHelper& vh) override;

private:
    glm::vec2 CreatePos(float x, float y) const;
};

}  // namespace Quillmere::Core
