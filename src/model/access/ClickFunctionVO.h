#pragma once

#include <boost/describe.hpp>
#include <boost/json/fwd.hpp>

#include <memory>
#include <string>

namespace Quillmere::Voranth2::VO {

// What a tap on a home banner or a field notice does: open site_url in the in-game web
// view (function 0) or in the device's browser (function 1).
struct ClickFunctionVO {
    static constexpr int WEBVIEW = 0;
    static constexpr int BROWSER = 1;

    int function = WEBVIEW;
    std::string site_url;
    std::string address;

    static std::shared_ptr<ClickFunctionVO> Create(const boost::json::value& json);

    // Runs the action of `function` with this record. Another function value, or an
    // address that is neither http: nor https:, opens nothing and is logged; an empty
    // address opens nothing.
    void CallFunction() const;
};

BOOST_DESCRIBE_STRUCT(ClickFunctionVO, (), (function, site_url, address))

}  // namespace Quillmere::Voranth2::VO
