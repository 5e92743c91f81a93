/*
 * Holds compile-time constants only, so including it brings in no state and no other header.
 */
#pragma once

namespace Quillmere::Voranth2::Common {

// The value sets and command words of story rows.
struct StoryConstants {
    // Hidden is 0 and also the default kind of a StorySpekerVO, so a speaker nobody filled in
    // counts as hidden.
    enum class SpeakerKind : int { Hidden = 0, Unit = 1, NPC = 2, Enemy = 3 };
    enum class PositionKind : int { None = 0, Left = 1, Right = 2 };
    // The same word has different numbers in different sets: Surprise is 5 here but 2 in
    // ActionKind and EmotionKind. A raw int therefore means something only together with its own
    // enum.
    enum class FaceKind : int { None = 0, Normal = 1, Grad = 2, Angry = 3, Sad = 4, Surprise = 5, Unique = 6 };
    enum class ActionKind : int { None = 0, Idol2 = 1, Surprise = 2, Hand = 3, Nod = 4 };
    enum class EmotionKind : int {
        None = 0, Exclamation = 1, Surprise = 2, Glad = 3, Notice = 4, Happy = 5, Sigh = 6, Question = 7,
        Angry = 8, Silence = 9, Inpatience = 10, Sulky = 11, Grow = 12, Twinkle = 13, Like = 14, Sweat = 15,
        Shock = 16, Sleepy = 17
    };
    enum class DisplayKind : int {
        Character = 0, Enemy = 1, StageDirectionBottom = 2, StageDirectionMiddle = 3, CharacterIntroduce = 4
    };

    static constexpr const char* COMMAND_EFFECT = "effect";
    static constexpr const char* COMMAND_INPUT = "input";
    static constexpr const char* COMMAND_CASE = "case";
    static constexpr const char* COMMAND_GOTO = "goto";
    static constexpr const char* COMMAND_SLEEP = "sleep";
    static constexpr const char* COMMAND_HIDDEN = "hidden";
    static constexpr int FIRST_STORY_CODE = 1;
    static constexpr double POSITION_DEFAULT_SCALE = 1.0;
};

}  // namespace Quillmere::Voranth2::Common
