#pragma once

#include <boost/json/fwd.hpp>

namespace Quillmere::Voranth2::Proxy {

// Raid recruitments on "/matching/list".
class MatchingEventHandler {
public:
    static constexpr const char* MATCHING_LIST_CH = "/matching/list";
    void HandleMatchingEvent(const boost::json::value& json);
};

}  // namespace Quillmere::Voranth2::Proxy
