#include "home/CanvasManager.h"

#include "home/HeaderManager.h"
#include "home/MainMenuScreenController.h"
#include "windows/core/ReadyContentController.h"

namespace Quillmere::Voranth2::Scenes {

std::shared_ptr<CanvasManager> CanvasManager::Instance() {
    return std::dynamic_pointer_cast<CanvasManager>(CanvasLayers::Instance());
}

std::shared_ptr<ReadyContentController> CanvasManager::dummy() {
    auto content = mainUIContentGO();
    if (!content || !_dummyObject) return nullptr;
    for (const auto& child : content->children())
        if (child->name() == _dummyObject->name()) return child->GetComponent<ReadyContentController>();
    return nullptr;
}

std::shared_ptr<MainMenuScreenController> CanvasManager::mainMenu() {
    if (auto hub = MainMenuScreenController::Instance()) return hub;
    auto content = mainUIContentGO();
    if (!content) return nullptr;
    return MainMenuScreenController::Build(content);
}

std::shared_ptr<Menu::HeaderManager> CanvasManager::headerManager() const {
    return GetComponentInChildren<Menu::HeaderManager>(true);
}

void CanvasManager::HideChatButtons() {
    if (Platform::IsAlive(chatButtons)) chatButtons->SetActive(false);
}

void CanvasManager::ShowChatButtons() {
    if (Platform::IsAlive(chatButtons)) chatButtons->SetActive(true);
}

}  // namespace Quillmere::Voranth2::Scenes
