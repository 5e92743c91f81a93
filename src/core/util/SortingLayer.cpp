#include "core/util/SortingLayer.h"

#include "platform/content/ComponentReaders.h"
#include "platform/content/TemplateJson.h"
#include "platform/render/Renderer.h"
#include "platform/scene/SceneObject.h"

namespace Quillmere::Core::Util {

void SortingLayer::Start() {
    auto renderer = GetComponent<Platform::Renderer>();
    if (!renderer) return;
    if (layerName) renderer->sortingLayerName = *layerName;
    renderer->sortingOrder = sortingOrder;
}

void SortingLayer::RegisterReader() {
    using Platform::ComponentReaders;
    if (ComponentReaders::Knows("SortingLayer")) return;
    ComponentReaders::Register("SortingLayer", [](Platform::SceneObject& obj, const boost::json::object& o,
                                                  const Platform::TemplateContext&) {
        auto s = obj.AddComponent<SortingLayer>();
        if (const auto* name = o.if_contains("layerName"); name && name->is_null()) s->layerName.reset();
        else if (name) Platform::TemplateJson::Read(o, "layerName", s->layerName.emplace());
        Platform::TemplateJson::Read(o, "sortingOrder", s->sortingOrder);
    });
}

}  // namespace Quillmere::Core::Util
