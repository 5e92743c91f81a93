/*
 * Runs the summoning screen against a local test server, with pictures and unit models supplied
 * through hooks the test controls. SetUp puts the sounds, the server, the parsed masters and the
 * hooks in place; a test then edits the masters, calls Load, scripts the list with Served and
 * calls Open. DrawTen and TapThrough carry an opened screen on to its first reveal. The steps
 * share masters, images and screen, so edits to the masters belong before Load, and pictures have
 * to be delivered before TapThrough.
 */
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <memory>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include <boost/json.hpp>

#include "core/sound/BGMPlayer.h"
#include "core/sound/SEPlayer.h"
#include "core/sound/SESoundAssets.h"
#include "core/sound/SoundManager.h"
#include "core/sound/VoicePlayer.h"
#include "model/gacha/PlayerGachaVOs.h"
#include "model/master/MasterVO.h"
#include "model/player/EquipmentVOs.h"
#include "model/player/ItemVOs.h"
#include "model/player/MyPlayerVO.h"
#include "model/player/PlayerState.h"
#include "net/http/ServerConfig.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "rewards/gacha/GachaAnimation.h"
#include "rewards/gacha/GachaButtons.h"
#include "rewards/gacha/GachaCommon.h"
#include "rewards/gacha/GachaDescriptions.h"
#include "rewards/gacha/GachaResultManager.h"
#include "rewards/gacha/GachaSceneController.h"
#include "rewards/gacha/GachaUIManager.h"
#include "rewards/gacha/ProbabilityList.h"
#include "scenes/CanvasLayers.h"
#include "scenes/ShellFixture.h"
#include "support/PumpUntil.h"
#include "support/TestServer.h"
#include "windows/core/ConfirmWindow.h"
#include "windows/core/WindowManager.h"
#include "windows/core/YesNoWindow.h"

namespace GachaTest {

namespace json = boost::json;
namespace G = Quillmere::Voranth2::Scenes::Gacha;
namespace VO = Quillmere::Voranth2::VO;
using Platform::SceneObject;
using Quillmere::Voranth2::Scenes::Shared::Window::WindowManager;

// Pictures held until the test delivers them, in any order.
struct HeldImages {
    struct Request {
        std::string address;
        G::TextureDone done;
    };
    std::vector<Request> pending;
    // Grows with every request, held or answered at once, and no delivery clears it.
    std::vector<std::string> asked;
    // When true, the callback runs inside the request itself, so the picture is in place before
    // the asking call returns. Requests already held stay held.
    bool immediate = false;

