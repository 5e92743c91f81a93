#include "story/StoryManager.h"

#include <algorithm>
#include <vector>

#include "core/sound/BGMPlayer.h"
#include "core/sound/SESoundAssets.h"
#include "core/sound/SoundManager.h"
#include "core/sound/SoundTemplate.h"
#include "game/GameEnvironment.h"
#include "model/battle/BattleVO.h"
#include "model/story/SceneVO.h"
#include "model/story/StoryVO.h"
#include "net/proxies/CurrentData.h"
#include "platform/assets/TextureAsset.h"
#include "platform/content/TemplateAsset.h"
#include "platform/log/Log.h"
#include "platform/scene/SceneObject.h"
#include "platform/storage/TemporaryCacheFolder.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "scenes/BlackOutInLayer.h"
#include "scenes/CanvasLayers.h"
#include "scenes/SceneLoader.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/Canvas.h"
#include "story/StoryBackgroundManager.h"
#include "story/StoryCharacterManager.h"
#include "story/StoryEffectManager.h"
#include "story/StoryPlayer.h"
#include "windows/core/WindowManager.h"
#include "windows/core/YesNoWindow.h"

namespace Quillmere::Voranth2 {

namespace {

std::weak_ptr<StoryManager>& Registered() {
    static std::weak_ptr<StoryManager> instance;
    return instance;
}

// Runs the story's loading routine on the application root, so it outlives the story
// object's deactivation.
class StoryRoutineHost : public Platform::Component {};

std::shared_ptr<Platform::Component> RoutineHost(Platform::Component& fallback) {
    std::shared_ptr<Platform::SceneObject> root;
    try {
        root = GameEnvironment::Root().rootObject();
    } catch (const std::exception& e) {
        Platform::Log::Warning(std::string("[StoryManager] no application root: ") + e.what());
    }
    if (!root) return std::static_pointer_cast<Platform::Component>(fallback.shared_from_this());
    if (auto host = root->GetComponent<StoryRoutineHost>()) return host;
    return root->AddComponent<StoryRoutineHost>();
}

void AddOnce(std::vector<std::string>& list, const std::string& address) {
    if (!address.empty() && std::find(list.begin(), list.end(), address) == list.end()) list.push_back(address);
}

std::shared_ptr<Platform::CanvasGroup> GroupOf(const std::shared_ptr<Platform::SceneObject>& object) {
    return object ? object->GetComponent<Platform::CanvasGroup>() : nullptr;
}

Core::Sound::SoundManager* Sound() { return Core::Sound::SoundManager::Instance(); }

}  // namespace

std::shared_ptr<StoryManager> StoryManager::Instance() {
    auto m = Registered().lock();
    return m && !m->destroyed() ? m : nullptr;
}

std::shared_ptr<StoryManager> StoryManager::Build(const std::shared_ptr<Platform::SceneObject>& parent) {
    auto object = Platform::SceneObject::Create("StoryManager", parent);
    object->SetActive(false);
    // Over the screens, under the connection overlay, the windows and the black fade.
    if (auto screens = parent ? parent->FindChild("MainCanvas") : nullptr)
        object->SetSiblingIndex(screens->siblingIndex() + 1);
    object->AddComponent<Platform::CanvasGroup>()->alpha = 0.0f;
    auto manager = object->AddComponent<StoryManager>();
    auto backgrounds = object->AddComponent<StoryBackgroundManager>();
    auto effects = object->AddComponent<StoryEffectManager>();
    // The pictures behind the speakers: the previous background under the current one.
    auto shaken = [&](const char* name) {
        auto o = Platform::SceneObject::Create(name, object);
        o->AddComponent<Platform::RectTransform>();
        return o;
    };
    auto content = shaken("ContentShake");
    auto picture = [&](const char* name, const std::shared_ptr<Platform::SceneObject>& under) {
        auto o = Platform::SceneObject::Create(name, under);
        auto rect = o->AddComponent<Platform::RectTransform>();
        rect->sizeDelta = {1280.0f, 720.0f};
        o->AddComponent<Platform::CanvasGroup>();
        auto image = o->AddComponent<Platform::RawImage>();
        image->raycastTarget = false;
        o->SetActive(false);
        return image;
    };
    backgrounds->prevBackgroundImage = picture("PrevBackground", content);
    backgrounds->backgroundImage = picture("Background", content);
    // The effect image behind the speakers; the content root the shake moves.
    effects->backMonochrome = picture("BackMonochrome", content);
    effects->ContentRoot = backgrounds->backgroundImage->object();
    effects->backMonochrome->color = glm::vec4(0.0f);
    effects->backMonochrome->object()->SetActive(true);

    auto movieCamera = Platform::SceneObject::Create("MovieCamera", object);
    manager->movieCamera = movieCamera->AddComponent<Platform::Camera>();
    manager->movieCamera->clearFlags = Platform::CameraClearFlags::Depth;
    manager->movieCamera->setEnabled(false);

    auto effectCanvas = Platform::SceneObject::Create("ImageEffectCanvas", object);
    effectCanvas->AddComponent<Platform::CanvasGroup>()->alpha = 0.0f;
    effectCanvas->SetActive(false);
    manager->imageEffectCanvasGO = effectCanvas;

    auto characters = Platform::SceneObject::Create("StoryCharacterManager", shaken("CharacterShake"));
    effects->CharacterRoot = characters;
    manager->characterManager = StoryCharacterManager::Build(characters);
    characters->SetActive(false);
    // The pop-up over the speakers, and the effect image in front.
    backgrounds->popUpImage = picture("PopUp", object);
    effects->frontMonochrome = picture("FrontMonochrome", object);
    effects->frontMonochrome->color = glm::vec4(0.0f);
    effects->frontMonochrome->object()->SetActive(true);

    // The player's area takes every tap that no control of it takes; the skip button sits
    // above it.
    auto playerObject = Platform::SceneObject::Create("StoryPlayer", object);
    auto skip = Platform::SceneObject::Create("SkipButton", object);
    auto rect = skip->AddComponent<Platform::RectTransform>();
    rect->anchoredPosition = {560.0f, 320.0f};
    rect->sizeDelta = {120.0f, 60.0f};
    skip->AddComponent<Platform::Image>();
    manager->skipButton = skip->AddComponent<Platform::Button>();
    manager->storyPlayer = StoryPlayer::Build(playerObject, manager, skip);
    object->SetActive(true);
    object->SetActive(false);
    return manager;
}

void StoryManager::Awake() { Registered() = Weak(); }

void StoryManager::OnDestroy() {
    ++_serial;
    if (Registered().lock().get() == this) Registered().reset();
}

std::shared_ptr<StoryEffectManager> StoryManager::EffectManager() const { return GetComponent<StoryEffectManager>(); }

std::shared_ptr<StoryBackgroundManager> StoryManager::BackgroundManager() const {
    return GetComponent<StoryBackgroundManager>();
}

void StoryManager::storyPlay(std::shared_ptr<VO::StoryVO> story, std::function<void()> callback,
                             InputCallback inputCallback) {
    if (!story || !story->sceneVOs || story->sceneVOs->empty()) {
        if (story) Platform::Log::Warning("[StoryManager] story " + std::to_string(story->code) + " has no lines");
        if (callback) callback();
        return;
    }
    Platform::Log::Info("[StoryManager] story " + std::to_string(story->code) + " " + story->title);
    const int serial = ++_serial;
    FadeOut();
    auto* sound = Sound();
    _cachedBGMName = sound && sound->bgmPlayer() ? sound->bgmPlayer()->playingBGMName() : std::string();
    _loading = true;
    auto host = RoutineHost(*this);
    _routineHost = host;
    _loadRoutine = host->StartCoroutine(LoadStoryAssets(Weak(), story, callback, std::move(inputCallback), serial));
    OnClickSkipButton(std::move(callback));
}

void StoryManager::FadeOut() {
    auto layer = Scenes::CanvasLayers::blackOutInLayer();
    const int serial = _serial;
    auto weak = Weak();
    auto black = [weak, serial, layer] {
        auto self = weak.lock();
        if (!self || self->destroyed() || self->_serial != serial) return;
        if (auto g = self->GetComponent<Platform::CanvasGroup>()) g->alpha = 1.0f;
        if (auto g = GroupOf(self->imageEffectCanvasGO)) g->alpha = 1.0f;
        if (self->imageEffectCanvasGO) self->imageEffectCanvasGO->SetActive(true);
        if (layer && !layer->destroyed()) layer->BlackIn();
    };
    if (layer) layer->BlackOut(black);
    else black();
}

void StoryManager::FadeIn() {
    auto layer = Scenes::CanvasLayers::blackOutInLayer();
    const int serial = _serial;
    auto weak = Weak();
    auto black = [weak, serial, layer] {
        auto self = weak.lock();
        if (!self || self->destroyed() || self->_serial != serial) return;
        if (auto g = self->GetComponent<Platform::CanvasGroup>()) g->alpha = 0.0f;
        if (auto g = GroupOf(self->imageEffectCanvasGO)) g->alpha = 0.0f;
        if (self->characterManager) self->characterManager->Dispose();
        if (self->storyPlayer) self->storyPlayer->Dispose();
        auto end = [weak, serial] {
            auto s = weak.lock();
            if (s && !s->destroyed() && s->_serial == serial) s->Dispose();
        };
        if (layer && !layer->destroyed()) layer->BlackIn(end);
        else end();
    };
    if (layer) layer->BlackOut(black);
    RestoreBGM();
    if (!layer) black();
}

void StoryManager::RestoreBGM() {
    auto* sound = Sound();
    if (!sound) return;
    if (!_cachedBGMName.empty()) {
        const bool playing = sound->bgmPlayer() && sound->bgmPlayer()->playingBGMName() == _cachedBGMName;
        const auto& battle = Proxy::CurrentData::CurrentBattleVO();
        const bool beforeStart = battle && battle->mode == VO::BattleVO::Mode::BEFORE_START;
        if (!playing && !beforeStart) sound->PlayBGM(_cachedBGMName);
    }
    sound->StopSE();
    _cachedBGMName.clear();
}

void StoryManager::OnClickSkipButton(std::function<void()> callback) {
    onSkipButtonClick = std::move(callback);
    if (!skipButton) return;
    skipButton->onClick.RemoveAllListeners();
    skipButton->interactable = true;
    auto weak = Weak();
    skipButton->onClick.AddListener([weak] {
        auto self = weak.lock();
        if (!self || self->destroyed()) return;
        self->SkipAction();
        if (auto* se = Core::Sound::SESoundAssets::Instance()) se->PlaySEDecide();
    });
}

void StoryManager::SkipAction() {
    using namespace Scenes::Shared::Window;
    if (skipButton) skipButton->interactable = false;
    if (storyPlayer) storyPlayer->StopAutoMode();
    auto weak = Weak();
    const int serial = _serial;
    auto window = YesNoWindow::Build(
        "確認", "物語をスキップしますか？",
        [weak, serial] {
            auto self = weak.lock();
            if (!self || self->destroyed() || self->_serial != serial || !self->played || self->_ending) return;
            self->_ending = true;
            // Nothing of the script may end the story a second time while the screen fades.
            if (self->storyPlayer) self->storyPlayer->Stop();
            if (auto* sound = Sound()) sound->StopVoice();
            self->FadeIn();
            // A copy: the callback may start the next story, which replaces it.
            if (auto callback = self->onSkipButtonClick) callback();
        },
        [weak, serial] {
            auto self = weak.lock();
            if (self && !self->destroyed() && self->_serial == serial && self->skipButton)
                self->skipButton->interactable = true;
        },
        "はい", "いいえ", true, false);
    if (window) WindowManager::OpenWithModal(window, true);
}

Platform::Routine StoryManager::LoadStoryAssets(std::weak_ptr<StoryManager> weak, std::shared_ptr<VO::StoryVO> story,
                                                std::function<void()> callback, InputCallback inputCallback,
                                                int serial) {
    auto wanted = [weak, serial] {
        auto self = weak.lock();
        return self && !self->destroyed() && self->_serial == serial;
    };
    {
        auto self = weak.lock();
        if (!wanted()) co_return;
        if (auto loader = Scenes::SceneLoader::Instance()) loader->ShowHTTPConnectionModal(kLoadingText, true);
        self->LoadAssetLists(story, serial);
        if (self->characterManager) self->characterManager->CreateCharacterLists(story);
    }
    auto loaded = Platform::WaitUntil([weak, wanted] {
        auto self = weak.lock();
        return !wanted() || self->_assetLoadedcount >= self->_assetTotalCount;
    });
    co_await loaded;
    auto modelsDone = Platform::WaitUntil([weak, wanted] {
        auto self = weak.lock();
        return !wanted() || !self->characterManager || self->characterManager->isDone();
    });
    co_await modelsDone;
    if (!wanted()) co_return;
    auto self = weak.lock();
    self->DecodeMovieText(story);
    self->StartPlayback(story, std::move(callback), std::move(inputCallback));
}

void StoryManager::LoadAssetLists(const std::shared_ptr<VO::StoryVO>& story, int serial) {
    _loadObjects.clear();
    _assetLoadedcount = 0;
    _assetTotalCount = 0;
    std::vector<std::string> movies, textures, templates;
    for (const auto& line : *story->sceneVOs) {
        if (!line) continue;
        AddOnce(movies, line->MovieAssetAddress());
        AddOnce(textures, line->Background2DAssetAddress());
        if (!line->isBackgroundHidden()) AddOnce(textures, line->EffectBackground2DAssetAddress());
        if (!line->isPopUpHidden()) AddOnce(textures, line->PopUp2DAssetAddress());
        AddOnce(textures, line->CharacterIntroduceTextureAssetAddress());
        AddOnce(textures, line->CharacterIntroduceNameAssetAddress());
    }
    // The animation templates are scene objects; sound effects and voices are sound templates.
    std::vector<std::string> animations, sounds;
    for (const auto& line : *story->sceneVOs) {
        if (!line) continue;
        AddOnce(templates, line->AnimationAssetAddress());
        AddOnce(templates, line->SeAssetAddress());
        AddOnce(templates, line->VoiceAssetAddress());
        AddOnce(animations, line->AnimationAssetAddress());
    }
    _assetTotalCount = static_cast<int>(movies.size() + textures.size() + templates.size());
    auto loader = Scenes::SceneLoader::Instance();
    auto weak = Weak();
    auto done = [weak, serial](const std::string& address, std::shared_ptr<Platform::Asset> asset) {
        auto self = weak.lock();
        // A load that lands after a forced stop or the next start is dropped.
        if (!self || self->destroyed() || self->_serial != serial) return;
        self->_loadObjects[address] = std::move(asset);
        ++self->_assetLoadedcount;
    };
    auto load = [&]<class T>(const std::string& address) {
        if (!loader) {
            done(address, nullptr);
            return;
        }
        loader->AssetLoader().LoadAsset<T>(address, [done, address](std::shared_ptr<T> asset) {
            done(address, std::static_pointer_cast<Platform::Asset>(asset));
        });
    };
    for (const auto& a : movies) load.template operator()<Platform::TextAsset>(a);
    for (const auto& a : textures) load.template operator()<Platform::TextureAsset>(a);
    for (const auto& a : templates) {
        if (std::find(animations.begin(), animations.end(), a) != animations.end())
            load.template operator()<Platform::TemplateAsset>(a);
        else
            load.template operator()<Core::Sound::SoundTemplate>(a);
    }
}

void StoryManager::DecodeMovieText(const std::shared_ptr<VO::StoryVO>& story) {
    _movieObjects.clear();
    std::vector<std::string> movies;
    for (const auto& line : *story->sceneVOs)
        if (line) AddOnce(movies, line->MovieAssetAddress());
    for (size_t i = 0; i < movies.size(); ++i) {
        auto it = _loadObjects.find(movies[i]);
        auto text = it == _loadObjects.end() ? nullptr : std::dynamic_pointer_cast<Platform::TextAsset>(it->second);
        if (!text) {
            Platform::Log::Warning("[StoryManager] movie not loaded: " + movies[i]);
            continue;
        }
        const auto path = Platform::TemporaryCacheFolder::WriteFile("cache" + std::to_string(i) + ".mp4", text->text);
        if (path.empty()) continue;
        _movieObjects[movies[i]] = "file://" + path.string();
    }
}

void StoryManager::StartPlayback(const std::shared_ptr<VO::StoryVO>& story, std::function<void()> callback,
                                 InputCallback inputCallback) {
    _loading = false;
    played = true;
    _ending = false;
    _storyVO = story;
    if (auto loader = Scenes::SceneLoader::Instance()) loader->HideHTTPConnectionModal(false);
    object()->SetActive(true);
    if (characterManager) characterManager->object()->SetActive(true);
    auto weak = Weak();
    const int serial = _serial;
    auto onComplete = [weak, serial, callback] {
        auto self = weak.lock();
        if (!self || self->destroyed() || self->_serial != serial || self->_ending) return;
        self->_ending = true;
        self->FadeIn();
        if (callback) callback();
    };
    if (storyPlayer) storyPlayer->Initialize(onComplete, std::move(inputCallback));
}

void StoryManager::ForceStopStory() {
    const bool wasLoading = _loading;
    ++_serial;
    _loading = false;
    if (auto host = _routineHost.lock(); host && !host->destroyed() && _loadRoutine) host->StopCoroutine(_loadRoutine);
    _loadRoutine = {};
    if (auto g = GetComponent<Platform::CanvasGroup>()) g->alpha = 0.0f;
    if (auto g = GroupOf(imageEffectCanvasGO)) g->alpha = 0.0f;
    if (storyPlayer) storyPlayer->Dispose();
    Dispose();
    if (auto* sound = Sound()) {
        sound->StopBGM();
        sound->StopVoice();
    }
    if (auto loader = Scenes::SceneLoader::Instance()) {
        // The overlay of an abandoned load would otherwise stay up.
        if (wasLoading) loader->HideHTTPConnectionModal(false);
        loader->ReleaseAssetMemory();
    }
}

void StoryManager::Dispose() {
    onSkipButtonClick = nullptr;
    _storyVO.reset();
    _loadObjects.clear();
    if (skipButton) skipButton->onClick.RemoveAllListeners();
    if (characterManager) characterManager->Dispose();
    if (auto effects = EffectManager()) effects->Dispose();
    if (auto backgrounds = BackgroundManager()) backgrounds->Dispose();
    if (characterManager) characterManager->object()->SetActive(false);
    if (imageEffectCanvasGO) imageEffectCanvasGO->SetActive(false);
    played = false;
    object()->SetActive(false);
}

}  // namespace Quillmere::Voranth2
