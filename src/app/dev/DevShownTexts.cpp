/*
 * Turns the live state of the development screens, test scenes and debug tools into short texts
 * and hands them to a Trace. Watch registers the watcher functions, and each call of a watcher
 * reads the state afresh, formats it and passes it on under a fixed group and key. An empty
 * optional stands for something that is not there to be read, while words such as "none", "closed"
 * or "hidden" mean that it is there but has nothing to show. Watchers therefore test for a
 * missing, destroyed or inactive object before they read its members. The one value kept between
 * calls is the recorder's file counter, which Watch creates and WatchRecorder advances.
 */
#include "DevShownTexts.h"

#include <cmath>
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
#include "devtools/SequenceTest.h"
#include "devtools/SmallTestComponents.h"
#include "devtools/SoundChecker.h"
#include "devtools/TestComponents.h"
#include "net/sockets/TutorialBattleServer.h"
#include "actors/InputGesture.h"
#include "core/debug/Logger.h"
#include "core/debug/SaveClear.h"
#include "devtools/Launchers.h"
#include "platform/storage/KeyValueStore.h"
#include "root/AppMain.h"
#include "actors/UnitFx.h"
#include "platform/anim/Animator.h"
#include "platform/director/PlayableDirector.h"
#include "platform/loop/Loop.h"
#include "platform/render/Renderer.h"
#include "windows/core/TutorialMask.h"
#include "core/sound/SoundManager.h"
#include "core/sound/VoicePlayer.h"
#include "platform/assets/AssetSystem.h"
#include "platform/log/Redaction.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/SceneObject.h"

