// The story's speakers as unit models on the left and right stands, their talk animations,
// motions and emotion marks, and the character introduction card, with the content's
// models loaded through the unit actors.
#include "story/StoryFixture.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "actors/SceneEffects.h"
#include "actors/UnitActor.h"
#include "platform/anim/Animator.h"
#include "platform/assets/AssetSystem.h"
#include "platform/assets/TextureAsset.h"
#include "platform/content/TemplateAsset.h"
#include "platform/physics/Collider.h"
#include "platform/render/Camera.h"
#include "platform/render/Renderer.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/RectTransform.h"
#include "core/sound/VoicePlayer.h"
#include "story/CharacterIntroduce.h"
#include "story/StoryCharacterManager.h"
#include "story/StoryEffectManager.h"
#include "story/StoryEmotionManager.h"
#include "story/StoryModels.h"

namespace {

using namespace StoryTest;
using Quillmere::Voranth2::CharacterIntroduce;
using Quillmere::Voranth2::StoryCharacterManager;
using Quillmere::Voranth2::StoryModel;
using Side = Quillmere::Voranth2::StoryEmotionManager::PositionKind;
using Paths = Quillmere::Core::AssetAddressPaths;
using Entry = SoundTest::SoundTemplateCatalog::Entry;

// Binary mode keeps the bytes as stored, without newline translation. A file that cannot be opened
// gives an empty string rather than an error.
std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// Tests play short stories through the fixture and then read the character manager's own state:
// loaded models, side animators, emotion marks. MoreAssets is called from inside the fixture's
// SetUp, before this class's SetUp goes on, so it can use nothing that SetUp prepares here.
class StoryCharactersTest : public StoryFixture {
protected:
    // The content's models, weapons and effects; an NPC "np_story" made from the content's
    // NPC with a collider and an "I_" child on its own layer; the card's pictures, written
    // "texture WIDTH HEIGHT".
    std::vector<Entry> MoreAssets() const override {
        namespace fs = std::filesystem;
        std::vector<Entry> entries;
        const fs::path assets = VoranthTest::SourceDir() / "content/assets";
        const fs::path models = assets / "Assets/Quillmere/Lumivane3D/Bundles/Models";
        for (const char* folder : {"pc", "np", "en", "wp", "fx"})
            for (const auto& file : fs::directory_iterator(models / folder)) {
                // The address is the path below content/assets with forward slashes and no
                // extension: np/np_02_002.json becomes
                // "Assets/Quillmere/Lumivane3D/Bundles/Models/np/np_02_002". Lookups go by this
                // string, so a moved content folder changes the addresses too.
                auto address = fs::relative(file.path(), assets).replace_extension("").generic_string();
                entries.push_back({address, ReadFile(file.path())});
            }
        // The copy is edited as JSON, so it keeps the source model's meshes and bones. parse and
        // as_object throw on a damaged file, which fails the test during set-up.
        auto npc = boost::json::parse(ReadFile(models / "np/np_02_002.json")).as_object();
        npc["name"] = "np_story";
        npc["children"].as_array().push_back(boost::json::parse(
            R"({"name": "Body2", "components": [{"type": "CapsuleCollider", "radius": 0.3, "height": 1.6}]})"));
        // Layer 5 differs from the story's layer 30, so the first test can tell whether this
        // subtree was skipped when the rest of the model was moved.
        npc["children"].as_array().push_back(
            boost::json::parse(R"({"name": "I_Mark", "layer": 5, "children": [{"name": "Glow", "layer": 5}]})"));
        const std::string folder = fs::relative(models, assets).generic_string();
        entries.push_back({folder + "/np/np_story", boost::json::serialize(npc)});
        // A model whose template does not read.
        entries.push_back({folder + "/pc/pc_broken", "{\"name\": "});
        std::string talk = Paths::CharaCatalogNameAssetPath();
        // The last "CatalogName" in the path becomes "Talk", which has to give the address that
        // GetCharacterUpperTextureAssetAddress builds for the card's picture. If the path no
        // longer held that word, rfind would return npos and replace would throw.
        talk.replace(talk.rfind("CatalogName"), std::string("CatalogName").size(), "Talk");
        entries.push_back({talk + "/pc_1010", "texture 560 700"});
        entries.push_back({Paths::CharaCatalogNameAssetPath() + "/pc_1010", "texture 320 96"});
        return entries;
    }
    // The fixture goes first because it replaces the catalogue, and the end of the old one resets
    // the asset system; importers registered earlier would be lost. They must be in place before a
    // test starts a story, since that is when models and pictures load.
    void SetUp() override {
        StoryFixture::SetUp();
        Quillmere::Voranth2::Common::UnitActor::ResetStatics();
        auto& assets = Platform::AssetSystem::Instance();
        Platform::TemplateAsset::RegisterImporter(assets);
        assets.RegisterImporter<Platform::TextureAsset>([](const Platform::AssetSource& source) {
            auto made = std::make_shared<Platform::TextureAsset>();
            // The texture takes its address as its name, which lets the card test tell which
            // picture landed in which image.
            made->texture.name = source.entry.address;
            std::istringstream in(source.bytes);
            // Reads "texture 320 96" as a word and two numbers. An entry that is just "texture",
            // like the fixture's backgrounds, ends after the word and leaves width and height at
            // their defaults.
            std::string word;
            in >> word >> made->texture.width >> made->texture.height;
            return made;
        });
        characters = manager->CharacterManager();
        ASSERT_TRUE(characters);
    }
    // The actor statics are cleared before the fixture takes the scene and assets down, so nothing
    // they hold carries over into the next test.
    void TearDown() override {
        Quillmere::Voranth2::Common::UnitActor::ResetStatics();
        StoryFixture::TearDown();
    }

