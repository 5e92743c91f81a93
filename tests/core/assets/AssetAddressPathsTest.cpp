/*
 * Checks how AssetAddressPaths turns a short asset name into a full address. Each test that looks
 * up known assets first builds an AssetTestCatalog, which writes the listed addresses as files and
 * restarts the shared asset system. A getter then answers with folder plus name if that address is
 * catalogued, or with a default if it is not. The catalogue object must stay alive while getters
 * are called, because its destructor resets the asset system. The table from Builders drives the
 * common rule, and the later tests cover refused names, movies, unit voices and the bare folder
 * strings.
 */
#include "core/assets/AssetAddressPaths.h"

#include <gtest/gtest.h>

#include "BuildSettings.h"
#include "core/assets/AssetTestCatalog.h"

using Quillmere::Core::AssetAddressPaths;

namespace {

const std::string kRoot = BuildSettings::kAssetRootPath;
// Written out in full rather than joined from kRoot, so a change to the build setting does not
// move the expected ui folders. CharaIconAssetPath is also expected to return this whole prefix.
const std::string kUi = "Assets/Quillmere/Lumivane3D/ui";

// One row of the table: a getter and the two strings its answers are made of. The folder carries
// no trailing slash, since the test adds "/" itself.
struct Builder {
    const char* what;
    // A plain function pointer, so a getter fits here only if it is static and takes exactly one
    // string_view. The unit voice getter takes two names and is therefore tested apart.
    std::string (*build)(std::string_view);
    std::string folder;
    // The last part of the fallback address. It is not put in the catalogue, so a getter has to
    // return its default without first finding it there.
    std::string defaultName;
};

// Builds a new table on every call, so the caller owns its rows. A new getter that follows the
// common rule needs just one more row here.
std::vector<Builder> Builders() {
    using A = AssetAddressPaths;
    return {
        {"en", &A::GetEnModelAssetAddress, kRoot + "/Models/en", "en_01_0001"},
        {"ef", &A::GetEfModelAssetAddress, kRoot + "/Models/ef", "encount_symbol_normal"},
        {"fx", &A::GetFxModelAssetAddress, kRoot + "/Models/fx", "NullEffect"},
        {"np", &A::GetNpModelAssetAddress, kRoot + "/Models/np", "np_02_002"},
        {"ob", &A::GetObModelAssetAddress, kRoot + "/Models/ob", "stone"},
        {"pc", &A::GetPcModelAssetAddress, kRoot + "/Models/pc", "pc_1010"},
        {"wp", &A::GetWpModelAssetAddress, kRoot + "/Models/wp", "bare_hand"},
        {"battle scene", &A::GetBattleSceneAssetAddress, kRoot + "/Scenes/Battle", "bg_01103_n"},
        {"field scene", &A::GetFieldSceneAssetAddress, kRoot + "/Scenes/Field", "bg_01003_n"},
        {"cut-in", &A::GetBattleDirectionCutInAssetAddress, kRoot + "/Directions/Battle/CutIn", "pc_2510"},
        {"limit break", &A::GetBattleDirectionLimitBreakAssetAddress, kRoot + "/Directions/Battle/LimitBreak",
         "LB_spear"},
        {"boss", &A::GetBossIntroductionAssetAddress, kRoot + "/Textures/BossIntroduction", "en_01_0005"},
        {"bgm", &A::GetBgmAssetAddress, kRoot + "/Sounds/BGM", "default"},
        {"se", &A::GetSeAssetAddress, kRoot + "/Sounds/SE", "default"},
        {"voice", &A::GetVoiceAssetAddress, kRoot + "/Sounds/Voice", "default"},
        {"story animation", &A::GetStoryAnimationAddress, kRoot + "/Directions/Story/Animation", "AboutMirrask"},
        {"story direction", &A::GetStoryDirection, kRoot + "/Directions/Story", "default"},
        {"mini map", &A::GetMiniMapAssetAddress, kRoot + "/Textures/MiniMap", "bg_02001_d_01"},
        {"tips", &A::GetTipsAssetAddress, kRoot + "/Textures/tips", "default"},
        {"world map", &A::GetWorldMapAssetAddress, kUi + "/Map/WorldMap", "default"},
        {"quest panel", &A::GetQuestPanelAssetAddress, kUi + "/Quest/QuestButton", "default"},
        {"area title", &A::GetAreaTitleAssetAddress, kUi + "/Quest/AreaTitle", "default"},
        {"area button", &A::GetAreaButtonAssetAddress, kUi + "/Icon/IconWorldMap", "default"},
        {"talk texture", &A::GetCharacterUpperTextureAssetAddress, kUi + "/Character/Talk", "default"},
        {"portrait texture", &A::GetCharacterFullTextureAssetAddress, kUi + "/Character/Portrait", "default"},
        {"story background", &A::GetStoryBackground2DAssetAddress, kUi + "/Talk/Background", "black_background"},
        {"story pop-up", &A::GetStoryPopUp2DAssetAddress, kUi + "/Talk/PopUp", "default"},
        {"quest icon", &A::GetQuestIconAssetAddress, kUi + "/Icon/IconQuest", "default"},
        {"chara icon", &A::GetCharaIconAssetAddress, kUi + "/Icon/IconChara", "pc_1010"},
        {"enemy icon", &A::GetEnemyIconAssetAddress, kUi + "/Icon/IconEnemy", "en_02_0001"},
        {"weapon icon", &A::GetEquipmentWeaponIconAssetAddress, kUi + "/Icon/IconEquipment/Weapon", "it_wp_0010"},
        {"armor icon", &A::GetEquipmentArmorIconAssetAddress, kUi + "/Icon/IconEquipment/Armor", "it_ar_0100"},
        {"accessory icon", &A::GetEquipmentAccessoryIconAssetAddress, kUi + "/Icon/IconEquipment/Accessory",
         "it_ac_0000"},
        {"item icon", &A::GetItemIconAssetAddress, kUi + "/Icon/IconItem", "icon_item_blank"},
        {"limit break icon", &A::GetLimitBreakIconAssetAddress, kUi + "/Icon/IconLimitBreak", "icon_limit_break_001"},
        {"buff icon", &A::GetBuffIconAssetAddress, kUi + "/Icon/IconBuff", "default"},
        {"skill icon", &A::GetSkillIconAssetAddress, kUi + "/Icon/IconSkill", "it_sk_1001"},
        {"passive icon", &A::GetPassiveSkillIconAssetAddress, kUi + "/Icon/IconPassive", "it_ps_0010"},
        {"stamp", &A::GetStampAssetAddress, kUi + "/Stamp", "default"},
        {"chara name", &A::GetCharaNameAssetAddress, kUi + "/Character/Name", "pc_1010"},
        {"catalog name", &A::GetCharaCatalogNameAssetAddress, kUi + "/Character/CatalogName", "pc_1010"},
        {"enemy portrait", &A::GetEnemyPortraitAssetAddress, kUi + "/Enemy/Portrait", "en_02_0001"},
        {"login bonus background", &A::GetLoginBonusBackgroundAssetAddress, kUi + "/LoginBonus/Background",
         "login_bonus_bg"},
        {"login bonus text", &A::GetLoginBonusRewardTextImageAssetAddress, kUi + "/LoginBonus/RewardTextImage",
         "login_bonus_state_txt"},
        {"gacha name", &A::GetGachaNameAssetAddress, kUi + "/Gacha/Title", "title_normal"},
        {"gacha rarity", &A::GetGachaRarityAssetAddress, kUi + "/Gacha/Rarity", "rarity_name_normal_summoning"},
    };
}

}  // namespace

