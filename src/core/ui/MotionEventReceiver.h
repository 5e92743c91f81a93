#pragma once

#include <functional>
#include <string>

namespace Quillmere::Core {

// The animation-event receiver of the characters subsystem, as the framework sees it: the
// owner of an animated object sets the callback; a finished motion calls it with
// "MotionFinish:" followed by the motion's label.
class MotionEventReceiver {
public:
    static constexpr const char* kMotionFinishPrefix = "MotionFinish:";

    virtual ~MotionEventReceiver() = default;
    virtual void SetCallback(std::function<void(const std::string&)> callback) = 0;
};

}  // namespace Quillmere::Core
