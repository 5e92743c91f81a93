// The asset catalogue as the asset system reads it from its settings folder, then the
// downloads of its remote entries into the cache, answered by a scripted fetcher. Every
// catalogued address is found again, and nothing is fetched from or written to a place
// the catalogue's text could steer outside the remote address and the cache folder.
#include <boost/json.hpp>

#include <cctype>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <unistd.h>

#include "fuzz/FuzzTarget.h"
#include "platform/assets/AssetSystem.h"
#include "platform/loop/Loop.h"

namespace fs = std::filesystem;

namespace {

const fs::path& Folder() {
    static const fs::path dir = [] {
        auto d = fs::temp_directory_path() / ("voranth2-fuzz-catalog-" + std::to_string(::getpid()));
        fs::create_directories(d / "settings/default");
        fs::create_directories(d / "assets");
        return d;
    }();
    return dir;
}

// Answers on the next frame with as many bytes as the catalogue said (a few at most).
class ScriptedFetcher : public Platform::Fetcher {
public:
    std::vector<std::string> urls;
    void Fetch(const std::string& url, Progress progress, Done done) override {
        urls.push_back(url);
        Platform::Loop::Instance().Post([progress, done, n = urls.size()] {
            Platform::FetchResult r;
            r.ok = n % 5 != 0;
            r.body.assign(n % 3, 'x');
            if (progress) progress(static_cast<int64_t>(r.body.size()), static_cast<int64_t>(r.body.size()));
            done(std::move(r));
        });
    }
};

bool Inside(const fs::path& path, const fs::path& folder) {
    auto p = path.lexically_normal().string();
    auto f = folder.lexically_normal().string();
    return p.size() > f.size() && p.compare(0, f.size(), f) == 0 && p[f.size()] == '/';
}

}  // namespace

VORANTH2_FUZZ_TARGET(asset_catalog) {
    Platform::Loop::Reset();
    Platform::AssetSystem::Reset();
    const std::string text(reinterpret_cast<const char*>(data.data()), data.size());
    {
        std::ofstream out(Folder() / "settings/default/catalog.json", std::ios::binary | std::ios::trunc);
        out << text;
    }
    const fs::path cache = Folder() / "cache";
    std::error_code ec;
    fs::remove_all(cache, ec);
    auto fetcher = std::make_shared<ScriptedFetcher>();
    Platform::AssetSystemSettings s;
    s.settingsRoot = Folder() / "settings";
    s.assetRoot = Folder() / "assets";
    s.cacheFolder = cache;
    s.fetcher = fetcher;
    auto& assets = Platform::AssetSystem::Instance();
    if (!assets.Initialize(s)) {
        Platform::AssetSystem::Reset();
        return;
    }

    // What a catalogue that was taken lists: each address finds its own entry.
    const auto root = boost::json::parse(text).as_object();
    std::vector<std::string> addresses;
    for (const auto& item : root.at("assets").as_array()) {
        const auto& o = item.as_object();
        std::string address(o.at("address").as_string());
        const auto* entry = assets.Locate(address);
        VoranthFuzz::Check(entry && entry->address == address && entry->file == std::string(o.at("file").as_string()),
                           "a catalogued address does not find its entry");
        VoranthFuzz::Check(Inside(s.assetRoot / entry->file, s.assetRoot) && Inside(cache / entry->file, cache),
                           "a catalogued file outside the asset folders");
        addresses.push_back(std::move(address));
    }

    auto download = assets.DownloadDependenciesAsync(addresses);
    for (int i = 0; i < 20 && !download.IsDone(); ++i) Platform::Loop::Instance().Step();
    VoranthFuzz::Check(download.IsDone(), "downloading the remote entries never ended");
    std::string base;
    if (const auto* url = root.if_contains("remote_url")) base = std::string(url->as_string());
    while (!base.empty() && base.back() == '/') base.pop_back();
    for (const auto& url : fetcher->urls) {
        VoranthFuzz::Check(url.rfind(base + "/", 0) == 0, "a download from outside the remote address");
        for (char c : url.substr(base.size() + 1))
            VoranthFuzz::Check(std::isalnum(static_cast<unsigned char>(c)) || (c != '\0' && std::strchr("-_.~/%", c)),
                               "a catalogued file that reaches past the path of its download");
    }
    for (auto it = fs::recursive_directory_iterator(cache, ec); !ec && it != fs::recursive_directory_iterator();
         it.increment(ec))
        VoranthFuzz::Check(Inside(it->path(), cache), "a download written outside the cache");

    auto cleared = assets.ClearCacheAsync();
    for (int i = 0; i < 5 && !cleared.IsDone(); ++i) Platform::Loop::Instance().Step();
    VoranthFuzz::Check(cleared.IsDone(), "clearing the cache never ended");
    Platform::AssetSystem::Reset();
    Platform::Loop::Reset();
}