// Runs the same four lookups on each row. For "en", "known_asset" gives kRoot +
// "/Models/en/known_asset", while "unknown_asset" ends in "/Models/en/en_01_0001".
TEST(AssetAddressPaths, EachKindJoinsItsFolderOrFallsBackToItsDefault) {
    std::vector<std::string> known;
    // The whole list has to be ready before the catalogue is built, because its constructor writes
    // the entries and starts the asset system at once.
    for (const auto& b : Builders()) known.push_back(b.folder + "/known_asset");
    VoranthTest::AssetTestCatalog catalog(known);
    for (const auto& b : Builders()) {
        // Adds the row's label to a failure message, as the checks below share the same lines for
        // all getters.
        SCOPED_TRACE(b.what);
        EXPECT_EQ(b.build("known_asset"), b.folder + "/known_asset");
        EXPECT_EQ(b.build("unknown_asset"), b.folder + "/" + b.defaultName);
        // An empty name makes the folder itself the candidate, which is no asset.
        EXPECT_EQ(b.build(""), b.folder + "/" + b.defaultName);
        // A name that would leave the folder is no catalogued address either.
        EXPECT_EQ(b.build("../known_asset"), b.folder + "/" + b.defaultName);
    }
}

// Shows that being catalogued is not enough: the name itself must be plain. "sub/pc_1010", "pc
// 1010" and "pc_1010.x" all have real entries below, so a getter that went by the catalogue alone
// would return those and fail the test.
TEST(AssetAddressPaths, OnlyPlainNamesPickAnAddressEvenWhenTheCatalogueHasTheOther) {
    // Catalogued addresses that a crafted name would reach.
    VoranthTest::AssetTestCatalog catalog({kRoot + "/Models/pc/pc_1010", kRoot + "/Models/pc/sub/pc_1010",
                                           kRoot + "/Models/pc/pc 1010", kRoot + "/Models/pc/pc_1010.x",
                                           kRoot + "/Sounds/Voice/pc_1010/attack", kRoot + "/Sounds/Voice/default"});
    using A = AssetAddressPaths;
    // The plain rows show that letters, digits, "_" and "-" are accepted. Slash, space, dot,
    // backslash, non-ASCII text and the empty name are refused.
    struct Case {
        std::string name;
        bool plain;
    } const cases[] = {{"pc_1010", true}, {"en-pc_2070", true}, {"sub/pc_1010", false}, {"pc 1010", false},
                       {"pc_1010.x", false}, {"..", false}, {"pc_1010\\x", false}, {"名前", false}, {"", false}};
    for (const auto& c : cases) {
        EXPECT_EQ(A::IsPlainName(c.name), c.plain) << c.name;
        if (!c.plain) {
            // The default for this folder is also called pc_1010, so every refused name has to end
            // at that one address.
            EXPECT_EQ(A::GetPcModelAssetAddress(c.name), kRoot + "/Models/pc/pc_1010") << c.name;
        }
    }
    EXPECT_EQ(A::GetUnitVoiceAssetAddress("pc_1010", "attack"), kRoot + "/Sounds/Voice/pc_1010/attack");
    // The unit name picks the folder here, so when it is refused the answer is the default of the
    // shared Voice folder and not a default inside a unit's folder.
    EXPECT_EQ(A::GetUnitVoiceAssetAddress("../pc_1010", "attack"), kRoot + "/Sounds/Voice/default");
    // The dot makes "op.mp4" a refused name, so callers pass a movie name without its extension.
    EXPECT_EQ(A::GetStoryMovieAddress("op.mp4"), kRoot + "/Directions/Story/Movie/prologue_movie");
}

