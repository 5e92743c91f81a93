/*
 * Reads the account-transfer answer key by key, turning null or empty texts into nullopt.
 */
#include "model/access/LinkageVO.h"

#include <boost/json.hpp>

#include "core/util/JsonRead.h"

namespace Quillmere::Voranth2::VO {

using Core::Util::JsonRead;

std::shared_ptr<LinkageVO> LinkageVO::Create(const boost::json::value& json) {
    if (json.is_null()) return nullptr;
    auto vo = std::make_shared<LinkageVO>();
    vo->is_link = JsonRead::Bool(JsonRead::At(json, "is_link"));
    // A null os_type leaves the default of -1, which thus marks an unknown system.
    if (const auto& os = JsonRead::At(json, "os_type"); !os.is_null()) vo->os_type = JsonRead::Int(os);
    auto text = [&](const char* key) -> std::optional<std::string> {
        const auto& v = JsonRead::At(json, key);
        if (v.is_null()) return std::nullopt;
        std::string s = JsonRead::String(v);
        // An empty id or token counts as absent, so a value that is present is never empty.
        if (s.empty()) return std::nullopt;
        return s;
    };
    vo->player_id = text("player_id");
    vo->portal_token = text("portal_token");
    return vo;
}

}  // namespace Quillmere::Voranth2::VO
