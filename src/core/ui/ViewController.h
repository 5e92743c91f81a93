#pragma once

#include <memory>
#include <string>

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/RectTransform.h"

namespace Quillmere::Core {

// Base of the list controllers and their cells: a UI element with its layout rectangle.
class ViewController : public Platform::Component {
public:
    virtual std::string Title() const { return ""; }
    virtual void Title(const std::string&) {}

    // The element's own layout rectangle, taken from the object on first use.
    std::shared_ptr<Platform::RectTransform> CachedLayoutRect() {
        if (!cachedLayoutRect) cachedLayoutRect = GetComponent<Platform::RectTransform>();
        return cachedLayoutRect.get();
    }

protected:
    ViewController() = default;
    // A copy finds its own rectangle.
    ViewController(const ViewController& other) : Platform::Component(other) {}

    Platform::Ref<Platform::RectTransform> cachedLayoutRect;
};

}  // namespace Quillmere::Core
