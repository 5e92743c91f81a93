/*
 * Builds stories, scene rows, speakers and steps from JSON and checks what is derived from them.
 * Creating a row already splits a leading command line off the content and puts in the player's
 * name, so the player state must be set before the row is made. Asset addresses, speakers, faces
 * and gestures are worked out from the row's fields when they are asked for. Expected addresses
 * come from the same path functions the program uses, so the tests check which function and name
 * are chosen, not the path text.
 */
#include "model/story/StoryVO.h"

#include <gtest/gtest.h>

#include "core/assets/AssetAddressPaths.h"
#include "core/util/JsonErrors.h"
#include "core/util/JsonRead.h"
#include "model/player/PlayerState.h"
#include "model/player/PlayerTest.h"
#include "model/story/StepVO.h"

namespace {

using namespace Quillmere::Voranth2::VO;
using Quillmere::Core::AssetAddressPaths;
using Quillmere::Core::Util::JsonRead;
using Quillmere::Voranth2::Common::StoryConstants;
using Quillmere::Voranth2::Common::UnitConstants;

class StoryVOTest : public VoranthTest::PlayerTest {
protected:
    static std::shared_ptr<SceneVO> Row(const std::string& json) { return SceneVO::Create(JsonRead::Parse(json), 1); }
    // The object is filled directly, so line breaks in the content need no JSON escaping.
    static std::shared_ptr<SceneVO> RowWithContent(const std::string& content) {
        boost::json::object o;
        o["content"] = content;
        return SceneVO::Create(o, 1);
    }
};

TEST_F(StoryVOTest, StoryRowsAreNumberedInArrayOrder) {
    // The labels run "z", "a" and none, so a list sorted by label would fail here. Positions
    // follow the array and start at 1.
    auto story = StoryVO::Create(JsonRead::Parse(R"({"id": 4, "code": 12, "title": "Dawn", "scenes": [
        {"label": "z", "content": "a"}, {"label": "a", "content": "b"}, {"content": "c"}]})"));
    ASSERT_NE(story, nullptr);
    EXPECT_EQ(story->code, 12);
    EXPECT_EQ(story->title, "Dawn");
    ASSERT_NE(story->sceneVOs, nullptr);
    ASSERT_EQ(story->sceneVOs->size(), 3u);
    for (int i = 0; i < 3; ++i) EXPECT_EQ((*story->sceneVOs)[i]->storyPosition, i + 1);
    EXPECT_EQ((*story->sceneVOs)[1]->content, "b");
}

TEST_F(StoryVOTest, AStoryWithoutRowsHasNoRowList) {
    // Three results must be kept apart: JSON null gives no story, an absent or null `scenes` gives
    // a story whose list pointer is null, and an empty array gives a list with no rows. Code that
    // walks the rows has to check the pointer first.
    EXPECT_EQ(StoryVO::Create(boost::json::value()), nullptr);
    EXPECT_EQ(StoryVO::Create(JsonRead::Parse(R"({"code": 1})"))->sceneVOs, nullptr);
    EXPECT_EQ(StoryVO::Create(JsonRead::Parse(R"({"code": 1, "scenes": null})"))->sceneVOs, nullptr);
    auto empty = StoryVO::Create(JsonRead::Parse(R"({"code": 1, "scenes": []})"));
    ASSERT_NE(empty->sceneVOs, nullptr);
    EXPECT_TRUE(empty->sceneVOs->empty());
}

TEST_F(StoryVOTest, ARowOfTheWrongKindFailsTheStory) {
    EXPECT_THROW(StoryVO::Create(JsonRead::Parse(R"({"scenes": [{"content": 5}]})")),
                 Quillmere::Core::Util::InvalidCastException);
    // The good first row does not help: a null row makes the whole story fail.
    EXPECT_THROW(StoryVO::Create(JsonRead::Parse(R"({"scenes": [{"content": "a"}, null]})")),
                 Quillmere::Core::Util::InvalidCastException);
}

