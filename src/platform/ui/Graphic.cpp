/*
 * Decides whether a graphic stops pointer hits; one without an object never does.
 */
#include "platform/ui/Graphic.h"

#include "platform/ui/Canvas.h"

namespace Platform {

bool Graphic::TakesRaycasts() const {
    auto o = object();
    return o && raycastTarget && isActiveAndEnabled() && CanvasGroup::AllowsRaycasts(*o);
}

}  // namespace Platform
