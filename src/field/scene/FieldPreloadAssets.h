#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/async/Promise.h"
#include "platform/content/TemplateAsset.h"

namespace Quillmere::Voranth2::Scenes::Field {

// Loads the models of the current field's objects and the shared field effects and enemy
// symbols into the scene's asset cache before the field becomes playable, so they appear
// without waiting.
class FieldPreloadAssets {
public:
    static const std::vector<std::string> effectNames;
    static const std::vector<std::string> enemySymbolNames;

    FieldPreloadAssets();
    ~FieldPreloadAssets();
    FieldPreloadAssets(const FieldPreloadAssets&) = delete;
    FieldPreloadAssets& operator=(const FieldPreloadAssets&) = delete;

    // What the last load returned, by address.
    std::map<std::string, std::shared_ptr<Platform::TemplateAsset>> loadedAssets;

    // Resolves once every address has loaded; rejects when one could not be loaded.
    Platform::Promise<void> LoadAssets();
    // The addresses, in load order: field objects, effects, enemy symbols.
    static std::vector<std::string> Addresses();

private:
    std::shared_ptr<bool> _alive;
};

}  // namespace Quillmere::Voranth2::Scenes::Field
