/*
 * Merges the server's advice into the kept settings field by field, so one unusable field does not
 * stop the others.
 */
#include "net/push/Advice.h"

#include <boost/json.hpp>

#include <limits>

namespace Faye {

namespace {
// Writes `out` only on success. Accepts 0 to 2147483647; a negative or larger number is refused,
// and so is 1.5, because to_number reports an inexact conversion through `ec`.
bool ReadInt(const boost::json::object& o, const char* key, int32_t& out) {
    const auto* v = o.if_contains(key);
    if (!v || !v->is_number()) return false;
    boost::system::error_code ec;
    const auto n = v->to_number<int64_t>(ec);
    if (ec || n < 0 || n > std::numeric_limits<int32_t>::max()) return false;
    out = static_cast<int32_t>(n);
    return true;
}
}  // namespace

void Advice::Update(const boost::json::object& advice) {
    if (const auto* r = advice.if_contains("reconnect"); r && r->is_string()) {
        const auto& name = r->as_string();
        if (name == "handshake")
            reconnect = Reconnect::handshake;
        else if (name == "retry")
            reconnect = Reconnect::retry;
        else if (name == "none")
            reconnect = Reconnect::none;
    }
    ReadInt(advice, "interval", interval);
    ReadInt(advice, "timeout", timeout);
}

}  // namespace Faye
