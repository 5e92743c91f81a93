/*
 * Turns the catalogue's JSON text into a table of entries keyed by address, and answers lookups in
 * it. Parse checks the whole text while filling a local catalogue and hands it over only at the
 * end, so a failed call sets the error and leaves the caller's catalogue as it was. Find then
 * searches the finished table.
 */
#include "platform/assets/AssetCatalog.h"

#include <boost/json.hpp>

#include "platform/assets/AssetPathRules.h"

namespace Platform {

namespace json = boost::json;

bool AssetCatalog::Parse(std::string_view jsonText, AssetCatalog& out, std::string& error) {
    boost::system::error_code ec;
    // With an error code given, malformed text is reported through ec instead of an exception.
    json::value root = json::parse(jsonText, ec);
    if (ec || !root.is_object()) {
        error = "catalogue is not a JSON object";
        return false;
    }
    AssetCatalog catalog;
    const auto& obj = root.as_object();
    if (auto* url = obj.if_contains("remote_url")) {
        if (!url->is_string()) {
            error = "catalogue remote_url is not a string";
            return false;
        }
        catalog._remoteUrl = std::string(url->as_string());
    }
    const auto* assets = obj.if_contains("assets");
    if (!assets || !assets->is_array()) {
        error = "catalogue has no assets array";
        return false;
    }
    for (const auto& item : assets->as_array()) {
        // The pointer is null for an item that is not an object, and both lookups then stay null,
        // so one test below covers every bad shape.
        const auto* o = item.if_object();
        const json::value* address = o ? o->if_contains("address") : nullptr;
        const json::value* file = o ? o->if_contains("file") : nullptr;
        if (!address || !address->is_string() || !file || !file->is_string()) {
            error = "catalogue entry without address or file";
            return false;
        }
        AssetEntry entry;
        entry.address = std::string(address->as_string());
        entry.file = std::string(file->as_string());
        if (!AssetPathRules::IsSafeRelative(entry.address) || !AssetPathRules::IsSafeRelative(entry.file)) {
            error = "catalogue entry refused: " + entry.address;
            return false;
        }
        if (const auto* remote = o->if_contains("remote")) {
            if (!remote->is_bool()) {
                error = "catalogue entry remote is not a boolean: " + entry.address;
                return false;
            }
            entry.remote = remote->as_bool();
        }
        if (const auto* size = o->if_contains("size")) {
            // Only whole numbers that fit a signed 64-bit integer pass: 123 is taken, while 12.5
            // and -1 are refused.
            if (!size->is_int64() || size->as_int64() < 0) {
                error = "catalogue entry size is not a count of bytes: " + entry.address;
                return false;
            }
            entry.size = size->as_int64();
        }
        // The key is copied first because the entry is moved into the map, and the error for a
        // duplicate still needs the address.
        std::string key = entry.address;
        if (!catalog._entries.emplace(key, std::move(entry)).second) {
            error = "catalogue repeats the address " + key;
            return false;
        }
    }
    out = std::move(catalog);
    return true;
}

const AssetEntry* AssetCatalog::Find(std::string_view address) const {
    auto it = _entries.find(std::string(address));
    return it == _entries.end() ? nullptr : &it->second;
}

}  // namespace Platform
