/*
 * Turns asset names into the address strings a loader is asked for, and names the folders those
 * assets sit in. Everything is static and the class has no data members, so no object of it has to
 * be kept. A per-kind getter takes the asset name, while the two shared helpers take a folder, the
 * name and a default name, which lets one rule serve kinds with different folders. The result is a
 * string and not an asset, so a failed load shows only later, at the loader. A cache such as
 * AssetLoader must be asked for the returned address, not for the bare name.
 */
#pragma once

#include <string>
#include <string_view>

namespace Quillmere::Core {

// The address of every asset kind the game loads: folder + "/" + name when the name is a
// plain name and the catalogue knows it, else the kind's default asset, so a missing or
// oddly named asset shows a placeholder.
class AssetAddressPaths {
public:
    // Returned by value, like every folder and address here: a view or c_str() taken from the
    // temporary dangles once the full expression ends, so store the string first.
    static std::string AssetRootPath();
    // These are char pointers, so a + needs a std::string on one side: ModelsPath + "/" adds two
    // pointers and does not compile, and == compares addresses, not text.
    static constexpr const char* ModelsPath = "Models";
    static constexpr const char* ScenesPath = "Scenes";
    static constexpr const char* SoundsPath = "Sounds";
    static constexpr const char* TexturesPath = "Textures";
    static constexpr const char* DirectionsPath = "Directions";
    static constexpr const char* MastersPath = "Masters";
    // Holds neither folder nor extension, and is itself a plain name. The helpers take the default
    // as a parameter, so a kind is not tied to this one.
    static constexpr const char* DefaultAssetName = "default";
    // Unlike the one-word constants above, this is four segments already joined, with no slash at
    // either end. A subfolder needs its own separator, which PathUtils::Combine adds.
    static constexpr const char* UiPath = "Assets/Quillmere/Lumivane3D/ui";

    // Folders listed whole by the download step and the development tools.
    static std::string FxAssetPath();
    // A folder alone is not the address of an asset: handed to AssetLoader::LoadAsset, it would be
    // requested as if it were one.
    static std::string BattleSceneAssetPath();
    static std::string FieldSceneAssetPath();
    static std::string BattleDirectionCutInAssetPath();
    static std::string BattleDirectionLimitBreakAssetPath();
    static std::string BgmAssetPath();
    static std::string SeAssetPath();
    static std::string VoiceAssetPath();
    static std::string WorldMapAssetPath();
    static std::string QuestPanelAssetPath();
    static std::string AreaTitleAssetPath();
    static std::string AreaButtonAssetPath();
    static std::string StoryBackground2DAssetPath();
    static std::string StoryPopUp2DAssetPath();
    static std::string QuestIconAssetPath();
    static std::string CharaIconAssetPath();
    static std::string EnemyIconAssetPath();
    static std::string EquipmentWeaponIconAssetPath();
    static std::string EquipmentArmorIconAssetPath();
    static std::string EquipmentAccessoryIconAssetPath();
    static std::string ItemIconAssetPath();
    static std::string LimitBreakIconAssetPath();
    static std::string BuffIconAssetPath();
    static std::string SkillIconAssetPath();
    static std::string PassiveSkillIconAssetPath();
    static std::string StampAssetPath();
    static std::string CharaNameAssetPath();
    static std::string CharaCatalogNameAssetPath();
    static std::string EnemyPortraitAssetPath();
    static std::string LoginBonusBackgroundAssetPath();
    static std::string LoginBonusRewardTextImageAssetPath();
    static std::string GachaNameAssetPath();
    static std::string GachaRarityAssetPath();

    // Kinds under the asset root.
    static std::string GetEnModelAssetAddress(std::string_view assetName);
    // A null char pointer must be ruled out by the caller, because building a std::string_view
    // from it is undefined. An empty view is valid input and simply fails the plain-name rule, as
    // does a name with "/" or ".", so a name can neither step into another folder nor bring an
    // extension.
    static std::string GetEfModelAssetAddress(std::string_view assetName);
    static std::string GetFxModelAssetAddress(std::string_view assetName);
    static std::string GetNpModelAssetAddress(std::string_view assetName);
    static std::string GetObModelAssetAddress(std::string_view assetName);
    static std::string GetPcModelAssetAddress(std::string_view assetName);
    static std::string GetWpModelAssetAddress(std::string_view assetName);
    static std::string GetBattleSceneAssetAddress(std::string_view assetName);
    static std::string GetFieldSceneAssetAddress(std::string_view assetName);
    static std::string GetBattleDirectionCutInAssetAddress(std::string_view assetName);
    static std::string GetBattleDirectionLimitBreakAssetAddress(std::string_view assetName);
    static std::string GetBossIntroductionAssetAddress(std::string_view assetName);
    static std::string GetBgmAssetAddress(std::string_view assetName);
    static std::string GetSeAssetAddress(std::string_view assetName);
    static std::string GetVoiceAssetAddress(std::string_view assetName);
    // This and the next two drop the usual "Asset" wording but keep the same shape: one name in,
    // one string out.
    static std::string GetStoryMovieAddress(std::string_view assetName);
    static std::string GetStoryAnimationAddress(std::string_view assetName);
    static std::string GetStoryDirection(std::string_view assetName);
    static std::string GetMiniMapAssetAddress(std::string_view assetName);
    static std::string GetTipsAssetAddress(std::string_view assetName);
    // Both parameters have the same type, so swapped arguments still compile; unit_voice_asset
    // comes first.
    static std::string GetUnitVoiceAssetAddress(std::string_view unit_voice_asset, std::string_view assetName);