    void Install() {
        // The hook captures this object, so it may not outlive it; the fixture's TearDown removes
        // it.
        G::GachaImages::Override() = [this](const std::string& address, G::TextureDone done) {
            asked.push_back(address);
            if (immediate) {
                done(Texture(address));
                return;
            }
            pending.push_back({address, std::move(done)});
        };
    }
    // The address becomes the texture's name, which lets a test tell which picture ended up where.
    // The 64 by 32 size is what the native-size check of the summary's pane expects.
    static std::shared_ptr<Platform::Texture> Texture(const std::string& address) {
        auto t = std::make_shared<Platform::Texture>();
        t->name = address;
        t->width = 64;
        t->height = 32;
        return t;
    }
    // Delivers every held picture, shuffled; each may ask for more.
    void DeliverShuffled(unsigned seed = 7) {
        // The list is taken away before any callback runs, because a callback may ask for another
        // picture and so push onto pending while the loop is running. Such new requests wait for
        // the next delivery.
        auto now = std::move(pending);
        pending.clear();
        // A fixed seed repeats the same order from run to run with one standard library, so a
        // failure that depends on the order can be reproduced.
        std::shuffle(now.begin(), now.end(), std::mt19937(seed));
        for (auto& r : now) r.done(Texture(r.address));
    }
    // One round only: pictures asked for by the callbacks are still held afterwards, which is why
    // some tests deliver more than once.
    void DeliverAll() { DeliverShuffled(1); }
};

// The summoning screen on the executable's start-up against the stand-in server, with its
// masters and the sounds it plays given effects of their own.
class GachaFixture : public ShellTest::ShellFixture {
protected:
    void SetUp() override {
        ShellFixture::SetUp();
        // Drops the base's catalogue before the new one is constructed; assigning straight over it
        // would build the second while the first still exists.
        catalog.reset();
        std::vector<SoundTest::SoundTemplateCatalog::Entry> pictures;
        // Each of the five units gets a portrait and a name picture under the same addresses the
        // screen asks for.
        for (const char* unit : {"pc_1010", "pc_2010", "pc_3010", "pc_4010", "pc_5010"}) {
            pictures.push_back({PortraitAddress(unit), "picture"});
            pictures.push_back({NameAddress(unit), "picture"});
        }
        catalog = std::make_unique<SoundTest::SoundTemplateCatalog>(Join(pictures, {
            {SoundTest::SoundTemplateCatalog::Address("BGM", "bgm_home_01"), "BGM bgm_home_01 2880000 1"},
            {SoundTest::SoundTemplateCatalog::Address("BGM", "bgm_summon"), "BGM bgm_summon 2880000 1"},
            {SoundTest::SoundTemplateCatalog::Address("BGM", "default"), "BGM default 2880000 1"},
            {SoundTest::SoundTemplateCatalog::Address("Voice", "vo_pc_1010/vo_pc_1010_summon"), "Voice vo_pc_1010_summon 2880000 1"},
            {SoundTest::SoundTemplateCatalog::Address("Voice", "vo_pc_3010/vo_pc_3010_summon"), "Voice vo_pc_3010_summon 2880000 1"},
            {SoundTest::SoundTemplateCatalog::Address("Voice", "vo_pc_5010/vo_pc_5010_summon"), "Voice vo_pc_5010_summon 2880000 1"},
        }));
        auto* se = Quillmere::Core::Sound::SESoundAssets::Instance();
        // A fatal assertion here ends SetUp; the test body is then skipped, but TearDown still
        // runs and has to cope with a half-built fixture.
        ASSERT_NE(se, nullptr);
        for (const char* field : {"se_tap", "se_summon_01", "se_summon_02", "se_summon_appear_result"}) {
            auto data = Platform::SceneObject::Create(field, Root())
                            ->AddComponent<Quillmere::Core::Sound::SEData>(SoundTest::Clip(field));
            data->setPolyphony(16);
            ASSERT_TRUE(se->Assign(field, data));
        }
        server = std::make_unique<VoranthTest::TestServer>();
        // The address is process-wide and has to be set before a screen sends its first request.
        Quillmere::Voranth2::ServerConfig::Instance().apiUrl = server->HttpUrl("");
        std::ifstream in(std::string(VORANTH2_SOURCE_DIR) + "/testserver/data/masters.json");
        std::stringstream text;
        text << in.rdbuf();
        // A file that cannot be opened leaves the text empty, and parsing that throws, so a wrong
        // source directory fails the test here and not later with empty masters.
        masters = json::parse(text.str()).as_object();
        images.Install();
        G::GachaModelLoader::ActorFactory() = [this](const VO::UnitVO& unit) {
            Platform::Promise<std::shared_ptr<Quillmere::Voranth2::Common::UnitActor>> p;
            // The flag is read when a model is asked for, so a test may set it after SetUp. The
            // promise returned here is never resolved: the model simply does not arrive.
            if (!modelsArrive) return p;
            auto o = SceneObject::Create(unit.asset_name() + "(Clone)");
            // An effect child and a body child, so that a test can see the two put on different
            // layers.
            SceneObject::Create("I_Effect", o);
            SceneObject::Create("Body", o);
            p.Resolve(o->AddComponent<Quillmere::Voranth2::Common::UnitActor>());
            return p;
        };
        canvas = SceneObject::Create("Canvas");
        canvas->AddComponent<Platform::Canvas>();
    }
    void TearDown() override {
        // The picture hook points into this fixture; left installed, a later request would call
        // into a destroyed object.
        G::GachaImages::Override() = nullptr;
        G::GachaModelLoader::ResetStatics();
        VO::ResetPlayerState();
        server.reset();
        ShellFixture::TearDown();
    }

