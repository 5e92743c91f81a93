#pragma once

#include <boost/json.hpp>

#include <optional>
#include <string>

namespace Faye {

// The JSON object in which socket and push commands are built. Members keep the order in
// which they were added, so a command serialises in the order it was built.
class Message {
public:
    Message() = default;
    explicit Message(boost::json::object object) : _object(std::move(object)) {}

    // The "id" member as text; nothing when there is none (or it is not text).
    std::optional<std::string> id() const;
    // Stores `value` under "id", as the last member when there was none.
    void set_id(const std::string& value);

    boost::json::value& operator[](boost::json::string_view key) { return _object[key]; }
    bool contains(boost::json::string_view key) const { return _object.contains(key); }
    const boost::json::value* if_contains(boost::json::string_view key) const { return _object.if_contains(key); }

    boost::json::object& object() { return _object; }
    const boost::json::object& object() const { return _object; }
    std::string ToJson() const { return boost::json::serialize(_object); }

private:
    boost::json::object _object;
};

}  // namespace Faye
