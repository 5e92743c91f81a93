#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "scenes/SceneController.h"

namespace Platform {
class Asset;
}

namespace Quillmere::Voranth2::Scenes {

// The scene that loads every player-character model and the map, area, equipment and item
// pictures, so that each is on the device, with a progress bar; a tap continues.
class AssetDownloadSceneController : public SceneController {
public:
    static constexpr float BAR_WIDTH = 684.0f;
    static constexpr float NPC_PAGE_SECONDS = 12.0f;

    // Set in the layout.
    std::vector<std::shared_ptr<Platform::SceneObject>> _npcs;
    std::shared_ptr<Platform::RectTransform> _barScale;
    std::shared_ptr<Platform::Text> _progressText;
    std::shared_ptr<Platform::SceneObject> _progressGroupGO;
    std::shared_ptr<Platform::SceneObject> _completeText;
    std::shared_ptr<Platform::Button> _tapScreen;
    std::shared_ptr<Platform::Button> _rightButton, _leftButton;

    std::string sceneName() const override;
    DisplayType displayType() const override { return DisplayType::Main; }
    std::string bgmName() const override { return bgmNone; }

    // Builds the address lists from the master data and the player's world maps; with
    // `isFirst` it enters the scene, otherwise it runs the callback at once.
    static void Load(std::function<void()> onCompleteCallback, bool isFirst);
    // The scene's builder under its name, for the scene manager.
    static void RegisterScene();

    static std::vector<std::string>& _modelAssetsPathList();
    static std::vector<std::string>& _assetsPathList();
    static void ResetStatics();

    void OnClickRight();
    void OnClickLeft();
    void SetNpcInfo(int index);
    void SetProgress();
    void LoadAssets(const std::vector<std::string>& names, const std::vector<std::string>& modelNames,
                    std::function<void()> completion);

    int loadedCount() const { return _loadedCount; }
    int maxCount() const { return _maxCount; }
    int npcIndex() const { return _npcIndex; }
    // Addresses whose load failed in the last pass.
    const std::vector<std::string>& failedAddresses() const { return _failed; }

    static constexpr const char* kFailedTitle = "エラー";
    static constexpr const char* kFailedText = "ダウンロードに失敗しました。\n再試行しますか？";

protected:
    void Awake() override;
    void Update() override;
    void OnEnterCompleteLocal() override;

private:
    void PicturePhase(std::function<void()> completion);
    void Finish(std::function<void()> completion);
    void RetryDownloads(const std::vector<std::string>& addresses, std::function<void()> completion);
    void Count(const std::string& address, bool loaded);

    int _loadedCount = 0;
    int _maxCount = 1;
    float _time = 0.0f;
    int _npcIndex = 0;
    std::vector<std::string> _names, _modelNames;
    std::vector<std::string> _failed;
    std::map<std::string, std::shared_ptr<Platform::Asset>> _recorded;
    uint64_t _pass = 0;
};

}  // namespace Quillmere::Voranth2::Scenes
