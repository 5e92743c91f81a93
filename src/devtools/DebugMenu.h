#pragma once

#include <optional>
#include <string>

namespace Quillmere::Voranth2::Development {

// The scene "DebugMenu" (loaded over the current one) with the launchers, and a target of
// the development executable's --then: "battle:CODE", "battle:CODE:replay",
// "battle:CODE:record", "raid:ID", "story:CODE", "town", "quest:CODE", "quests" or "menu"
// (the menu alone).
struct DebugMenu {
    static void RegisterScene();

    struct Target {
        std::string kind;  // battle, raid, story, town, quest, quests, menu
        std::string text;  // what goes into the launcher's field
        int mode = 0;      // the battle's dropdown option: 0 off, 1 replay, 2 record
    };
    // Nothing for a text of no known form.
    static std::optional<Target> Parse(const std::string& text);
    // Works the launcher of the target on the loaded menu; false when the menu is not there.
    static bool Launch(const Target& target);
};

}  // namespace Quillmere::Voranth2::Development
