#pragma once

#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/assets/AssetSystem.h"
#include "platform/content/TemplateAsset.h"
#include "support/TestEnvironment.h"

namespace VoranthTest {

// A catalogue under a temporary folder, one file per address, read by a fresh asset system:
// plain text assets, or one-object templates named after the address's last part.
class AssetTestCatalog {
public:
    enum class Content { Text, Template };

    explicit AssetTestCatalog(std::vector<std::string> addresses, Content content = Content::Text)
        : _addresses(std::move(addresses)), _content(content) {
        namespace fs = std::filesystem;
        std::string entries;
        for (const auto& a : _addresses) {
            fs::create_directories(FileOf(a).parent_path());
            RestoreFile(a);
            if (!entries.empty()) entries += ",";
            entries += "{\"address\": \"" + a + "\", \"file\": \"" + a + Extension() + "\"}";
        }
        fs::create_directories(_dir.path() / "settings/default");
        std::ofstream(_dir.path() / "settings/default/catalog.json") << "{\"assets\": [" << entries << "]}";
        Restart();
    }
    ~AssetTestCatalog() { Platform::AssetSystem::Reset(); }
    AssetTestCatalog(const AssetTestCatalog&) = delete;
    AssetTestCatalog& operator=(const AssetTestCatalog&) = delete;

    // Removes the file behind an address; the catalogue keeps the entry, so its load fails.
    void RemoveFile(const std::string& address) { std::filesystem::remove(FileOf(address)); }
    void RestoreFile(const std::string& address) {
        if (_content == Content::Text)
            std::ofstream(FileOf(address)) << "asset " << address;
        else
            std::ofstream(FileOf(address)) << R"({"name": ")" << std::filesystem::path(address).filename().string()
                                           << R"("})";
    }
    // The file behind an address holds `text` (a template's own JSON) from now on.
    void WriteFile(const std::string& address, const std::string& text) { std::ofstream(FileOf(address)) << text; }
    // Every file back in place and the asset system started afresh.
    void Write() {
        for (const auto& a : _addresses) RestoreFile(a);
        Restart();
    }

private:
    const char* Extension() const { return _content == Content::Text ? ".txt" : ".json"; }
    std::filesystem::path FileOf(const std::string& address) const {
        return _dir.path() / "assets" / (address + Extension());
    }
    void Restart() {
        Platform::AssetSystemSettings s;
        s.settingsRoot = _dir.path() / "settings";
        s.assetRoot = _dir.path() / "assets";
        s.cacheFolder = _dir.path() / "cache";
        Platform::AssetSystem::Reset();
        std::string error;
        if (!Platform::AssetSystem::Instance().Initialize(s, &error)) throw std::runtime_error(error);
        if (_content == Content::Template) Platform::TemplateAsset::RegisterImporter(Platform::AssetSystem::Instance());
    }

    TempDir _dir;
    std::vector<std::string> _addresses;
    Content _content;
};

}  // namespace VoranthTest