    // Kinds under the user-interface folder.
    static std::string GetWorldMapAssetAddress(std::string_view assetName);
    static std::string GetQuestPanelAssetAddress(std::string_view assetName);
    static std::string GetAreaTitleAssetAddress(std::string_view assetName);
    static std::string GetAreaButtonAssetAddress(std::string_view assetName);
    // This kind and the next have no folder function of their own in this class, public or
    // private.
    static std::string GetCharacterUpperTextureAssetAddress(std::string_view assetName);
    static std::string GetCharacterFullTextureAssetAddress(std::string_view assetName);
    static std::string GetStoryBackground2DAssetAddress(std::string_view assetName);
    static std::string GetStoryPopUp2DAssetAddress(std::string_view assetName);
    static std::string GetQuestIconAssetAddress(std::string_view assetName);
    static std::string GetCharaIconAssetAddress(std::string_view assetName);
    static std::string GetEnemyIconAssetAddress(std::string_view assetName);
    static std::string GetEquipmentWeaponIconAssetAddress(std::string_view assetName);
    static std::string GetEquipmentArmorIconAssetAddress(std::string_view assetName);
    static std::string GetEquipmentAccessoryIconAssetAddress(std::string_view assetName);
    static std::string GetItemIconAssetAddress(std::string_view assetName);
    static std::string GetLimitBreakIconAssetAddress(std::string_view assetName);
    static std::string GetBuffIconAssetAddress(std::string_view assetName);
    static std::string GetSkillIconAssetAddress(std::string_view assetName);
    static std::string GetPassiveSkillIconAssetAddress(std::string_view assetName);
    static std::string GetStampAssetAddress(std::string_view assetName);
    static std::string GetCharaNameAssetAddress(std::string_view assetName);
    static std::string GetCharaCatalogNameAssetAddress(std::string_view assetName);
    static std::string GetEnemyPortraitAssetAddress(std::string_view assetName);
    static std::string GetLoginBonusBackgroundAssetAddress(std::string_view assetName);
    static std::string GetLoginBonusRewardTextImageAssetAddress(std::string_view assetName);
    static std::string GetGachaNameAssetAddress(std::string_view assetName);
    static std::string GetGachaRarityAssetAddress(std::string_view assetName);

    // Takes the folder as a parameter, so it also serves a caller with no getter for its kind. The
    // three views differ only by position: "Sounds", "bell", "default" chooses between an address
    // ending in Sounds/bell and one ending in Sounds/default.
    static std::string GetAssetAddress(std::string_view assetPath, std::string_view assetName,
                                       std::string_view defaultName);
    // Letters, digits, "_" and "-" only, and not empty.
    static bool IsPlainName(std::string_view name);

private:
    // Outside code reaches the folders in this group only through address getters; a tool that has
    // to list one whole needs its function made public.
    static std::string EnAssetPath();
    static std::string EnemySymbolAssetPath();
    static std::string NpAssetPath();
    static std::string ObAssetPath();
    static std::string PcAssetPath();
    static std::string WpAssetPath();
    static std::string BossIntroductionAssetPath();
    static std::string StoryMovieAssetPath();
    static std::string StoryAnimationAssetPath();
    static std::string StoryDirectionAssetPath();
    static std::string MiniMapAssetPath();
    static std::string TipsAssetPath();
    // A plain name cannot contain a dot, so an extension has to come through its own parameter;
    // left out, it is empty.
    static std::string GetAssetAddressFullPath(std::string_view fullPath, std::string_view assetName,
                                               std::string_view defaultName, std::string_view extension = {});
    // Expects a finished address, so folder and name must be joined before the call.
    static bool IsExist(const std::string& assetAddress);
};

}  // namespace Quillmere::Core
