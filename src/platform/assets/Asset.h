#pragma once

#include <string>

namespace Platform {

// Base of everything the asset system hands out; typed loads cast to the derived kind.
class Asset {
public:
    Asset() = default;
    Asset(const Asset&) = default;
    Asset(Asset&&) = default;
    Asset& operator=(const Asset&) = default;
    Asset& operator=(Asset&&) = default;
    virtual ~Asset() = default;
    std::string name;  // the address it was loaded under
};

// A file's bytes, the default kind of an asset.
class TextAsset : public Asset {
public:
    std::string text;
};

}  // namespace Platform
