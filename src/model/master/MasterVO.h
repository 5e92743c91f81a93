#pragma once

#include <boost/json.hpp>

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "model/master/AbilityMasterRows.h"
#include "model/master/AchievementMasterVO.h"
#include "model/master/CatalogMasterRows.h"
#include "model/master/EnemyMasterRows.h"
#include "model/master/EquipmentMasterRows.h"
#include "model/master/FieldMasterRows.h"
#include "model/master/GachaMasterRows.h"
#include "model/master/GameInfoVO.h"
#include "model/master/GuildLevelMasterVO.h"
#include "model/master/ItemMasterVO.h"
#include "model/master/LoginBonusMasterRows.h"
#include "model/master/MissionMasterVO.h"
#include "model/master/PlayerRankMasterVO.h"
#include "model/master/QuestMasterRows.h"
#include "model/master/RecipeMasterRows.h"
#include "model/master/RuneMasterRows.h"
#include "model/master/ShopMasterRows.h"
#include "model/master/StampMasterVO.h"
#include "model/master/StoryMasterRows.h"
#include "model/master/TipsMasterVO.h"
#include "model/master/TutorialMasterVO.h"
#include "model/master/UnitMasterRows.h"
#include "model/master/WorldMapMasterRows.h"
#include "platform/assets/Asset.h"

namespace Quillmere::Voranth2::VO {

// A master-data load that cannot be built, or a look-up asked of data that is not there.
class MasterDataException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};
// Master-data text that is not JSON (broken or cut short).
class MasterTextException : public MasterDataException {
public:
    using MasterDataException::MasterDataException;
};

// A table: the store's own list, shared by every reader and never changed after its load.
template <class T>
using MasterList = std::shared_ptr<const std::vector<std::shared_ptr<T>>>;
// Rows by one 32-bit key.
template <class T>
using MasterDic = std::shared_ptr<const std::unordered_map<int, std::shared_ptr<T>>>;
// Rows by group, then by level (or grade).
template <class T>
using MasterGroupDic = std::shared_ptr<const std::unordered_map<int, MasterDic<T>>>;
// Lists of rows by one key, each in table order.
template <class T>
using MasterListDic = std::shared_ptr<const std::unordered_map<int, MasterList<T>>>;

// The one store of the game's master data, filled once per start-up from the server's
// reply (BuildMasters) or from the packaged asset (Initialize after the load), and read
// through the static look-ups below, which always answer from the current Instance.
class MasterVO : public Platform::Asset {
public:
    static constexpr const char* ASSET_NAME = "masters";
    static std::string ASSET_ADDRESS();

    // The current store; an empty one is made on first read when none is set.
    static std::shared_ptr<MasterVO> Instance();
    static void SetInstance(std::shared_ptr<MasterVO> store);
    // Forgets the store, so the next read starts from an empty one.
    static void ResetInstance();

    // Fills this store from the master-data JSON object and builds the dictionaries. The
    // whole load is built aside first: on any error (MasterDataException naming the key)
    // this store keeps every list and dictionary of its previous load.
    void BuildMasters(const boost::json::value& json);
    // The same from the master-data text, read straight into rows (MasterDataReader);
    // text that is not JSON fails like any other error of the load. `capacity`: as for
    // MasterDataReader::Read (a std::string's capacity() lets it read the text in place);
    // `nesting`: how deep the object sits in the text it came from. Text that is not JSON
    // throws MasterTextException.
    void BuildMastersFromText(std::string_view bytes, size_t capacity = 0, int nesting = 0);
    // Builds the dictionaries from the lists; on error (a repeated code, level or grade)
    // every dictionary keeps its previous state.
    void Initialize();

    template <class T>
    static MasterList<T> BuildMasterVOs(const boost::json::value& array);
    template <class T>
    static std::shared_ptr<T> BuildMasterVO(const boost::json::value& json) {
        return T::Create(json);
    }

    // Makes the packaged asset readable by the asset system: the asset holds the same
    // JSON object as the server's reply; its lists are filled, Initialize is the loader's.
    static void RegisterAssetImporter();

