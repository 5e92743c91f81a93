/*
 * Small independent test components, followed by the builders of three scenes that host some of
 * them. Most work is started by a click, a dropdown or Update and goes straight to the feature
 * under test. Fades, tweens, listeners and asset loads call back later, so those callbacks hold
 * weak pointers and check destroyed() before touching the component. Boot and VisibleTest also
 * change the global time scale, which reaches beyond their own objects.
 */
#include "devtools/SmallTestComponents.h"

#include <algorithm>

#include "actors/UnitFx.h"
#include "core/assets/AssetAddressPaths.h"
#include "core/sound/SoundManager.h"
#include "devtools/DevelopmentAssets.h"
#include "model/master/MasterVO.h"
#include "platform/assets/AssetSystem.h"
#include "platform/log/Log.h"
#include "platform/loop/Loop.h"
#include "platform/input/Keyboard.h"
#include "platform/render/Renderer.h"
#include "platform/scene/SceneManager.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "windows/core/TutorialMask.h"

namespace {
// Lets a callback refer to its component without keeping it alive. The object must already be
// owned by a shared_ptr, so this is not for use in a constructor.
template <class T>
std::weak_ptr<T> WeakOf(T& self) {
    return std::static_pointer_cast<T>(self.shared_from_this());
}
}  // namespace

void Boot::Awake() {
    Platform::Loop::Instance().setTimeScale(0.0f);
    if (sequence) sequence->SetActive(true);
}

void FacialTest::ChangeFace1() {
    if (auto face = target.get()) face->UnLockTextureOffset();
}

void FacialTest::ChangeFace2() {
    if (auto face = target.get()) face->LockTextureOffset(0.25f, -0.75f);
}

// Runs in two stages: the colour is swapped in the callback of FadeIn, and that callback then
// starts FadeOut. Without a fade nothing happens, and the group's input is left as it was.
void FadeTest::Fadeout() {
    if (!fade) return;
    if (group) group->blocksRaycasts = false;
    auto weak = WeakOf(*this);
    fade->FadeIn(1.0f, [weak] {
        auto s = weak.lock();
        if (!s || s->destroyed()) return;
        // isMainColor starts false, so the first run paints color2 and flips the flag, and the
        // second paints color1.
        if (s->image) s->image->color = s->isMainColor ? s->color1 : s->color2;
        s->isMainColor = !s->isMainColor;
        if (s->group) s->group->blocksRaycasts = true;
        if (!s->fade) return;
        s->fade->FadeOut(1.0f, [weak] {
            if (auto t = weak.lock(); t && !t->destroyed() && t->group) t->group->blocksRaycasts = true;
        });
    });
}

void MiniMapTest::Awake() {
    // Both lists start with the "none" row and grow together, so a dropdown index finds its quest
    // code directly: row 0 is InvalidQuestCode and row 1 the first non-null quest.
    questCodeList = {InvalidQuestCode};
    questTitleList = {"なし"};
    const auto quests = Quillmere::Voranth2::VO::MasterVO::Instance()->QuestMasterVOs;
    if (quests)
        for (const auto& quest : *quests) {
            if (!quest) continue;
            questCodeList.push_back(quest->code);
            questTitleList.push_back(quest->title + "(" + quest->sub_title + ")");
        }
    if (!dropdown) return;
    dropdown->ClearOptions();
    dropdown->AddOptions(questTitleList);
    // Row 0 is chosen silently and before the listener is added, so the minimap is not set up
    // until the user picks a row.
    dropdown->SetValueWithoutNotify(0);
    auto weak = WeakOf(*this);
    dropdown->onValueChanged.AddListener([weak](int index) {
        auto s = weak.lock();
        if (!s || s->destroyed() || !s->miniMap) return;
        if (index < 0 || index >= static_cast<int>(s->questCodeList.size())) return;
        s->miniMap->SetupFromQuestCode(s->questCodeList[static_cast<size_t>(index)]);
    });
}

