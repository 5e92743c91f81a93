#include "core/util/SortingLayer.h"

#include "platform/render/Renderer.h"
#include "platform/scene/SceneObject.h"

namespace Quillmere::Core::Util {

void SortingLayer::Start() {
    auto renderer = GetComponent<Platform::Renderer>();
    if (!renderer) return;
    if (layerName) renderer->sortingLayerName = *layerName;
    renderer->sortingOrder = sortingOrder;
}

}  // namespace Quillmere::Core::Util
