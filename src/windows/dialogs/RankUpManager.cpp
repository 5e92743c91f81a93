#include "windows/dialogs/RankUpManager.h"

#include <string>

#include "core/sound/SESoundAssets.h"
#include "core/util/SceneObjectExtensions.h"
#include "model/master/MasterVO.h"
#include "model/master/PlayerRankMasterVO.h"
#include "platform/anim/Animator.h"
#include "platform/scene/CloneMap.h"
#include "platform/ui/Button.h"
#include "windows/dialogs/DialogTemplates.h"

namespace Quillmere::Voranth2::Scenes::Units {

RankUpManager::RankUpManager(const RankUpManager& other)
    : Platform::Cloneable<RankUpManager, Shared::Window::WindowBase>(other),
      beforeRank(other.beforeRank),
      afterRank(other.afterRank),
      beforeAp(other.beforeAp),
      afterAp(other.afterAp),
      beforeCost(other.beforeCost),
      afterCost(other.afterCost) {}

void RankUpManager::OnCloned(const Platform::CloneMap& map) {
    for (auto* t : {&beforeRank, &afterRank, &beforeAp, &afterAp, &beforeCost, &afterCost}) map.Remap(*t);
}

std::shared_ptr<RankUpManager> RankUpManager::Build(int before, int after) {
    auto source = Shared::Window::DialogTemplates::RankUpTemplate();
    if (!source) return nullptr;
    auto made = Platform::Instantiate(source->object());
    auto popup = made ? made->GetComponent<RankUpManager>() : nullptr;
    if (!popup) return nullptr;
    made->SetActive(false);
    auto fill = [](const std::shared_ptr<Platform::Text>& rank, const std::shared_ptr<Platform::Text>& ap,
                   const std::shared_ptr<Platform::Text>& cost, int value) {
        auto row = VO::MasterVO::GetPlayerRankMasterVO(value);
        if (rank) rank->text = std::to_string(value);
        if (ap) ap->text = row ? std::to_string(row->max_ap) : std::string();
        if (cost) cost->text = row ? std::to_string(row->max_cost) : std::string();
    };
    fill(popup->beforeRank, popup->beforeAp, popup->beforeCost, before);
    fill(popup->afterRank, popup->afterAp, popup->afterCost, after);
    return popup;
}

void RankUpManager::Awake() {
    WindowBase::Awake();
    std::weak_ptr<RankUpManager> weak = std::static_pointer_cast<RankUpManager>(shared_from_this());
    if (auto area = SceneObjectExtensions::FindDeep<Platform::Button>(object(), "TapArea", true))
        area->onClick.AddListener([weak] {
            auto self = weak.lock();
            if (!self || self->destroyed() || self->_closing) return;
            self->_closing = true;
            if (auto* se = Core::Sound::SESoundAssets::Instance()) se->PlaySECancel();
            self->StartCoroutine(self->EndAndDestroy());
        });
}

void RankUpManager::Show() {
    if (auto o = object()) o->SetActive(true);
    if (auto area = SceneObjectExtensions::FindDeep(object(), "TapArea", true)) area->SetActive(true);
    mode = Mode::Opened;
    if (auto* se = Core::Sound::SESoundAssets::Instance()) se->PlaySERankup();
}

Platform::Routine RankUpManager::EndAndDestroy() {
    if (auto animator = GetComponent<Platform::Animator>()) animator->Play("RankUpEnd");
    co_await Platform::WaitForSeconds(END_SECONDS);
    if (auto o = object(); o && !o->destroyed()) Platform::Destroy(o);
}

}  // namespace Quillmere::Voranth2::Scenes::Units