// Both getters differ from the table's rule: one adds an extension to the name, the other uses a
// folder per unit.
TEST(AssetAddressPaths, StoryMoviesAskForTheMp4AndUnitVoicesUseTheUnitsFolder) {
    VoranthTest::AssetTestCatalog catalog({kRoot + "/Directions/Story/Movie/opening.mp4",
                                           kRoot + "/Sounds/Voice/pc_1010/attack"});
    using A = AssetAddressPaths;
    EXPECT_EQ(A::GetStoryMovieAddress("opening"), kRoot + "/Directions/Story/Movie/opening.mp4");
    // "ending" is looked up as ending.mp4, which is not catalogued. The fallback comes back
    // without an extension, unlike a movie that is found.
    EXPECT_EQ(A::GetStoryMovieAddress("ending"), kRoot + "/Directions/Story/Movie/prologue_movie");
    EXPECT_EQ(A::GetUnitVoiceAssetAddress("pc_1010", "attack"), kRoot + "/Sounds/Voice/pc_1010/attack");
    // A plain unit name with an unknown voice stays in the unit's folder and ends in "default"
    // there. That address is not catalogued in this test, so the getter does not promise that its
    // answer can be loaded.
    EXPECT_EQ(A::GetUnitVoiceAssetAddress("pc_1010", "win"), kRoot + "/Sounds/Voice/pc_1010/default");
}

// These getters return folders and need no catalogue. Most of the strings leave out the root, so a
// caller has to add it, whereas the chara icon folder comes with its full prefix.
TEST(AssetAddressPaths, FolderProperties) {
    using A = AssetAddressPaths;
    EXPECT_EQ(A::FxAssetPath(), "Models/fx");
    EXPECT_EQ(A::BgmAssetPath(), "Sounds/BGM");
    EXPECT_EQ(A::SeAssetPath(), "Sounds/SE");
    EXPECT_EQ(A::VoiceAssetPath(), "Sounds/Voice");
    EXPECT_EQ(A::BattleDirectionLimitBreakAssetPath(), "Directions/Battle/LimitBreak");
    EXPECT_EQ(A::CharaIconAssetPath(), kUi + "/Icon/IconChara");
    // No catalogue is set up in this test, so "masters" is not found and the third argument takes
    // its place as the last part.
    EXPECT_EQ(A::GetAssetAddress("Masters", "masters", "default"), kRoot + "/Masters/default");
}
