#pragma once

#include <memory>
#include <string>
#include <vector>

#include "model/master/TipsMasterVO.h"

namespace Quillmere::Voranth2::VO {

// The loading screens' tips, taken from the tip rows of the current master data (none
// before it is loaded).
class Tips {
public:
    static constexpr const char* kFallbackContent = "心躍るような楽しそうな説明/画像。";

    // A random text-only tip (one whose ImageAssetAddress is empty), or a tip holding only
    // the fallback content when there is none.
    std::shared_ptr<TipsMasterVO> GetLoadingTextTip() const;
    // The image address of a random tip of kind Unit, or empty when there is none.
    std::string GetNextLoadingImage() const;
    // The first tip whose image address is `imageAddress`, or null.
    std::shared_ptr<TipsMasterVO> GetImageTip(const std::string& imageAddress) const;

    std::vector<std::shared_ptr<TipsMasterVO>> rows() const;
};

}  // namespace Quillmere::Voranth2::VO
