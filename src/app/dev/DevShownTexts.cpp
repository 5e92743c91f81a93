#include "DevShownTexts.h"

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>

#include "Trace.h"
#include "core/assets/AssetAddressPaths.h"
#include "devtools/BattleTest.h"
#include "devtools/DebugLoginScreen.h"
#include "devtools/ModelChecker.h"
#include "devtools/ScreensRecoder.h"
#include "devtools/SmallTestComponents.h"
#include "devtools/SoundChecker.h"
#include "devtools/TestComponents.h"
#include "net/sockets/TutorialBattleServer.h"
#include "platform/anim/Animator.h"
#include "platform/assets/AssetSystem.h"
#include "platform/log/Redaction.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/SceneObject.h"

namespace Voranth2App {

namespace {

void WatchDebugLogin(Trace& t) {
    auto screen = Quillmere::Voranth2::Development::DebugLogin::Instance();
    const bool on = screen && screen->object() && screen->object()->activeInHierarchy();
    std::optional<std::string> uuid, usable;
    if (on) {
        const std::string text = screen->_uuidField ? screen->_uuidField->text() : std::string();
        // The saved device id signs in as its account: never shown in the clear.
        uuid = text.empty() ? "(none)" : Platform::Redaction::kMask;
        std::string names;
        auto add = [&](const std::shared_ptr<Platform::Button>& button, const char* name) {
            if (button && button->IsInteractable()) names += (names.empty() ? "" : ", ") + std::string(name);
        };
        add(screen->_uuidLoginButton, "device sign-in");
        add(screen->_createPlayerButton, "create player");
        usable = names;
    }
    t.Show("debug login", "saved id", uuid);
    t.Show("debug login", "usable", usable);
}

// The sound checker's lists and the entry each chooser holds.
void WatchSoundChecker(Trace& t) {
    auto checker = Quillmere::Voranth2::Development::SoundChecker::Instance();
    const bool on = checker && checker->object() && checker->object()->activeInHierarchy();
    auto show = [&](const char* key, const std::vector<std::string>& list,
                    const std::shared_ptr<Platform::Dropdown>& dropdown) {
        t.ShowList(std::string("sound checker ") + key, on ? std::optional(list) : std::nullopt);
        std::optional<std::string> chosen;
        if (on && dropdown && dropdown->value() >= 0 && dropdown->value() < static_cast<int>(list.size()))
            chosen = list[dropdown->value()];
        t.Show("sounds", std::string(key) + " chosen", chosen);
    };
    if (!checker) {
        for (const char* key : {"BGM", "SE", "voice folders", "voices"}) {
            t.ShowList(std::string("sound checker ") + key, std::nullopt);
            t.Show("sounds", std::string(key) + " chosen", std::nullopt);
        }
        return;
    }
    show("BGM", checker->BGMList, checker->BGMDropdown);
    show("SE", checker->SEList, checker->SEDropdown);
    show("voice folders", checker->VoiceFolderList, checker->VoiceFolderDropdown);
    show("voices", checker->VoiceList, checker->VoiceDropdown);
}

// The model checker's category with its camera, its choosers' lists and choices, and the
// model shown.
void WatchModelChecker(Trace& t) {
    using Quillmere::Voranth2::Development::ModelChecker;
    auto checker = ModelChecker::Instance();
    const bool on = checker && checker->object() && checker->object()->activeInHierarchy();
    auto labels = [](const std::shared_ptr<Platform::Dropdown>& d) {
        std::vector<std::string> list;
        if (d)
            for (const auto& o : d->options()) list.push_back(o.text);
        return list;
    };
    auto chosen = [&](const std::shared_ptr<Platform::Dropdown>& d) -> std::optional<std::string> {
        if (!on || !d || d->options().empty() || !d->object() || !d->object()->activeInHierarchy()) return std::nullopt;
        return d->options()[static_cast<size_t>(d->value())].text;
    };
    std::optional<std::string> category;
    if (on && !checker->currentCategory.empty()) {
        category = checker->currentCategory;
        if (auto camera = checker->cameraControl) {
            char text[64];
            std::snprintf(text, sizeof text, ", camera (%g, %g)", camera->distance, camera->pitch);
            *category += text;
        }
    }
    t.Show("model checker", "category", category);
    const std::pair<const char*, std::shared_ptr<Platform::Dropdown>> choosers[] = {
        {"models", on ? checker->dropdown : nullptr},
        {"weapons", on ? checker->dropdownWeapon : nullptr},
        {"effects", on ? checker->dropdownEffect : nullptr},
        {"hair colours", on ? checker->dropdownHairColor : nullptr},
        {"expressions", on ? checker->dropdownFacial : nullptr},
        {"NPC expressions", on ? checker->dropdownFacialNpc : nullptr},
    };
    for (const auto& [key, d] : choosers) {
        t.ShowList(std::string("model checker ") + key,
                   on && d && d->object() && d->object()->activeInHierarchy() ? std::optional(labels(d)) : std::nullopt);
        t.Show("model checker", std::string(key) + " chosen", chosen(d));
    }
    std::optional<std::string> model, motion, effect;
    if (on && !checker->shownAssetName().empty()) {
        model = checker->shownAssetName();
        if (auto actor = checker->unitActor.get())
            if (auto animator = actor->animator()) motion = animator->GetCurrentAnimatorStateInfo(actor->currentLayer).name;
    }
    if (on)
        if (auto fx = checker->unitFx.get()) effect = fx->fxName;
    t.Show("model checker", "model shown", model);
    t.Show("model checker", "motion", motion);
    t.Show("model checker", "effect playing", effect);
}

// The motion sandbox: the kind chosen, the attacker's place (while it stands), motion and
// animator values, the target's motion, and the effects shown.
void WatchSandbox(Trace& t) {
    namespace Sandbox = Quillmere::Voranth2::Development::BattleTest;
    auto sandbox = Sandbox::BattleTest::Instance();
    const bool on = sandbox && sandbox->object() && sandbox->object()->activeInHierarchy();
    auto attacker = on ? sandbox->playerActor.get() : nullptr;
    auto target = on ? sandbox->enemyActor.get() : nullptr;
    auto motion = [](const std::shared_ptr<Quillmere::Voranth2::Common::Actor>& a) -> std::optional<std::string> {
        auto animator = a ? a->animator() : nullptr;
        if (!animator) return std::nullopt;
        return animator->GetCurrentAnimatorStateInfo(a->currentLayer).name;
    };
    t.Show("sandbox", "kind", on ? std::optional(std::to_string(DropdownCallback::directionKind)) : std::nullopt);
    std::optional<std::string> at, values;
    if (attacker && attacker->object()) {
        const auto& tween = sandbox->moveTween();
        if (tween && tween->IsActive() && !tween->IsComplete()) {
            at = "(moving)";
        } else {
            const glm::vec3 p = attacker->object()->transform().localPosition();
            char text[96];
            std::snprintf(text, sizeof text, "(%.2f, %.2f, %.2f)", p.x, p.y, p.z);
            at = text;
        }
        if (auto animator = attacker->animator()) {
            char text[64];
            std::snprintf(text, sizeof text, "moving %s, Speed %g", animator->GetBool("moving") ? "true" : "false",
                          animator->GetFloat("Speed"));
            values = text;
        }
    }
    t.Show("sandbox", "attacker at", at);
    t.Show("sandbox", "attacker animator", values);
    t.Show("sandbox", "attacker motion", on ? motion(attacker) : std::nullopt);
    t.Show("sandbox", "target motion", on ? motion(target) : std::nullopt);
    std::optional<std::vector<std::string>> effects;
    if (on) {
        effects.emplace();
        for (const auto& fx : sandbox->object()->GetComponentsInChildren<Quillmere::Voranth2::Common::UnitFx>())
            if (fx && !fx->destroyed()) effects->push_back(fx->fxName);
    }
    t.ShowList("sandbox effects", effects);
}

// The recorder: recording or not, and each file it writes.
void WatchRecorder(Trace& t, int& written) {
    auto recorder = Platform::SceneManager::Instance().FindObjectOfType<ScreensRecoder>();
    t.Show("recorder", "recording", recorder ? std::optional<std::string>(recorder->isRecording ? "on" : "off") : std::nullopt);
    if (!recorder) return;
    for (; written < recorder->frameno; ++written) {
        const int number = written + 1;
        const auto file = recorder->FileFor(number);
        std::string size;
        // The size the file's header gives.
        std::string head(24, '\0');
        std::ifstream in(file, std::ios::binary);
        if (in.read(head.data(), 24) && head.compare(12, 4, "IHDR") == 0) {
            auto be = [&](size_t at) {
                return (static_cast<uint32_t>(static_cast<uint8_t>(head[at])) << 24) |
                       (static_cast<uint32_t>(static_cast<uint8_t>(head[at + 1])) << 16) |
                       (static_cast<uint32_t>(static_cast<uint8_t>(head[at + 2])) << 8) |
                       static_cast<uint32_t>(static_cast<uint8_t>(head[at + 3]));
            };
            size = " (" + std::to_string(be(16)) + " x " + std::to_string(be(20)) + ")";
        }
        t.Line("file", "written " + file.filename().string() + size);
    }
}

// A battle recorded for replay: while it is kept, and the file it went to.
void WatchRecordedBattle(Trace& t) {
    using Quillmere::Voranth2::Proxy::TutorialBattleServer;
    t.Show("debug battle", "recording", TutorialBattleServer::IsRecording() ? std::optional<std::string>("on") : std::nullopt);
    const auto written = TutorialBattleServer::LastRecording();
    t.Show("debug battle", "recording written",
           written.empty() ? std::nullopt : std::optional(std::filesystem::path(written).filename().string()));
}

// The video test's player (the clip it plays and whether it still plays) and the leases
// held on both clips.
void WatchVideoPlayerTest(Trace& t) {
    auto test = Platform::SceneManager::Instance().FindObjectOfType<VideoPlayerTest>();
    std::optional<std::string> clip, leases;
    if (test && !test->destroyed()) {
        auto player = test->videoPlayer;
        if (player && player->clip) {
            const std::string& name = player->clip->name;
            char length[32];
            std::snprintf(length, sizeof length, " (%.1f s) ", player->clip->length);
            clip = name.substr(name.rfind('/') + 1) + length + (player->isPlaying() ? "playing" : "ended");
        } else {
            clip = "none";
        }
        if (auto* assets = Platform::AssetSystem::InstanceIfAny()) {
            using Quillmere::Core::AssetAddressPaths;
            leases.emplace();
            for (const char* name : {VideoPlayerTest::VIDEO_ASSET, VideoPlayerTest::VIDEO_ASSET2})
                *leases += (leases->empty() ? "" : ", ") + std::string(name) + " " +
                           std::to_string(assets->RefCount(AssetAddressPaths::GetBattleDirectionLimitBreakAssetAddress(name)));
        }
    }
    t.Show("video", "clip", clip);
    t.Show("video", "leases", leases);
}

// The test components' texts.
void WatchTestComponents(Trace& t) {
    auto& scenes = Platform::SceneManager::Instance();
    auto lb = scenes.FindObjectOfType<LBNum>();
    t.Show("test", "LBNum", lb && lb->content ? std::optional(lb->content->text) : std::nullopt);
    auto atb = scenes.FindObjectOfType<pc_ATB>();
    std::optional<std::string> gauge;
    if (atb && atb->UIobj) {
        char text[48];
        std::snprintf(text, sizeof text, "%.1f %s", atb->UIobj->fillAmount(), atb->loop ? "emptying" : "filling");
        gauge = text;
    }
    t.Show("test", "ATB", gauge);
    auto scroll = scenes.FindObjectOfType<ScrollController>();
    std::optional<std::vector<std::string>> items;
    if (scroll && scroll->object()) {
        items.emplace();
        for (const auto& text : scroll->object()->GetComponentsInChildren<Platform::Text>()) items->push_back(text->text);
    }
    t.ShowList("scroll items", items);
    auto timer = scenes.FindObjectOfType<Timer>();
    t.Show("test", "Timer", timer && timer->timerText ? std::optional(timer->timerText->text) : std::nullopt);
    WatchVideoPlayerTest(t);
}

}  // namespace

void DevShownTexts::Watch(Trace& trace) {
    trace.MaskTypedText("UuidField");
    trace.AddWatcher(WatchDebugLogin);
    trace.AddWatcher(WatchSoundChecker);
    trace.AddWatcher(WatchModelChecker);
    trace.AddWatcher(WatchSandbox);
    trace.AddWatcher(WatchRecordedBattle);
    auto written = std::make_shared<int>(-1);
    trace.AddWatcher([written](Trace& t) { WatchRecorder(t, *written); });
    trace.AddWatcher(WatchTestComponents);
}

}  // namespace Voranth2App