void pc_ATB::Update() {
    // Written as a negated comparison so that a countTime of zero, a negative one or NaN is turned
    // away before the division.
    if (!UIobj || !(countTime > 0.0f)) return;
    // The share of the gauge covered in this frame: at 60 frames a second and a countTime of 5,
    // about 0.0033, or some 300 frames from empty to full.
    const float step = Platform::Time::deltaTime() / countTime;
    UIobj->setFillAmount(UIobj->fillAmount() + (loop ? -step : step));
    const float fill = UIobj->fillAmount();
    // The exact comparisons rely on the image holding its fill within 0 to 1, so that an
    // overshooting step lands on the end itself. Each end reverses both the direction of change
    // and the fill side.
    if (fill == 0.0f || fill == 1.0f) {
        fillClockwise = !fillClockwise;
        loop = !loop;
    }
}

void ScrollController::Start() {
    auto self = object();
    auto itemObject = item ? item->object() : nullptr;
    if (!self || !itemObject) return;
    for (int i = 0; i < 15; ++i) {
        // Copies go under this component's own object. The scene keeps the template beside the
        // list and inactive, so it is not shown as an extra row and each copy has to be activated.
        auto copy = Platform::Instantiate(itemObject, self);
        if (!copy) continue;
        copy->SetActive(true);
        if (auto text = copy->GetComponentInChildren<Platform::Text>(true)) text->text = "item:" + std::to_string(i);
    }
}

void SoundTest::PlayBGM() {
    if (auto* sound = Quillmere::Core::Sound::SoundManager::Instance()) sound->PlayBGM("default");
}

void SoundTest::PlayVoice() {
    if (auto* sound = Quillmere::Core::Sound::SoundManager::Instance())
        sound->PlayVoice(Quillmere::Core::AssetAddressPaths::GetVoiceAssetAddress("default"), -1.0f);
}

void TutorialMaskTest::Update() {
    if (!Platform::Keyboard::GetMouseButtonDown(1)) return;
    // Counted before the switch, so the first press takes case 1, the second hides the mask and
    // the third, with remainder 0, takes the default. Presses count even when there is no mask.
    ++clickCount;
    auto mask = Quillmere::Voranth2::TutorialMask::Instance();
    if (!mask) return;
    switch (clickCount % 3) {
        case 1: mask->SetMask(95.0f, -20.0f, 200.0f, 3.0f); break;
        case 2: mask->Hide(3.0f); break;
        default: mask->SetMask(374.0f, -223.0f, 200.0f, 3.0f); break;
    }
}

// Safe to call with no clip held. The lease is reset last, after the player has let go of the
// clip; a player showing some other clip is left alone.
void VideoPlayerTest::ReleaseClip() {
    if (!clip) return;
    // The player stops with the clip it was given, never playing one given back.
    if (videoPlayer && videoPlayer->clip == clip.get()) {
        videoPlayer->Stop();
        videoPlayer->clip.reset();
    }
    clip.Reset();
}

void VideoPlayerTest::OnDestroy() {
    // Makes the number of any load still under way out of date, so its callback returns early and
    // its lease gives the clip back.
    ++_request;
    ReleaseClip();
}

void VideoPlayerTest::Load(const std::string& name) {
    // The old clip goes as soon as a new one is asked for, so the player stays stopped if the load
    // then fails.
    ReleaseClip();
    const int request = ++_request;
    const std::string address = Quillmere::Core::AssetAddressPaths::GetBattleDirectionLimitBreakAssetAddress(name);
    auto weak = WeakOf(*this);
    Platform::AssetSystem::Instance().LoadAssetAsync<Platform::VideoClipAsset>(address).OnCompleted(
        [weak, request, name, address](const Platform::AsyncOperation<std::shared_ptr<Platform::VideoClipAsset>>& done) {
            // Given back at the end of this call unless the scene keeps it.
            Platform::AssetLease<Platform::VideoClipAsset> lease(done.Result());
            auto self = weak.lock();
            if (!self || self->destroyed() || request != self->_request) return;
            if (!lease) {
                Platform::Log::Warning("[VideoPlayerTest] no video clip " + name + " at " + address +
                                       (done.Error().empty() ? "" : ": " + done.Error()));
                return;
            }
            // Moving the lease into the member keeps the clip beyond this callback. It is stored
            // before the player is looked at, so ReleaseClip gives it back later even when there
            // is no player.
            self->clip = std::move(lease);
            auto player = self->videoPlayer;
            if (!player || player->destroyed()) return;
            player->clip = self->clip.get();
            player->Play();
        });
}

