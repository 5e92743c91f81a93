#pragma once

#include <functional>
#include <vector>

#include "platform/loop/Loop.h"
#include "platform/scene/Component.h"

namespace Quillmere::Voranth2::Scenes::Party {

// The twelve slot buttons of the party editor: "PartyFrameSelect1" ... "PartyFrameSelect12"
// below this component's object.
class ClickPartyFrameController : public Platform::Component {
public:
    // Each click of "PartyFrameSelect<index + 1>" calls `callback` with `index`, for as long
    // as this component lives.
    void Initial(std::function<void(int)> callback, int index);

protected:
    void OnDestroy() override { _bindings.clear(); }

private:
    std::vector<Platform::HookHandle> _bindings;
};

}  // namespace Quillmere::Voranth2::Scenes::Party
