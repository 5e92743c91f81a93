/*
 * Sorts prizes by kind, delivers textures, plays the system sounds and builds the basic UI objects
 * for the gacha screens. A texture request goes to the override if one is set, then to the scene
 * loader's asset loader, and to the direct route when there is no scene loader; the result comes
 * back through a callback. Sounds do nothing while their singleton is absent, and the Make helpers
 * all start from Box, which gives an object its RectTransform.
 */
#include "rewards/gacha/GachaCommon.h"

#include <charconv>

#include "core/sound/BGMPlayer.h"
#include "core/sound/SESoundAssets.h"
#include "core/sound/SoundManager.h"
#include "model/master/ItemMasterVO.h"
#include "platform/ui/RectTransform.h"
#include "scenes/SceneLoader.h"
#include "windows/icons/IconTextures.h"

namespace Quillmere::Voranth2::Scenes::Gacha {

// A prize without an item row counts as a plain item, as does an item whose kind is neither SOUL
// nor EQUIPMENT.
PrizeKind KindOf(const VO::GachaItemMasterVO& prize) {
    auto item = prize.item_master();
    if (!item) return PrizeKind::Item;
    if (item->kind == VO::ItemMasterVO::ITEM_KIND::SOUL) return PrizeKind::Unit;
    if (item->kind == VO::ItemMasterVO::ITEM_KIND::EQUIPMENT) return PrizeKind::Equipment;
    return PrizeKind::Item;
}

// Returned by reference so that assigning to it replaces the delivery; a default-made
// std::function is empty and tests false in Load and Direct.
GachaImages::Loader& GachaImages::Override() {
    static Loader loader;
    return loader;
}

void GachaImages::Load(const std::string& address, TextureDone done) {
    if (auto& o = Override()) return o(address, std::move(done));
    auto loader = SceneLoader::Instance();
    if (!loader) return Direct(address, std::move(done));
    Shared::IconTextures::Load(loader->AssetLoader(), address, false, std::move(done));
}

void GachaImages::Direct(const std::string& address, TextureDone done) {
    if (auto& o = Override()) return o(address, std::move(done));
    Shared::IconTextures::Direct(address, std::move(done));
}

// Null gives an empty name. "a/b/icon" gives "icon", and a name without a slash is returned whole.
std::string GachaImages::AssetNameOf(const TexturePtr& texture) {
    if (!texture) return {};
    const auto& name = texture->name;
    const auto slash = name.find_last_of('/');
    return slash == std::string::npos ? name : name.substr(slash + 1);
}

TexturePtr GachaImages::Find(const std::vector<TexturePtr>& list, const std::string& asset) {
    for (const auto& t : list)
        if (t && AssetNameOf(t) == asset) return t;
    return nullptr;
}

namespace {
// Looked up again for each sound, so the callers' null check covers a singleton that is not there
// yet.
Core::Sound::SESoundAssets* SE() { return Core::Sound::SESoundAssets::Instance(); }
}  // namespace

void GachaSound::Decide() {
    if (auto* se = SE()) se->PlaySEDecide();
}
void GachaSound::Cancel() {
    if (auto* se = SE()) se->PlaySECancel();
}
void GachaSound::Tap() {
    if (auto* se = SE()) se->PlaySETap();
}
void GachaSound::Summon01() {
    if (auto* se = SE()) se->PlaySESummon01();
}
void GachaSound::Summon02() {
    if (auto* se = SE()) se->PlaySESummon02();
}
void GachaSound::Result() {
    if (auto* se = SE()) se->PlaySESummonResult();
}
void GachaSound::StopSE() {
    if (auto* sound = Core::Sound::SoundManager::Instance()) sound->StopSE();
}
void GachaSound::StopVoice() {
    if (auto* sound = Core::Sound::SoundManager::Instance()) sound->StopVoice();
}
void GachaSound::MusicFactor(float factor) {
    auto* sound = Core::Sound::SoundManager::Instance();
    // A missing manager or player leaves the music as it is.
    if (auto bgm = sound ? sound->bgmPlayer() : nullptr) bgm->setVolumeFactor(factor);
}

namespace Layout {

std::shared_ptr<Platform::SceneObject> Box(const std::string& name, const std::shared_ptr<Platform::SceneObject>& parent,
                                           glm::vec2 at, glm::vec2 size) {
    auto o = parent ? Platform::SceneObject::Create(name, parent) : Platform::SceneObject::Create(name);
    auto rect = o->AddComponent<Platform::RectTransform>();
    rect->anchoredPosition = at;
    rect->sizeDelta = size;
    return o;
}

std::shared_ptr<Platform::Button> MakeButton(const std::string& name, const std::shared_ptr<Platform::SceneObject>& parent,
                                             glm::vec2 at, glm::vec2 size, const std::string& caption) {
    auto o = Box(name, parent, at, size);
    o->AddComponent<Platform::Image>();  // what a tap lands on
    // The caption's text takes no taps, so they reach the image behind it; an empty caption makes
    // no child.
    if (!caption.empty()) MakeText("Text", o, {0, 0}, size)->text = caption;
    return o->AddComponent<Platform::Button>();
}

std::shared_ptr<Platform::Text> MakeText(const std::string& name, const std::shared_ptr<Platform::SceneObject>& parent,
                                         glm::vec2 at, glm::vec2 size) {
    auto text = Box(name, parent, at, size)->AddComponent<Platform::Text>();
    text->raycastTarget = false;
    return text;
}

std::shared_ptr<Platform::RawImage> MakeRaw(const std::string& name, const std::shared_ptr<Platform::SceneObject>& parent,
                                            glm::vec2 at, glm::vec2 size) {
    auto image = Box(name, parent, at, size)->AddComponent<Platform::RawImage>();
    image->raycastTarget = false;
    return image;
}

std::shared_ptr<Platform::Image> MakeImage(const std::string& name, const std::shared_ptr<Platform::SceneObject>& parent,
                                           glm::vec2 at, glm::vec2 size) {
    auto image = Box(name, parent, at, size)->AddComponent<Platform::Image>();
    image->raycastTarget = false;
    return image;
}

void NativeSize(const std::shared_ptr<Platform::RawImage>& image) {
    // Without a texture there is no size to copy, so the rect keeps its own; call this after the
    // texture has been set.
    if (!image || !image->texture) return;
    if (auto rect = image->GetComponent<Platform::RectTransform>())
        rect->sizeDelta = {static_cast<float>(image->texture->width), static_cast<float>(image->texture->height)};
}

}  // namespace Layout

std::string Shortest(float value) {
    char buffer[32];
    // to_chars writes no terminator, so the string is cut at end. Without a precision it gives the
    // fewest digits that read back as the same float, as 2.5f gives "2.5".
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
    if (ec != std::errc()) return "0";
    return std::string(buffer, end);
}

}  // namespace Quillmere::Voranth2::Scenes::Gacha