    // A spoken line of that speaker; `more` adds fields.
    static std::string Says(const std::string& text, int kind, const std::string& asset, int side,
                            const std::string& more = "") {
        // The arguments go into the JSON unescaped, so they may not contain bare quotes or line
        // breaks. One number serves as both speaker code and speaker kind, and `more` has to begin
        // with a comma because it follows the position field directly.
        return R"({"content": ")" + text + R"(", "speaker_code": )" + std::to_string(kind) +
               R"(, "speaker_kind": )" + std::to_string(kind) + R"(, "speaker_asset_name": ")" + asset +
               R"(", "position_kind": )" + std::to_string(side) + more + "}";
    }
    // Keys are the side, an underscore and the asset name: "2_np_story" is np_story on the right.
    // An absent key and an empty entry both give null, so check the result before using it where
    // loading may have failed.
    std::shared_ptr<Platform::SceneObject> Model(const std::string& key) const {
        auto it = characters->loadActors.find(key);
        return it == characters->loadActors.end() || !it->second ? nullptr : it->second->object();
    }
    // Looks at the object's own flag, not its parents', and counts a null model as not shown.
    static bool Shown(const std::shared_ptr<Platform::SceneObject>& o) { return o && o->activeSelf(); }
    // The state info can only be asked whether it has a given name, so the talk states are tried
    // in turn; "?" means the animator is in none of them.
    static std::string StateOf(const std::shared_ptr<Platform::Animator>& animator) {
        auto info = animator->GetCurrentAnimatorStateInfo(0);
        for (const char* name : {"TalkUpL", "TalkDownL", "TalkUpR", "TalkDownR", "TalkIdleL", "TalkIdleR"})
            if (info.IsName(name)) return name;
        return "?";
    }
    // Progress in units of the clip's length: 1 or more means it has played through, and a small
    // value means it was started recently. The tests use this to tell a replayed animation from
    // one left alone.
    static float TimeOf(const std::shared_ptr<Platform::Animator>& animator) {
        return animator->GetCurrentAnimatorStateInfo(0).normalizedTime;
    }

    std::shared_ptr<StoryCharacterManager> characters;
};

