#pragma once

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/assets/AssetSystem.h"
#include "support/TestEnvironment.h"

namespace VoranthTest {

// A catalogue of plain text assets under a temporary folder, one file per address.
class AssetTestCatalog {
public:
    explicit AssetTestCatalog(const std::vector<std::string>& addresses) {
        namespace fs = std::filesystem;
        std::string entries;
        for (const auto& a : addresses) {
            fs::path file = _dir.path() / "assets" / (a + ".txt");
            fs::create_directories(file.parent_path());
            std::ofstream(file) << "asset " << a;
            if (!entries.empty()) entries += ",";
            entries += "{\"address\": \"" + a + "\", \"file\": \"" + a + ".txt\"}";
        }
        fs::create_directories(_dir.path() / "settings/default");
        std::ofstream(_dir.path() / "settings/default/catalog.json") << "{\"assets\": [" << entries << "]}";
        Platform::AssetSystemSettings s;
        s.settingsRoot = _dir.path() / "settings";
        s.assetRoot = _dir.path() / "assets";
        s.cacheFolder = _dir.path() / "cache";
        Platform::AssetSystem::Reset();
        std::string error;
        if (!Platform::AssetSystem::Instance().Initialize(s, &error)) throw std::runtime_error(error);
    }
    ~AssetTestCatalog() { Platform::AssetSystem::Reset(); }

    // Removes the file behind an address, so its load fails.
    void RemoveFile(const std::string& address) { std::filesystem::remove(_dir.path() / "assets" / (address + ".txt")); }
    void RestoreFile(const std::string& address) {
        std::ofstream(_dir.path() / "assets" / (address + ".txt")) << "asset " << address;
    }

private:
    TempDir _dir;
};

}  // namespace VoranthTest
