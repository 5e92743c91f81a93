/*
 * Checks that PathUtils joins paths and strips extensions as plain text, turning backslashes into
 * forward slashes in both cases.
 */
#include "core/assets/PathUtils.h"

#include <gtest/gtest.h>

TEST(PathUtils, Combine) {
    struct Case {
        std::string a, b, expected;
    };
    // An empty side adds no slash, and a second part that starts with "/" replaces the first one.
    for (const auto& c : std::vector<Case>{
             {"Assets/Root", "Models", "Assets/Root/Models"},
             {"Assets/Root/", "Models", "Assets/Root/Models"},
             {"Assets\\Root", "Models\\pc", "Assets/Root/Models/pc"},
             {"Assets/Root", "", "Assets/Root"},
             {"", "Models", "Models"},
             {"Assets/Root", "/abs/x", "/abs/x"},
         }) {
        EXPECT_EQ(PathUtils::Combine(c.a, c.b), c.expected) << c.a << " + " << c.b;
    }
    EXPECT_EQ(PathUtils::Combine(std::vector<std::string>{"Assets", "Root", "Masters", "masters"}),
              "Assets/Root/Masters/masters");
    // The empty part is skipped, "/Other" discards "Assets", and "x" is then added to it.
    EXPECT_EQ(PathUtils::Combine(std::vector<std::string>{"Assets", "", "/Other", "x"}), "/Other/x");
}

TEST(PathUtils, GetPathWithoutExtensionRemovesOnlyTheFinalExtension) {
    struct Case {
        std::string path, expected;
    };
    // Dots in folder names do not count. A name that is just ".png" is removed whole, which leaves
    // the slash, while a single dot at the end is kept.
    for (const auto& c : std::vector<Case>{
             {"Assets\\Models\\pc\\pc_1010.prefab", "Assets/Models/pc/pc_1010"},
             {"Assets\\Models\\pc\\pc_1010", "Assets/Models/pc/pc_1010"},
             {"Assets/a.json/b.json", "Assets/a.json/b"},
             {"Assets/x.tar.gz", "Assets/x.tar"},
             {"Assets/.png/.png", "Assets/.png/"},
             {"Assets/v1.2/name", "Assets/v1.2/name"},
             {"Assets/name.", "Assets/name."},
             {"", ""},
         }) {
        EXPECT_EQ(PathUtils::GetPathWithoutExtension(c.path), c.expected) << c.path;
    }
}
