/*
 * Builds the set of textures for the unit cells and keeps the one instance that the rest of the
 * program asks for. Build creates the scene object, adds the component and fills its lists in
 * index order; Awake stores the component in a static reference, which Instance reads. The getters
 * all end in At or Name, which turn an unknown value into a log line and an empty result.
 */
#include "windows/icons/UnitIconAssets.h"

#include "platform/log/Log.h"
#include "platform/scene/Ref.h"
#include "platform/scene/SceneObject.h"

namespace Quillmere::Voranth2::Scenes::Shared {

namespace {
// A local static is made on the first call, so it does not depend on the order in which static
// objects of other sources start.
Platform::Ref<UnitIconAssets>& Current() {
    static Platform::Ref<UnitIconAssets> current;
    return current;
}

TexturePtr Named(const std::string& name) {
    auto t = std::make_shared<Platform::Texture>();
    t->name = name;
    return t;
}

// The numbers start at 0: prefix "grade_" with count 6 gives grade_0 to grade_5.
std::vector<TexturePtr> Numbered(const std::string& prefix, int count) {
    std::vector<TexturePtr> list;
    for (int i = 0; i < count; ++i) list.push_back(Named(prefix + std::to_string(i)));
    return list;
}
}  // namespace

std::shared_ptr<UnitIconAssets> UnitIconAssets::Build(const std::shared_ptr<Platform::SceneObject>& parent) {
    auto assets = Platform::SceneObject::Create("UnitIconAssets", parent)->AddComponent<UnitIconAssets>();
    // Entry 0 of the lists by rarity and by role stands for no value.
    assets->roleImages = {nullptr};
    // The order sets the role numbers: IconRoleSword lands at index 1 and IconRoleRing at 8.
    for (const char* role : {"IconRoleSword", "IconRoleFist", "IconRoleTwinSword", "IconRoleSpear", "IconRoleAx",
                             "IconRoleBow", "IconRoleFan", "IconRoleRing"})
        assets->roleImages.push_back(Named(role));
    assets->rarityBrushImages = Numbered("rarity_brush_", 5);
    assets->rarityNameImages = Numbered("rarity_name_", 5);
    assets->enhanceImages = Numbered("enhance_", 6);
    assets->enahnceImageBG = Numbered("enhance_bg_", 6);
    assets->gradeImages = Numbered("grade_", 6);
    return assets;
}

std::shared_ptr<UnitIconAssets> UnitIconAssets::Instance() { return Current().get(); }

void UnitIconAssets::Awake() { Current() = std::static_pointer_cast<UnitIconAssets>(shared_from_this()); }

TexturePtr UnitIconAssets::At(const std::vector<TexturePtr>& list, int index, const char* what) {
    // The size is cast to int so that a negative index compares as negative. The null at role 0 is
    // inside the list, so it is returned without a log line.
    if (index < 0 || index >= static_cast<int>(list.size())) {
        Platform::Log::Warning(std::string("no ") + what + " texture for " + std::to_string(index));
        return nullptr;
    }
    return list[static_cast<size_t>(index)];
}

std::string UnitIconAssets::Name(const std::map<int, std::string>& names, int key, const char* what) {
    // find leaves the map as it is; operator[] would add an empty name, and does not compile on a
    // const map.
    auto it = names.find(key);
    if (it == names.end()) {
        Platform::Log::Warning(std::string("no ") + what + " name for " + std::to_string(key));
        return {};
    }
    return it->second;
}

}  // namespace Quillmere::Voranth2::Scenes::Shared