    // --- the store ------------------------------------------------------------
    std::shared_ptr<::Quillmere::Voranth2::VO::GameInfoVO> GameInfoVO;
    MasterList<PlayerRankMasterVO> PlayerRankMasterVOs;
    MasterList<UnitMasterVO> UnitMasterVOs;
    MasterList<UnitGradeAttrMasterVO> UnitGradeAttrMasterVOs;
    MasterList<UnitGradeMasterVO> UnitGradeMasterVOs;
    MasterList<UnitPresentItemMasterVO> UnitPresentItemMasterVOs;
    MasterList<UnitLevelAttrMasterVO> UnitLevelAttrMasterVOs;
    MasterList<UnitLevelMasterVO> UnitLevelMasterVOs;
    MasterList<UnitEnhancementAttrMasterVO> UnitEnhancementAttrMasterVOs;
    MasterList<UnitEnhancementMasterVO> UnitEnhancementMasterVOs;
    MasterList<UnitHairColorMasterVO> UnitHairColorMasterVOs;
    MasterList<ActiveAbilityMasterVO> ActiveAbilityMasterVOs;
    MasterList<ActiveAbilityEffectMasterVO> ActiveAbilityEffectMasterVOs;
    MasterList<PassiveAbilityMasterVO> PassiveAbilityMasterVOs;
    MasterList<AwakeAbilityMasterVO> AwakeAbilityMasterVOs;
    MasterList<EnemyGroupMasterVO> EnemyGroupMasterVOs;
    MasterList<EnemyUnitMasterVO> EnemyUnitMasterVOs;
    MasterList<EnemyAttackEffectMasterVO> EnemyAttackEffectMasterVOs;
    MasterList<ItemMasterVO> ItemMasterVOs;
    MasterList<EquipmentMasterVO> EquipmentMasterVOs;
    MasterList<EquipmentComposingMasterVO> EquipmentComposingMasterVOs;
    MasterList<EquipmentLevelMasterVO> EquipmentLevelMasterVOs;
    MasterList<EquipmentLevelAttrMasterVO> EquipmentLevelAttrMasterVOs;
    MasterList<EquipmentLevelPassiveMasterVO> EquipmentLevelPassiveMasterVOs;
    MasterList<RuneMasterVO> RuneMasterVOs;
    MasterList<RuneLevelMasterVO> RuneLevelMasterVOs;
    MasterList<RunePassiveAttrMasterVO> RunePassiveAttrMasterVOs;
    MasterList<RecipeMasterVO> RecipeMasterVOs;
    MasterList<RecipeRewardMasterVO> RecipeRewardMasterVOs;
    MasterList<RecipeLevelMasterVO> RecipeLevelMasterVOs;
    MasterList<QuestMasterVO> QuestMasterVOs;
    MasterList<QuestGroupMasterVO> QuestGroupMasterVOs;
    MasterList<WorldMapMasterVO> WorldMapMasterVOs;
    MasterList<AreaMasterVO> AreaMasterVOs;
    MasterList<FieldMasterVO> FieldMasterVOs;
    MasterList<MissionMasterVO> MissionMasterVOs;
    MasterList<StoryMasterVO> StoryMasterVOs;
    MasterList<StorySpeakerMasterVO> StorySpeakerMasterVOs;
    MasterList<AchievementMasterVO> AchievementMasterVOs;
    MasterList<StampMasterVO> StampMasterVOs;
    MasterList<GachaMasterVO> GachaMasterVOs;
    MasterList<TutorialMasterVO> TutorialMasterVOs;
    MasterList<TipsMasterVO> TipsMasterVOs;
    MasterList<ShopMasterVO> ShopMasterVOs;
    MasterList<UnitCatalogMasterVO> UnitCatalogMasterVOs;
    MasterList<UnitCatalogRewardMasterVO> UnitCatalogRewardMasterVOs;
    MasterList<EnemyCatalogMasterVO> EnemyCatalogMasterVOs;
    MasterList<EnemyCatalogRewardMasterVO> EnemyCatalogRewardMasterVOs;
    MasterList<GuildLevelMasterVO> GuildLevelMasterVOs;
    MasterList<LoginBonusMasterVO> LoginBonusMasterVOs;
    MasterList<LoginBonusRewardGroupMasterVO> LoginBonusRewardGroupMasterVOs;
    MasterList<LoginBonusRewardMasterVO> LoginBonusRewardMasterVOs;

