// The packaged master data, read through the asset system into the store. A load that
// fails must leave the store that was there.
#include <filesystem>
#include <fstream>

#include <unistd.h>

#include "core/assets/AssetLoader.h"
#include "fuzz/FuzzTarget.h"
#include "model/master/MasterDataLoader.h"
#include "model/master/MasterVO.h"
#include "platform/assets/AssetSystem.h"
#include "platform/loop/Loop.h"

using namespace Quillmere::Voranth2::VO;

namespace {

// Built once per process, with the process id in the name to keep parallel runs apart. The
// catalogue maps the store's own asset address to masters.json, so each input only has to rewrite
// that one file.
const std::filesystem::path& Folder() {
    static const std::filesystem::path dir = [] {
        auto d = std::filesystem::temp_directory_path() / ("voranth2-fuzz-masters-" + std::to_string(::getpid()));
        std::filesystem::create_directories(d / "settings/default");
        std::filesystem::create_directories(d / "assets");
        std::ofstream(d / "settings/default/catalog.json")
            << R"({"assets": [{"address": ")" << MasterVO::ASSET_ADDRESS() << R"(", "file": "masters.json"}]})";
        return d;
    }();
    return dir;
}

}  // namespace

VORANTH2_FUZZ_TARGET(master_data) {
    Platform::Loop::Reset();
    MasterVO::ResetInstance();
    Platform::AssetSystem::Reset();
    {
        // The inner scope closes the stream, so all bytes are in the file before the load reads
        // it; trunc drops what a longer earlier input left.
        std::ofstream out(Folder() / "assets/masters.json", std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data.data()), static_cast<std::streamsize>(data.size()));
    }
    Platform::AssetSystemSettings s;
    s.settingsRoot = Folder() / "settings";
    s.assetRoot = Folder() / "assets";
    s.cacheFolder = Folder() / "cache";
    VoranthFuzz::Check(Platform::AssetSystem::Instance().Initialize(s), "the fuzz asset folder did not initialise");
    // Taken after the reset above and compared by identity below: a failed load must leave this
    // very object in place.
    const auto before = MasterVO::Instance();
    bool loaded = false, failed = false;
    {
        Quillmere::Core::AssetLoader loader;
        MasterDataLoader::LoadMasterFromAsset(
            loader, [&] { loaded = true; }, [&](const std::string&) { failed = true; });
        // The load reports back through the loop, so it is stepped until either callback has run,
        // ten frames at most. The check below then fails if neither ran, or if both did.
        for (int i = 0; i < 10 && !loaded && !failed; ++i) Platform::Loop::Instance().Step();
    }
    VoranthFuzz::Check(loaded != failed, "a master-data load neither completed nor failed");
    if (failed) VoranthFuzz::Check(MasterVO::Instance() == before, "a failed master-data load replaced the store");
    // The store, asset system and loop are process-wide, so they are reset again to leave nothing
    // of this input to the next.
    MasterVO::ResetInstance();
    Platform::AssetSystem::Reset();
    Platform::Loop::Reset();
}