// Five lines make three models: a and b share side and asset, c puts the same asset on the other
// side, d brings the NPC, and the last line names no asset. Play stops on line a, so the checks on
// the other models concern what loading alone has done.
TEST_F(StoryCharactersTest, EachSpeakerAndSideGetsOneModelStandingAsTheLinesSay) {
    Play(Story(5, "[" + Says("a", 1, "pc_1010", 1, R"(, "speaker_pos_y": 0.5, "speaker_scale": 0)") + "," +
                      Says("b", 1, "pc_1010", 1) + "," + Says("c", 1, "pc_1010", 2) + "," +
                      Says("d", 2, "np_story", 2, R"(, "speaker_scale": 1.5)") + "," +
                      R"({"content": "e", "speaker_code": -1, "speaker_kind": 1, "position_kind": 1}])"));
    ASSERT_TRUE(manager->played);
    ASSERT_TRUE(characters->isDone());
    std::vector<std::string> keys;
    for (const auto& [key, model] : characters->loadActors) keys.push_back(key);
    // Compares order as well as content, so it relies on loadActors iterating in key order.
    EXPECT_EQ(keys, (std::vector<std::string>{"1_pc_1010", "2_np_story", "2_pc_1010"}));

    auto left = Model("1_pc_1010");
    ASSERT_TRUE(left);
    EXPECT_EQ(left->parent(), characters->characterList[1]);
    // The height is the one line a gives, although line b has the same key and gives none. The
    // scale of 0 in line a comes out as 1.
    EXPECT_EQ(left->transform().localPosition(), glm::vec3(0.0f, 0.5f, 0.0f));
    EXPECT_EQ(left->transform().localScale(), glm::vec3(1.0f));
    EXPECT_EQ(Model("2_pc_1010")->parent(), characters->characterList[2]);
    auto npc = Model("2_np_story");
    // Line d has not been spoken yet, so its scale is already applied when the model is loaded.
    EXPECT_EQ(npc->transform().localScale(), glm::vec3(1.5f));
    // The whole tree on the story's layer but for the "I_" subtree; quality 4; no collider on.
    for (const auto& o : {npc, npc->FindChild("Body2"), npc->FindChild("J_Hip")}) EXPECT_EQ(o->layer(), 30) << o->name();
    EXPECT_EQ(npc->FindChild("I_Mark")->layer(), 5);
    EXPECT_EQ(npc->FindChild("I_Mark/Glow")->layer(), 5);
    for (const auto& o : {left, npc}) {
        EXPECT_EQ(o->GetComponent<Quillmere::Voranth2::Common::UnitActor>()->quality, 4);
        // The flag includes inactive objects, which matters because the NPC is hidden at this
        // point. The checks for empty lists keep the loops from passing without having looked at
        // anything.
        auto meshes = o->GetComponentsInChildren<Platform::SkinnedMeshRenderer>(true);
        EXPECT_FALSE(meshes.empty());
        for (const auto& m : meshes) EXPECT_EQ(m->bonesPerVertex, 4);
        auto colliders = o->GetComponentsInChildren<Platform::Collider>(true);
        EXPECT_FALSE(colliders.empty());
        for (const auto& c : colliders) EXPECT_FALSE(c->enabled());
    }
    // Only the speaking model is shown.
    EXPECT_TRUE(Shown(left));
    EXPECT_FALSE(Shown(Model("2_pc_1010")));
    EXPECT_FALSE(Shown(npc));
}