    // Built by Initialize; not part of the packaged asset.
    MasterGroupDic<UnitLevelAttrMasterVO> unitLevelAttrMasterDic;
    MasterGroupDic<UnitEnhancementAttrMasterVO> unitEnhancementAttrMasterDic;
    MasterGroupDic<UnitGradeAttrMasterVO> unitGradeAttrMasterDic;
    MasterDic<ActiveAbilityMasterVO> activeAbilityMasterDic;
    MasterDic<PassiveAbilityMasterVO> passiveAbilityMasterDic;
    MasterDic<EnemyGroupMasterVO> enemyGroupMasterDic;
    MasterDic<EnemyUnitMasterVO> enemyUnitMasterDic;
    MasterDic<EquipmentMasterVO> equipmentMasterDic;
    MasterListDic<EquipmentComposingMasterVO> equipmentComposingMasterDic;
    MasterGroupDic<EquipmentLevelAttrMasterVO> equipmentLevelAttrMasterDic;
    MasterGroupDic<EquipmentLevelPassiveMasterVO> equipmentLevelPassiveMasterDic;
    MasterDic<ItemMasterVO> itemMasterDic;
    MasterDic<QuestMasterVO> questMasterDic;
    MasterDic<AchievementMasterVO> achievementMasterDic;

    // --- dictionary look-ups (null when the key is absent) -------------------------
    static std::shared_ptr<ItemMasterVO> GetItemMasterVO(int code);
    static std::shared_ptr<EquipmentMasterVO> GetEquipmentMasterVO(int code);
    static std::shared_ptr<ActiveAbilityMasterVO> GetActiveAbilityMasterVO(int code);
    static std::shared_ptr<PassiveAbilityMasterVO> GetPassiveAbilityMasterVO(int code);
    static std::shared_ptr<EnemyGroupMasterVO> GetEnemyGroupMasterVO(int code);
    static std::shared_ptr<EnemyUnitMasterVO> GetEnemyUnitMasterVO(int code);
    static std::shared_ptr<QuestMasterVO> GetQuestMasterMasterVO(int code);
    static std::shared_ptr<AchievementMasterVO> GetAchievementMasterVO(int code);
    static MasterDic<UnitLevelAttrMasterVO> GetUnitLevelAttrDic(int level_group);
    static MasterDic<UnitEnhancementAttrMasterVO> GetUnitEnhancementAttrDic(int enhancement_group);
    static MasterDic<UnitGradeAttrMasterVO> GetUnitGradeAttrDic(int grade_group);
    static MasterDic<EquipmentLevelAttrMasterVO> GetEquipmentLevelAttrDic(int level_attr_group);
    static MasterDic<EquipmentLevelPassiveMasterVO> GetEquipmentLevelPassiveDic(int level_passive_group);
    static MasterList<EquipmentComposingMasterVO> GetEquipmentComposingMasterDic(int equipmentCode);

