#pragma once

namespace Quillmere::Voranth2::VO {
struct ClickFunctionVO;
}

namespace Quillmere::Voranth2::Common {

// One action behind a banner or notice tap; the application shell implements them.
class ClickFunctionable {
public:
    virtual ~ClickFunctionable() = default;
    virtual void Call(const VO::ClickFunctionVO& vo) = 0;
};

}  // namespace Quillmere::Voranth2::Common
