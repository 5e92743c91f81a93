#include "platform/ui/ContentSizeFitter.h"

#include "platform/ui/LayoutGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace Platform {

void ContentSizeFitter::SetLayout() {
    auto rect = GetComponent<RectTransform>();
    if (!rect) return;
    if (auto group = GetComponent<LayoutGroup>()) {
        const glm::vec2 preferred = group->PreferredSize();
        if (horizontalFit == FitMode::PreferredSize)
            rect->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, preferred.x);
        if (verticalFit == FitMode::PreferredSize)
            rect->SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, preferred.y);
        return;
    }
    auto text = GetComponent<Text>();
    if (!text) return;
    if (horizontalFit == FitMode::PreferredSize) rect->sizeDelta.x = text->preferredWidth();
    if (verticalFit == FitMode::PreferredSize) rect->sizeDelta.y = text->preferredHeight();
}

}  // namespace Platform
