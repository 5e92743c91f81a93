/*
 * Gathers the addresses of models and pictures from the master data, downloads them behind a
 * screen of turning pages and then waits for a tap. The lists and the final callback are kept in
 * static state, because they are set before the scene and its controller exist. Models are loaded
 * first and pictures after the last model has answered, with one counter for both. Failed
 * addresses are collected and offered for another try at the end. A pass number marks each round,
 * so late answers of an older round are ignored.
 */
#include "startup/AssetDownloadSceneController.h"

#include <algorithm>
#include <cmath>

#include "actors/UnitActor.h"
#include "core/assets/AssetAddressPaths.h"
#include "core/sound/SESoundAssets.h"
#include "core/util/SceneName.h"
#include "model/field/WorldMapVO.h"
#include "model/master/EquipmentMasterRows.h"
#include "model/master/ItemMasterVO.h"
#include "model/master/MasterVO.h"
#include "model/master/UnitMasterRows.h"
#include "model/master/WorldMapMasterRows.h"
#include "platform/assets/Asset.h"
#include "platform/assets/AssetSystem.h"
#include "platform/content/TemplateAsset.h"
#include "platform/loop/Loop.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "home/MenuLayout.h"
#include "scenes/SceneLoader.h"
#include "windows/core/WindowManager.h"
#include "windows/core/YesNoWindow.h"

