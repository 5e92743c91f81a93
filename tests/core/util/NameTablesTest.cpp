/*
 * Pins the name tables for scenes, tags, sorting layers, inputs and navigation areas. Each table
 * is copied into a vector of strings and compared with the expected entries, so an added, dropped
 * or moved name fails the test. Constants whose text differs from their identifier are checked
 * separately.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "BuildSettings.h"
#include "core/util/InputName.h"
#include "core/util/NavMeshLayerName.h"
#include "core/util/SceneName.h"
#include "core/util/SortingLayerName.h"
#include "core/util/TagName.h"

namespace {

using namespace Quillmere::Core::Util;

// Turns a table of any array type into one common vector type, so tables of different sizes fit
// the same case struct and compare by text.
template <typename Array>
std::vector<std::string> Strings(const Array& names) {
    return std::vector<std::string>(names.begin(), names.end());
}

TEST(NameTablesTest, TablesListTheProjectEntriesInOrder) {
    struct Case {
        const char* table;
        std::vector<std::string> names;
        std::vector<std::string> expected;
    };
    // Order and repeats both matter here. InputName has 20 entries but 13 distinct names, since
    // the block from Horizontal to Jump and the Submit entry each occur twice; a name alone does
    // not identify an entry.
    const std::vector<Case> cases = {
        {"SceneName",
         Strings(SceneName::names),
         {"Initialize", BuildSettings::kAssetDownloadScene, "Battle", "Field", "Home", "Prologue", "Title",
          "TutorialField"}},
        {"TagName",
         Strings(TagName::names),
         {"Untagged", "Respawn", "Finish", "EditorOnly", "MainCamera", "Player", "GameController", "Gimmick",
          "FieldCamera", "MenuCamera", "CameraCollider"}},
        {"SortingLayerName",
         Strings(SortingLayerName::names),
         {"Sky", "Far2", "Far", "SceneCanvas", "Near", "Near2", "BehindCharacter", "Enemy", "Character", "Default",
          "Transparent", "UI"}},
        {"InputName",
         Strings(InputName::names),
         {"Horizontal", "Vertical", "Fire1", "Fire2", "Fire3", "Jump", "Mouse X", "Mouse Y", "Mouse ScrollWheel",
          "Horizontal", "Vertical", "Fire1", "Fire2", "Fire3", "Jump", "Submit", "Submit", "Cancel", "Yaw",
          "Pitch"}},
    };
    for (const auto& c : cases) EXPECT_EQ(c.names, c.expected) << c.table;
}

TEST(NameTablesTest, ConstantsWhoseValueDiffersFromTheirName) {
    struct Case {
        std::string constant;
        std::string expected;
    };
    // The asset download scene is compared with the build setting rather than a literal, so the
    // test holds when that setting changes.
    for (const Case& c : {Case{InputName::MouseX, "Mouse X"}, Case{InputName::MouseY, "Mouse Y"},
                          Case{InputName::MouseScrollWheel, "Mouse ScrollWheel"},
                          Case{NavMeshLayerName::NotWalkable, "Not Walkable"},
                          Case{SceneName::AssetDownload, BuildSettings::kAssetDownloadScene}}) {
        EXPECT_EQ(c.constant, c.expected);
    }
}

TEST(NameTablesTest, NavigationAreasKeepTheFreeSlotsEmpty) {
    auto names = Strings(NavMeshLayerName::names);
    // Has to stop the test on failure, because the lines below step three entries past the
    // beginning.
    ASSERT_EQ(names.size(), 31u);
    EXPECT_EQ((std::vector<std::string>(names.begin(), names.begin() + 3)),
              (std::vector<std::string>{"Default", "Not Walkable", "Jump"}));
    // Entries 3 to 30 are empty strings that still take up their slots, which keeps each name at
    // its area index.
    EXPECT_TRUE(std::all_of(names.begin() + 3, names.end(), [](const std::string& n) { return n.empty(); }));
}

}  // namespace
