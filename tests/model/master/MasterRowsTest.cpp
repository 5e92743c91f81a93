/*
 * Feeds small JSON literals to the rows' Create factories and checks the members that come out.
 * Optional members absent from the JSON keep a default or a null pointer, a list sent empty is a
 * present but empty list, and a wrong type or a missing required key throws. Several tests follow
 * values that the factories work out from others: stat blocks, colours, a rotation, and prizes
 * picked by code. Each test builds its own rows, so none depends on another having run.
 */
#include <gtest/gtest.h>

#include <boost/json.hpp>

#include "core/util/JsonErrors.h"
#include "model/master/MasterVO.h"

using namespace Quillmere::Voranth2::VO;
namespace json = boost::json;

namespace {
// The literals have to be well formed: a parse error in Boost.JSON is also a std::runtime_error,
// so a typo would pass for the expected throw in RequiredHandReadKeys.
json::value J(const char* text) { return json::parse(text); }
}  // namespace

TEST(MasterRows, UnitListsAreAbsentUnlessSentAndTheBaseStatsComeFromTheirObject) {
    auto bare = UnitMasterVO::Create(J(R"({"code": 1, "rarity": 3, "role": 4})"));
    EXPECT_EQ(bare->rarity, Rarity::SuperRare);
    EXPECT_EQ(bare->role, Role::spear);
    EXPECT_EQ(bare->present_item_groups, nullptr);
    EXPECT_EQ(bare->awake_ability_groups, nullptr);
    EXPECT_EQ(bare->base_attr, nullptr);

    auto full = UnitMasterVO::Create(J(R"({"code": 2, "present_item_groups": [], "active_ability_codes": [5, 3],
        "unit_base_attr_master": {"hp": 900, "agility": 12}})"));
    // An empty array gives a list with nothing in it, unlike the null pointer that an unsent key
    // leaves in bare.
    ASSERT_TRUE(full->present_item_groups);
    EXPECT_TRUE(full->present_item_groups->empty());
    EXPECT_EQ(*full->active_ability_codes, (std::vector<int>{5, 3}));
    ASSERT_TRUE(full->base_attr);
    EXPECT_EQ(full->base_attr->hp, 900);
    EXPECT_EQ(full->base_attr->agility, 12);
    // No conversion takes place: the text "5" is refused where an int is wanted.
    EXPECT_THROW(UnitMasterVO::Create(J(R"({"active_ability_codes": ["5"]})")),
                 Quillmere::Core::Util::InvalidCastException);
}

TEST(MasterRows, FlatRowsFillTheirStatBlockFromTheSameObject) {
    auto level = UnitLevelAttrMasterVO::Create(J(R"({"code": 1, "level_attr_group": 2, "level": 3, "power": 7, "hp": 40, "mp": 5})"));
    EXPECT_EQ(level->level, 3);
    // hp and mp stand beside level in the JSON, with no nested object, and still land in statusVO.
    EXPECT_EQ(level->statusVO->hp, 40);
    EXPECT_EQ(level->statusVO->mp, 5);
    auto rune = RunePassiveAttrMasterVO::Create(J(R"({"code": 1, "rarity": 4, "critical_ratio": 20})"));
    EXPECT_EQ(rune->rarity, RunePassiveAttrMasterVO::RARITY::ur);
    EXPECT_EQ(rune->statusVO->critical_ratio, 20);
    // A null element still gets a block of its own.
    auto empty = EquipmentLevelAttrMasterVO::Create(json::value(nullptr));
    ASSERT_TRUE(empty->statusVO);
    EXPECT_EQ(empty->statusVO->hp, 0);
}

TEST(MasterRows, EquipmentKeepsItsDefaultsAndReadsItsType) {
    auto e = EquipmentMasterVO::Create(J(R"({"code": 5, "equipment_type": 3})"));
    EXPECT_EQ(e->equipment_type, EquipmentMasterVO::EQUIPMENT_TYPE::accessory);
    // An unsent requirement reads as -1, so a plain zero must not be taken for "no requirement".
    EXPECT_EQ(e->required_unit_code, -1);
    EXPECT_EQ(e->required_tribe_kind, -1);
    EXPECT_EQ(e->required_roles, nullptr);
    EXPECT_EQ(e->base_attr, nullptr);
    auto worn = EquipmentMasterVO::Create(
        J(R"({"equipment_type": 1, "required_unit_code": 1010, "required_roles": [1, 4], "equipment_base_attr_master": {"p_offense": 30}})"));
    EXPECT_EQ(worn->required_unit_code, 1010);
    EXPECT_EQ(*worn->required_roles, (std::vector<int>{1, 4}));
    EXPECT_EQ(worn->base_attr->p_offense, 30);
}

