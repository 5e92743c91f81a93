/*
 * Holds the current matching and notifies subscribers after every set, even with null or the same
 * one; listeners receive no value.
 */
#include "root/RootMatching.h"

namespace Quillmere::Voranth2 {

void RootMatching::SetCurrentMatchingVO(std::shared_ptr<VO::MatchingVO> matching) {
    _current = std::move(matching);
    _changed.OnNext(true);
}

Platform::Disposable RootMatching::OnCurrentMatchingChanged(std::function<void()> listener) {
    return _changed.Subscribe([listener](bool) {
        if (listener) listener();
    });
}

}  // namespace Quillmere::Voranth2
