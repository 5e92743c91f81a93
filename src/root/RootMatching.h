#pragma once

#include <functional>
#include <memory>

#include "net/NetEnvironment.h"
#include "platform/rx/Subject.h"

namespace Quillmere::Voranth2 {

// The player's current raid recruitment, held by the root for the push handler, the raid
// window and the field HUD; the HUD follows its changes.
class RootMatching : public NetMatching {
public:
    std::shared_ptr<VO::MatchingVO> CurrentMatchingVO() override { return _current; }
    void SetCurrentMatchingVO(std::shared_ptr<VO::MatchingVO> matching) override;
    Platform::Disposable OnCurrentMatchingChanged(std::function<void()> listener) override;

private:
    std::shared_ptr<VO::MatchingVO> _current;
    Platform::Subject<bool> _changed;
};

}  // namespace Quillmere::Voranth2
