#pragma once

#include <memory>

#include "platform/ui/Image.h"

namespace Quillmere::Voranth2 {

// The full-screen input blocker: while its image is enabled nothing below can be pressed.
class CanvasModal : public Platform::Cloneable<CanvasModal> {
public:
    // The blocker on "CanvasModal" below the root object (inactive included); null when none.
    static std::shared_ptr<CanvasModal> Instance();

    void setRaycast(bool on);
    bool raycast() const;

protected:
    void Awake() override;

private:
    std::shared_ptr<Platform::Image> image() const;
    std::weak_ptr<Platform::Image> _image;
};

}  // namespace Quillmere::Voranth2
