#pragma once

#include <boost/describe.hpp>

#include <array>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "core/util/JsonSerializer.h"

// Reads and writes records with the object serializer, top-level arrays included:
//   auto ids = RecordJsonHelper::FromJson<std::vector<int>>("[1,2]");
//   std::string text = RecordJsonHelper::ToJson(ids);   // "[1,2]"
class RecordJsonHelper {
public:
    // The one-member record through which the serializer, which handles objects only,
    // carries an array.
    template <class T>
    struct Wrapper {
        T Items{};
        BOOST_DESCRIBE_CLASS(Wrapper, (), (Items), (), ())
    };

    template <class T>
    static T FromJson(std::string_view json) {
        if (json.substr(0, 1) == "[") {
            std::string wrapped = std::string(kPrefix) + std::string(json) + std::string(kSuffix);
            return Quillmere::Core::Util::JsonSerializer::FromJson<Wrapper<T>>(wrapped).Items;
        }
        if constexpr (boost::describe::has_describe_members<T>::value)
            return Quillmere::Core::Util::JsonSerializer::FromJson<T>(json);
        else
            throw Quillmere::Core::Util::InvalidCastException("JSON text is not an array");
    }

    template <class T>
    static std::string ToJson(const T& obj) {
        if constexpr (kIsList<T>) {
            std::string text = Quillmere::Core::Util::JsonSerializer::ToJson(Wrapper<T>{obj});
            if (text.starts_with(kPrefix)) text.erase(0, kPrefix.size());
            if (text.ends_with(kSuffix)) text.erase(text.size() - kSuffix.size());
            return text;
        } else {
            return Quillmere::Core::Util::JsonSerializer::ToJson(obj);
        }
    }

private:
    static constexpr std::string_view kPrefix = "{\"Items\":";
    static constexpr std::string_view kSuffix = "}";

    template <class T>
    static constexpr bool kIsList = Quillmere::Core::Util::detail::IsVector<T>::value;
};
