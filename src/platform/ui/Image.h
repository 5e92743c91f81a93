#pragma once

#include <algorithm>
#include <memory>
#include <string>

#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"

namespace Platform {

// A picture by address with its pixel size.
struct Sprite {
    std::string address;
    float width = 0.0f;
    float height = 0.0f;
    bool operator==(const Sprite&) const = default;
};

class Image : public Cloneable<Image, Graphic> {
public:
    enum class Type { Simple, Sliced, Tiled, Filled };

    std::shared_ptr<const Sprite> sprite;
    Type type = Type::Simple;
    bool preserveAspect = false;

    float fillAmount() const { return _fillAmount; }
    void setFillAmount(float amount) { _fillAmount = std::clamp(amount, 0.0f, 1.0f); }
    std::string spriteAddress() const { return sprite ? sprite->address : std::string(); }
    // Sizes the element to its sprite's pixel size; nothing without a sprite.
    void SetNativeSize();

private:
    float _fillAmount = 1.0f;
};

}  // namespace Platform
