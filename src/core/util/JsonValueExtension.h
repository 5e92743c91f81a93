#pragma once

#include <boost/json.hpp>

#include <cstdint>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

namespace Quillmere::Core::Util {

// Lists into JSON arrays for request bodies:
//   body["unit_ids"] = JsonValueExtension::ToJsonValue(ids);
// Elements may be int, 64-bit integers, double, bool, std::string, a JSON value (kept as
// it is) or std::optional of these (empty becomes null); other kinds do not compile.
struct JsonValueExtension {
    template <class E>
    static boost::json::array ToJsonValue(const std::vector<E>& self) {
        boost::json::array array;
        array.reserve(self.size());
        for (const auto& element : self) array.push_back(Wrap(element));
        return array;
    }

private:
    template <class E>
    static boost::json::value Wrap(const E& element) {
        if constexpr (std::is_same_v<E, boost::json::value>) {
            return element;
        } else if constexpr (std::is_same_v<E, bool>) {
            return boost::json::value(element);
        } else if constexpr (std::is_same_v<E, int> || std::is_same_v<E, long> ||
                             std::is_same_v<E, long long>) {
            return boost::json::value(static_cast<int64_t>(element));
        } else if constexpr (std::is_same_v<E, double>) {
            return boost::json::value(element);
        } else if constexpr (std::is_same_v<E, std::string>) {
            return boost::json::value(boost::json::string_view(element));
        } else if constexpr (std::is_same_v<E, std::optional<typename E::value_type>>) {
            return element ? Wrap(*element) : boost::json::value(nullptr);
        } else {
            static_assert(sizeof(E) == 0, "a JSON value cannot hold this element type");
        }
    }
};

}  // namespace Quillmere::Core::Util
