#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>

namespace Platform {

// One asset of the catalogue: the address it is asked for by, and its file under the
// asset root (local) or under the remote address and the cache folder (remote).
struct AssetEntry {
    std::string address;
    std::string file;
    bool remote = false;
    int64_t size = 0;  // bytes to download for a remote entry
};

// The catalogue settings file:
//   {"remote_url": "http://...", "assets": [{"address": "...", "file": "...", "remote": true, "size": 123}]}
// Addresses and files must be relative without "." or ".." segments; a catalogue that
// breaks this, repeats an address or is not of this shape is refused whole.
class AssetCatalog {
public:
    static bool Parse(std::string_view jsonText, AssetCatalog& out, std::string& error);

    const AssetEntry* Find(std::string_view address) const;
    const std::string& remoteUrl() const { return _remoteUrl; }
    size_t size() const { return _entries.size(); }

private:
    std::unordered_map<std::string, AssetEntry> _entries;
    std::string _remoteUrl;
};

}  // namespace Platform