TEST_F(StoryVOTest, CommandsAreTakenFromTheFirstLine) {
    struct Case {
        const char* content;
        std::optional<std::string> command;
        std::vector<std::string> options;
        const char* text;
    };
    // Options are split at single spaces, so the two spaces after "/sleep" produce an empty first
    // option. For "/case" the lines that follow become the options and no text is left. Slashes
    // are dropped from the command wherever they stand, which turns "//hid/den" into "hidden". A
    // space before the slash, or a slash on a later line, makes the row plain text.
    const Case cases[] = {
        {"/goto end", "goto", {"end"}, ""},
        {"/effect flash\nHello", "effect", {"flash"}, "Hello"},
        {"/case\na:Yes\nb:No", "case", {"a:Yes", "b:No"}, ""},
        {"/sleep  1.5", "sleep", {"", "1.5"}, ""},
        {"/", "", {}, ""},
        {"//hid/den", "hidden", {}, ""},
        {" /goto end", std::nullopt, {}, " /goto end"},
        {"Hello\n/goto end", std::nullopt, {}, "Hello\n/goto end"},
        {"", std::nullopt, {}, ""},
        // the same words later in the text stay: only the command line itself goes
        {"/effect flash\nflash\n/effect flash", "effect", {"flash"}, "flash\n/effect flash"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.content);
        auto row = RowWithContent(c.content);
        // A lone "/" gives an empty command, while plain text gives no value. The optional keeps
        // these two apart.
        EXPECT_EQ(row->command, c.command);
        EXPECT_EQ(row->command_option, c.options);
        // The content is what remains once the command has been taken out, so a row that is
        // nothing but a command has empty text.
        EXPECT_EQ(row->content, c.text);
    }
}

TEST_F(StoryVOTest, GotoAndEffectNamesComeFromTheFirstOption) {
    // Each accessor answers for its own command and gives no value for another one, even if that
    // command has options.
    EXPECT_EQ(RowWithContent("/goto end")->goto_label(), "end");
    EXPECT_EQ(RowWithContent("/goto end")->effect_name(), std::nullopt);
    EXPECT_EQ(RowWithContent("/effect flash\nHi")->effect_name(), "flash");
    EXPECT_EQ(RowWithContent("/sleep 1")->goto_label(), std::nullopt);
    EXPECT_EQ(RowWithContent("plain")->goto_label(), std::nullopt);
    // written without options: null, not a failure
    EXPECT_EQ(RowWithContent("/goto")->goto_label(), std::nullopt);
    EXPECT_EQ(RowWithContent("/effect")->effect_name(), std::nullopt);
}

TEST_F(StoryVOTest, ThePlayerNameIsPutInWhenThePlayerHasOne) {
    // The delimiter j is needed because the text contains a bracket followed by a quote, which
    // would end a plain raw string early. While the player has no name, the placeholder stays as
    // written.
    const char* json = R"j({"display_name": "(player)", "content": "Hi (player), player!"})j";
    auto nameless = Row(json);
    EXPECT_EQ(nameless->display_name, "(player)");
    EXPECT_EQ(nameless->content, "Hi (player), player!");

    PlayerState::MyPlayer()->name = "Mio";
    // The row is built again after the name is set because the replacement happens at creation.
    // The bare word "player" has no brackets and stays.
    auto named = Row(json);
    EXPECT_EQ(named->display_name, "Mio");
    EXPECT_EQ(named->content, "Hi Mio, player!");
}

TEST_F(StoryVOTest, ReplaceWordAllChangesOnlyTheBracketedWordInTheText) {
    auto story = StoryVO::Create(JsonRead::Parse(R"j({"scenes": [
        {"display_name": "(player)", "content": "(player) and player and (player)"}, {"label": "x"}]})j"));
    // The word is passed without its brackets. Unlike the replacement at creation, this one leaves
    // `display_name` alone, and the second row, which has no content, keeps its empty text.
    story->ReplaceWordAll("player", "Aki");
    EXPECT_EQ((*story->sceneVOs)[0]->content, "Aki and player and Aki");
    EXPECT_EQ((*story->sceneVOs)[0]->display_name, "(player)");
    EXPECT_EQ((*story->sceneVOs)[1]->content, "");
}