// Each tap moves on one line, and the checks follow both sides through it. The order of the lines
// matters, because each expectation depends on who stood up or down on the line before.
TEST_F(StoryCharactersTest, SpeakersComeUpOnceWhileTheOtherSideGoesDownAndTheSameCharacterMovesSides) {
    Play(Story(5, "[" + Says("a", 1, "pc_1010", 1) + "," + Says("b", 2, "np_story", 2) + "," +
                      Says("c", 2, "np_story", 2) + "," + Says("d", 1, "pc_1010", 1) + "," +
                      Says("e", 1, "pc_1010", 2) + "," + R"({"content": "f", "display_kind": 2}])"));
    ASSERT_TRUE(manager->played);
    auto leftPc = Model("1_pc_1010"), rightNpc = Model("2_np_story"), rightPc = Model("2_pc_1010");
    // These are references to the manager's fields, not copies, so later checks see whichever
    // animator the manager holds by then.
    const auto& left = characters->leftActorAnimator;
    const auto& right = characters->rightActorAnimator;
    EXPECT_TRUE(characters->leftUp());
    EXPECT_EQ(StateOf(left), "TalkUpL");
    // Both right-hand models are loaded by now; a side gets its actor when a line is spoken there,
    // not when the model arrives.
    EXPECT_EQ(characters->rightActor(), nullptr);

    TapStory();  // b: the right comes up, the shown left goes down
    // Half a second lets the right side's rise play to its end, which the next line needs: only a
    // finished clip can show that it was not started again.
    Advance(0.5);
    EXPECT_EQ(StateOf(right), "TalkUpR");
    EXPECT_EQ(StateOf(left), "TalkDownL");
    EXPECT_TRUE(characters->rightUp());
    EXPECT_FALSE(characters->leftUp());
    EXPECT_TRUE(Shown(leftPc));
    EXPECT_TRUE(Shown(rightNpc));
    EXPECT_GE(TimeOf(right), 1.0f);

    TapStory();  // c: the same right speaker stays up (not replayed); the left goes down again
    Step();
    EXPECT_EQ(StateOf(right), "TalkUpR");
    // A replay would have dropped the time to near 0 after this single frame. The left side below
    // is the opposite case: its clip did start again, so its time is under 0.5.
    EXPECT_GE(TimeOf(right), 1.0f);
    EXPECT_EQ(StateOf(left), "TalkDownL");
    EXPECT_LT(TimeOf(left), 0.5f);

    TapStory();  // d: back to the left
    Step();
    EXPECT_EQ(StateOf(left), "TalkUpL");
    EXPECT_EQ(StateOf(right), "TalkDownR");

    TapStory();  // e: the left's character now speaks on the right: the left copy goes
    Step();
    // The right side changes from the NPC to its own copy of the character, a separate model from
    // the left one. The NPC it replaces is hidden, and the new speaker's rise plays.
    EXPECT_EQ(characters->rightActor()->object(), rightPc);
    EXPECT_TRUE(Shown(rightPc));
    EXPECT_FALSE(Shown(rightNpc));
    EXPECT_FALSE(Shown(leftPc));
    EXPECT_EQ(StateOf(right), "TalkUpR");

    TapStory();  // f: a stage direction lowers both sides and keeps the models
    Step();
    EXPECT_FALSE(characters->leftUp());
    EXPECT_FALSE(characters->rightUp());
    EXPECT_EQ(StateOf(right), "TalkDownR");
    EXPECT_TRUE(Shown(rightPc));

    // This tap passes the last line and ends the story. The two seconds give the closing time to
    // run before the callback count and the clean-up are checked.
    TapStory();
    Advance(2.0);
    EXPECT_EQ(ended, 1);
    EXPECT_TRUE(characters->loadActors.empty());
    // The test's pointer keeps the C++ object alive, so destruction has to be read from its flag
    // rather than from the pointer.
    EXPECT_TRUE(rightPc->destroyed());
}