namespace Voranth2App {

namespace {

// The three optionals are filled only while the screen is active in the hierarchy. They are still
// passed to Show when it is not, so a closed screen gives empty optionals under the same keys
// instead of skipping the calls.
void WatchDebugLogin(Trace& t) {
    auto screen = Quillmere::Voranth2::Development::DebugLogin::Instance();
    const bool on = screen && screen->object() && screen->object()->activeInHierarchy();
    std::optional<std::string> uuid, usable, host;
    if (on) {
        // A missing input field and an empty one both end up as "(none)", so an empty optional is
        // left to mean that the screen itself is not up.
        host = screen->_ipaddrInputField ? screen->_ipaddrInputField->text() : std::string();
        if (host->empty()) host = "(none)";
        const std::string text = screen->_uuidField ? screen->_uuidField->text() : std::string();
        // The saved device id signs in as its account: never shown in the clear.
        uuid = text.empty() ? "(none)" : Platform::Redaction::kMask;
        // Collects the labels of the buttons that can be pressed now, for example "device sign-in,
        // create player". With neither interactable the result is an empty string, which still
        // differs from the empty optional of a closed screen.
        std::string names;
        auto add = [&](const std::shared_ptr<Platform::Button>& button, const char* name) {
            if (button && button->IsInteractable()) names += (names.empty() ? "" : ", ") + std::string(name);
        };
        add(screen->_uuidLoginButton, "device sign-in");
        add(screen->_createPlayerButton, "create player");
        usable = names;
    }
    t.Show("debug login", "host", host);
    t.Show("debug login", "saved id", uuid);
    t.Show("debug login", "usable", usable);
}

// The sound checker's lists and the entry each chooser holds.
void WatchSoundChecker(Trace& t) {
    auto checker = Quillmere::Voranth2::Development::SoundChecker::Instance();
    // The object's own state is tested as well as the pointer, because the instance can exist
    // while its screen is inactive. In that case the lists go out as empty optionals even though
    // the checker still holds them.
    const bool on = checker && checker->object() && checker->object()->activeInHierarchy();
    auto show = [&](const char* key, const std::vector<std::string>& list,
                    const std::shared_ptr<Platform::Dropdown>& dropdown) {
        t.ShowList(std::string("sound checker ") + key, on ? std::optional(list) : std::nullopt);
        std::optional<std::string> chosen;
        // The dropdown's value is an index into the list, and both ends are checked because the
        // two are separate objects. With three entries, values 0 to 2 give a choice, while -1 or 3
        // leaves it empty.
        if (on && dropdown && dropdown->value() >= 0 && dropdown->value() < static_cast<int>(list.size()))
            chosen = list[dropdown->value()];
        t.Show("sounds", std::string(key) + " chosen", chosen);
    };
    // The calls to show further down read the checker's members as arguments, before the lambda
    // can look at "on", so a null checker has to leave here. The keys in this loop must stay the
    // same as in those calls, or an entry would be left without its empty value.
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
    // Copies the option texts out of the dropdown, since this checker's entries are read from the
    // widget and not from separate lists. A null dropdown gives an empty list.
    auto labels = [](const std::shared_ptr<Platform::Dropdown>& d) {
        std::vector<std::string> list;
        if (d)
            for (const auto& o : d->options()) list.push_back(o.text);
        return list;
    };
    // Gives a choice only while the chooser itself is active in the hierarchy. This is the same
    // condition under which its list is reported below, so a hidden chooser shows neither list nor
    // choice. The test for empty options comes before the indexing.
    auto chosen = [&](const std::shared_ptr<Platform::Dropdown>& d) -> std::optional<std::string> {
        if (!on || !d || d->options().empty() || !d->object() || !d->object()->activeInHierarchy()) return std::nullopt;
        return d->options()[static_cast<size_t>(d->value())].text;
    };
    std::optional<std::string> category;
    // The camera part is appended only when there is a category to carry it. A category "A" with
    // distance 2.5 and pitch 10 reads "A, camera (2.5, 10)", as %g drops trailing zeros.
    if (on && !checker->currentCategory.empty()) {
        category = checker->currentCategory;
        if (auto camera = checker->cameraControl) {
            char text[64];
            std::snprintf(text, sizeof text, ", camera (%g, %g)", camera->distance, camera->pitch);
            *category += text;
        }
    }
    t.Show("model checker", "category", category);
    // Each member is read behind "on" because the checker may be null, and "on" is true only when
    // it is not. The null dropdowns put in otherwise are accepted by the loop below, which then
    // reports empty values under all the keys.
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
    // The motion is looked up only together with a model name, so no motion is reported while the
    // checker names no asset as shown. It is the state on the actor's current layer.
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
    // Where the orbit camera stands, once a drag of the pointer has settled.
    std::optional<std::string> cameraAt;
    if (on && checker->cameraControl && checker->cameraControl->object()) {
        // A drag gets one fixed text, so the reported value stays the same however far the pointer
        // moves. Afterwards the local position is given to one decimal: (1.26, 0, -3.04) reads
        // "(1.3, 0.0, -3.0)".
        if (Torv::InputGesture::gesture == Torv::InputGesture::GestureType::DRAG) {
            cameraAt = "(dragging)";
        } else {
            const glm::vec3 p = checker->cameraControl->object()->transform().localPosition();
            char text[96];
            std::snprintf(text, sizeof text, "(%.1f, %.1f, %.1f)", p.x, p.y, p.z);
            cameraAt = text;
        }
    }
    t.Show("model checker", "camera at", cameraAt);
}

// The motion sandbox: the kind chosen, the attacker's place (while it stands), motion and
// animator values, the target's motion, and the effects shown.
void WatchSandbox(Trace& t) {
    namespace Sandbox = Quillmere::Voranth2::Development::BattleTest;
    auto sandbox = Sandbox::BattleTest::Instance();
    const bool on = sandbox && sandbox->object() && sandbox->object()->activeInHierarchy();
    // Both actors become null when the sandbox is not active, so the code below can test the actor
    // alone and need not repeat the test of the sandbox.
    auto attacker = on ? sandbox->playerActor.get() : nullptr;
    auto target = on ? sandbox->enemyActor.get() : nullptr;
    // Accepts a null actor and an actor without an animator, and gives an empty optional for both.
    auto motion = [](const std::shared_ptr<Quillmere::Voranth2::Common::Actor>& a) -> std::optional<std::string> {
        auto animator = a ? a->animator() : nullptr;
        if (!animator) return std::nullopt;
        return animator->GetCurrentAnimatorStateInfo(a->currentLayer).name;
    };
    // The kind is a static member that can be read without any sandbox, so it is tied to "on" here
    // to keep it from being reported when the sandbox is closed.
    t.Show("sandbox", "kind", on ? std::optional(std::to_string(DropdownCallback::directionKind)) : std::nullopt);
    std::optional<std::string> at, values;
    if (attacker && attacker->object()) {
        const auto& tween = sandbox->moveTween();
        // A tween counts as moving only if it is active and not complete. With no tween, or a
        // finished one, the attacker is taken to stand and its local position is written with two
        // decimals.
        if (tween && tween->IsActive() && !tween->IsComplete()) {
            at = "(moving)";
        } else {
            const glm::vec3 p = attacker->object()->transform().localPosition();
            char text[96];
            std::snprintf(text, sizeof text, "(%.2f, %.2f, %.2f)", p.x, p.y, p.z);
            at = text;
        }
        // Independent of the movement test above, so the animator's values are still reported
        // while the place reads "(moving)". An example is "moving true, Speed 0.5".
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
    // The list is created as soon as the sandbox is active, even with nothing in it. An empty list
    // therefore means that no effect is present, and an empty optional that there is no sandbox to
    // look at.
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
    // Leaves the counter as it is, so files already reported are not listed again if a recorder is
    // found on a later call.
    if (!recorder) return;
    // Catches up with every number since the last call, as several files may have been added in
    // between. With written at -1 and frameno at 2 it handles 0, 1 and 2 and ends with written at
    // 2; the next call starts at 3. The counter only rises, so each number is reported once.
    for (; written < recorder->frameno; ++written) {
        const int number = written + 1;
        const auto file = recorder->FileFor(number);
        std::string size;
        // The size the file's header gives.
        std::string head(24, '\0');
        std::ifstream in(file, std::ios::binary);
        // A PNG file starts with 8 signature bytes, then the 4-byte length and the 4-byte type of
        // its first chunk, which puts "IHDR" at offset 12. Width and height follow at 16 and 20,
        // so 24 bytes are enough. If the file can't be opened, is shorter or has another type
        // there, the line is written without a size.
        if (in.read(head.data(), 24) && head.compare(12, 4, "IHDR") == 0) {
            // PNG stores its numbers with the highest byte first, so the value is put together by
            // hand and does not depend on the machine's byte order: 00 00 05 00 gives 1280. The
            // cast to uint8_t comes first because char may be signed, and a byte of 0x80 or more
            // would otherwise spread its sign into the upper bits.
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
    // There is no "off" text here, unlike the screen recorder: a battle that is not being recorded
    // gives an empty optional.
    t.Show("debug battle", "recording", TutorialBattleServer::IsRecording() ? std::optional<std::string>("on") : std::nullopt);
    // An empty path means there is no recording to name. Otherwise just the file name is shown,
    // without its directories.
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
        // A test that is present but has no player or no clip reads "none", while a missing or
        // destroyed test leaves the optional empty.
        if (player && player->clip) {
            const std::string& name = player->clip->name;
            char length[32];
            std::snprintf(length, sizeof length, " (%.1f s) ", player->clip->length);
            // Keeps the part of the name after the last slash. Without a slash rfind gives npos,
            // and npos + 1 wraps to 0, so the whole name is kept. A clip "a/b" of 2.5 seconds
            // reads "b (2.5 s) playing".
            clip = name.substr(name.rfind('/') + 1) + length + (player->isPlaying() ? "playing" : "ended");
        } else {
            clip = "none";
        }
        // Without an asset system there are no counts to read, and the leases stay empty. With
        // one, both clips are listed even at a count of 0, looked up under the address built from
        // the clip's name.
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

// Whole degrees about the vertical axis of a forward direction, from -179 to 180.
std::string Turn(glm::vec3 forward) {
    // With x as the first argument and z as the second, the angle is 0 along +z and 90 along +x;
    // the height y plays no part. Rounding can give -180, for instance from -179.6 degrees or from
    // a negative zero in x when facing -z. That is the same direction as 180, so it is folded into
    // it to give one heading one text.
    const long degrees = std::lround(std::atan2(forward.x, forward.z) * 180.0 / 3.14159265358979323846);
    return std::to_string(degrees == -180 ? 180 : degrees);
}

// Uses %g, so whole numbers appear without decimals: (1, 0.5, 0) reads "(1, 0.5, 0)".
std::string Point(glm::vec3 p) {
    char text[96];
    std::snprintf(text, sizeof text, "(%g, %g, %g)", p.x, p.y, p.z);
    return text;
}

// The test scenes that try one feature each: what each shows after its buttons.
void WatchTestScenes(Trace& t) {
    auto& scenes = Platform::SceneManager::Instance();
    // A generic lambda, since the test components below have different types. It checks the
    // pointer first, then that the component is not destroyed, and last that its object is active
    // in the hierarchy; the order matters because each test relies on the one before.
    auto live = [](const auto& c) { return c && !c->destroyed() && c->object() && c->object()->activeInHierarchy(); };
    const float timeScale = Platform::Loop::Instance().timeScale();
    // Formatted once and shared by the sequence, boot and visible test entries below, so that all
    // three quote the same time scale within one call.
    char scale[32];
    std::snprintf(scale, sizeof scale, "time scale %g", timeScale);

    auto sequence = scenes.FindObjectOfType<SequenceTest>();
    std::optional<std::string> shown;
    if (live(sequence)) {
        shown = "none";
        // The sequence object may be absent, in which case the director is null and the text stays
        // "none" with the time scale added.
        auto director = sequence->sequence ? sequence->sequence->GetComponentInChildren<Platform::PlayableDirector>(true) : nullptr;
        if (director) {
            std::string bound;
            // A stream counts as bound if the director has either kind of binding for its name.
            // The names must match the director's streams exactly, as they are the lookup keys.
            // Bound ones are joined in this order, for example "bound: VideoPlayer, TargetModel".
            for (const char* stream : {"VideoPlayer", "AttackerModel", "AttackerAnimation", "TargetModel", "TargetAnimation"})
                if (director->GetGenericBinding(stream) || director->GetObjectBinding(stream))
                    bound += (bound.empty() ? "" : ", ") + std::string(stream);
            shown = sequence->sequence->name() + (director->isPlaying() ? " playing" : " stopped") + ", bound: " + bound;
        }
        shown = *shown + ", " + scale;
    }
    t.Show("sequence", "shown", shown);
    std::optional<std::string> models;
    // Both models are needed, because the text gives their world positions side by side. Only the
    // target's heading is added, in the whole degrees that Turn gives.
    if (live(sequence) && sequence->attackerModel && sequence->targetModel)
        models = "attacker " + Point(sequence->attackerModel->transform().position()) + ", target " +
                 Point(sequence->targetModel->transform().position()) + " turned " +
                 Turn(sequence->targetModel->transform().forward());
    t.Show("sequence", "models", models);

    auto boot = scenes.FindObjectOfType<Boot>();
    // The sequence's own active flag is read here, not its state in the hierarchy. A boot without
    // a sequence object reads "inactive" too.
    t.Show("boot", "state",
           live(boot) ? std::optional(std::string(scale) + ", sequence " +
                                      (boot->sequence && boot->sequence->activeSelf() ? "active" : "inactive"))
                      : std::nullopt);

    auto facial = scenes.FindObjectOfType<FacialTest>();
    std::optional<std::string> face;
    // The target can be gone while the test lives on, and then nothing is reported. The offset is
    // shown only while it is locked; otherwise the text is "free", whatever the offset is.
    if (live(facial))
        if (auto f = facial->target.get()) {
            char text[64];
            std::snprintf(text, sizeof text, "locked at (%g, %g)", f->offsetU, f->offsetV);
            face = f->offsetLocked() ? std::string(text) : std::string("free");
        }
    t.Show("face", "texture offset", face);

    auto fade = scenes.FindObjectOfType<FadeTest>();
    std::optional<std::string> fadeState;
    if (live(fade) && fade->fade && fade->image) {
        char text[128];
        const glm::vec4 c = fade->image->color;
        std::snprintf(text, sizeof text, "range %.0f, image (%g, %g, %g), input %s", fade->fade->cutoutRange(), c.r, c.g,
                      c.b, fade->group && fade->group->blocksRaycasts ? "on" : "off");
        // Only the ends of a fade: the range between them changes every frame.
        const float range = fade->fade->cutoutRange();
        // The exact comparison picks out the two resting values. The text prepared above is used
        // only for these, so its %.0f prints a plain 0 or 1 and never rounds a value in between.
        if (range == 0.0f || range == 1.0f) fadeState = text;
        else fadeState = "fading";
    }
    t.Show("fade", "state", fadeState);

    auto minimapTest = scenes.FindObjectOfType<MiniMapTest>();
    t.ShowList("minimap test quests", live(minimapTest) ? std::optional(minimapTest->questTitleList) : std::nullopt);
    std::optional<std::string> preview;
    if (live(minimapTest) && minimapTest->miniMap && minimapTest->dropdown) {
        // The index is checked against the quest codes, the list it is used on, and not against
        // the titles reported above. An index outside that list leaves the entry empty.
        const int index = minimapTest->dropdown->value();
        if (index >= 0 && index < static_cast<int>(minimapTest->questCodeList.size()))
            preview = "quest code " + std::to_string(minimapTest->questCodeList[static_cast<size_t>(index)]) +
                      (minimapTest->miniMap->IsQuestSelect ? ", quest preview" : "");
    }
    t.Show("minimap test", "shown", preview);

    auto sound = scenes.FindObjectOfType<SoundTest>();
    std::optional<std::string> voice;
    // The manager or its player may be missing, and the entry is then empty. A player that names
    // no playing voice gives "none" instead.
    if (live(sound))
        if (auto* manager = Quillmere::Core::Sound::SoundManager::Instance())
            if (auto player = manager->voicePlayer()) {
                const std::string name = player->playingVoiceName();
                voice = name.empty() ? "none" : name;
            }
    t.Show("sound test", "voice", voice);

    auto maskTest = scenes.FindObjectOfType<TutorialMaskTest>();
    std::optional<std::string> spotlight;
    if (live(maskTest)) {
        auto mask = Quillmere::Voranth2::TutorialMask::Instance();
        // Tested before the position, so a spotlight on its way reads "moving" and not a new place
        // each time it is read. Once the tween is complete or inactive, the next branch gives the
        // resting place and the width of the mask.
        if (mask && mask->tween && mask->tween->IsActive() && !mask->tween->IsComplete()) {
            spotlight = "moving";
        } else if (mask && mask->object() && mask->object()->activeInHierarchy() && mask->maskTransform) {
            char text[96];
            const glm::vec3 at = mask->maskTransform->object()->transform().localPosition();
            std::snprintf(text, sizeof text, "(%g, %g) size %g", at.x, at.y, mask->maskTransform->sizeDelta.x);
            spotlight = text;
        } else {
            spotlight = "hidden";
        }
        // The press count goes in front of whichever state was chosen, as in "press 2: hidden".
        // Two presses that end in the same state therefore still give different texts.
        spotlight = "press " + std::to_string(maskTest->clickCount) + ": " + *spotlight;
    }
    t.Show("spotlight", "state", spotlight);

    auto visible = scenes.FindObjectOfType<VisibleTest>();
    std::optional<std::string> actorState, pop;
    if (live(visible))
        if (auto a = visible->actor.get(); a && a->object()) {
            // Counts the enabled renderers against all those found below the actor, so a partly
            // hidden actor can be told from a fully hidden one: "renderers 2/5 shown" means that
            // three are disabled.
            size_t shownRenderers = 0, all = 0;
            for (auto& r : a->object()->GetComponentsInChildren<Platform::Renderer>(true)) {
                ++all;
                if (r->enabled()) ++shownRenderers;
            }
            std::string motion = "none";
            if (auto animator = a->animator()) motion = animator->GetCurrentAnimatorStateInfo(a->currentLayer).name;
            actorState = "motion " + motion + ", " + scale + ", renderers " + std::to_string(shownRenderers) + "/" +
                         std::to_string(all) + " shown";
            // Looks below the joint root only, not through the whole actor. Each match overwrites
            // the one before, so with several effects present the last one found is reported.
            if (auto root = a->GetJointRoot())
                for (auto& fx : root->GetComponentsInChildren<Quillmere::Voranth2::Common::UnitFx>(true))
                    if (fx && !fx->destroyed() && fx->object()) pop = fx->object()->name() + " " + fx->fxName;
        }
    t.Show("visible test", "actor", actorState);
    t.Show("visible test", "effect", pop);
}

// The debug menu's tools: the log panel, the launchers' switch, the solo save and the sockets'
// log switches.
void WatchDebugTools(Trace& t) {
    using Quillmere::Core::LocalDebug::Logger;
    using Quillmere::Core::LocalDebug::SaveClear;
    auto& scenes = Platform::SceneManager::Instance();
    auto logger = scenes.FindObjectOfType<Logger>();
    std::optional<std::string> panel;
    if (logger && !logger->destroyed() && logger->object() && logger->object()->activeInHierarchy()) {
        // The panel is a separate object from the logger, so an active logger with a missing or
        // inactive panel reads "closed". An open panel is told apart by its text: "open, empty"
        // also covers a missing text component.
        auto shown = logger->_logTextPanelGO.get();
        auto text = logger->_text.get();
        if (shown && shown->activeInHierarchy())
            panel = std::string("open, ") + (text && !text->text.empty() ? "showing the log" : "empty");
        else
            panel = "closed";
    }
    t.Show("log panel", "state", panel);
    // Asks only that the component exists and is not destroyed. Unlike the log panel and the solo
    // save, it is not tied to its object being active.
    auto mode = scenes.FindObjectOfType<DebugMode>();
    t.Show("debug menu", "launchers",
           mode && !mode->destroyed() ? std::optional<std::string>(mode->mode ? "shown" : "hidden") : std::nullopt);
    // Only the presence of the key is tested, and the saved content is not read. The result is
    // tied to the SaveClear object being active, although the store itself could be asked at any
    // time.
    auto clear = scenes.FindObjectOfType<SaveClear>();
    std::optional<std::string> solo;
    if (clear && !clear->destroyed() && clear->object() && clear->object()->activeInHierarchy())
        solo = Platform::KeyValueStore::Current().Has(SaveClear::kSoloSaveKey) ? "saved" : "none";
    t.Show("debug menu", "solo save", solo);
    using Quillmere::Voranth2::AppMain;
    // The proxies are reached through AppMain and not through a scene lookup, so this entry has a
    // value on every call, for example "field on, battle off".
    t.Show("socket logs", "switches",
           std::string("field ") + (AppMain::FieldWSProxy().loggerEnabled() ? "on" : "off") + ", battle " +
               (AppMain::BattleWSProxy().loggerEnabled() ? "on" : "off"));
}

// The test components' texts.
void WatchTestComponents(Trace& t) {
    auto& scenes = Platform::SceneManager::Instance();
    auto lb = scenes.FindObjectOfType<LBNum>();
    t.Show("test", "LBNum", lb && lb->content ? std::optional(lb->content->text) : std::nullopt);
    auto atb = scenes.FindObjectOfType<pc_ATB>();
    std::optional<std::string> gauge;
    // One decimal keeps small steps of the gauge from changing the text: fill amounts of 0.46 and
    // 0.52 both read "0.5". The word after it follows the loop flag, true being "emptying".
    if (atb && atb->UIobj) {
        char text[48];
        std::snprintf(text, sizeof text, "%.1f %s", atb->UIobj->fillAmount(), atb->loop ? "emptying" : "filling");
        gauge = text;
    }
    t.Show("test", "ATB", gauge);
    auto scroll = scenes.FindObjectOfType<ScrollController>();
    // A controller with no texts below it gives an empty list, and a missing controller an empty
    // optional.
    std::optional<std::vector<std::string>> items;
    if (scroll && scroll->object()) {
        items.emplace();
        for (const auto& text : scroll->object()->GetComponentsInChildren<Platform::Text>()) items->push_back(text->text);
    }
    t.ShowList("scroll items", items);
    auto timer = scenes.FindObjectOfType<Timer>();
    t.Show("test", "Timer", timer && timer->timerText ? std::optional(timer->timerText->text) : std::nullopt);
    // The video test is reached only through this call, as Watch does not register it separately.
    WatchVideoPlayerTest(t);
}

}  // namespace

// Registers the watchers on the given trace and reads no state itself. A new watcher has to be
// added here, or be called from one that is, to take part.
void DevShownTexts::Watch(Trace& trace) {
    // WatchDebugLogin masks only the value it shows itself, so text typed into the id field needs
    // this call of its own.
    trace.MaskTypedText("UuidField");
    trace.AddWatcher(WatchDebugLogin);
    trace.AddWatcher(WatchSoundChecker);
    trace.AddWatcher(WatchModelChecker);
    trace.AddWatcher(WatchSandbox);
    trace.AddWatcher(WatchRecordedBattle);
    // The counter has to outlive this function, so it is held by a shared_ptr that the lambda
    // captures by value; copies of the lambda then share one count. It starts at -1 because
    // WatchRecorder reports written + 1 next, which makes 0 the first number.
    auto written = std::make_shared<int>(-1);
    trace.AddWatcher([written](Trace& t) { WatchRecorder(t, *written); });
    trace.AddWatcher(WatchTestComponents);
    trace.AddWatcher(WatchTestScenes);
    trace.AddWatcher(WatchDebugTools);
}

}  // namespace Voranth2App
