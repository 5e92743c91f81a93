/*
 * Places the active children of a row from its left edge, moving x on by each scaled width plus
 * the spacing. Only positions and anchors are written, never sizes.
 */
#include "platform/ui/HorizontalLayoutGroup.h"

#include "platform/scene/SceneObject.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/RectTransform.h"

namespace Platform {

void HorizontalLayoutGroup::SetLayout() {
    auto self = object();
    auto rect = self ? self->GetComponent<RectTransform>() : nullptr;
    if (!rect) return;
    // The children's anchored positions are from the row's centre.
    float x = -rect->sizeDelta.x * 0.5f;
    for (const auto& child : self->children()) {
        if (!child || !child->activeSelf()) continue;
        auto place = child->GetComponent<RectTransform>();
        if (!place) continue;
        if (auto element = child->GetComponent<LayoutElement>(); element && element->ignoreLayout) continue;
        place->anchorMin = place->anchorMax = {0.5f, 0.5f};
        const float width = place->sizeDelta.x * child->transform().localScale().x;
        // The pivot sits a fraction into the child: in a row 300 wide, x starts at -150, and a
        // child 100 wide with pivot 0.5 goes to -100.
        place->anchoredPosition = {x + width * place->pivot.x, 0.0f};
        x += width + spacing;
    }
}

}  // namespace Platform
