#pragma once

#include <boost/describe.hpp>
#include <boost/json/fwd.hpp>

#include <memory>
#include <string>

#include "model/master/MasterValue.h"

namespace Quillmere::Voranth2::VO {

// A hint the loading and download screens show ("tips_masters").
struct TipsMasterVO {
    enum class TipsKind : int { Default = 0, Unit = 1 };

    int id = 0;
    int code = 0;
    TipsKind kind = TipsKind::Default;
    std::string title;
    std::string content;
    std::string image_name;

    // Empty for a text-only tip; otherwise the tips image of `image_name` (or the
    // folder's default image when there is no such asset).
    std::string ImageAssetAddress() const;

    static std::shared_ptr<TipsMasterVO> Create(const MasterValue& json);
};

BOOST_DESCRIBE_STRUCT(TipsMasterVO, (), (id, code, kind, title, content, image_name))

}  // namespace Quillmere::Voranth2::VO
