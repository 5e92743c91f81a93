#include "core/ui/TabController.h"

#include "core/sound/SESoundAssets.h"
#include "platform/scene/CloneMap.h"
#include "platform/scene/SceneObject.h"

namespace Quillmere::Core {

void TabController::OnCloned(const Platform::CloneMap& map) {
    for (auto& tab : tabContents) {
        map.Remap(tab.tabButton);
        map.Remap(tab.tabImage);
        map.Remap(tab.contentBody);
    }
}

void TabController::Start() {
    for (const auto& tab : tabContents) {
        auto button = tab.tabButton.get();
        if (!button) continue;
        Platform::Ref<TabController> self = std::static_pointer_cast<TabController>(shared_from_this());
        button->onClick.AddListener([self, tab] {
            if (auto controller = self.get()) controller->Select(tab);
        });
    }
}

void TabController::Select(const TabContent& tab) {
    if (auto se = Sound::SESoundAssets::Instance()) se->PlaySEDecide();
    for (const auto& other : tabContents)
        if (auto body = other.contentBody.get())
            if (auto o = body->object()) o->SetActive(false);
    if (auto body = tab.contentBody.get())
        if (auto o = body->object()) o->SetActive(true);
    for (const auto& other : tabContents)
        if (auto image = other.tabImage.get()) image->texture = tabOffTexture;
    if (auto image = tab.tabImage.get()) image->texture = tabOnTexture;
    if (tab.onClick) tab.onClick->Invoke();
}

}  // namespace Quillmere::Core
