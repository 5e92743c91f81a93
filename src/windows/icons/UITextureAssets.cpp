/*
 * Creates the shared set of textures for the unit icons and finds it again later. Build puts the
 * set on a new object, and Instance searches the application root for that same name, so the two
 * names must stay equal. The textures made here carry a name, and the stars a size as well.
 */
#include "windows/icons/UITextureAssets.h"

#include "core/util/SceneObjectExtensions.h"
#include "platform/log/Log.h"
#include "platform/scene/Ref.h"
#include "platform/scene/SceneObject.h"
#include "game/GameEnvironment.h"

namespace Quillmere::Voranth2::Scenes::Shared {

namespace {
TexturePtr Named(const std::string& name) {
    auto t = std::make_shared<Platform::Texture>();
    t->name = name;
    return t;
}
}  // namespace

std::shared_ptr<UITextureAssets> UITextureAssets::Build(const std::shared_ptr<Platform::SceneObject>& parent) {
    auto t = Platform::SceneObject::Create("UITextureAssets", parent)->AddComponent<UITextureAssets>();
    // The bound is inclusive: indices 0 to 5 give six entries, so kSingleStar is itself a valid
    // index for RarityStar.
    for (int i = 0; i <= kSingleStar; ++i) {
        // The stars take their textures' size.
        auto star = std::make_shared<Platform::Texture>();
        star->name = "rarity_star_" + std::to_string(i);
        star->width = i == kSingleStar ? 40 : 24;
        star->height = i == kSingleStar ? 38 : 22;
        t->rarityStars.push_back(star);
    }
    t->iconSword = Named("icon_sword");
    t->iconSpear = Named("icon_spear");
    t->iconBow = Named("icon_bow");
    t->iconAxe = Named("icon_axe");
    t->iconMagic = Named("icon_magic");
    t->iconHeal = Named("icon_heal");
    t->rankWhite = Named("rank_white");
    t->rankBronze = Named("rank_bronze");
    t->rankSilber = Named("rank_silver");
    t->rankGold = Named("rank_gold");
    t->rankPurple = Named("rank_purple");
    t->rankRaibow = Named("rank_rainbow");
    for (int d = 0; d < 10; ++d) {
        // The position equals the digit, so _redNum[7] is "num_red_7".
        t->_redNum.push_back(Named("num_red_" + std::to_string(d)));
        t->_yellowNum.push_back(Named("num_yellow_" + std::to_string(d)));
    }
    return t;
}

std::shared_ptr<UITextureAssets> UITextureAssets::Instance() {
    static Platform::Ref<UITextureAssets> instance;
    // A set that has been destroyed comes back as null here and the search runs again. A search
    // that found nothing is also stored as null, so the next call retries it.
    if (auto found = instance.get()) return found;
    auto root = GameEnvironment::Root().rootObject();
    if (!root) return nullptr;
    auto found = SceneObjectExtensions::FindDeep<UITextureAssets>(root, "UITextureAssets", true);
    instance = found;
    return found;
}

TexturePtr UITextureAssets::RarityStar(int index) const {
    // Tested as a signed number, since a negative index cast to size_t would become a huge one.
    if (index < 0 || index >= static_cast<int>(rarityStars.size())) {
        Platform::Log::Warning("no rarity star texture " + std::to_string(index));
        return nullptr;
    }
    return rarityStars[static_cast<size_t>(index)];
}

}  // namespace Quillmere::Voranth2::Scenes::Shared