TEST_F(StoryCharactersTest, ALineMotionFaceAndEmotionMarkWhichATapRemoves) {
    Play(Story(5, "[" + Says("あいう", 1, "pc_1010", 1, R"(, "action_kind": 2, "face_kind": 2, "emotion_kind": 17)") +
                      "," + Says("えお", 1, "pc_1010", 1, R"(, "emotion_kind": 17)") + "]"));
    ASSERT_TRUE(manager->played);
    auto actor = Model("1_pc_1010")->GetComponent<Quillmere::Voranth2::Common::UnitActor>();
    // The motion plays on the actor's current layer, so the state is asked for there and not on
    // layer 0, where the talk states are looked up.
    EXPECT_TRUE(actor->animator()->GetCurrentAnimatorStateInfo(actor->currentLayer).IsName("surprise"));
    EXPECT_TRUE(actor->actorFace->offsetLocked());
    auto mark = characters->emotionManager->ShownMark(Side::Left);
    ASSERT_TRUE(mark);
    EXPECT_EQ(mark->name(), "EmotionSleepy(Clone)");
    EXPECT_TRUE(mark->GetComponent<Platform::Animator>()->GetCurrentAnimatorStateInfo(0).IsName("EmotionSleepy"));
    EXPECT_EQ(characters->emotionManager->ShownMark(Side::Right), nullptr);
    // Four seconds from the line's start, some of which went by in Play.
    Advance(2.5);
    // The mark is still up 2.5 s after Play, and 2.5 + 1.6 = 4.1 s exceeds its four seconds even
    // if Play had used none of them. This check therefore needs Play to spend less than 1.5 s on
    // the line.
    EXPECT_TRUE(characters->emotionManager->ShownMark(Side::Left));
    Advance(1.6);
    EXPECT_FALSE(characters->emotionManager->ShownMark(Side::Left));

    TapStory();  // the next line's mark, removed at once by a tap while it types
    ASSERT_EQ(player->CurrentState(), State::Serif);
    ASSERT_TRUE(characters->emotionManager->ShownMark(Side::Left));
    // Tapped directly, because TapStory would first run frames until the line was typed. This one
    // tap both completes the text and removes the mark.
    ASSERT_EQ(Platform::Tap(player->object()), Platform::PointerResult::Delivered);
    EXPECT_EQ(player->CurrentState(), State::WaitInput);
    EXPECT_FALSE(characters->emotionManager->ShownMark(Side::Left));
    // The mark's object has left its root, not merely been hidden there.
    EXPECT_EQ(characters->emotionManager->leftEmotionRoot->childCount(), 0);
}

// Four lines, and only the last can show a model: a template that does not parse, a speaker kind
// that has none, a line without a side, and a good one.
TEST_F(StoryCharactersTest, AModelThatFailsOrIsMissingShowsNoneAndTheStoryGoesOn) {
    Play(Story(5, "[" + Says("a", 1, "pc_broken", 1) + "," + Says("b", 7, "pc_1010", 2) + "," +
                      Says("c", 1, "pc_1010", 0) + "," + Says("d", 1, "pc_1010", 1) + "]"));
    ASSERT_TRUE(manager->played);  // the failed loads count as arrived
    // Failed loads leave no entry behind, not even an empty one, so the single entry is line d's
    // model.
    EXPECT_EQ(characters->loadActors.size(), 1u);
    EXPECT_EQ(characters->leftActor(), nullptr);
    EXPECT_EQ(Line(), "a");
    TapStory();  // a speaker kind without a model
    EXPECT_EQ(characters->rightActor(), nullptr);
    TapStory();  // no side: nothing changes
    EXPECT_EQ(Line(), "c");
    TapStory();
    ASSERT_TRUE(characters->leftActor());
    EXPECT_EQ(characters->leftActor()->object(), Model("1_pc_1010"));
    bool logged = false;
    // The fixture adds its log sink before the story starts, so messages written while loading are
    // among these lines.
    for (const auto& l : sink->Lines()) logged = logged || l.text.find("no model for speaker pc_broken") != std::string::npos;
    EXPECT_TRUE(logged);
}

