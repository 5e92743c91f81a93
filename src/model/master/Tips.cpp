/*
 * Picks tips for the loading screens by filtering the current tip rows on every call, so no state
 * is kept between calls.
 */
#include "model/master/Tips.h"

#include "core/util/LinqExtensions.h"
#include "model/master/MasterVO.h"

namespace Quillmere::Voranth2::VO {

using Core::Util::LinqExtensions;

// Copies the list but shares the rows in it, so changing a returned tip changes the master row.
std::vector<std::shared_ptr<TipsMasterVO>> Tips::rows() const {
    auto list = MasterVO::GetTipsMasterVOList();
    if (!list) return {};
    return *list;
}

std::shared_ptr<TipsMasterVO> Tips::GetLoadingTextTip() const {
    std::vector<std::shared_ptr<TipsMasterVO>> texts;
    for (const auto& tip : rows())
        if (tip->ImageAssetAddress().empty()) texts.push_back(tip);
    // Checked before the random pick, so RandomAt gets at least one tip. The fallback is a new
    // object on each call and belongs to no master row.
    if (texts.empty()) {
        auto fallback = std::make_shared<TipsMasterVO>();
        fallback->content = kFallbackContent;
        return fallback;
    }
    return LinqExtensions::RandomAt(texts);
}

std::string Tips::GetNextLoadingImage() const {
    std::vector<std::shared_ptr<TipsMasterVO>> units;
    for (const auto& tip : rows())
        if (tip->kind == TipsMasterVO::TipsKind::Unit) units.push_back(tip);
    if (units.empty()) return {};
    // Can be empty even when Unit tips exist, if the one picked has no image name.
    return LinqExtensions::RandomAt(units)->ImageAssetAddress();
}

// An empty `imageAddress` matches the first text-only tip, because such tips have an empty address
// too.
std::shared_ptr<TipsMasterVO> Tips::GetImageTip(const std::string& imageAddress) const {
    for (const auto& tip : rows())
        if (tip->ImageAssetAddress() == imageAddress) return tip;
    return nullptr;
}

}  // namespace Quillmere::Voranth2::VO
