/*
 * Remembers the last image address picked, so that the tip looked up afterwards matches the
 * picture.
 */
#include "scenes/Tips.h"

namespace Quillmere::Voranth2 {

std::string Tips::NextDownloadImagePath() {
    _downloadImagePath = _rows.GetNextLoadingImage();
    return _downloadImagePath;
}

std::shared_ptr<VO::TipsMasterVO> Tips::GetImageTipsVO() const { return _rows.GetImageTip(_downloadImagePath); }

}  // namespace Quillmere::Voranth2
