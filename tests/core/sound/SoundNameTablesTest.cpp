/*
 * Checks the tables of effect, music and jingle names: their sizes, their first and last entries
 * and their order, and the text behind some of the constants. Adding or removing a name means
 * updating the expected size here.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "core/sound/BGMName.h"
#include "core/sound/JingleName.h"
#include "core/sound/SEName.h"

namespace {

using namespace Quillmere::Core::Sound;

// Compares the entries as strings, because comparing the pointers themselves would order them by
// address and not by text.
template <typename Array>
bool SortedByCharacterCode(const Array& names) {
    return std::is_sorted(names.begin(), names.end(),
                          [](const char* a, const char* b) { return std::string(a) < std::string(b); });
}

TEST(SoundNameTablesTest, TablesHaveTheirEntriesSortedByCharacterCode) {
    EXPECT_EQ(SEName::names.size(), 419u);
    EXPECT_EQ(std::string(SEName::names.front()), "default");
    EXPECT_EQ(std::string(SEName::names.back()), "se_sy_titletap");
    EXPECT_TRUE(SortedByCharacterCode(SEName::names));
    // The sort check accepts equal neighbours, so duplicates are caught here: a set drops them and
    // would come out smaller than the table.
    EXPECT_EQ(std::set<std::string>(SEName::names.begin(), SEName::names.end()).size(), SEName::names.size());

    EXPECT_EQ(BGMName::names.size(), 28u);
    EXPECT_EQ(std::string(BGMName::names.front()), "bgm_battle_01");
    EXPECT_EQ(std::string(BGMName::names.back()), "default");
    EXPECT_TRUE(SortedByCharacterCode(BGMName::names));

    // Asserted and not just expected, because the next line reads the first entry.
    ASSERT_EQ(JingleName::names.size(), 1u);
    EXPECT_EQ(std::string(JingleName::names[0]), JingleName::jingle_test);
}

TEST(SoundNameTablesTest, ConstantsCarryTheAssetNames) {
    struct Case {
        std::string constant;
        std::string expected;
    };
    // Some constants cannot be spelled like their text: an identifier allows no hyphen, and
    // "default" is a keyword, hence the trailing underscore.
    for (const Case& c : {Case{SEName::se_ev_chikitin01, "se_ev_chikiti-n01"}, Case{SEName::default_, "default"},
                          Case{SEName::se_AppearanceEnemy, "se_AppearanceEnemy"},
                          Case{SEName::se_sy_summon_result, "se_sy_summon_result"},
                          Case{BGMName::default_, "default"}, Case{BGMName::bgm_title_01, "bgm_title_01"}}) {
        EXPECT_EQ(c.constant, c.expected);
    }
    // Upper-case letters sort before lower-case ones.
    auto upper = std::find(SEName::names.begin(), SEName::names.end(), std::string_view("se_ExitObject"));
    auto lower = std::find(SEName::names.begin(), SEName::names.end(), std::string_view("se_battle_ogi"));
    // The iterators compare by position in the table. The names first differ after "se_", where
    // 'E' is 69 and 'b' is 98.
    EXPECT_LT(upper, lower);
}

}  // namespace
