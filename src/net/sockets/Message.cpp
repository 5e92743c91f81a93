/*
 * Reads and writes a command's "id" member; an id that is a number reads as nothing.
 */
#include "net/sockets/Message.h"

namespace Faye {

std::optional<std::string> Message::id() const {
    const auto* value = _object.if_contains("id");
    if (!value || !value->is_string()) return std::nullopt;
    return std::string(value->as_string());
}

void Message::set_id(const std::string& value) { _object["id"] = value; }

}  // namespace Faye