TEST(MasterRows, RequiredHandReadKeys) {
    struct Case {
        const char* what;
        std::function<void()> create;
    };
    // Where a row needs several keys, a case sends the others so that the throw comes from the one
    // it names: the two enemy group cases each send the list that the other leaves out.
    std::vector<Case> cases = {
        {"equipment type", [] { EquipmentMasterVO::Create(J(R"({"code": 1})")); }},
        {"rune position", [] { RuneMasterVO::Create(J(R"({"code": 1})")); }},
        {"rune passive rarity", [] { RunePassiveAttrMasterVO::Create(J(R"({"code": 1})")); }},
        {"shop goods", [] { ShopMasterVO::Create(J(R"({"code": 1})")); }},
        {"enemy group drops", [] { EnemyGroupMasterVO::Create(J(R"({"code": 1, "enemy_unit_codes": []})")); }},
        {"enemy group units", [] { EnemyGroupMasterVO::Create(J(R"({"code": 1, "enemy_drop_item_masters": []})")); }},
        {"enemy attacks", [] { EnemyUnitMasterVO::Create(J(R"({"code": 1})")); }},
        {"attack motion", [] { Attack::Create(J(R"({"code": 1})")); }},
        {"ability motion", [] { ActiveAbilityMasterVO::Create(J(R"({"code": 1, "action_type": 1})")); }},
        {"awakening kind", [] { AwakeAbilityMasterVO::Create(J(R"({"code": 1})")); }},
        {"field kind", [] {
             FieldMasterVO::Create(J(R"({"code": 1, "field_object_masters": [], "field_encount_masters": []})"));
         }},
        {"field objects", [] { FieldMasterVO::Create(J(R"({"code": 1, "kind": 1, "field_encount_masters": []})")); }},
        {"object kind", [] { FieldObjectMasterVO::Create(J(R"({"code": 1})")); }},
        {"encounter pattern", [] { FieldEncountMasterVO::Create(J(R"({"code": 1})")); }},
        {"quest type", [] { QuestMasterVO::Create(J(R"({"code": 1})")); }},
        {"quest group codes", [] { QuestGroupMasterVO::Create(J(R"({"code": 1})")); }},
        {"recipe materials", [] { RecipeMasterVO::Create(J(R"({"code": 1, "recipe_precondition_masters": []})")); }},
        {"recipe rewards", [] { RecipeRewardMasterVO::Create(J(R"({"code": 1})")); }},
        {"enhancement materials", [] { UnitEnhancementMasterVO::Create(J(R"({"code": 1})")); }},
        {"material quantity", [] { EnhanceItemVO::Create(J(R"({"item_code": 1})")); }},
        {"effect bonuses", [] { ActiveAbilityEffectMasterVO::Create(J(R"({"id": 1, "bonus1_attrs": [], "bonus2_attrs": []})")); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The base class is enough here, since the cases need not share one exception type.
        EXPECT_THROW(c.create(), std::runtime_error);
    }
}

TEST(MasterRows, OptionalNestedRows) {
    auto effect = ActiveAbilityEffectMasterVO::Create(
        J(R"({"id": 1, "bonus1_attrs": [10, 20], "bonus2_attrs": null, "bonus3_attrs": [], "additional_damage_ratio": 1.5})"));
    EXPECT_EQ(effect->bonus1_attrs, (std::vector<int>{10, 20}));
    // The member is a vector held by value, so a null sent for it shows up as empty; leaving
    // bonus3_attrs out altogether throws, as in the last case above.
    EXPECT_TRUE(effect->bonus2_attrs.empty());
    EXPECT_DOUBLE_EQ(effect->additional_damage_ratio, 1.5);

    auto stamp = StampMasterVO::Create(J(R"({"id": 1, "name": "s", "categories": [3]})"));
    // The JSON key is categories, while the member is spelled categoris.
    EXPECT_EQ(*stamp->categoris, std::vector<int>{3});
    EXPECT_EQ(StampMasterVO::Create(J(R"({"id": 2})"))->categoris, nullptr);

    auto object = FieldObjectMasterVO::Create(J(R"({"code": 1, "kind": 20, "scale": 2, "direction": 90, "pos_x": 1.5, "pos_y": 0, "pos_z": -2})"));
    EXPECT_EQ(object->kind, FieldObjectKind::mining);
    EXPECT_EQ(object->enemy_pop_wday, -1);
    EXPECT_EQ(object->field_object_reward_masters, nullptr);
    EXPECT_FLOAT_EQ(object->localPosition.x, 1.5f);
    EXPECT_FLOAT_EQ(object->localPosition.z, -2.0f);
    // The single scale number reaches the y axis too.
    EXPECT_FLOAT_EQ(object->localScale.y, 2.0f);
    // Turning (0, 0, 1) by 90 degrees about y gives (sin 90, 0, cos 90) = (1, 0, 0); the tolerance
    // absorbs the float cosine, which is not exactly zero.
    glm::vec3 forward = object->localRotation * glm::vec3(0.0f, 0.0f, 1.0f);
    EXPECT_NEAR(forward.x, 1.0f, 1e-5);  // 90 degrees about the vertical axis
    EXPECT_NEAR(forward.z, 0.0f, 1e-5);
    auto rewarded = FieldObjectMasterVO::Create(J(R"({"kind": 10, "field_object_reward_masters": []})"));
    ASSERT_TRUE(rewarded->field_object_reward_masters);
    EXPECT_TRUE(rewarded->field_object_reward_masters->empty());
}

TEST(MasterRows, GachaRecommendationsPickTheirPrizes) {
    auto g = GachaMasterVO::Create(J(R"({"code": 1, "start_at": "2026-01-01 00:00:00", "end_at": null,
        "item_masters": [{"item_code": 7, "weight": 1}, {"item_code": 8}, {"item_code": 7, "weight": 2}],
        "recommended_item_codes": [7, 99]})"));
    EXPECT_EQ(g->start_at_str, "2026-01-01 00:00:00");
    EXPECT_EQ(g->end_at_str, "");
    EXPECT_EQ(g->gacha_button_masters, nullptr);
    EXPECT_EQ(*g->recommended_item_codes, (std::vector<int>{7, 99}));
    // Code 99 has no item and is skipped, and 7 matches two items but yields one prize, so two
    // codes give a list of one.
    ASSERT_EQ(g->recommended_item_masters->size(), 1u);
    // Comparing the pointers shows that the prize is the very row in the item list, the first with
    // code 7 (weight 1), and not a copy.
    EXPECT_EQ(g->recommended_item_masters->front(), g->gacha_item_masters->front());
}

TEST(MasterRows, AchievementPeriods) {
    auto a = AchievementMasterVO::Create(J(R"({"code": 1, "beginning_at": "2026-02-01", "end_at": "2026-03-01"})"));
    EXPECT_EQ(a->beginning_at, "2026-02-01");
    EXPECT_EQ(a->end_at, "2026-03-01");
    auto open = AchievementMasterVO::Create(J(R"({"code": 2, "beginning_at": null})"));
    EXPECT_EQ(open->beginning_at, "");
    // The by-name mapping comes first and takes only a string for a text member.
    EXPECT_THROW(AchievementMasterVO::Create(J(R"({"code": 3, "end_at": 20260301})")),
                 Quillmere::Core::Util::InvalidCastException);
}

TEST(MasterRows, HairColourKeepsTheLowEightBitsOfEachChannel) {
    // 256 is 0x100, whose low byte is 0, and 383 - 256 = 127; each byte is then divided by 255.
    // Alpha has no key here and comes out as 1.
    auto c = UnitHairColorMasterVO::Create(J(R"({"code": 1, "color_r": 255, "color_g": 256, "color_b": 383})"));
    EXPECT_FLOAT_EQ(c->color.r, 1.0f);
    EXPECT_FLOAT_EQ(c->color.g, 0.0f);
    EXPECT_FLOAT_EQ(c->color.b, 127.0f / 255.0f);
    EXPECT_FLOAT_EQ(c->color.a, 1.0f);
}

TEST(MasterRows, EnhancementMaterialsInArrayOrder) {
    auto e = UnitEnhancementMasterVO::Create(
        J(R"({"code": 1, "required_item_masters": [{"item_code": 10004, "quantity": 2}, {"item_code": 1, "quantity": 1000}]})"));
    ASSERT_EQ(e->requireItemVOs.size(), 2u);
    EXPECT_EQ(e->requireItemVOs[0]->itemVO->item_code, 10004);
    // The JSON quantity arrives as num; id stays 0 because the JSON has none to give.
    EXPECT_EQ(e->requireItemVOs[0]->itemVO->num, 2);
    EXPECT_EQ(e->requireItemVOs[1]->itemVO->num, 1000);
    EXPECT_EQ(e->requireItemVOs[1]->itemVO->id, 0);
}
