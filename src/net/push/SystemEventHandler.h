#pragma once

#include <boost/json/fwd.hpp>

namespace Quillmere::Voranth2::Proxy {

// Events on "/system": home banners and field notifications.
class SystemEventHandler {
public:
    static constexpr const char* SYSTEM_CH = "/system";
    void HandleSystemEvent(const boost::json::value& json);
};

}  // namespace Quillmere::Voranth2::Proxy
