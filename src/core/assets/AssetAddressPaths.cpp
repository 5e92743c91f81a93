/*
 * Builds the address of an asset from a folder, a requested name and a fallback name. The folder
 * methods join a base constant with a fixed subfolder, and the getters pair such a folder with the
 * fallback for its kind. Getters for models, scenes, directions, sounds and most textures put
 * AssetRootPath in front, while those under UiPath use their folder as it is. All of them end in
 * GetAssetAddressFullPath, which takes the requested name only if it is plain and the asset system
 * can locate it.
 */
#include "core/assets/AssetAddressPaths.h"

#include "BuildSettings.h"
#include "core/assets/PathUtils.h"
#include "platform/assets/AssetSystem.h"

namespace Quillmere::Core {

std::string AssetAddressPaths::AssetRootPath() { return BuildSettings::kAssetRootPath; }

// Puts the asset root before the folder and leaves the rest to GetAssetAddressFullPath. Pass a
// folder without the root, or the root is joined twice.
std::string AssetAddressPaths::GetAssetAddress(std::string_view assetPath, std::string_view assetName,
                                               std::string_view defaultName) {
    return GetAssetAddressFullPath(PathUtils::Combine(AssetRootPath(), assetPath), assetName, defaultName);
}

// Allows ASCII letters, digits, underscore and hyphen. "pc_1010" passes; "../pc_1010" fails at its
// first dot, so a name can neither leave its folder nor bring its own extension. The ranges are
// compared directly, so the locale plays no part and bytes of multi-byte characters are refused.
bool AssetAddressPaths::IsPlainName(std::string_view name) {
    if (name.empty()) return false;
    for (char c : name) {
        const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-';
        if (!plain) return false;
    }
    return true;
}

// Tries the requested name first and otherwise answers with the fallback. The fallback is returned
// as passed, with no look-up and no extension, so a result is not proof that the asset exists.
std::string AssetAddressPaths::GetAssetAddressFullPath(std::string_view fullPath, std::string_view assetName,
                                                       std::string_view defaultName, std::string_view extension) {
    // Names come from the server; only a plain name may pick an address.
    if (!IsPlainName(assetName)) return PathUtils::Combine(fullPath, defaultName);
    // The extension is added after the name check, which would refuse its dot.
    std::string candidate = PathUtils::Combine(fullPath, assetName) + std::string(extension);
    if (IsExist(candidate)) return candidate;
    return PathUtils::Combine(fullPath, defaultName);
}

// Asks the asset system on each call and remembers nothing, so the same name can give another
// address once Locate's answer changes.
bool AssetAddressPaths::IsExist(const std::string& assetAddress) {
    return Platform::AssetSystem::Instance().Locate(assetAddress) != nullptr;
}

// These folder methods leave out AssetRootPath. Code that uses one directly has to add the root
// itself, as GetStoryMovieAddress does.
std::string AssetAddressPaths::EnAssetPath() { return PathUtils::Combine(ModelsPath, "en"); }
// The folder used by GetEfModelAssetAddress, although the two names differ.
std::string AssetAddressPaths::EnemySymbolAssetPath() { return PathUtils::Combine(ModelsPath, "ef"); }
std::string AssetAddressPaths::FxAssetPath() { return PathUtils::Combine(ModelsPath, "fx"); }
std::string AssetAddressPaths::NpAssetPath() { return PathUtils::Combine(ModelsPath, "np"); }
std::string AssetAddressPaths::ObAssetPath() { return PathUtils::Combine(ModelsPath, "ob"); }
std::string AssetAddressPaths::PcAssetPath() { return PathUtils::Combine(ModelsPath, "pc"); }
std::string AssetAddressPaths::WpAssetPath() { return PathUtils::Combine(ModelsPath, "wp"); }
std::string AssetAddressPaths::BattleSceneAssetPath() { return PathUtils::Combine(ScenesPath, "Battle"); }
std::string AssetAddressPaths::FieldSceneAssetPath() { return PathUtils::Combine(ScenesPath, "Field"); }
// A fixed subfolder may contain slashes, because only the requested names go through IsPlainName.
std::string AssetAddressPaths::BattleDirectionCutInAssetPath() { return PathUtils::Combine(DirectionsPath, "Battle/CutIn"); }
std::string AssetAddressPaths::BattleDirectionLimitBreakAssetPath() { return PathUtils::Combine(DirectionsPath, "Battle/LimitBreak"); }
std::string AssetAddressPaths::BossIntroductionAssetPath() { return PathUtils::Combine(TexturesPath, "BossIntroduction"); }
std::string AssetAddressPaths::BgmAssetPath() { return PathUtils::Combine(SoundsPath, "BGM"); }
std::string AssetAddressPaths::SeAssetPath() { return PathUtils::Combine(SoundsPath, "SE"); }
// Used in two ways: GetVoiceAssetAddress looks directly in it, and GetUnitVoiceAssetAddress goes
// one folder deeper, by unit.
std::string AssetAddressPaths::VoiceAssetPath() { return PathUtils::Combine(SoundsPath, "Voice"); }
std::string AssetAddressPaths::StoryMovieAssetPath() { return PathUtils::Combine(DirectionsPath, "Story/Movie"); }
std::string AssetAddressPaths::StoryAnimationAssetPath() { return PathUtils::Combine(DirectionsPath, "Story/Animation"); }
// The parent of the Movie and Animation folders above. GetStoryDirection can't reach into them,
// since a name with a slash is refused.
std::string AssetAddressPaths::StoryDirectionAssetPath() { return PathUtils::Combine(DirectionsPath, "Story"); }
std::string AssetAddressPaths::MiniMapAssetPath() { return PathUtils::Combine(TexturesPath, "MiniMap"); }
// Spelled in lower case, unlike its neighbours, and passed on exactly so.
std::string AssetAddressPaths::TipsAssetPath() { return PathUtils::Combine(TexturesPath, "tips"); }
// From here on the folders sit under UiPath, and their getters call GetAssetAddressFullPath
// without adding the root.
std::string AssetAddressPaths::WorldMapAssetPath() { return PathUtils::Combine(UiPath, "Map/WorldMap"); }
std::string AssetAddressPaths::QuestPanelAssetPath() { return PathUtils::Combine(UiPath, "Quest/QuestButton"); }
std::string AssetAddressPaths::AreaTitleAssetPath() { return PathUtils::Combine(UiPath, "Quest/AreaTitle"); }
// The area buttons come from the icon folders, not from the Quest folder that holds the panels and
// titles.
std::string AssetAddressPaths::AreaButtonAssetPath() { return PathUtils::Combine(UiPath, "Icon/IconWorldMap"); }
std::string AssetAddressPaths::StoryBackground2DAssetPath() { return PathUtils::Combine(UiPath, "Talk/Background"); }
std::string AssetAddressPaths::StoryPopUp2DAssetPath() { return PathUtils::Combine(UiPath, "Talk/PopUp"); }
std::string AssetAddressPaths::QuestIconAssetPath() { return PathUtils::Combine(UiPath, "Icon/IconQuest"); }
std::string AssetAddressPaths::CharaIconAssetPath() { return PathUtils::Combine(UiPath, "Icon/IconChara"); }
std::string AssetAddressPaths::EnemyIconAssetPath() { return PathUtils::Combine(UiPath, "Icon/IconEnemy"); }
std::string AssetAddressPaths::EquipmentWeaponIconAssetPath() { return PathUtils::Combine(UiPath, "Icon/IconEquipment/Weapon"); }
std::string AssetAddressPaths::EquipmentArmorIconAssetPath() { return PathUtils::Combine(UiPath, "Icon/IconEquipment/Armor"); }
std::string AssetAddressPaths::EquipmentAccessoryIconAssetPath() { return PathUtils::Combine(UiPath, "Icon/IconEquipment/Accessory"); }
std::string AssetAddressPaths::ItemIconAssetPath() { return PathUtils::Combine(UiPath, "Icon/IconItem"); }
std::string AssetAddressPaths::LimitBreakIconAssetPath() { return PathUtils::Combine(UiPath, "Icon/IconLimitBreak"); }
std::string AssetAddressPaths::BuffIconAssetPath() { return PathUtils::Combine(UiPath, "Icon/IconBuff"); }
std::string AssetAddressPaths::SkillIconAssetPath() { return PathUtils::Combine(UiPath, "Icon/IconSkill"); }
std::string AssetAddressPaths::PassiveSkillIconAssetPath() { return PathUtils::Combine(UiPath, "Icon/IconPassive"); }
std::string AssetAddressPaths::StampAssetPath() { return PathUtils::Combine(UiPath, "Stamp"); }
std::string AssetAddressPaths::CharaNameAssetPath() { return PathUtils::Combine(UiPath, "Character/Name"); }
std::string AssetAddressPaths::CharaCatalogNameAssetPath() { return PathUtils::Combine(UiPath, "Character/CatalogName"); }
std::string AssetAddressPaths::EnemyPortraitAssetPath() { return PathUtils::Combine(UiPath, "Enemy/Portrait"); }
std::string AssetAddressPaths::LoginBonusBackgroundAssetPath() { return PathUtils::Combine(UiPath, "LoginBonus/Background"); }
std::string AssetAddressPaths::LoginBonusRewardTextImageAssetPath() { return PathUtils::Combine(UiPath, "LoginBonus/RewardTextImage"); }
std::string AssetAddressPaths::GachaNameAssetPath() { return PathUtils::Combine(UiPath, "Gacha/Title"); }
std::string AssetAddressPaths::GachaRarityAssetPath() { return PathUtils::Combine(UiPath, "Gacha/Rarity"); }

// For "en_02_0001" the root, the folder and the name are joined and looked up; if that is not
// found, or the name is not plain, the same folder with "en_01_0001" is returned. The other
// getters follow this pattern with their own folder and fallback.
std::string AssetAddressPaths::GetEnModelAssetAddress(std::string_view assetName) {
    return GetAssetAddress(EnAssetPath(), assetName, "en_01_0001");
}
std::string AssetAddressPaths::GetEfModelAssetAddress(std::string_view assetName) {
    return GetAssetAddress(EnemySymbolAssetPath(), assetName, "encount_symbol_normal");
}
// An unknown effect name resolves to the "NullEffect" asset, so the caller gets an address in this
// case too.
std::string AssetAddressPaths::GetFxModelAssetAddress(std::string_view assetName) {
    return GetAssetAddress(FxAssetPath(), assetName, "NullEffect");
}
std::string AssetAddressPaths::GetNpModelAssetAddress(std::string_view assetName) {
    return GetAssetAddress(NpAssetPath(), assetName, "np_02_002");
}
std::string AssetAddressPaths::GetObModelAssetAddress(std::string_view assetName) {
    return GetAssetAddress(ObAssetPath(), assetName, "stone");
}
std::string AssetAddressPaths::GetPcModelAssetAddress(std::string_view assetName) {
    return GetAssetAddress(PcAssetPath(), assetName, "pc_1010");
}
std::string AssetAddressPaths::GetWpModelAssetAddress(std::string_view assetName) {
    return GetAssetAddress(WpAssetPath(), assetName, "bare_hand");
}
// The fallback here and the one for field scenes differ by a single digit, "bg_01103_n" and
// "bg_01003_n", and each belongs to its own folder.
std::string AssetAddressPaths::GetBattleSceneAssetAddress(std::string_view assetName) {
    return GetAssetAddress(BattleSceneAssetPath(), assetName, "bg_01103_n");
}
std::string AssetAddressPaths::GetFieldSceneAssetAddress(std::string_view assetName) {
    return GetAssetAddress(FieldSceneAssetPath(), assetName, "bg_01003_n");
}
// Falls back to "pc_2510", not to the "pc_1010" used for the character's model, icon and names, so
// an unknown character can show a different one in the cut-in.
std::string AssetAddressPaths::GetBattleDirectionCutInAssetAddress(std::string_view assetName) {
    return GetAssetAddress(BattleDirectionCutInAssetPath(), assetName, "pc_2510");
}
std::string AssetAddressPaths::GetBattleDirectionLimitBreakAssetAddress(std::string_view assetName) {
    return GetAssetAddress(BattleDirectionLimitBreakAssetPath(), assetName, "LB_spear");
}
// The fallback is not the enemy model's "en_01_0001", so the two must be changed separately.
std::string AssetAddressPaths::GetBossIntroductionAssetAddress(std::string_view assetName) {
    return GetAssetAddress(BossIntroductionAssetPath(), assetName, "en_01_0005");
}
// Music, effects and voices all fall back to "default", but each within its own folder, so these
// are three separate assets.
std::string AssetAddressPaths::GetBgmAssetAddress(std::string_view assetName) {
    return GetAssetAddress(BgmAssetPath(), assetName, "default");
}
std::string AssetAddressPaths::GetSeAssetAddress(std::string_view assetName) {
    return GetAssetAddress(SeAssetPath(), assetName, "default");
}
std::string AssetAddressPaths::GetVoiceAssetAddress(std::string_view assetName) {
    return GetAssetAddress(VoiceAssetPath(), assetName, "default");
}
// Joins the root by hand because GetAssetAddress has no parameter for an extension. A request for
// "opening" is looked up as "opening.mp4"; callers give the name without it.
std::string AssetAddressPaths::GetStoryMovieAddress(std::string_view assetName) {
    return GetAssetAddressFullPath(PathUtils::Combine(AssetRootPath(), StoryMovieAssetPath()), assetName, "prologue_movie",
                                   ".mp4");
}
std::string AssetAddressPaths::GetStoryAnimationAddress(std::string_view assetName) {
    return GetAssetAddress(StoryAnimationAssetPath(), assetName, "AboutMirrask");
}
std::string AssetAddressPaths::GetStoryDirection(std::string_view assetName) {
    return GetAssetAddress(StoryDirectionAssetPath(), assetName, "default");
}
std::string AssetAddressPaths::GetMiniMapAssetAddress(std::string_view assetName) {
    return GetAssetAddress(MiniMapAssetPath(), assetName, "bg_02001_d_01");
}
std::string AssetAddressPaths::GetTipsAssetAddress(std::string_view assetName) {
    return GetAssetAddress(TipsAssetPath(), assetName, "default");
}
// The unit's name becomes part of the folder, which GetAssetAddress doesn't check, so it has to be
// checked here before it is joined.
std::string AssetAddressPaths::GetUnitVoiceAssetAddress(std::string_view unit_voice_asset,
                                                        std::string_view assetName) {
    // The unit's folder is a server-given name too: any other shape takes the voice folder's default.
    if (!IsPlainName(unit_voice_asset)) return GetAssetAddress(VoiceAssetPath(), "", DefaultAssetName);
    // With a plain unit name, a voice that can't be located falls back to the default inside that
    // unit's folder, not to the one shared by all voices. The unit's folder therefore needs a
    // default of its own.
    return GetAssetAddress(PathUtils::Combine(VoiceAssetPath(), unit_voice_asset), assetName, DefaultAssetName);
}

// The first getter that leaves out AssetRootPath; switching it to GetAssetAddress would put the
// root before UiPath and change the address.
std::string AssetAddressPaths::GetWorldMapAssetAddress(std::string_view assetName) {
    return GetAssetAddressFullPath(WorldMapAssetPath(), assetName, "default");
}
std::string AssetAddressPaths::GetQuestPanelAssetAddress(std::string_view assetName) {
    return GetAssetAddressFullPath(QuestPanelAssetPath(), assetName, "default");
}
std::string AssetAddressPaths::GetAreaTitleAssetAddress(std::string_view assetName) {
    return GetAssetAddressFullPath(AreaTitleAssetPath(), assetName, "default");
}
std::string AssetAddressPaths::GetAreaButtonAssetAddress(std::string_view assetName) {
    return GetAssetAddressFullPath(AreaButtonAssetPath(), assetName, "default");
}
// This folder and the Portrait one below have no folder method, so their paths are set only here.
// The same name gives a different picture from each getter.
std::string AssetAddressPaths::GetCharacterUpperTextureAssetAddress(std::string_view assetName) {
    return GetAssetAddressFullPath(PathUtils::Combine(UiPath, "Character/Talk"), assetName, "default");
}
std::string AssetAddressPaths::GetCharacterFullTextureAssetAddress(std::string_view assetName) {
    return GetAssetAddressFullPath(PathUtils::Combine(UiPath, "Character/Portrait"), assetName, "default");
}
// An unknown background resolves to "black_background" instead of the "default" used by the
// pop-ups.
std::string AssetAddressPaths::GetStoryBackground2DAssetAddress(std::string_view assetName) {
    return GetAssetAddressFullPath(StoryBackground2DAssetPath(), assetName, "black_background");
}
std::string AssetAddressPaths::GetStoryPopUp2DAssetAddress(std::string_view assetName) {
    return GetAssetAddressFullPath(StoryPopUp2DAssetPath(), assetName, "default");
}
std::string AssetAddressPaths::GetQuestIconAssetAddress(std::string_view assetName) {
    return GetAssetAddressFullPath(QuestIconAssetPath(), assetName, "default");
}
std::string AssetAddressPaths::GetCharaIconAssetAddress(std::string_view assetName) {
    return GetAssetAddressFullPath(CharaIconAssetPath(), assetName, "pc_1010");
}
// Matches the enemy portrait's fallback but not the enemy model's, which is "en_01_0001".
std::string AssetAddressPaths::GetEnemyIconAssetAddress(std::string_view assetName) {
    return GetAssetAddressFullPath(EnemyIconAssetPath(), assetName, "en_02_0001");
}
// Weapons, armor and accessories have separate folders and fallbacks. A name that exists only
// among the armor icons, asked for here, gives the weapon fallback "it_wp_0010".
std::string AssetAddressPaths::GetEquipmentWeaponIconAssetAddress(std::string_view assetName) {
    return GetAssetAddressFullPath(EquipmentWeaponIconAssetPath(), assetName, "it_wp_0010");
}
std::string AssetAddressPaths::GetEquipmentArmorIconAssetAddress(std::string_view assetName) {
    return GetAssetAddressFullPath(EquipmentArmorIconAssetPath(), assetName, "it_ar_0100");
}
std::string AssetAddressPaths::GetEquipmentAccessoryIconAssetAddress(std::string_view assetName) {
    return GetAssetAddressFullPath(EquipmentAccessoryIconAssetPath(), assetName, "it_ac_0000");
}
// An unknown item gets "icon_item_blank", not the picture of some other numbered item.
std::string AssetAddressPaths::GetItemIconAssetAddress(std::string_view assetName) {
    return GetAssetAddressFullPath(ItemIconAssetPath(), assetName, "icon_item_blank");
}
std::string AssetAddressPaths::GetLimitBreakIconAssetAddress(std::string_view assetName) {
    return GetAssetAddressFullPath(LimitBreakIconAssetPath(), assetName, "icon_limit_break_001");
}
std::string AssetAddressPaths::GetBuffIconAssetAddress(std::string_view assetName) {
    return GetAssetAddressFullPath(BuffIconAssetPath(), assetName, "default");
}
// Active and passive skills are looked up in different folders, so the caller must know which kind
// it has; nothing here tries the other one.
std::string AssetAddressPaths::GetSkillIconAssetAddress(std::string_view assetName) {
    return GetAssetAddressFullPath(SkillIconAssetPath(), assetName, "it_sk_1001");
}
std::string AssetAddressPaths::GetPassiveSkillIconAssetAddress(std::string_view assetName) {
    return GetAssetAddressFullPath(PassiveSkillIconAssetPath(), assetName, "it_ps_0010");
}
std::string AssetAddressPaths::GetStampAssetAddress(std::string_view assetName) {
    return GetAssetAddressFullPath(StampAssetPath(), assetName, "default");
}
// Reads a different folder from the catalogue names below, though both take the same character
// name and fallback.
std::string AssetAddressPaths::GetCharaNameAssetAddress(std::string_view assetName) {
    return GetAssetAddressFullPath(CharaNameAssetPath(), assetName, "pc_1010");
}
std::string AssetAddressPaths::GetCharaCatalogNameAssetAddress(std::string_view assetName) {
    return GetAssetAddressFullPath(CharaCatalogNameAssetPath(), assetName, "pc_1010");
}
// Uses the enemy icon's fallback, so an unknown enemy has a matching icon and portrait.
std::string AssetAddressPaths::GetEnemyPortraitAssetAddress(std::string_view assetName) {
    return GetAssetAddressFullPath(EnemyPortraitAssetPath(), assetName, "en_02_0001");
}
// The background and the reward text are resolved separately, so one can be the requested picture
// while the other is its fallback.
std::string AssetAddressPaths::GetLoginBonusBackgroundAssetAddress(std::string_view assetName) {
    return GetAssetAddressFullPath(LoginBonusBackgroundAssetPath(), assetName, "login_bonus_bg");
}
std::string AssetAddressPaths::GetLoginBonusRewardTextImageAssetAddress(std::string_view assetName) {
    return GetAssetAddressFullPath(LoginBonusRewardTextImageAssetPath(), assetName, "login_bonus_state_txt");
}
// Reads the "Gacha/Title" folder, despite the method's name; the rarity image below has its own
// folder and fallback.
std::string AssetAddressPaths::GetGachaNameAssetAddress(std::string_view assetName) {
    return GetAssetAddressFullPath(GachaNameAssetPath(), assetName, "title_normal");
}
std::string AssetAddressPaths::GetGachaRarityAssetAddress(std::string_view assetName) {
    return GetAssetAddressFullPath(GachaRarityAssetPath(), assetName, "rarity_name_normal_summoning");
}

}  // namespace Quillmere::Core
