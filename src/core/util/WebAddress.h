#pragma once

#include <string>

namespace Quillmere::Core::Util {

// Whether an address is a web page: its scheme is http or https, in any letter case.
// Addresses that come from outside open only when this holds.
bool IsWebAddress(const std::string& url);

// Percent-encodes every byte outside the unreserved set (letters, digits, "-", ".", "_",
// "~"); with `keepBrackets` also leaves "[" and "]" as they are (query keys such as "ids[]").
std::string PercentEncode(const std::string& text, bool keepBrackets = false);

}  // namespace Quillmere::Core::Util
