/*
 * Turns master JSON into the rows of units and their levels, grades, enhancements, hair colours
 * and presents. Create functions first let the shared mapper fill a row, then read by hand the
 * parts that need a conversion or sit under another key. The remaining methods derive asset
 * addresses and captions from the filled fields, or look up an item row through MasterVO.
 */
#include "model/master/UnitMasterRows.h"

#include "core/assets/AssetAddressPaths.h"
#include "model/master/MasterRowReading.h"
#include "model/master/MasterVO.h"

namespace Quillmere::Voranth2::VO {

using namespace MasterRowReading;

std::shared_ptr<EnhanceItemVO> EnhanceItemVO::Create(const MasterValue& json) {
    auto row = std::make_shared<EnhanceItemVO>();
    row->itemVO = std::make_shared<ItemVO>();
    // The amount is called "quantity" in the JSON but `num` in the item, so the two fields are set
    // by hand.
    row->itemVO->num = ValueRead::Int(ValueRead::At(json, "quantity"));
    row->itemVO->item_code = ValueRead::Int(ValueRead::At(json, "item_code"));
    return row;
}

// Copies values into this record's own item and does not share the other's pointer, so later
// changes to one do not reach the other. When the other record has no item, an item already held
// here stays as it was.
void EnhanceItemVO::copyFrom(const EnhanceItemVO& vo) {
    if (!itemVO) itemVO = std::make_shared<ItemVO>();
    if (vo.itemVO) itemVO->copyFrom(*vo.itemVO);
}

std::shared_ptr<UnitMasterVO> UnitMasterVO::Create(const MasterValue& json) {
    auto row = Mapped<UnitMasterVO>(json);
    // The cast does not check the number: a rarity of 7 is kept although no enumerator has it, and
    // code that switches on it needs a default.
    if (const auto v = Present(json, "rarity")) row->rarity = static_cast<Rarity>(ValueRead::Int(*v));
    if (const auto v = Present(json, "role")) row->role = static_cast<Role>(ValueRead::Int(*v));
    // An absent key leaves the list absent, not empty.
    if (const auto v = Present(json, "present_item_groups")) row->present_item_groups = NewIntList(*v);
    if (const auto v = Present(json, "first_active_ability_codes")) row->first_active_ability_codes = NewIntList(*v);
    if (const auto v = Present(json, "active_ability_codes")) row->active_ability_codes = NewIntList(*v);
    if (const auto v = Present(json, "first_passive_ability_codes")) row->first_passive_ability_codes = NewIntList(*v);
    if (const auto v = Present(json, "passive_ability_codes")) row->passive_ability_codes = NewIntList(*v);
    if (const auto v = Present(json, "awake_ability_groups")) row->awake_ability_groups = NewIntList(*v);
    // A nested object with a stat block of its own; `base_attr` stays null when the key is absent,
    // so test it before use.
    if (const auto v = Present(json, "unit_base_attr_master")) row->base_attr = StatusVO::Create(*v);
    return row;
}

std::string UnitMasterVO::PortrautTextureAssetAddress() const {
    return Core::AssetAddressPaths::GetCharacterUpperTextureAssetAddress(asset_name);
}

std::string UnitMasterVO::FaceIconAssetAddress() const {
    return Core::AssetAddressPaths::GetCharaIconAssetAddress(asset_name);
}

std::string UnitMasterVO::GachaRarityAssetAddress() const {
    switch (rarity) {
        case Rarity::Common: return Core::AssetAddressPaths::GetGachaRarityAssetAddress("rarity_name_normal_summoning");
        case Rarity::Rare: return Core::AssetAddressPaths::GetGachaRarityAssetAddress("rarity_name_rare_summoning");
        case Rarity::SuperRare:
            return Core::AssetAddressPaths::GetGachaRarityAssetAddress("rarity_name_super_rare_summoning");
        // SuperRareU ends up here too, as do numbers without an enumerator.
        default: return std::string();
    }
}

std::shared_ptr<UnitLevelMasterVO> UnitLevelMasterVO::Create(const MasterValue& json) {
    return Mapped<UnitLevelMasterVO>(json);
}

std::shared_ptr<UnitLevelAttrMasterVO> UnitLevelAttrMasterVO::Create(const MasterValue& json) {
    // Uses MappedPart to find `statusVO`, which the member's initializer has already created, so
    // the row starts with a zeroed stat block and not a null one.
    auto row = MappedWithPart<UnitLevelAttrMasterVO>(json);
    return row;
}

std::shared_ptr<UnitGradeMasterVO> UnitGradeMasterVO::Create(const MasterValue& json) {
    return Mapped<UnitGradeMasterVO>(json);
}

std::shared_ptr<UnitGradeAttrMasterVO> UnitGradeAttrMasterVO::Create(const MasterValue& json) {
    auto row = MappedWithPart<UnitGradeAttrMasterVO>(json);
    return row;
}

std::shared_ptr<UnitEnhancementMasterVO> UnitEnhancementMasterVO::Create(const MasterValue& json) {
    auto row = Mapped<UnitEnhancementMasterVO>(json);
    // The JSON key differs from the field name, so the materials are read separately after the
    // plain fields.
    row->requireItemVOs = Rows<EnhanceItemVO>(ValueRead::At(json, "required_item_masters"));
    return row;
}

std::string UnitEnhancementMasterVO::GetSoulGradeName() const {
    // The position is the grade, in the same order as SOUL_GRADE_COLOR, so reordering the entries
    // would mislabel grades.
    static const char* const kGrades[] = {"銅", "銀", "金", "碧", "蒼", "紫"};
    // The range check keeps the index inside the six entries: grade 2 gives "金級", while 6 and -1
    // give "級".
    const std::string grade_name = grade >= 0 && grade < 6 ? kGrades[grade] : "";
    return grade_name + "級";
}

std::shared_ptr<UnitEnhancementAttrMasterVO> UnitEnhancementAttrMasterVO::Create(const MasterValue& json) {
    auto row = MappedWithPart<UnitEnhancementAttrMasterVO>(json);
    return row;
}

std::shared_ptr<UnitHairColorMasterVO> UnitHairColorMasterVO::Create(const MasterValue& json) {
    auto row = Mapped<UnitHairColorMasterVO>(json);
    // Keeps only the low byte and scales it to 0 to 1: 255 becomes 1.0, 51 becomes 0.2, and 256
    // wraps to 0.
    auto channel = [](int v) { return static_cast<float>(v & 0xFF) / 255.0f; };
    // Must follow the mapping, which supplies the three channels; alpha is fixed at 1, fully
    // opaque.
    row->color = glm::vec4(channel(row->color_r), channel(row->color_g), channel(row->color_b), 1.0f);
    return row;
}

std::shared_ptr<UnitPresentItemMasterVO> UnitPresentItemMasterVO::Create(const MasterValue& json) {
    return Mapped<UnitPresentItemMasterVO>(json);
}

std::shared_ptr<ItemMasterVO> UnitPresentItemMasterVO::item_master() const {
    return MasterVO::GetItemMasterVO(item_code);
}

}  // namespace Quillmere::Voranth2::VO
