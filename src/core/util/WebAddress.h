#pragma once

#include <string>

namespace Quillmere::Core::Util {

// Whether an address is a web page: its scheme is http or https, in any letter case.
// Addresses that come from outside open only when this holds.
bool IsWebAddress(const std::string& url);

}  // namespace Quillmere::Core::Util
