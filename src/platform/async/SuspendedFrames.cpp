/*
 * Keeps a list of parked coroutines so that each is either resumed once or destroyed with the
 * loop. Suspend enters a frame in the list, and Resume takes it out before running it. The frame's
 * handle decides who acts: whoever swaps it for null first owns the coroutine.
 */
#include "platform/async/SuspendedFrames.h"

#include <algorithm>
#include <utility>

#include "platform/loop/Loop.h"

namespace Platform::AsyncDetail {

// The frames suspended while one loop lives; held by a hook of that loop, so it is
// destroyed with it.
class SuspendedFrames {
public:
    ~SuspendedFrames() {
        // The list is emptied first because destroying a coroutine runs its locals' destructors,
        // which may reach back into this object.
        auto frames = std::move(_frames);
        _frames.clear();
        for (auto& f : frames)
            if (auto h = std::exchange(f->_handle, nullptr)) h.destroy();
    }

    static std::shared_ptr<SuspendedFrames> Current() {
        // Weak, so the hook's capture alone keeps the list alive between calls; once that hook
        // goes, the next call builds a new list.
        static std::weak_ptr<SuspendedFrames> current;
        auto frames = current.lock();
        if (!frames) {
            frames = std::make_shared<SuspendedFrames>();
            current = frames;
            Loop::Instance().AddHook(Phase::EndOfFrame, [frames] {}).Release();
        }
        return frames;
    }

    void Add(const std::shared_ptr<SuspendedFrame>& frame) { _frames.push_back(frame); }
    void Remove(const SuspendedFrame* frame) {
        _frames.erase(std::remove_if(_frames.begin(), _frames.end(),
                                     [frame](const std::shared_ptr<SuspendedFrame>& f) { return f.get() == frame; }),
                      _frames.end());
    }

private:
    std::vector<std::shared_ptr<SuspendedFrame>> _frames;
};

std::shared_ptr<SuspendedFrame> SuspendedFrame::Suspend(std::coroutine_handle<> handle) {
    auto owner = SuspendedFrames::Current();
    auto frame = std::make_shared<SuspendedFrame>();
    frame->_handle = handle;
    frame->_owner = owner;
    owner->Add(frame);
    return frame;
}

void SuspendedFrame::Resume() {
    auto h = std::exchange(_handle, nullptr);
    if (!h) return;
    // Drops the list's reference, so the caller must hold its own.
    if (auto owner = _owner.lock()) owner->Remove(this);
    h.resume();
}

}  // namespace Platform::AsyncDetail
