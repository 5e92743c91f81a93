#include "platform/ui/ContentSizeFitter.h"

#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace Platform {

void ContentSizeFitter::SetLayout() {
    auto rect = GetComponent<RectTransform>();
    auto text = GetComponent<Text>();
    if (!rect || !text) return;
    if (horizontalFit == FitMode::PreferredSize) rect->sizeDelta.x = text->preferredWidth();
    if (verticalFit == FitMode::PreferredSize) rect->sizeDelta.y = text->preferredHeight();
}

}  // namespace Platform
