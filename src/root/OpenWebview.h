#pragma once

#include "model/ClickFunctionable.h"

namespace Quillmere::Voranth2::Common {

// Click function 0: the page in the in-game web view.
class OpenWebview : public ClickFunctionable {
public:
    void Call(const VO::ClickFunctionVO& vo) override;
};

// Click function 1: the page in the device's browser.
class OpenBrowser : public ClickFunctionable {
public:
    void Call(const VO::ClickFunctionVO& vo) override;
};

}  // namespace Quillmere::Voranth2::Common
