/*
 * Gives an image its sprite's size; the anchors are joined first, as sizeDelta adds to their span.
 */
#include "platform/ui/Image.h"

namespace Platform {

void Image::SetNativeSize() {
    if (!sprite) return;
    auto rt = GetComponent<RectTransform>();
    if (!rt) return;
    rt->anchorMax = rt->anchorMin;
    rt->sizeDelta = {sprite->width, sprite->height};
}

}  // namespace Platform
