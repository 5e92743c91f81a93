/*
 * Fills a field avatar's name plate and opens that player's profile window when the plate is
 * tapped. Initialize writes the texts and UpdateNameAndRank rewrites them on change, while Start
 * looks at the avatar once to decide whether the button reacts, so the avatar reference has to be
 * set before then.
 */
#include "field/players/FieldPlayerInfo.h"

#include "field/FieldUIManager.h"
#include "field/players/FieldPlayer.h"
#include "model/player/MyPlayerVO.h"
#include "model/player/PlayerState.h"
#include "platform/scene/CloneMap.h"
#include "platform/ui/Image.h"

namespace Quillmere::Voranth2 {

void FieldPlayerInfo::OnCloned(const Platform::CloneMap& map) {
    Common::UnitInfo::OnCloned(map);
    map.Remap(nameText);
    map.Remap(rankText);
    map.Remap(button);
}

void FieldPlayerInfo::Initialize(const Common::IUnitInfo& target, const std::shared_ptr<Platform::Camera>& camera) {
    Common::UnitInfo::Initialize(target, camera);
    const auto& own = VO::PlayerState::MyPlayer();
    UpdateNameAndRank(target.GetName(), own ? own->rank : 0);
}

void FieldPlayerInfo::UpdateNameAndRank(const std::string& name, int rank) {
    // Assigns only on a difference, so repeated calls with the same values leave the text objects
    // untouched.
    if (auto text = nameText.get(); text && text->text != name) text->text = name;
    const std::string shown = std::to_string(rank);
    if (auto text = rankText.get(); text && text->text != shown) text->text = shown;
}

void FieldPlayerInfo::OnClick() {
    auto avatar = FieldPlayer.get();
    // Start also subscribes when no avatar is set, so the tap itself has to check again.
    if (!avatar || avatar->IsMyPlayer() || !avatar->fieldPlayerVO) return;
    if (auto hud = Scenes::Field::FieldUIManager::Instance()) hud->OpenPlayerProfileWindow(avatar->fieldPlayerVO->id);
}

void FieldPlayerInfo::Start() {
    auto b = button.get();
    if (!b) return;
    auto avatar = FieldPlayer.get();
    if (avatar && avatar->IsMyPlayer()) {
        // The own plate is only read: taps go to what lies under it.
        if (auto image = b->GetComponent<Platform::Image>()) image->raycastTarget = false;
        return;
    }
    // Weak because _click belongs to this object: a strong capture could keep the plate alive
    // through its own subscription.
    std::weak_ptr<FieldPlayerInfo> weak = std::static_pointer_cast<FieldPlayerInfo>(shared_from_this());
    _click = b->onClick.Subscribe([weak] {
        if (auto self = weak.lock(); self && !self->destroyed()) self->OnClick();
    });
}

void FieldPlayerInfo::OnDestroy() {
    _click.Reset();
    Common::UnitInfo::OnDestroy();
}

}  // namespace Quillmere::Voranth2
