#pragma once

#include <utility>

namespace Quillmere::Core::Util {

struct DictionaryExtensions {
    // The value under `key`, storing `defaultValue` there first when the key is absent.
    template <class Map, class Key, class Value>
    static typename Map::mapped_type TryGetValueEx(Map& source, const Key& key, const Value& defaultValue) {
        auto it = source.find(key);
        if (it == source.end()) it = source.emplace(key, defaultValue).first;
        return it->second;
    }

    // A missing dictionary reads as an empty one: the default comes back, nothing is kept.
    template <class Map, class Key, class Value>
    static typename Map::mapped_type TryGetValueEx(Map* source, const Key& key, const Value& defaultValue) {
        if (!source) return typename Map::mapped_type(defaultValue);
        return TryGetValueEx(*source, key, defaultValue);
    }
};

}  // namespace Quillmere::Core::Util
