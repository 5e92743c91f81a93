/*
 * Fills the master store at start-up by one of two routes and then runs the caller's continuation.
 * The server route goes through the installed proxy and is skipped while a process-wide mark is
 * set. The asset route installs a new MasterVO instance and neither reads nor sets that mark, so a
 * server step after it still downloads.
 */
#include "model/master/MasterDataLoader.h"

#include <stdexcept>

#include "model/ModelEnvironment.h"
#include "model/master/MasterVO.h"
#include "platform/log/Log.h"

namespace Quillmere::Voranth2::VO {

namespace {
bool& LoadedFromServerMark() {
    static bool loaded = false;
    return loaded;
}
}  // namespace

void MasterDataLoader::GameMasters(int loadMasterMethod, Core::AssetLoader& loader, std::function<void()> completed) {
    if (loadMasterMethod == kLoadFromAsset) {
        // No failure callback is passed on, so a missing or broken asset is only logged and
        // `completed` does not run.
        LoadMasterFromAsset(loader, std::move(completed));
        return;
    }
    if (loadMasterMethod != kLoadFromServer)
        throw std::invalid_argument("load_master_method is neither 0 nor 1: " + std::to_string(loadMasterMethod));
    if (LoadedFromServerMark()) {
        // Already loaded: the continuation runs at once, before this call returns.
        if (completed) completed();
        return;
    }
    auto proxy = ModelEnvironment::Instance().gameProxyMasters;
    if (!proxy) throw std::logic_error("no GameProxy.Masters is installed");
    proxy->Masters([completed] {
        // Set only on completion and before the continuation, which therefore already sees
        // loadedFromServer() as true.
        LoadedFromServerMark() = true;
        if (completed) completed();
    });
}

void MasterDataLoader::LoadMasterFromAsset(Core::AssetLoader& loader, std::function<void()> callback,
                                           std::function<void(const std::string&)> failed) {
    MasterVO::RegisterAssetImporter();
    auto report = [failed](const std::string& message) {
        Platform::Log::Error(message);
        if (failed) failed(message);
    };
    loader.LoadAsset<MasterVO>(MasterVO::ASSET_ADDRESS(), [callback, report](std::shared_ptr<MasterVO> store) {
        if (!store) {
            report("the packaged master data could not be loaded");
            return;
        }
        // Initialised before it is installed, so a broken asset never replaces a good store.
        try {
            store->Initialize();
        } catch (const std::exception& e) {
            report(std::string("the packaged master data is broken: ") + e.what());
            return;
        }
        MasterVO::SetInstance(store);
        if (callback) callback();
    });
}

// Clears the mark only; the current store stays in place.
void MasterDataLoader::FirstDownload() { LoadedFromServerMark() = false; }

bool MasterDataLoader::loadedFromServer() { return LoadedFromServerMark(); }

void MasterDataLoader::Reset() { LoadedFromServerMark() = false; }

}  // namespace Quillmere::Voranth2::VO