TEST_F(StoryCharactersTest, AModelArrivingAfterAForcedStopIsThrownAway) {
    manager->storyPlay(Story(5, "[" + Says("a", 1, "pc_1010", 1) + "," + Says("b", 2, "np_story", 2) + "]"),
                       [this] { ++ended; });
    // Play is not used here because it runs frames until playback starts. Stopping before a single
    // frame has run leaves the loads to arrive during the second that follows.
    manager->ForceStopStory();
    Advance(1.0);
    EXPECT_FALSE(manager->played);
    EXPECT_TRUE(characters->loadActors.empty());
    EXPECT_FALSE(characters->isDone());
    // Searches inactive objects too, so a model that was created and merely hidden would be found.
    // The story's end callback does not run after a forced stop either.
    EXPECT_TRUE(Platform::SceneManager::Instance().FindObjectsOfType<Quillmere::Voranth2::Common::UnitActor>(true).empty());
    EXPECT_EQ(ended, 0);
}

// Display kind 4 turns the line into the card: the asset name picks its pictures, and the content
// becomes its main text.
TEST_F(StoryCharactersTest, TheCardShowsItsPicturesStartsItsVoiceAndWaitsOnlyForItsEntrance) {
    Play(Story(5, R"([{"content": "灯火、見参。", "display_kind": 4, "speaker_asset_name": "pc_1010",
                       "voice_asset_name": "vo_long"}, {"content": "next"}])"),
         nullptr);
    ASSERT_TRUE(manager->played);
    auto card = player->_characterIntroduce;
    ASSERT_TRUE(card);
    EXPECT_TRUE(card->shown());
    const auto upper = Paths::GetCharacterUpperTextureAssetAddress("pc_1010");
    ASSERT_TRUE(card->_characterImage->texture && card->_characterShadowImage->texture && card->_nameImage->texture);
    EXPECT_EQ(card->_characterImage->texture->name, upper);
    EXPECT_EQ(card->_characterShadowImage->texture->name, upper);
    EXPECT_EQ(card->_nameImage->texture->name, Paths::GetCharaCatalogNameAssetAddress("pc_1010"));
    // The name image takes the size of its texture, the 320 by 96 written in this test's catalogue
    // entry.
    EXPECT_EQ(card->_nameImage->GetComponent<Platform::RectTransform>()->sizeDelta, glm::vec2(320.0f, 96.0f));
    EXPECT_EQ(card->_mainText->text, "灯火、見参。");
    auto voices = Quillmere::Core::Sound::SoundManager::Instance()->voicePlayer();
    // The entrance (0.5 s) is over, the voice (3 s) is not: the card waits for a tap.
    EXPECT_EQ(player->CurrentState(), State::WaitInput);
    EXPECT_EQ(voices->playingVoiceName(), "vo_long");
    // The card's text is not added to the log of spoken lines.
    EXPECT_TRUE(player->logTexts().empty());
    TapStory();
    EXPECT_FALSE(card->shown());
    EXPECT_EQ(Line(), "next");
}

TEST_F(StoryCharactersTest, TheCardIgnoresTapsDuringItsEntranceAndASpokenVoiceHoldsTheLine) {
    Play(Story(5, R"([{"content": "x"}, {"content": "a", "display_kind": 4, "speaker_asset_name": "pc_1010"},
                      {"content": "ab", "voice_asset_name": "vo_short"}, {"content": "c"}])"));
    // A plain line comes first so that the card starts here, on a tap, rather than inside Play,
    // which would run past its entrance.
    TapStory();
    ASSERT_EQ(player->CurrentState(), State::CharacterIntroduce);
    Step();
    // The tap's result is left unchecked; what counts is that state and card stay the same. The
    // frame already run plus the 0.5 s below then carry the entrance past its end.
    Platform::Tap(player->object());
    EXPECT_EQ(player->CurrentState(), State::CharacterIntroduce);
    EXPECT_TRUE(player->_characterIntroduce->shown());
    Advance(0.5);
    ASSERT_EQ(player->CurrentState(), State::WaitInput);

    // The voiced line: typed in 0.44 s, then held until the 1.5 s voice has played.
    TapStory();
    ASSERT_EQ(player->CurrentState(), State::Serif);
    Advance(1.3);
    EXPECT_EQ(player->CurrentState(), State::Serif);
    // The text is complete at 1.3 s, so the voice alone holds the state. 1.3 + 0.3 = 1.6 s is past
    // its 1.5 s, and the line opens for input.
    EXPECT_EQ(player->_currentSerifPanel->shownText(), "ab");
    Advance(0.3);
    EXPECT_EQ(player->CurrentState(), State::WaitInput);
}

