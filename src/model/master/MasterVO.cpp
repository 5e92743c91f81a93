/*
 * Loads master data into a MasterVO and keeps the pointer to the current store. Both build methods
 * fill the lists of a temporary store, from parsed JSON or from text, then call Initialize to
 * index some of them by key, and finally move the result into this object. The asset importer
 * stops after the lists, so Initialize has to run on its result before the dictionaries exist.
 * Lists and dictionaries share the same row objects, so a row changed through one is seen through
 * the other.
 */
#include "model/master/MasterVO.h"

#include "core/assets/AssetAddressPaths.h"
#include "core/assets/PathUtils.h"
#include "core/util/JsonRead.h"
#include "model/master/MasterDataReader.h"
#include "model/master/MasterTables.h"
#include "platform/assets/AssetSystem.h"

namespace Quillmere::Voranth2::VO {

using Core::Util::JsonRead;

namespace {

// Returns a reference to the one static pointer, so Instance, SetInstance and ResetInstance act on
// the same slot. It is created on the first call, which makes it usable even during static
// initialization elsewhere.
std::shared_ptr<MasterVO>& Holder() {
    static std::shared_ptr<MasterVO> store;
    return store;
}

std::string Quoted(const char* key) { return std::string("\"") + key + "\""; }

// One table: required, an array, one row per element; errors name the key.
template <class T>
void ReadTable(const boost::json::value& json, const char* key, MasterList<T>& out) {
    const auto* v = JsonRead::Find(json, key);
    if (!v) throw MasterDataException("master data has no " + Quoted(key));
    try {
        // The list is assigned only after the whole array has been built, so a bad row leaves out
        // as it was.
        out = MasterVO::BuildMasterVOs<T>(*v);
    } catch (const MasterDataException& e) {
        // BuildMasterVOs knows the row but not the table, so the key is added here: "row 3: ..."
        // becomes master data "item_masters" row 3: ... in the final message.
        throw MasterDataException("master data " + Quoted(key) + " " + e.what());
    }
}

// Indexes rows by the int that code returns, sharing the row pointers. A code must be unique
// within the table; an empty table gives an empty dictionary, not null.
template <class T, class Key>
MasterDic<T> ByCode(const MasterList<T>& list, const char* key, Key code) {
    auto dic = std::make_shared<std::unordered_map<int, std::shared_ptr<T>>>();
    // Table also serves as the null check: it throws for a list that was not loaded, before the
    // loop below dereferences it.
    dic->reserve(MasterVO::Table(list).size());
    for (const auto& row : *list) {
        int k = code(*row);
        // emplace does not overwrite an existing key; it reports false, which is how a repeated
        // code is detected.
        if (!dic->emplace(k, row).second)
            throw MasterDataException("master data " + Quoted(key) + " repeats the code " + std::to_string(k));
    }
    return dic;
}

// Builds a two-step index, group then level. Rows (7, 1), (7, 2) and (9, 1) give group 7 with
// levels 1 and 2 and group 9 with level 1. A level may recur in different groups, but a second (7,
// 2) throws "repeats 2 in group 7".
template <class T, class Group, class Level>
MasterGroupDic<T> Grouped(const MasterList<T>& list, const char* key, Group group, Level level) {
    // The inner maps stay mutable here because the published MasterDic type points to a const map
    // and could not be filled.
    std::unordered_map<int, std::shared_ptr<std::unordered_map<int, std::shared_ptr<T>>>> building;
    for (const auto& row : MasterVO::Table(list)) {
        auto& inner = building[group(*row)];
        if (!inner) inner = std::make_shared<std::unordered_map<int, std::shared_ptr<T>>>();
        int l = level(*row);
        if (!inner->emplace(l, row).second)
            throw MasterDataException("master data " + Quoted(key) + " repeats " + std::to_string(l) + " in group " +
                                      std::to_string(group(*row)));
    }
    auto outer = std::make_shared<std::unordered_map<int, MasterDic<T>>>();
    outer->reserve(building.size());
    // Moving the pointer converts it to pointer-to-const without copying the map; building is not
    // read afterwards.
    for (auto& [g, inner] : building) outer->emplace(g, std::move(inner));
    return outer;
}

}  // namespace

std::string MasterVO::ASSET_ADDRESS() {
    return PathUtils::Combine(
        std::vector<std::string>{Core::AssetAddressPaths::AssetRootPath(), Core::AssetAddressPaths::MastersPath,
                                 ASSET_NAME});
}

// Returned by value, so a caller that keeps the pointer keeps that store alive even after
// SetInstance or ResetInstance replaces it. A store created here has null lists and dictionaries
// until it is loaded.
std::shared_ptr<MasterVO> MasterVO::Instance() {
    auto& store = Holder();
    if (!store) store = std::make_shared<MasterVO>();
    return store;
}

// Passing null has the same effect as ResetInstance: the next Instance call creates an empty
// store.
void MasterVO::SetInstance(std::shared_ptr<MasterVO> store) { Holder() = std::move(store); }

void MasterVO::ResetInstance() { Holder().reset(); }

void MasterVO::FillLists(const boost::json::value& json) {
    if (!json.is_object()) throw MasterDataException("master data is not a JSON object");
    const auto* info = JsonRead::Find(json, "game_info");
    if (!info) throw MasterDataException("master data has no \"game_info\"");
    try {
        // The type is fully qualified because the member of the same name hides it inside the
        // class. BuildMasterVO does not wrap errors from Create, so the catch below takes any
        // std::exception.
        GameInfoVO = BuildMasterVO<::Quillmere::Voranth2::VO::GameInfoVO>(*info);
    } catch (const std::exception& e) {
        throw MasterDataException(std::string("master data \"game_info\": ") + e.what());
    }
    // Lists are assigned one by one, so a throw midway leaves the earlier tables filled. That is
    // why BuildMasters calls this on a temporary store.
    ForEachMasterTable([&](const char* key, auto member) { ReadTable(json, key, this->*member); });
}

void MasterVO::BuildMasters(const boost::json::value& json) {
    // Built aside and swapped in whole, so a failing load leaves the previous one intact.
    MasterVO fresh;
    fresh.FillLists(json);
    // Must follow FillLists, since the dictionaries are built from the lists. A repeated key
    // throws here, before this store is touched.
    fresh.Initialize();
    // The move assignment below replaces the whole object, name included, so this store's own name
    // is set aside and put back.
    std::string keepName = std::move(name);
    *this = std::move(fresh);
    name = std::move(keepName);
}

void MasterVO::BuildMastersFromText(std::string_view bytes, size_t capacity, int nesting) {
    MasterVO fresh;
    // Takes the place of FillLists in BuildMasters; the steps after it are the same, so a throw
    // from here or from Initialize leaves this store unchanged.
    MasterDataReader::Read(fresh, bytes, capacity, nesting);
    fresh.Initialize();
    std::string keepName = std::move(name);
    *this = std::move(fresh);
    name = std::move(keepName);
}

// Needs the lists it indexes to be loaded and throws if one is null. New dictionaries are held in
// locals until the end; the closing moves only hand over shared pointers and cannot throw, so the
// switch cannot stop halfway.
void MasterVO::Initialize() {
    auto unitLevelAttr = Grouped(UnitLevelAttrMasterVOs, "unit_level_attr_masters",
                                 [](const auto& r) { return r.level_attr_group; }, [](const auto& r) { return r.level; });
    auto unitEnhancementAttr =
        Grouped(UnitEnhancementAttrMasterVOs, "unit_enhancement_attr_masters",
                [](const auto& r) { return r.enhancement_attr_group; }, [](const auto& r) { return r.level; });
    auto unitGradeAttr = Grouped(UnitGradeAttrMasterVOs, "unit_grade_attr_masters",
                                 [](const auto& r) { return r.grade_attr_group; }, [](const auto& r) { return r.grade; });
    // A generic lambda, so the same one serves the different row types that have a code field.
    auto code = [](const auto& r) { return r.code; };
    auto activeAbility = ByCode(ActiveAbilityMasterVOs, "active_ability_masters", code);
    auto passiveAbility = ByCode(PassiveAbilityMasterVOs, "passive_ability_masters", code);
    auto enemyGroup = ByCode(EnemyGroupMasterVOs, "enemy_group_masters", code);
    auto enemyUnit = ByCode(EnemyUnitMasterVOs, "enemy_unit_masters", code);
    auto equipment = ByCode(EquipmentMasterVOs, "equipment_masters", code);

    // Repeated codes are expected here, so rows are collected instead of rejected: equipment codes
    // 5, 8, 5 give a list of two rows for 5, in table order, and one row for 8.
    std::unordered_map<int, std::shared_ptr<std::vector<std::shared_ptr<EquipmentComposingMasterVO>>>> composing;
    for (const auto& row : Table(EquipmentComposingMasterVOs)) {
        auto& list = composing[row->equipment_code];
        if (!list) list = std::make_shared<std::vector<std::shared_ptr<EquipmentComposingMasterVO>>>();
        list->push_back(row);
    }
    auto equipmentComposing = std::make_shared<std::unordered_map<int, MasterList<EquipmentComposingMasterVO>>>();
    for (auto& [c, list] : composing) equipmentComposing->emplace(c, std::move(list));

    auto equipmentLevelAttr =
        Grouped(EquipmentLevelAttrMasterVOs, "equipment_level_attr_masters",
                [](const auto& r) { return r.level_attr_group; }, [](const auto& r) { return r.level; });
    auto equipmentLevelPassive =
        Grouped(EquipmentLevelPassiveMasterVOs, "equipment_level_passive_masters",
                [](const auto& r) { return r.level_passive_group; }, [](const auto& r) { return r.level; });
    auto item = ByCode(ItemMasterVOs, "item_masters", code);
    auto quest = ByCode(QuestMasterVOs, "quest_masters", code);
    auto achievement = ByCode(AchievementMasterVOs, "achievement_masters", code);

    // Every dictionary is replaced only once all of them are built.
    unitLevelAttrMasterDic = std::move(unitLevelAttr);
    unitEnhancementAttrMasterDic = std::move(unitEnhancementAttr);
    unitGradeAttrMasterDic = std::move(unitGradeAttr);
    activeAbilityMasterDic = std::move(activeAbility);
    passiveAbilityMasterDic = std::move(passiveAbility);
    enemyGroupMasterDic = std::move(enemyGroup);
    enemyUnitMasterDic = std::move(enemyUnit);
    equipmentMasterDic = std::move(equipment);
    equipmentComposingMasterDic = std::move(equipmentComposing);
    equipmentLevelAttrMasterDic = std::move(equipmentLevelAttr);
    equipmentLevelPassiveMasterDic = std::move(equipmentLevelPassive);
    itemMasterDic = std::move(item);
    questMasterDic = std::move(quest);
    achievementMasterDic = std::move(achievement);
}

void MasterVO::RegisterAssetImporter() {
    // The importer returns a new store and does not make it current; that takes a separate
    // SetInstance call.
    Platform::AssetSystem::Instance().RegisterImporter<MasterVO>([](const Platform::AssetSource& source) {
        auto store = std::make_shared<MasterVO>();
        MasterDataReader::Read(*store, source.bytes, source.bytes.capacity());
        return store;
    });
}

}  // namespace Quillmere::Voranth2::VO
