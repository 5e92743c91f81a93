#pragma once

#include <boost/describe.hpp>
#include <boost/json/fwd.hpp>

#include <memory>
#include <string>

namespace Quillmere::Voranth2::VO {

// The push server's address for one channel.
struct FayeEndpointVO {
    std::string url;

    static std::shared_ptr<FayeEndpointVO> Create(const boost::json::value& json);
};

BOOST_DESCRIBE_STRUCT(FayeEndpointVO, (), (url))

}  // namespace Quillmere::Voranth2::VO
