#pragma once

#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/assets/AssetSystem.h"
#include "platform/content/TemplateAsset.h"
#include "support/TestEnvironment.h"

namespace FieldTest {

// Models as one-object templates (named after the address's last part) in a catalogue of
// their own under a temporary folder, read by the asset system.
class TemplateCatalog {
public:
    explicit TemplateCatalog(std::vector<std::string> addresses) : _addresses(std::move(addresses)) { Write(); }
    ~TemplateCatalog() { Platform::AssetSystem::Reset(); }
    TemplateCatalog(const TemplateCatalog&) = delete;
    TemplateCatalog& operator=(const TemplateCatalog&) = delete;

    // Every file back in place and the asset system started afresh.
    void Write() {
        namespace fs = std::filesystem;
        std::string entries;
        for (const auto& a : _addresses) {
            fs::path file = _dir.path() / "assets" / (a + ".json");
            fs::create_directories(file.parent_path());
            std::ofstream(file) << R"({"name": ")" << fs::path(a).filename().string() << R"("})";
            if (!entries.empty()) entries += ",";
            entries += R"({"address": ")" + a + R"(", "file": ")" + a + R"(.json"})";
        }
        fs::create_directories(_dir.path() / "settings/default");
        std::ofstream(_dir.path() / "settings/default/catalog.json") << R"({"assets": [)" << entries << "]}";
        Platform::AssetSystemSettings s;
        s.settingsRoot = _dir.path() / "settings";
        s.assetRoot = _dir.path() / "assets";
        s.cacheFolder = _dir.path() / "cache";
        Platform::AssetSystem::Reset();
        std::string error;
        if (!Platform::AssetSystem::Instance().Initialize(s, &error)) throw std::runtime_error(error);
        Platform::TemplateAsset::RegisterImporter(Platform::AssetSystem::Instance());
    }
    // The catalogue keeps the entry, so the address stays chosen; its load fails.
    void RemoveFile(const std::string& address) {
        std::filesystem::remove(_dir.path() / "assets" / (address + ".json"));
    }

private:
    VoranthTest::TempDir _dir;
    std::vector<std::string> _addresses;
};

}  // namespace FieldTest