void VisibleTest::OnClick() {
    auto a = actor.get();
    if (!a) return;
    a->PlayAnimation("win", nullptr);
    if (auto root = a->GetJointRoot())
        Quillmere::Voranth2::Common::SingleUnitFx::Create("EntryEffect", root, "UnitPop", nullptr, nullptr);
    // The pause comes from a 0.5 second tween so that the motion and effect get under way first;
    // PauseOn then stops time and hides the actor's renderers.
    auto weak = WeakOf(*this);
    auto later = Platform::Tweens::Chain();
    later->AppendInterval(0.5f);
    later->OnComplete([weak] {
        if (auto s = weak.lock(); s && !s->destroyed()) s->PauseOn();
    });
}

void VisibleTest::PauseOn() {
    Platform::Loop::Instance().setTimeScale(0.0f);
    if (auto a = actor.get())
        if (auto o = a->object())
            for (auto& r : o->GetComponentsInChildren<Platform::Renderer>(true)) r->setEnabled(false);
}

// Switches on all the renderers it finds, whatever their state before PauseOn, since none is
// remembered.
void VisibleTest::PauseOff() {
    Platform::Loop::Instance().setTimeScale(1.0f);
    if (auto a = actor.get())
        if (auto o = a->object())
            for (auto& r : o->GetComponentsInChildren<Platform::Renderer>(true)) r->setEnabled(true);
}

namespace Quillmere::Voranth2::Development {

void RegisterSmallTestComponentScenes() {
    auto& scenes = Platform::SceneManager::Instance();
    // Gives each scene its own canvas and a named object below it. The builders capture this
    // helper by copy, so they can run after this function has returned.
    auto root = [](const std::string& name) {
        auto canvas = Platform::SceneObject::Create("Canvas");
        canvas->AddComponent<Platform::Canvas>();
        auto o = Platform::SceneObject::Create(name, canvas);
        o->AddComponent<Platform::RectTransform>();
        return o;
    };
    scenes.Register("ATB", [root](Platform::Scene&) {
        auto gauge = root("ATBGauge");
        auto image = gauge->AddComponent<Platform::Image>();
        image->setFillAmount(0.0f);
        gauge->AddComponent<pc_ATB>()->UIobj = image;
    });
    scenes.Register("ScrollController", [root](Platform::Scene&) {
        auto list = root("ScrollContent");
        // Created under the canvas and not under the list, so the list holds nothing but the
        // copies made by Start.
        auto item = Platform::SceneObject::Create("Item", list->parent());
        auto rect = item->AddComponent<Platform::RectTransform>();
        rect->sizeDelta = {400.0f, 40.0f};
        Platform::SceneObject::Create("Label", item)->AddComponent<Platform::Text>();
        item->SetActive(false);
        list->AddComponent<ScrollController>()->item = rect;
    });
    scenes.Register("VideoPlayerTest", [root](Platform::Scene&) {
        EnsureAssetSystem();
        auto panel = root("VideoPlayerTest");
        auto test = panel->AddComponent<VideoPlayerTest>();
        test->videoPlayer = Platform::SceneObject::Create("VideoPlayer", panel)->AddComponent<Platform::VideoPlayer>();
        std::weak_ptr<VideoPlayerTest> weak = test;
        const std::pair<const char*, void (VideoPlayerTest::*)()> buttons[] = {
            {"VideoButton1", &VideoPlayerTest::OnClick}, {"VideoButton2", &VideoPlayerTest::OnClick2}};
        float x = -150.0f;
        for (const auto& [name, handler] : buttons) {
            auto o = Platform::SceneObject::Create(name, panel);
            auto rect = o->AddComponent<Platform::RectTransform>();
            rect->anchoredPosition = {x, -300.0f};
            rect->sizeDelta = {200.0f, 60.0f};
            o->AddComponent<Platform::Image>();
            // A plain copy, because a lambda cannot capture a structured binding before C++20.
            auto h = handler;
            o->AddComponent<Platform::Button>()->onClick.AddListener([weak, h] {
                if (auto t = weak.lock(); t && !t->destroyed()) ((*t).*h)();
            });
            x += 300.0f;
        }
    });
}

}  // namespace Quillmere::Voranth2::Development
