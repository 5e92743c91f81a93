#pragma once

#include <memory>
#include <vector>

#include "platform/loop/Loop.h"

namespace Platform {

class Renderer;

// At the end of each frame, tests every enabled renderer against the cameras that show
// its layer and marks it visible or not. One per frame loop.
class RenderPass {
public:
    static RenderPass& Instance();
    RenderPass();
    void Add(const std::shared_ptr<Renderer>& renderer);
    void Run();

private:
    std::vector<std::weak_ptr<Renderer>> _renderers;
    HookHandle _hook;
};

}  // namespace Platform
