/*
 * Declares the record of one tutorial step: its kind, the codes it refers to, and small tests that
 * callers can use instead of comparing enum values.
 */
#pragma once

#include <boost/describe.hpp>
#include <boost/json/fwd.hpp>

#include <memory>
#include <string>
#include <vector>

#include "model/master/MasterValue.h"

// The tutorial step master row.
namespace Quillmere::Voranth2::VO {

// One row of "tutorial_masters".
struct TutorialMasterVO {
    static constexpr int TUTORIAL_FIELD_CODE = 100;
    enum class KIND : int { Default = 0, GameStart = 1, Prologue = 2, Battle = 3, Field = 4, Story = 5, Gacha = 6, Home = 7 };
    enum class TUTORIAL_MENU_BUTTON : int { Default = 0, Gacha = 1, Story = 2 };

    int id = 0;
    int code = 0;
    // Starts as Default (0), for which all the kind tests below are false.
    KIND kind{};
    int enemy_group_code = 0;
    int field_code = 0;
    int field_object_code = 0;
    int story_code = 0;
    int gacha_code = 0;
    TUTORIAL_MENU_BUTTON menu_button{};
    std::string description;

    static std::shared_ptr<TutorialMasterVO> Create(const MasterValue& json);

    bool IsGameStart() const { return kind == KIND::GameStart; }
    bool IsPrologue() const { return kind == KIND::Prologue; }
    bool IsBattle() const { return kind == KIND::Battle; }
    bool IsField() const { return kind == KIND::Field; }
    bool IsStory() const { return kind == KIND::Story; }
    bool IsGacha() const { return kind == KIND::Gacha; }
    bool IsHome() const { return kind == KIND::Home; }
    // Depends on the code, not on the kind: a Battle step with story_code 12 has a story although
    // IsStory is false.
    bool hasStory() const { return story_code > 0; }
};

// A new field must be listed here as well, or code that walks the description will not see it.
BOOST_DESCRIBE_STRUCT(TutorialMasterVO, (), (id, code, kind, enemy_group_code, field_code, field_object_code, story_code, gacha_code, menu_button, description))

}  // namespace Quillmere::Voranth2::VO