    // --- first match in table order (null when none) --------------------------------
    static std::shared_ptr<PlayerRankMasterVO> GetPlayerRankMasterVO(int rank);
    static std::shared_ptr<UnitMasterVO> GetUnitMasterVO(int code);
    static std::shared_ptr<UnitMasterVO> GetUnitMasterVOByAssetName(const std::string& assetName);
    static std::shared_ptr<UnitGradeMasterVO> GetUnitGradeMasterVO(int code);
    static std::shared_ptr<UnitGradeMasterVO> GetUnitGradeMasterVOByGradeGroupAndGrade(int grade_group, int grade);
    static std::shared_ptr<UnitLevelMasterVO> GetUnitLevelMasterVO(int level_group, int level);
    static std::shared_ptr<ItemMasterVO> GetItemMasterVOByKind(int kind);
    static std::shared_ptr<ItemMasterVO> GetItemMasterVOByKind(int kind, int kind_code);
    static std::shared_ptr<UnitEnhancementMasterVO> GetUnitEnhancementMasterVO(int code);
    static std::shared_ptr<UnitEnhancementMasterVO> GetUnitEnhancementMasterVOByEnhanceGroupAndLevel(
        int enhancement_group, int level);
    static std::shared_ptr<UnitHairColorMasterVO> GetUnitHairColorMasterVO(int code);
    static std::shared_ptr<RuneMasterVO> GetRuneMasterVO(int code);
    static std::shared_ptr<RuneLevelMasterVO> GetRuneLevelMasterVO(int level_group, int level);
    static std::shared_ptr<RunePassiveAttrMasterVO> GetRunePassiveMasterVO(int code);
    static std::shared_ptr<RecipeMasterVO> GetRecipeMasterVO(int code);
    static std::shared_ptr<RecipeLevelMasterVO> GetRecipeLevelMasterVO(int level_group, int level);
    static std::shared_ptr<WorldMapMasterVO> GetWorldMapMasterVO(int code);
    static std::shared_ptr<AreaMasterVO> GetAreaMasterVO(int code);
    static std::shared_ptr<StorySpeakerMasterVO> GetStorySpeakerMasterVO(int code);
    static std::shared_ptr<StampMasterVO> GetStampMasterVO(const std::string& name);
    static std::shared_ptr<GachaMasterVO> GetGachaMasterVO(int code);
    static std::shared_ptr<TutorialMasterVO> GetTutorialMasterVO(int code);
    static std::shared_ptr<ShopMasterVO> GetShopMasterVO(int code);
    static std::shared_ptr<UnitCatalogMasterVO> GetUnitCatalogMasterVO(int code);
    static std::shared_ptr<UnitCatalogMasterVO> GetUnitCatalogMasterVOByUnitCode(int unitCode);
    static std::shared_ptr<EnemyCatalogMasterVO> GetEnemyCatalogMasterVO(int code);
    static std::shared_ptr<AwakeAbilityMasterVO> GetAwakeAbilityMasterVO(int code);
    // Level first, then the level group.
    static std::shared_ptr<EquipmentLevelMasterVO> GetEquipmentLevelMasterVO(int level, int level_group);
    static std::shared_ptr<FieldMasterVO> GetFieldMasterVO(int code);
    static std::shared_ptr<MissionMasterVO> GetMissionMasterVO(int code);
    static std::shared_ptr<GuildLevelMasterVO> GetGuildLevelMaster(int level);
    static std::shared_ptr<LoginBonusMasterVO> GetLoginBonusMaster(int code);
    static std::shared_ptr<LoginBonusRewardGroupMasterVO> GetLoginBonusRewardGroupMasterVO(int code);
    static std::shared_ptr<UnitEnhancementMasterVO> GetUnitEnhancementMasterVOByEnhancementGroup(int enhancement_group);
    static std::shared_ptr<UnitEnhancementMasterVO> GetUnitEnhancementMasterVOByEnhanceGroupAndGrade(
        int enhancement_group, int grade);
    static std::shared_ptr<StoryMasterVO> GetStoryMasterVO(int code);
    static std::shared_ptr<ShopMasterVO> GetShopMasterVOByFieldObjectCode(int fieldObjectCode);
    static std::shared_ptr<UnitCatalogRewardMasterVO> GetUnitCatalogRewardMasterVO(int code);
    static std::shared_ptr<EnemyCatalogRewardMasterVO> GetEnemyCatalogRewardMasterVO(int code);
    static std::shared_ptr<QuestMasterVO> GetQuestMasterVO(int code);
    static std::shared_ptr<LoginBonusRewardMasterVO> GetLoginBonusRewardMasterVO(int code);

