/*
 * Stores one value per spoke and builds the polygon as a fan of triangles around the centre
 * vertex. OnPopulateMesh reads the values through GetVolume, which caps them, and places the
 * corners through CreatePos.
 */
#include "core/ui/RadarChartPolygonGraphic.h"

#include <algorithm>
#include <cmath>

namespace Quillmere::Core {

void RadarChartPolygonGraphic::SetVolume(int idx, float value) {
    if (idx < 0) return;
    auto self = object();
    if (self) self->SetActive(false);
    // Skipped entries are filled with 0: index 4 on an empty list gives five entries. The object
    // ends up active even if it was inactive before the call.
    if (static_cast<int>(Volumes.size()) <= idx) Volumes.resize(static_cast<size_t>(idx) + 1, 0.0f);
    Volumes[static_cast<size_t>(idx)] = value;
    if (self) self->SetActive(true);
}

float RadarChartPolygonGraphic::GetVolume(int idx) const {
    if (idx < 0 || idx >= static_cast<int>(Volumes.size())) return 0.0f;
    return std::min(Volumes[static_cast<size_t>(idx)], MaxVolume);
}

glm::vec2 RadarChartPolygonGraphic::CreatePos(float x, float y) const {
    auto rect = GetComponent<Platform::RectTransform>();
    if (!rect) return {0.0f, 0.0f};
    const Platform::UiRect r = rect->rect();
    // Maps 0 to 1 across the rectangle to offsets from the pivot: with pivot 0.5 and width 200, x
    // = 1 gives 100.
    return {(x - rect->pivot.x) * r.width, (y - rect->pivot.y) * r.height};
}

void RadarChartPolygonGraphic::OnPopulateMesh(Platform::VertexHelper& vh) {
    const int n = VerticesCount;
    const Platform::Color32 color32 = Platform::VertexHelper::ToColor32(color);
    vh.Clear();
    vh.AddVert({glm::vec3(CreatePos(0.5f, 0.5f), 0.0f), color32});
    for (int i = 1; i <= n; ++i) {
        // Six corners give 90, 30, -30 and so on, 60 degrees clockwise each.
        const float degrees = -360.0f / static_cast<float>(n) * static_cast<float>(i - 1) + 90.0f;
        const float a = degrees * 0.017453292f;
        const float v = GetVolume(i - 1);
        const glm::vec2 p = CreatePos(std::cos(a) * RADIUS * v + 0.5f, std::sin(a) * RADIUS * v + 0.5f);
        vh.AddVert({glm::vec3(p, 0.0f), color32});
        // The last triangle returns to vertex 1 to close the fan.
        vh.AddTriangle(0, i, i == n ? 1 : i + 1);
    }
}

}  // namespace Quillmere::Core
