#include "windows/core/ObservableButtonLongDownTrigger.h"

#include <algorithm>
#include <functional>
#include <vector>

#include "platform/loop/Loop.h"

namespace Quillmere::Voranth2 {

namespace {
// The one subscription that every subscriber of a stream shares.
struct SharedPress {
    int start = 50;
    int span = 10;
    std::vector<std::pair<uint64_t, Platform::Observer<Platform::Unit>>> observers;
    uint64_t nextId = 1;
    Platform::Disposable down, up;
    Platform::HookHandle frames;
    bool held = false;
    int64_t pressFrame = 0;

    void Emit() {
        auto copy = observers;  // an observer may unsubscribe while it runs
        for (auto& [id, o] : copy)
            if (o.onNext) o.onNext(Platform::Unit{});
    }
    void Complete() {
        auto copy = std::exchange(observers, {});
        Stop();
        for (auto& [id, o] : copy)
            if (o.onCompleted) o.onCompleted();
    }
    void Stop() {
        down.Dispose();
        up.Dispose();
        frames.Reset();
        held = false;
    }
};
}  // namespace

Platform::Observable<Platform::Unit> ObservableButtonLongDownTrigger::OnButtonLongDownAsObservable(
    int repeatStartFrame, int repeatSpanFrame) {
    if (!onPointerDownSubject) onPointerDownSubject = std::make_shared<Platform::Subject<Platform::Unit>>();
    if (!onPointerUpSubject) onPointerUpSubject = std::make_shared<Platform::Subject<Platform::Unit>>();
    auto shared = std::make_shared<SharedPress>();
    shared->start = repeatStartFrame;
    shared->span = std::max(1, repeatSpanFrame);
    auto downs = onPointerDownSubject->AsObservable();
    auto ups = onPointerUpSubject->AsObservable();
    return Platform::Observable<Platform::Unit>([shared, downs, ups](Platform::Observer<Platform::Unit> observer) {
        const uint64_t id = shared->nextId++;
        shared->observers.emplace_back(id, std::move(observer));
        if (shared->observers.size() == 1) {
            std::weak_ptr<SharedPress> weak = shared;
            shared->down = downs.Subscribe(
                [weak](const Platform::Unit&) {
                    auto s = weak.lock();
                    if (!s) return;
                    s->held = true;
                    s->pressFrame = Platform::Time::frameCount();
                    s->Emit();
                },
                [weak] {
                    if (auto s = weak.lock()) s->Complete();
                });
            shared->up = ups.Subscribe([weak](const Platform::Unit&) {
                if (auto s = weak.lock()) s->held = false;
            });
            shared->frames = Platform::Loop::Instance().AddHook(Platform::Phase::Update, [weak] {
                auto s = weak.lock();
                if (!s || !s->held) return;
                const int64_t since = Platform::Time::frameCount() - s->pressFrame;
                if (since >= s->start && (since - s->start) % s->span == 0) s->Emit();
            });
        }
        // Each subscription holds the shared one, which the stream itself need not outlive.
        return Platform::Disposable([shared, id] {
            std::erase_if(shared->observers, [id](const auto& o) { return o.first == id; });
            if (shared->observers.empty()) shared->Stop();
        });
    });
}

void ObservableButtonLongDownTrigger::OnPointerDown(Platform::PointerEventData&) {
    if (onPointerDownSubject) onPointerDownSubject->OnNext(Platform::Unit{});
}

void ObservableButtonLongDownTrigger::OnPointerUp(Platform::PointerEventData&) {
    if (onPointerUpSubject) onPointerUpSubject->OnNext(Platform::Unit{});
}

void ObservableButtonLongDownTrigger::OnDestroy() {
    if (onPointerDownSubject) onPointerDownSubject->OnCompleted();
    if (onPointerUpSubject) onPointerUpSubject->OnCompleted();
}

}  // namespace Quillmere::Voranth2