namespace Quillmere::Voranth2::Scenes {

namespace {
// Outlives the controller: Load fills it, and the controller reads it after the scene has been
// entered.
struct Statics {
    std::vector<std::string> models, pictures;
    std::function<void()> onComplete;
    bool isFirst = false;
};
Statics& S() {
    static Statics statics;
    return statics;
}

// Takes a pointer to a list of pointers and skips a missing list as well as null rows, so the
// callers can use each row directly.
template <class Rows, class F>
void Each(const Rows& rows, F f) {
    if (!rows) return;
    for (const auto& row : *rows)
        if (row) f(*row);
}
}  // namespace

std::string AssetDownloadSceneController::sceneName() const { return Core::Util::SceneName::AssetDownload; }

std::vector<std::string>& AssetDownloadSceneController::_modelAssetsPathList() { return S().models; }
std::vector<std::string>& AssetDownloadSceneController::_assetsPathList() { return S().pictures; }
// Also drops the stored callback, and with it whatever the callback holds.
void AssetDownloadSceneController::ResetStatics() { S() = Statics{}; }

// With isFirst the download scene is opened and the callback waits for the player's tap. Otherwise
// no scene is opened and the callback runs at once, though the lists are still filled.
void AssetDownloadSceneController::Load(std::function<void()> onCompleteCallback, bool isFirst) {
    using Core::AssetAddressPaths;
    auto master = VO::MasterVO::Instance();
    auto& models = S().models;
    auto& pictures = S().pictures;
    // Cleared first, so a second call doesn't add the same addresses again. Without master data
    // both lists stay empty, and the screen then finishes at once.
    models.clear();
    pictures.clear();
    if (master) {
        Each(master->UnitMasterVOs, [&](const VO::UnitMasterVO& u) {
            models.push_back(AssetAddressPaths::GetPcModelAssetAddress(u.asset_name));
        });
        Each(master->WorldMapMasterVOs, [&](const VO::WorldMapMasterVO& w) {
            pictures.push_back(AssetAddressPaths::GetWorldMapAssetAddress(w.asset_name));
        });
        // The titles come from the world map list, not from master rows, so this loop does its own
        // null check.
        for (const auto& map : VO::WorldMapVOs::List())
            if (map) pictures.push_back(AssetAddressPaths::GetAreaTitleAssetAddress(map->asset_name()));
        Each(master->AreaMasterVOs, [&](const VO::AreaMasterVO& a) {
            pictures.push_back(AssetAddressPaths::GetAreaButtonAssetAddress(a.asset_name));
        });
        Each(master->EquipmentMasterVOs,
             [&](const VO::EquipmentMasterVO& e) { pictures.push_back(e.EquipmentIconAssetAddress()); });
        Each(master->ItemMasterVOs, [&](const VO::ItemMasterVO& i) {
            // Items of the SPIRITS kind are drawn with an enemy's picture, so their address comes
            // from a different method.
            pictures.push_back(i.kind == VO::ItemMasterVO::ITEM_KIND::SPIRITS ? i.EnemyIconAssetAddress()
                                                                              : i.IconAssetAddress());
        });
    }
    S().onComplete = std::move(onCompleteCallback);
    S().isFirst = isFirst;
    if (isFirst) {
        if (auto loader = SceneLoader::Instance())
            loader->LoadSceneAsync(Core::Util::SceneName::AssetDownload, nullptr, nullptr, true, false);
        return;
    }
    // Called through a local copy, so the callback may call Load or ResetStatics without
    // destroying the function that is running.
    if (auto callback = S().onComplete) callback();
}

void AssetDownloadSceneController::RegisterScene() {
    Platform::SceneManager::Instance().Register(Core::Util::SceneName::AssetDownload, [](Platform::Scene&) {
        namespace L = Menu::Layout;
        auto canvas = Platform::SceneObject::Create("Canvas");
        canvas->AddComponent<Platform::Canvas>();
        auto root = L::Element("AssetDownload", canvas, {0.0f, 0.0f}, {1280.0f, 720.0f});
        root->AddComponent<Platform::CanvasGroup>();
        // The tap area lies under the page buttons, so both can be pressed.
        auto tap = L::MakeButton("TapScreen", root, {0.0f, 0.0f}, {1280.0f, 720.0f});
        // This flag doubles as the mark of a finished download: SetProgress reads it to choose
        // between the progress bar and the request to tap.
        tap->interactable = false;
        auto pages = L::Element("Npcs", root, {0.0f, 60.0f}, {800.0f, 400.0f});
        std::vector<std::shared_ptr<Platform::SceneObject>> npcs;
        for (int i = 0; i < 3; ++i) {
            auto page = L::Element("Npc" + std::to_string(i), pages, {0.0f, 0.0f}, {800.0f, 400.0f});
            // All pages start hidden; SetNpcInfo shows one at a time.
            page->SetActive(false);
            npcs.push_back(page);
        }
        auto left = L::MakeButton("LeftButton", root, {-520.0f, 60.0f});
        auto right = L::MakeButton("RightButton", root, {520.0f, 60.0f});
        auto group = L::Element("ProgressGroup", root, {0.0f, -260.0f}, {700.0f, 80.0f});
        auto bar = L::Element("Bar", group, {0.0f, 0.0f}, {0.0f, 24.0f});
        auto text = L::Label("ProgressText", group, {0.0f, 40.0f});
        auto complete = L::Label("CompleteText", root, {0.0f, -260.0f});
        complete->text = "タップしてください";
        complete->object()->SetActive(false);
        auto controller = root->AddComponent<AssetDownloadSceneController>();
        controller->_npcs = npcs;
        controller->_barScale = bar->GetComponent<Platform::RectTransform>();
        controller->_progressText = text;
        controller->_progressGroupGO = group;
        controller->_completeText = complete->object();
        controller->_tapScreen = tap;
        controller->_leftButton = left;
        controller->_rightButton = right;
    });
}

void AssetDownloadSceneController::Awake() {
    SceneController::Awake();
    _loadedCount = 0;
    // One rather than zero, so the display starts at 0 of 1, or 0%. A maximum of zero would count
    // as complete in SetProgress.
    _maxCount = 1;
    _npcIndex = 0;
    SetNpcInfo(0);
    std::weak_ptr<AssetDownloadSceneController> weak =
        std::static_pointer_cast<AssetDownloadSceneController>(shared_from_this());
    auto bind = [weak](const std::shared_ptr<Platform::Button>& button, void (AssetDownloadSceneController::*f)()) {
        if (!button) return;
        button->onClick.AddListener([weak, f] {
            if (auto self = weak.lock(); self && !self->destroyed()) ((*self).*f)();
        });
    };
    bind(_rightButton, &AssetDownloadSceneController::OnClickRight);
    bind(_leftButton, &AssetDownloadSceneController::OnClickLeft);
}

void AssetDownloadSceneController::OnEnterCompleteLocal() {
    // Shows the current page again and restarts its timer, so it gets its full time from the
    // moment the scene is entered.
    SetNpcInfo(_npcIndex);
    std::weak_ptr<AssetDownloadSceneController> weak =
        std::static_pointer_cast<AssetDownloadSceneController>(shared_from_this());
    LoadAssets(S().pictures, S().models, [weak] {
        if (auto self = weak.lock(); self && !self->destroyed() && self->_tapScreen) self->_tapScreen->interactable = true;
    });
    if (_tapScreen) {
        // Entering again would otherwise add a second listener, and one tap would run the callback
        // twice.
        _tapScreen->onClick.RemoveAllListeners();
        _tapScreen->onClick.AddListener([] {
            // The copy keeps the function alive while it runs. The listener captures no
            // controller, so the sound below still works if the scene has gone.
            auto callback = S().onComplete;  // it may leave the scene
            if (callback) callback();
            if (auto* se = Core::Sound::SESoundAssets::Instance()) se->PlaySETap();
        });
    }
}

void AssetDownloadSceneController::Update() {
    SceneController::Update();
    SetProgress();
    // A turn sets the timer to zero, and this frame's time is then added to the new page.
    if (_time > NPC_PAGE_SECONDS) SetNpcInfo(_npcIndex + 1);
    _time += Platform::Time::deltaTime();
}

void AssetDownloadSceneController::OnClickRight() {
    SetNpcInfo(_npcIndex + 1);
    if (auto* se = Core::Sound::SESoundAssets::Instance()) se->PlaySEDecide();
}

void AssetDownloadSceneController::OnClickLeft() {
    SetNpcInfo(_npcIndex - 1);
    if (auto* se = Core::Sound::SESoundAssets::Instance()) se->PlaySEDecide();
}

// Wraps round at both ends: with three pages, index 3 becomes 0 and -1 becomes 2. The old page is
// hidden before the index changes, and with a single page the same one is hidden and shown again.
// Without pages nothing happens.
void AssetDownloadSceneController::SetNpcInfo(int index) {
    const int count = static_cast<int>(_npcs.size());
    if (count == 0) return;
    if (_npcIndex >= 0 && _npcIndex < count && _npcs[_npcIndex]) _npcs[_npcIndex]->SetActive(false);
    if (index < 0) index = count - 1;
    if (index >= count) index = 0;
    _npcIndex = index;
    if (_npcs[index]) _npcs[index]->SetActive(true);
    // Restarted for turns by button too, so a page chosen by hand isn't turned away early.
    _time = 0.0f;
}

void AssetDownloadSceneController::SetProgress() {
    // A maximum of zero counts as complete and avoids a division by zero.
    const float ratio = _maxCount > 0 ? static_cast<float>(_loadedCount) / static_cast<float>(_maxCount) : 1.0f;
    // Rounded down, so 100% appears only when everything has answered: 1 of 8 gives 12.5 and shows
    // 12%.
    const int percent = static_cast<int>(std::floor(ratio * 100.0f));
    // Rests on the tap area, not on the count. While the question about failed files is open, the
    // count is full but the request to tap stays hidden.
    const bool done = _tapScreen && _tapScreen->interactable;
    if (_progressGroupGO) _progressGroupGO->SetActive(!done);
    if (_completeText) _completeText->SetActive(done);
    if (!done && _progressText) _progressText->text = "ダウンロード中..." + std::to_string(percent) + "%";
    if (_barScale) _barScale->sizeDelta.x = ratio * BAR_WIDTH;
}

// A failure counts as an answer too. Without that the total would never be reached and the screen
// would wait forever.
void AssetDownloadSceneController::Count(const std::string& address, bool loaded) {
    if (!loaded) _failed.push_back(address);
    ++_loadedCount;
}

void AssetDownloadSceneController::LoadAssets(const std::vector<std::string>& names,
                                              const std::vector<std::string>& modelNames,
                                              std::function<void()> completion) {
    _names = names;
    _modelNames = modelNames;
    // Covers both phases: with 6 models and 2 pictures the maximum is 8, and the pictures start at
    // 75%.
    _maxCount = static_cast<int>(names.size() + modelNames.size());
    _loadedCount = 0;
    _failed.clear();
    // From here on answers of an earlier round no longer match and are dropped, so they can't
    // disturb the new counters.
    const uint64_t pass = ++_pass;
    std::weak_ptr<AssetDownloadSceneController> weak =
        std::static_pointer_cast<AssetDownloadSceneController>(shared_from_this());
    if (modelNames.empty()) {
        PicturePhase(std::move(completion));
        return;
    }
    // The models need a countdown of their own, since the shared counter reaches its maximum only
    // after the pictures. It is set to the full number before the loop, so an answer that arrives
    // during the loop can't start the pictures early.
    auto left = std::make_shared<size_t>(modelNames.size());
    auto shared = std::make_shared<std::function<void()>>(std::move(completion));
    for (const auto& address : modelNames) {
        // The models as the actors take them, so they stay cached for them.
        Common::UnitActor::assetLoader().LoadAsset<Platform::TemplateAsset>(
            address, [weak, pass, address, left, shared](std::shared_ptr<Platform::TemplateAsset> asset) {
                auto self = weak.lock();
                if (!self || self->destroyed() || self->_pass != pass) return;
                // The first asset recorded for an address stays; failed ones aren't recorded.
                if (asset) self->_recorded.try_emplace(address, asset);
                self->Count(address, asset != nullptr);
                if (--*left == 0) self->PicturePhase(*shared);
            });
    }
}

void AssetDownloadSceneController::PicturePhase(std::function<void()> completion) {
    if (_names.empty()) {
        // With no pictures the counters are set to 1 of 1, so the display reads 100% whether or
        // not there were models.
        _loadedCount = _maxCount = 1;
        Finish(std::move(completion));
        return;
    }
    auto loader = SceneLoader::Instance();
    if (!loader) return;
    std::weak_ptr<AssetDownloadSceneController> weak =
        std::static_pointer_cast<AssetDownloadSceneController>(shared_from_this());
    // Takes the running pass without raising it, because the pictures belong to the same round as
    // the models.
    const uint64_t pass = _pass;
    auto shared = std::make_shared<std::function<void()>>(std::move(completion));
    // Loops over a copy: an answer given during the loop may reach the completion, which could
    // start a new round and replace _names.
    for (const auto& address : std::vector<std::string>(_names)) {
        loader->AssetLoader().LoadAsset<Platform::TextAsset>(
            address, [weak, pass, address, shared](std::shared_ptr<Platform::TextAsset> asset) {
                auto self = weak.lock();
                if (!self || self->destroyed() || self->_pass != pass) return;
                if (asset) self->_recorded.try_emplace(address, asset);
                self->Count(address, asset != nullptr);
                // Works as the end test because all the models were counted before this phase
                // began.
                if (self->_loadedCount == self->_maxCount) self->Finish(*shared);
            });
    }
}

void AssetDownloadSceneController::Finish(std::function<void()> completion) {
    if (_failed.empty()) {
        if (completion) completion();
        return;
    }
    // Something did not arrive: say so and offer to fetch just those files again;
    // declining goes on as if all were in.
    std::weak_ptr<AssetDownloadSceneController> weak =
        std::static_pointer_cast<AssetDownloadSceneController>(shared_from_this());
    // The failed addresses are copied into the handler. RetryDownloads clears _failed before its
    // loop, so a reference to that member would leave it nothing to fetch.
    auto retry = [weak, failed = _failed, completion] {
        if (auto self = weak.lock(); self && !self->destroyed()) self->RetryDownloads(failed, completion);
    };
    auto goOn = [completion] {
        if (completion) completion();
    };
    using Shared::Window::WindowManager;
    using Shared::Window::YesNoWindow;
    // If the window can't be built, the flow goes on as if the player had declined, so the screen
    // doesn't stay locked.
    if (auto window = YesNoWindow::Build(kFailedTitle, kFailedText, retry, goOn, "再試行", "いいえ", true, false))
        WindowManager::OpenWithModal(window, true);
    else
        goOn();
}

void AssetDownloadSceneController::RetryDownloads(const std::vector<std::string>& addresses,
                                                  std::function<void()> completion) {
    // The owners' loaders keep what they were answered; the files only have to reach the
    // device, so they go straight to the download.
    _maxCount = static_cast<int>(addresses.size());
    // Progress starts afresh for the failed files alone: with 2 of 40 missing it goes from 0% to
    // 50% to 100%. What fails again is collected anew, and Finish asks again.
    _loadedCount = 0;
    _failed.clear();
    const uint64_t pass = ++_pass;
    std::weak_ptr<AssetDownloadSceneController> weak =
        std::static_pointer_cast<AssetDownloadSceneController>(shared_from_this());
    auto shared = std::make_shared<std::function<void()>>(std::move(completion));
    for (const auto& address : addresses) {
        Platform::AssetSystem::Instance().DownloadDependenciesAsync({address}).OnCompleted(
            [weak, pass, address, shared](const Platform::AsyncOperation<bool>& done) {
                auto self = weak.lock();
                if (!self || self->destroyed() || self->_pass != pass) return;
                // Counts as loaded only if the operation succeeded and its result is true as well.
                self->Count(address, done.Status() == Platform::AsyncOperationStatus::Succeeded && done.Result());
                if (self->_loadedCount == self->_maxCount) self->Finish(*shared);
            });
    }
}

}  // namespace Quillmere::Voranth2::Scenes
