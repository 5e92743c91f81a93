#pragma once

#include <boost/describe.hpp>
#include <boost/json/fwd.hpp>

#include <optional>
#include <string>

#include "model/player/ServerDate.h"

namespace Quillmere::Voranth2::VO {

// The access point's answer to the version gate.
struct AccessPointVO {
    static constexpr int EXPIRED = 500;
    static constexpr int MAINTENANCE = 501;
    static constexpr int BUSY = 502;
    static constexpr int ERROR = 999;

    enum class OS_TYPE : int { TESSEL_EDITOR = 0, IOS = 1, ANDROID = 2, WEB_GL = 3 };

    int status = 0;
    std::string message;
    // Null when the reply let the client in without a new API base.
    std::optional<std::string> api_url;
    std::optional<std::string> aa_profile;
    std::string last_updated_information_at;

    // Filled by name; InvalidCastException on a key of the wrong type.
    static AccessPointVO Create(const boost::json::value& json);
    static const char* osTypeKey() { return "ANDROID"; }
    static OS_TYPE osType() { return OS_TYPE::ANDROID; }
    // The earliest date when the text is empty; DateFormatException for other text that
    // is not a date.
    ServerDate::LocalTime lastUpdatedInformationAt() const { return ServerDate::ParseStart(last_updated_information_at); }
};

BOOST_DESCRIBE_STRUCT(AccessPointVO, (), (status, message, last_updated_information_at))

}  // namespace Quillmere::Voranth2::VO