TEST_F(StoryCharactersTest, TheStoryCameraDrawsThroughSepiaAndNoiseOnlyWhileTheyAreOn) {
    auto effects = manager->EffectManager();
    // The effect manager holds these as a more general component type, so a cast that fails gives
    // null and the next check stops the test.
    auto sepia = std::dynamic_pointer_cast<Quillmere::Voranth2::Common::PostEffect>(effects->postEffect);
    auto noise = std::dynamic_pointer_cast<Quillmere::Voranth2::Common::PostEffectNoise>(effects->postEffectNoise);
    ASSERT_TRUE(sepia && noise);
    EXPECT_TRUE(sepia->GetComponent<Platform::Camera>());
    // Bit 30 is the layer the models are moved to, so the camera draws that layer and no other.
    EXPECT_EQ(sepia->GetComponent<Platform::Camera>()->cullingMask, 1 << 30);
    Play(Story(5, "[" + Says("a", 1, "pc_1010", 1) + R"(, {"content": "/effect sepia_in\nb"}, {"content": "c"},
                      {"content": "/effect sepia\nd"}, {"content": "e"}])"));
    Advance(1.0);
    EXPECT_EQ(sepia->drawnFrames(), 0);
    // While switched off the effect offers no image to draw through, and its frame count stays at
    // 0.
    EXPECT_EQ(sepia->OnRenderImage(), nullptr);
    TapStory();
    Advance(1.1);  // on at the white peak
    EXPECT_TRUE(sepia->enabled() && noise->enabled());
    const int drawn = noise->drawnFrames();
    float x = *noise->noise->GetFloat("_OffsetX");
    std::vector<float> offsets;
    for (int i = 0; i < 20; ++i) {
        Step();
        offsets.push_back(*noise->noise->GetFloat("_OffsetX"));
        offsets.push_back(*noise->noise->GetFloat("_OffsetY"));
    }
    // Exactly one draw for each frame run, counted from the value taken before the loop.
    EXPECT_EQ(noise->drawnFrames(), drawn + 20);
    EXPECT_GT(sepia->drawnFrames(), 0);
    bool moved = false;
    for (float v : offsets) {
        EXPECT_GE(v, 0.0f);
        EXPECT_LT(v, 1.1f);
        moved = moved || v != x;
    }
    EXPECT_TRUE(moved);
    EXPECT_EQ(sepia->OnRenderImage(), sepia->sepia);

    Advance(0.5);
    ASSERT_EQ(player->CurrentState(), State::WaitInput);
    TapStory();  // c
    TapStory();  // the sepia effect off, finished at once by a tap at 0.5 s
    // Half a second is before the white peak, so the effects are still on when the tap comes.
    // Finishing early must still carry out the switch that the peak would have made.
    Advance(0.5);
    ASSERT_EQ(player->CurrentState(), State::Effect);
    Platform::Tap(player->object());
    EXPECT_FALSE(sepia->enabled() || noise->enabled());
    const int after = noise->drawnFrames();
    Step(5);
    // The count standing still over five frames shows that drawing has really stopped, beyond the
    // flag being off.
    EXPECT_EQ(noise->drawnFrames(), after);
    EXPECT_EQ(noise->OnRenderImage(), nullptr);
}

}  // namespace
