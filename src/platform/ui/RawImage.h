#pragma once

#include <memory>

#include "platform/render/Texture.h"
#include "platform/ui/Graphic.h"

namespace Platform {

// A UI element that shows a whole texture.
class RawImage : public Cloneable<RawImage, Graphic> {
public:
    std::shared_ptr<const Texture> texture;
};

}  // namespace Platform
