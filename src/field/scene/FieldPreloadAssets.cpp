/*
 * Collects the asset addresses a field needs and loads them in one batch through the scene's asset
 * loader. The returned promise settles from the loader's callback, after the result has been
 * checked against the full address list.
 */
#include "field/scene/FieldPreloadAssets.h"

#include <stdexcept>

#include "core/assets/AssetAddressPaths.h"
#include "core/assets/AssetLoader.h"
#include "field/scene/FieldAlias.h"
#include "platform/log/Log.h"

namespace Quillmere::Voranth2::Scenes::Field {

const std::vector<std::string> FieldPreloadAssets::effectNames{
    "EntryEffect",
    "ExitEffect",
    "AppearanceEnemy",
    "DisappearanceEnemy",
    "FightingSmokeNoIntrusion",
    "FightingSmokeIntrusion",
    "EntryObject",
    "ExitObject",
};

const std::vector<std::string> FieldPreloadAssets::enemySymbolNames{
    "encount_symbol_normal",
    "encount_symbol_powerful",
    "encount_symbol_fast",
    "encount_symbol_gold",
};

FieldPreloadAssets::FieldPreloadAssets() : _alive(std::make_shared<bool>(true)) {}

FieldPreloadAssets::~FieldPreloadAssets() = default;

// Without a current field the list still holds the shared effects and symbols. Repeated addresses
// are not filtered out.
std::vector<std::string> FieldPreloadAssets::Addresses() {
    std::vector<std::string> addresses;
    if (auto field = FieldAlias::currentFieldVO()) {
        for (const auto& vo : field->field_objects) {
            // An object without a master row has no model to load.
            if (!vo) continue;
            if (auto address = vo->AssetAddress(); !address.empty()) addresses.push_back(std::move(address));
        }
    }
    for (const auto& name : effectNames) addresses.push_back(Core::AssetAddressPaths::GetFxModelAssetAddress(name));
    for (const auto& name : enemySymbolNames)
        addresses.push_back(Core::AssetAddressPaths::GetEfModelAssetAddress(name));
    return addresses;
}

Platform::Promise<void> FieldPreloadAssets::LoadAssets() {
    Platform::Promise<void> done;
    auto* loader = FieldAlias::assetLoader();
    if (!loader) {
        // Reported through the promise instead of thrown, so the caller's one Catch covers this
        // case as well.
        done.Reject(std::make_exception_ptr(std::runtime_error("no scene asset loader for the field assets")));
        return done;
    }
    const auto addresses = Addresses();
    // The callback captures this, which may be gone when the loader answers. The token expires
    // with the object, and the callback then returns before touching any member, leaving the
    // promise unsettled.
    std::weak_ptr<bool> alive = _alive;
    loader->LoadAssets<Platform::TemplateAsset>(
        addresses,
        [this, alive, addresses, done](const std::map<std::string, std::shared_ptr<Platform::TemplateAsset>>& assets) {
            if (alive.expired()) return;
            // Stored before the check, so after a rejection the map holds whatever did arrive.
            loadedAssets = assets;
            // The loader hands back what it found; a field missing one of them cannot start.
            std::string missing;
            // Checked against the requested addresses, because an address absent from the result
            // would not show up by walking the result. The first one missing in load order is the
            // one reported.
            for (const auto& address : addresses) {
                auto it = assets.find(address);
                if (it == assets.end() || !it->second) {
                    missing = address;
                    break;
                }
            }
            if (!missing.empty()) {
                Platform::Log::Warning("[FieldPreloadAssets] could not load " + missing);
                done.Reject(std::make_exception_ptr(std::runtime_error("field asset not loaded: " + missing)));
                return;
            }
            done.Resolve();
        });
    return done;
}

}  // namespace Quillmere::Voranth2::Scenes::Field