    static std::string PortraitAddress(const std::string& unit) {
        return "Assets/Quillmere/Lumivane3D/ui/Character/Talk/" + unit;
    }
    static std::string NameAddress(const std::string& unit) {
        return Quillmere::Core::AssetAddressPaths::CharaNameAssetPath() + "/" + unit;
    }
    // Both lists are copies, so the caller's lists stay as they were; b's entries follow a's.
    static std::vector<SoundTest::SoundTemplateCatalog::Entry> Join(std::vector<SoundTest::SoundTemplateCatalog::Entry> a,
                                                                    std::vector<SoundTest::SoundTemplateCatalog::Entry> b) {
        a.insert(a.end(), b.begin(), b.end());
        return a;
    }

    // The masters and a player with these holdings.
    void Load(int money = 500, int paid = 5, int free = 15, int maxEquipment = 100) {
        // Builds from the JSON as it stands now, then sets four fields of the player. Items,
        // equipment and draw records are not touched here. The defaults give 5 + 15 = 20 power.
        VO::MasterVO::Instance()->BuildMasters(masters);
        const auto& me = VO::PlayerState::MyPlayer();
        me->money = money;
        me->paid_power = paid;
        me->free_power = free;
        me->max_equipment_count = maxEquipment;
    }
    // The reference points into masters, so writing through it changes what the next Load builds.
    // Adding a gacha to the array can invalidate it. An unknown code throws.
    json::object& Gacha(int code) {
        for (auto& g : masters["gacha_masters"].as_array())
            if (g.as_object()["code"].as_int64() == code) return g.as_object();
        throw std::runtime_error("no gacha " + std::to_string(code));
    }
    static void Own(int itemCode, int num) {
        // The record's id is the item code, so different items get different ids.
        VO::ItemVOs::Add(VO::ItemVO::Create(json::object{{"id", itemCode}, {"item_code", itemCode}, {"num", num}}));
    }
    void Served(const std::vector<int>& codes) {
        json::array list;
        for (int c : codes) list.push_back(c);
        // The scripted body is a bare array of codes in the given order; costs, prizes and dates
        // come from the masters.
        server->Control("POST", "envelope", json::serialize(json::object{{"path", "/api/gachas.json"}, {"body", list}}));
    }

