/*
 * Reads the version gate's reply: the described fields are mapped by name, and the two optional
 * texts, which are not in that description, are read by hand afterwards.
 */
#include "model/access/AccessPointVO.h"

#include <boost/json.hpp>

#include "core/util/JsonRead.h"
#include "core/util/UtilsJson.h"

namespace Quillmere::Voranth2::VO {

namespace {
// A missing key and a null value both give nullopt, so callers need not tell them apart.
std::optional<std::string> OptionalText(const boost::json::object& o, const char* key) {
    auto it = o.find(key);
    if (it == o.end() || it->value().is_null()) return std::nullopt;
    return Core::Util::JsonRead::String(it->value());
}
}  // namespace

AccessPointVO AccessPointVO::Create(const boost::json::value& json) {
    AccessPointVO vo;
    Core::Util::Utils::json2vo(vo, json);
    if (const auto* o = json.if_object()) {
        vo.api_url = OptionalText(*o, "api_url");
        vo.aa_profile = OptionalText(*o, "aa_profile");
    }
    return vo;
}

}  // namespace Quillmere::Voranth2::VO
