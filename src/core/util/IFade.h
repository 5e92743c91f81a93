#pragma once

namespace Quillmere::Core {

// The fade graphic that a Fade drives with one number.
class IFade {
public:
    virtual ~IFade() = default;
    virtual float Range() const = 0;
    virtual void Range(float value) = 0;
};

}  // namespace Quillmere::Core