    // Built and opened as the hub opens it; the list arrives from the stand-in.
    std::shared_ptr<G::GachaSceneController> Open() {
        // Load and Served come first. A list with nothing drawable never fills the buttons, so the
        // wait below would fail; such tests drive SetUp themselves.
        screen = G::GachaSceneController::Build(canvas);
        screen->SetUp();
        screen->object()->SetActive(true);
        // The buttons come from the reply itself, and taps reach them once the connection overlay
        // has faded: the request reaching the server says nothing about either.
        EXPECT_TRUE(VoranthTest::PumpUntil([&] { return !ui()->_buttons.empty() && !ConnectionOverlayUp(); }));
        Step(2);
        // Hands over the pictures the top asked for, so that those held later belong to the draw.
        images.DeliverAll();
        Step();
        return screen;
    }
    static bool ConnectionOverlayUp() {
        auto layers = Quillmere::Voranth2::Scenes::CanvasLayers::Instance();
        // A missing layer or modal counts as no overlay.
        auto modal = layers ? layers->httpConnectionModal() : nullptr;
        return modal && modal->object() && modal->object()->activeInHierarchy();
    }
    std::shared_ptr<G::GachaUIManager> ui() const { return screen->gachaUIManager; }
    // An index outside the slots throws instead of reading past the end.
    std::shared_ptr<G::GachaButton> Slot(int i) const { return ui()->gachaButtonRoot->buttons.at(static_cast<size_t>(i)); }
    // Writes the slots as one string: label, cost, the remaining-count comment if shown, and "off"
    // when not pressable, with "[-]" for a hidden slot. Three tickets and 7 of 10 draws used give
    // "[1回召喚 1 残り3回][10回召喚 10 off][-]".
    std::string Slots() const {
        std::string s;
        for (const auto& b : ui()->gachaButtonRoot->buttons) {
            if (!b->object()->activeSelf()) {
                s += "[-]";
                continue;
            }
            auto comment = b->maxCountRoot->activeSelf() ? " " + b->maxCountRoot->FindChild("Comment")->GetComponent<Platform::Text>()->text : "";
            s += "[" + b->count->text + " " + b->cost->text + comment + (b->button->interactable ? "" : " off") + "]";
        }
        return s;
    }
    static std::shared_ptr<Quillmere::Voranth2::Scenes::Shared::Window::YesNoWindow> Question() {
        auto all = WindowManager::instance()->object()->GetComponentsInChildren<
            Quillmere::Voranth2::Scenes::Shared::Window::YesNoWindow>();
        // With several windows the last in hierarchy order is taken; null means the manager holds
        // none.
        return all.empty() ? nullptr : all.back();
    }
    static std::shared_ptr<Quillmere::Voranth2::Scenes::Shared::Window::ConfirmWindow> Notice() {
        auto all = WindowManager::instance()->object()->GetComponentsInChildren<
            Quillmere::Voranth2::Scenes::Shared::Window::ConfirmWindow>();
        return all.empty() ? nullptr : all.back();
    }
    // An object of that name without a text, or with an empty one, does not end the search. The
    // result is empty when nothing matches.
    static std::string Text(const std::shared_ptr<SceneObject>& root, const std::string& name) {
        std::string found;
        root->Walk([&](const std::shared_ptr<SceneObject>& o) {
            if (o->name() == name)
                if (auto t = o->GetComponent<Platform::Text>()) found = t->text;
            return found.empty();
        });
        return found;
    }
    static void Press(const std::shared_ptr<SceneObject>& root, const std::string& name) {
        std::shared_ptr<SceneObject> target;
        root->Walk([&](const std::shared_ptr<SceneObject>& o) {
            if (!target && o->name() == name) target = o;
            return !target;
        });
        // Ends only this helper, not the calling test, which goes on with the failure recorded.
        ASSERT_TRUE(target) << name;
        Platform::Tap(target);
    }
    static float MusicFactor() {
        auto bgm = Quillmere::Core::Sound::SoundManager::Instance()->bgmPlayer();
        // Without a music player the result is -1, which no expected factor equals.
        return bgm ? bgm->volumeFactor() : -1.0f;
    }
    // The ten-draw of the money gacha, confirmed, its reply in.
    void DrawTen() {
        // The wait below watches for this to be set, so a result left from an earlier draw would
        // end it at once.
        screen->gachaResultVO = nullptr;
        Platform::Tap(Slot(1)->button->object());
        auto question = Question();
        ASSERT_TRUE(question);
        Advance(0.3);
        Press(question->object(), "YesButton");
        ASSERT_TRUE(VoranthTest::PumpUntil([&] { return screen->gachaResultVO != nullptr; }));
    }
    // The draw animation through its tap to the reveal.
    void TapThrough() {
        // Keeps the animation's object reachable after the screen lets it go. The draw's pictures
        // must have been delivered, or finishedLoading stays false and the wait fails.
        auto animation = screen->gachaAnimation;
        ASSERT_TRUE(animation);
        ASSERT_TRUE(VoranthTest::PumpUntil([&] { return screen->finishedLoading; }));
        Advance(1.0);  // the connection overlay has gone
        ASSERT_EQ(Platform::Tap(animation->tapGesture->object()), Platform::PointerResult::Delivered);
        // Gives the closing part time to run out; the frames after it bring up the reveal.
        Advance(2.0);
        Step(2);
    }

    std::unique_ptr<VoranthTest::TestServer> server;
    json::object masters;
    HeldImages images;
    // False leaves each requested model outstanding, which is enough for tests that do not look at
    // the models.
    bool modelsArrive = false;
    std::shared_ptr<SceneObject> canvas;
    // Null until Open or the test itself builds it; ui, Slot and the draw helpers dereference it
    // unchecked.
    std::shared_ptr<G::GachaSceneController> screen;
};

}  // namespace GachaTest
