#pragma once

#include <memory>
#include <string>
#include <vector>

#include "model/master/Tips.h"

namespace Quillmere::Voranth2 {

// The process-wide tips picker: chooses the image tip preloaded for the next loading
// screen and the text tips.
class Tips {
public:
    std::vector<std::shared_ptr<VO::TipsMasterVO>> tipsVOList() const { return _rows.rows(); }
    const std::string& downloadImagePath() const { return _downloadImagePath; }

    // A random image address among the tips of kind Unit (empty when none); remembered.
    std::string NextDownloadImagePath();
    // The first tip whose image address is the remembered one, or null.
    std::shared_ptr<VO::TipsMasterVO> GetImageTipsVO() const;
    // A random text tip, or the placeholder tip.
    std::shared_ptr<VO::TipsMasterVO> Pick() const { return _rows.GetLoadingTextTip(); }

private:
    VO::Tips _rows;
    std::string _downloadImagePath;
};

}  // namespace Quillmere::Voranth2