TEST_F(StoryVOTest, HiddenBackgroundAndPopUpGiveNoAddress) {
    // The marker hides the background and the pop-up. The effect background does not treat it
    // specially and builds an address from it like from any other name.
    auto hidden = Row(R"({"background_asset_name": "非表示", "effect_background_asset_name": "非表示",
                          "popup_asset_name": "非表示"})");
    EXPECT_TRUE(hidden->isBackgroundHidden());
    EXPECT_TRUE(hidden->isPopUpHidden());
    EXPECT_EQ(hidden->Background2DAssetAddress(), "");
    EXPECT_EQ(hidden->PopUp2DAssetAddress(), "");
    EXPECT_EQ(hidden->EffectBackground2DAssetAddress(), AssetAddressPaths::GetStoryBackground2DAssetAddress("非表示"));

    auto shown = Row(R"({"background_asset_name": "town", "popup_asset_name": "letter", "movie_asset_name": "op",
                         "se_asset_name": "door", "voice_asset_name": "v01", "animation_asset_name": "wave"})");
    EXPECT_EQ(shown->Background2DAssetAddress(), AssetAddressPaths::GetStoryBackground2DAssetAddress("town"));
    EXPECT_EQ(shown->PopUp2DAssetAddress(), AssetAddressPaths::GetStoryPopUp2DAssetAddress("letter"));
    EXPECT_EQ(shown->MovieAssetAddress(), AssetAddressPaths::GetStoryMovieAddress("op"));
    EXPECT_EQ(shown->SeAssetAddress(), AssetAddressPaths::GetSeAssetAddress("door"));
    EXPECT_EQ(shown->VoiceAssetAddress(), AssetAddressPaths::GetVoiceAssetAddress("v01"));
    EXPECT_EQ(shown->AnimationAssetAddress(), AssetAddressPaths::GetStoryAnimationAddress("wave"));
    EXPECT_TRUE(shown->isMovieScene());

    // Absent names give an empty address, not a path built around an empty name.
    auto bare = Row("{}");
    EXPECT_EQ(bare->MovieAssetAddress(), "");
    EXPECT_EQ(bare->EffectBackground2DAssetAddress(), "");
    EXPECT_FALSE(bare->isMovieScene());
    EXPECT_EQ(bare->CharacterIntroduceTextureAssetAddress(), "");

    // Both introduction addresses are built from `speaker_asset_name`, in a row with display kind
    // 4.
    auto intro = Row(R"({"display_kind": 4, "speaker_asset_name": "pc001"})");
    EXPECT_EQ(intro->CharacterIntroduceTextureAssetAddress(),
              AssetAddressPaths::GetCharacterUpperTextureAssetAddress("pc001"));
    EXPECT_EQ(intro->CharacterIntroduceNameAssetAddress(), AssetAddressPaths::GetCharaCatalogNameAssetAddress("pc001"));
}

TEST_F(StoryVOTest, SpeakerIsNewOnEveryCallAndNullWithoutACode) {
    EXPECT_EQ(Row("{}")->speaker(), nullptr);
    auto row = Row(R"({"speaker_kind": 2, "speaker_code": 8, "speaker_asset_name": "np008", "position_kind": 2,
                       "speaker_pos_y": 0.25, "speaker_scale": 1.5})");
    // A new speaker is built at each call, so a change to one does not reach the next, and a
    // caller that relies on identity must keep the pointer.
    auto a = row->speaker();
    auto b = row->speaker();
    ASSERT_NE(a, nullptr);
    EXPECT_NE(a, b);
    EXPECT_EQ(a->kind, StoryConstants::SpeakerKind::NPC);
    EXPECT_EQ(a->code, 8);
    EXPECT_EQ(a->asset_name, "np008");
    EXPECT_EQ(a->position_kind, 2);
    EXPECT_FLOAT_EQ(a->pos_y, 0.25f);
    EXPECT_FLOAT_EQ(a->scale, 1.5f);
    EXPECT_FALSE(a->IsHidden());
    // No weapon is given in this row: the weapon name has no value and the role falls back to
    // `knuckle`.
    EXPECT_EQ(a->weapon_asset_name(), std::nullopt);
    EXPECT_EQ(a->role(), Role::knuckle);
}

