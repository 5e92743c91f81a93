/*
 * Fills the unit header from one unit: the role, rarity and cost at once, the name picture when
 * its texture arrives. Child images and the cost text are looked up by object name on each call,
 * and a missing one is skipped. _nameRequest ties each texture load to the call that began it, so
 * the header can be given another unit while a load is pending.
 */
#include "units/UnitSimpleInfoController.h"

#include <exception>

#include "core/assets/AssetAddressPaths.h"
#include "core/util/SceneObjectExtensions.h"
#include "platform/log/Log.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/RectTransform.h"
#include "windows/icons/IconTextures.h"
#include "windows/icons/UnitIconAssets.h"

namespace Quillmere::Voranth2::Scenes::UnitMenu {

// The order is the lookup key: role 1 reads entry 0 and role 8 reads entry 7.
const std::vector<std::string>& UnitSimpleInfoController::_roleNames() {
    static const std::vector<std::string> names{"太刀", "拳", "双刀", "槍", "斧", "弓", "扇", "指輪"};
    return names;
}

void UnitSimpleInfoController::Initilze(const std::shared_ptr<VO::UnitVO>& vo) {
    if (!vo) return;
    auto root = object();
    // Each call takes a new number. If call 1 is still loading when call 2 starts, the counter is
    // 2 and the texture of call 1 is dropped.
    const int request = ++_nameRequest;
    try {
        if (auto name = SceneObjectExtensions::FindDeep<Platform::RawImage>(root, "UnitName", true)) {
            // Hidden until its texture arrives, so the previous unit's name is not shown beside
            // the new unit's data. Without a texture it stays hidden.
            name->object()->SetActive(false);
            std::weak_ptr<Platform::Component> weak = shared_from_this();
            Platform::Ref<Platform::RawImage> image = name;
            Shared::IconTextures::Load(_loader, Core::AssetAddressPaths::GetCharaNameAssetAddress(vo->asset_name()),
                                       false, [weak, image, request](std::shared_ptr<const Platform::Texture> texture) {
                                           auto self = std::static_pointer_cast<UnitSimpleInfoController>(weak.lock());
                                           auto target = image.get();
                                           if (!self || self->destroyed() || !target || !texture) return;
                                           if (request != self->_nameRequest) return;  // another unit since
                                           target->texture = texture;
                                           // The rectangle takes the texture's pixel size, so
                                           // names of different lengths are not stretched.
                                           if (auto rect = target->object()->GetComponent<Platform::RectTransform>())
                                               rect->sizeDelta = {static_cast<float>(texture->width),
                                                                  static_cast<float>(texture->height)};
                                           target->object()->SetActive(true);
                                       });
        }
        const int role = static_cast<int>(vo->role());
        // A role outside 1 to 8 leaves the earlier text in place.
        if (Platform::IsAlive(_roleText) && role >= 1 && role <= static_cast<int>(_roleNames().size()))
            _roleText->text = _roleNames()[static_cast<size_t>(role - 1)];
        // The image lookup takes the role number as it is, without the minus one used for the
        // text.
        if (auto image = SceneObjectExtensions::FindDeep<Platform::RawImage>(root, "Role", true))
            if (auto assets = Shared::UnitIconAssets::Instance()) image->texture = assets->GetRoleImage(role);
        if (auto rarity = SceneObjectExtensions::FindDeep<Platform::RawImage>(root, "UnitRarity", true)) {
            switch (static_cast<int>(vo->rarity())) {
                case 3: rarity->texture = _iconSuperRare; break;
                case 2: rarity->texture = _iconRare; break;
                case 1: rarity->texture = _iconNormal; break;
                default: break;  // keeps the picture it had
            }
        }
        // "Num" is searched for under "UnitCost", not from the root, so a "Num" elsewhere in the
        // header is not taken.
        if (auto cost = root ? root->FindChild("UnitCost") : nullptr)
            if (auto num = SceneObjectExtensions::FindDeep<Platform::Text>(cost, "Num", true))
                num->text = std::to_string(vo->currentCost());
    } catch (const std::exception& e) {
        // The parts are filled from top to bottom, so after a throw those further down keep what
        // they showed before.
        Platform::Log::Warning(std::string("[UnitSimpleInfoController] ") + e.what());
    }
}

// Switches off the whole header object, not just the name picture. ViewName turns it on again.
void UnitSimpleInfoController::HydeName() {
    if (auto o = object()) o->SetActive(false);
}

void UnitSimpleInfoController::ViewName() {
    if (auto o = object()) o->SetActive(true);
}

}  // namespace Quillmere::Voranth2::Scenes::UnitMenu
