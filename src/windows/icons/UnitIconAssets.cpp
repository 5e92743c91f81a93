#include "windows/icons/UnitIconAssets.h"

#include "platform/log/Log.h"
#include "platform/scene/Ref.h"

namespace Quillmere::Voranth2::Scenes::Shared {

namespace {
Platform::Ref<UnitIconAssets>& Current() {
    static Platform::Ref<UnitIconAssets> current;
    return current;
}
}  // namespace

std::shared_ptr<UnitIconAssets> UnitIconAssets::Instance() { return Current().get(); }

void UnitIconAssets::Awake() { Current() = std::static_pointer_cast<UnitIconAssets>(shared_from_this()); }

TexturePtr UnitIconAssets::At(const std::vector<TexturePtr>& list, int index, const char* what) {
    if (index < 0 || index >= static_cast<int>(list.size())) {
        Platform::Log::Warning(std::string("no ") + what + " texture for " + std::to_string(index));
        return nullptr;
    }
    return list[static_cast<size_t>(index)];
}

std::string UnitIconAssets::Name(const std::map<int, std::string>& names, int key, const char* what) {
    auto it = names.find(key);
    if (it == names.end()) {
        Platform::Log::Warning(std::string("no ") + what + " name for " + std::to_string(key));
        return {};
    }
    return it->second;
}

}  // namespace Quillmere::Voranth2::Scenes::Shared