TEST_F(StoryVOTest, MotionFollowsTheSpeakerKindAndRow) {
    // Both rows are of kind 2 and differ in `special_flg`, which decides the result for that kind.
    LoadMasters({{"story_speaker_masters", R"([{"code": 8, "kind": 2, "special_flg": true},
                                               {"code": 9, "kind": 2, "special_flg": false}])"}});
    auto speaker = [](int kind, int code) {
        StorySpekerVO vo;
        vo.kind = static_cast<StoryConstants::SpeakerKind>(kind);
        vo.code = code;
        return vo.motion_flg();
    };
    // Kind 1 has motion even with code 0, for which there is no row. Kinds 3 and 0 have none,
    // although code 8 has a row with the flag set.
    EXPECT_TRUE(speaker(1, 0));
    EXPECT_TRUE(speaker(2, 8));
    EXPECT_FALSE(speaker(2, 9));
    EXPECT_FALSE(speaker(2, 77));  // no speaker row
    EXPECT_FALSE(speaker(3, 8));
    EXPECT_FALSE(speaker(0, 8));
}

TEST_F(StoryVOTest, FacesAndGesturesMapOntoTheUnitModel) {
    using F = UnitConstants::Facial;
    using A = UnitConstants::AnimState;
    // Kinds 0 and 1 and the unknown 99 all end in the normal face.
    const std::pair<int, F> faces[] = {{0, F::normal}, {1, F::normal}, {2, F::joy},      {3, F::anger},
                                       {4, F::sad},    {5, F::surprise}, {6, F::unique}, {99, F::normal}};
    for (auto [kind, face] : faces)
        EXPECT_EQ(Row(R"({"face_kind": )" + std::to_string(kind) + "}")->unit_face_kind(), face) << kind;
    // Both 0 and 1 stand for idling, and the gestures start at 2.
    const std::pair<int, A> actions[] = {{0, A::idle2}, {1, A::idle2}, {2, A::surprise}, {3, A::hand}, {4, A::nod}};
    for (auto [kind, action] : actions)
        EXPECT_EQ(Row(R"({"action_kind": )" + std::to_string(kind) + "}")->unit_action_kind(), action) << kind;
    // The numbers are checked as well as the names, so a new entry that shifts these enum values
    // is noticed here.
    EXPECT_EQ(static_cast<int>(A::idle2), 30);
    EXPECT_EQ(static_cast<int>(A::nod), 33);
}

TEST_F(StoryVOTest, SpeakerRowsGiveTheModelOfTheirKind) {
    StorySpeakerMasterVO row;
    row.asset_name = "x01";
    // The kind alone chooses among the three model folders, since the name stays the same. Kinds
    // outside 1 to 3 give no address.
    const std::pair<int, std::optional<std::string>> kinds[] = {
        {1, AssetAddressPaths::GetPcModelAssetAddress("x01")},
        {2, AssetAddressPaths::GetNpModelAssetAddress("x01")},
        {3, AssetAddressPaths::GetEnModelAssetAddress("x01")},
        {0, std::nullopt},
        {4, std::nullopt}};
    for (const auto& [kind, address] : kinds) {
        // The same row is changed and asked again, which works because the address is not stored.
        row.kind = kind;
        EXPECT_EQ(row.AssetAddress(), address) << kind;
    }
}

TEST_F(StoryVOTest, StepsNeedTheStoryKey) {
    // The key `story_master` must be present in a step of either kind. A null value is accepted
    // and leaves the step without a story, as in the modal step, whereas leaving the key out
    // throws.
    auto step = StepVO::Create(JsonRead::Parse(R"({"step_kind": 1, "story_master": {"code": 3, "scenes": []}})"));
    ASSERT_NE(step->storyVO, nullptr);
    EXPECT_EQ(step->storyVO->code, 3);
    auto modal = StepVO::Create(JsonRead::Parse(R"({"step_kind": 2, "modal_name": "Party", "story_master": null})"));
    EXPECT_EQ(modal->storyVO, nullptr);
    EXPECT_EQ(modal->modal_name, "Party");
    EXPECT_THROW(StepVO::Create(JsonRead::Parse(R"({"step_kind": 2})")), Quillmere::Core::Util::KeyNotFoundException);
}

}  // namespace
