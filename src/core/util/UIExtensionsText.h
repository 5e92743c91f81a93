#pragma once

#include <memory>
#include <string>

#include "platform/rx/Observable.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"

// Text and toggle helpers of the global UI extensions (the canvas-group fades are
// Quillmere::Core::Util::UIExtensions, in UIExtensions.h).
class UIExtensions {
public:
    // Sets `value`, cut to what the element's box shows: when not every character fits,
    // the visible characters less three and "...". When fewer than three fit there is no
    // room for the dots, and only the visible characters are shown.
    static void SetTextWithEllipsis(Platform::Text& self, const std::string& value);
    // The toggle's clicks, from the click trigger on its object (added when missing), passing
    // only those that arrive while the toggle is interactable.
    static Platform::Observable<Platform::Unit> OnClickAsObservable(const std::shared_ptr<Platform::Toggle>& self);
};
