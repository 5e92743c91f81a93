#pragma once

#include <coroutine>
#include <memory>
#include <vector>

namespace Platform::AsyncDetail {

class SuspendedFrames;

// One task coroutine suspended on something it awaits. Task frames own themselves: the
// awaited outcome resumes them, and the frame loop destroys those still waiting when it
// goes, so a task that never completes is not leaked.
class SuspendedFrame {
public:
    static std::shared_ptr<SuspendedFrame> Suspend(std::coroutine_handle<> handle);
    // Resumes the frame unless it has been resumed or destroyed already.
    void Resume();

private:
    friend class SuspendedFrames;
    std::coroutine_handle<> _handle;
    std::weak_ptr<SuspendedFrames> _owner;
};

}  // namespace Platform::AsyncDetail
