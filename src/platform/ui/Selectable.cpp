/*
 * Decides whether a widget responds; a null object fails before CanvasGroup dereferences it.
 */
#include "platform/ui/Selectable.h"

#include "platform/ui/Canvas.h"

namespace Platform {

bool Selectable::IsInteractable() const {
    auto o = object();
    return o && interactable && isActiveAndEnabled() && CanvasGroup::AllowsInteraction(*o);
}

}  // namespace Platform
