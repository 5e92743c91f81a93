#pragma once

#include <boost/json.hpp>

#include <optional>
#include <string>

namespace Quillmere::Voranth2::Proxy {

// The "data" of a pushed event: its command type and "info" (null when absent).
struct PushEvent {
    std::string command_type;
    const boost::json::value* info = nullptr;

    // Nothing, after logging "not contain data." or "not contain command_type." under `tag`.
    static std::optional<PushEvent> Read(const boost::json::value& json, const char* tag);
};

}  // namespace Quillmere::Voranth2::Proxy