    // --- all matches in table order (a new list; empty when none) ---------------------
    template <class T>
    using Rows = std::vector<std::shared_ptr<T>>;
    static Rows<UnitPresentItemMasterVO> GetUnitPresentItemMasterVOsByPresentItemGroups(
        const std::vector<int>& present_item_groups);
    static Rows<UnitEnhancementMasterVO> GetUnitEnhancementMasterVOListByEnhancementGroup(int enhancement_group);
    static Rows<UnitEnhancementMasterVO> GetUnitEnhancementMasterVOListByEnhancementGroupAndGrade(
        int enhancement_group, int grade);
    static Rows<RecipeRewardMasterVO> GetCurrentRecipeRewardMasterVOs(int recipe_code, int recipe_level);
    static Rows<StoryMasterVO> GetTutorialAnimationStoryMasterVOs();
    static Rows<UnitCatalogRewardMasterVO> GetUnitCatalogRewardMasterVOs(int UnitCode);
    static Rows<EnemyCatalogRewardMasterVO> GetEnemyCatalogRewardMasterVOs(int enemyUnitCode);
    static Rows<AwakeAbilityMasterVO> GetAwakeAbilityMasterVOListByAbilityGroups(const std::vector<int>& ability_groups);
    static Rows<FieldMasterVO> GetFieldMasterVOsByKind(FieldMasterVO::KIND kind);
    static Rows<QuestMasterVO> GetQuestMasterVOsByFieldCode(int fieldCode);
    static Rows<LoginBonusRewardMasterVO> GetLoginBonusRewardMasterVOs(int rewardGroupCode);
    static Rows<LoginBonusRewardGroupMasterVO> GetLoginBonusRewardGroupMasterVOs(int loginBonusCode);

    // --- whole tables (the store's own list; null before the first load) ---------------
    static MasterList<EnemyGroupMasterVO> GetEnemyGroupMasterVOList();
    static MasterList<StampMasterVO> GetStampMasterVOList();
    static MasterList<TipsMasterVO> GetTipsMasterVOList();
    static MasterList<ActiveAbilityMasterVO> GetActiveAbilityMasterVOList();
    static MasterList<FieldMasterVO> GetFieldMasterVOList();
    static MasterList<EquipmentMasterVO> GetEquipmentMasterVOList();
    static MasterList<EnemyUnitMasterVO> GetEnemyUnitMasterVOList();
    static MasterList<PassiveAbilityMasterVO> GetPassiveAbilityMasterVOList();

    // --- derived ----------------------------------------------------------------------
    static std::shared_ptr<::Quillmere::Voranth2::VO::GameInfoVO> GetGameInfoVO();
    // The rows these need must exist; otherwise MasterDataException.
    static std::shared_ptr<UnitMasterVO> PickAdminMessageUnitMasterVO();
    static int GetNextUnitExp(int level_group, int level);
    static int GetUnitExpMaxLevel(int level_group);
    static int GetMaxLeveUnitEnhancementMasterVOByEnhancementGroup(int enhancement_group);
    static int GetEquipmentMaxLevel(int level_group);
    // True when some gacha row, tried in table order, can be drawn by the player.
    static bool GetCanDrawGacha(const MyPlayerVO& player);
    // The first gacha row with the code: its list (null when it has none); null when no row has the code.
    static std::shared_ptr<std::vector<std::shared_ptr<GachaButtonMasterVO>>> GetGachaButtonMasterVOsByGachaCode(
        int code);
    static std::shared_ptr<std::vector<std::shared_ptr<GachaItemMasterVO>>> GetGachaItemMasterVOsByGachaCode(int code);

private:
    void FillLists(const boost::json::value& json);
public:
    // The rows of a table that must be loaded before it is read (MasterDataException otherwise).
    template <class T>
    static const std::vector<std::shared_ptr<T>>& Table(const MasterList<T>& list) {
        if (!list) throw MasterDataException("master data is not loaded");
        return *list;
    }
};

template <class T>
MasterList<T> MasterVO::BuildMasterVOs(const boost::json::value& array) {
    if (!array.is_array()) throw MasterDataException("is not an array");
    auto list = std::make_shared<std::vector<std::shared_ptr<T>>>();
    const auto& a = array.get_array();
    list->reserve(a.size());
    for (size_t i = 0; i < a.size(); ++i) {
        try {
            list->push_back(T::Create(a[i]));
        } catch (const std::exception& e) {
            throw MasterDataException("row " + std::to_string(i) + ": " + e.what());
        }
    }
    return list;
}

}  // namespace Quillmere::Voranth2::VO
