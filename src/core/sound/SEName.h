/*
 * Gives each effect name as a constant for code that wants one and as an array for code that walks
 * them all. The two lists run in the same order but nothing ties them together, so a new effect
 * needs a constant, an array element in sorted position and a higher array count. Too small a
 * count does not compile; too large a one compiles and leaves null pointers at the end. The
 * entries are plain character pointers, so compare them by text: == compares addresses, and equal
 * literals need not share one.
 */
#pragma once

#include <array>

namespace Quillmere::Core::Sound {

// One constant per effect asset of the project. A constant drops the characters an
// identifier may not hold ("se_ev_chikiti-n01" is se_ev_chikitin01); "default" is
// default_ because the word is reserved.
struct SEName {
    // Index 0 of the array, because 'd' sorts before the 's' that starts the other names. In
    // BGMName the same text comes last, since music names start with 'b'. The text is "default"
    // without the underscore, so a lookup by the identifier's spelling finds nothing.
    static constexpr const char* default_ = "default";
    // The six names with a capital after "se_" fill indices 1 to 6. Capitals have lower character
    // codes than small letters ('A' is 65, 'b' is 98), which puts them ahead of se_battle_ogi. A
    // sort that ignores case would move them, and a binary search that compares by character code
    // would then miss names.
    static constexpr const char* se_AppearanceEnemy = "se_AppearanceEnemy";
    static constexpr const char* se_DisappearanceEnemy = "se_DisappearanceEnemy";
    static constexpr const char* se_EntryEffect = "se_EntryEffect";
    static constexpr const char* se_EntryObject = "se_EntryObject";
    static constexpr const char* se_ExitEffect = "se_ExitEffect";
    static constexpr const char* se_ExitObject = "se_ExitObject";
    // This text is also the start of the four names after it, up to se_battle_ogipointmax.
    // SEContainer::Find compares whole names, so asking for "se_battle_ogi" cannot return
    // se_battle_ogieff_01; a test for a matching start would accept five entries here.
    static constexpr const char* se_battle_ogi = "se_battle_ogi";
    static constexpr const char* se_battle_ogieff_01 = "se_battle_ogieff_01";
    static constexpr const char* se_battle_ogieff_02 = "se_battle_ogieff_02";
    static constexpr const char* se_battle_ogipoint = "se_battle_ogipoint";
    static constexpr const char* se_battle_ogipointmax = "se_battle_ogipointmax";
    // The last two battle names, at indices 12 and 13; lose comes before win by letter, so their
    // order carries no meaning beyond sorting.
    static constexpr const char* se_battle_result_lose = "se_battle_result_lose";
    static constexpr const char* se_battle_result_win = "se_battle_result_win";
    // Start of the 211 names of the form se_e_ and seven digits, at indices 14 to 224. The digits
    // have a fixed width, so text order and numeric order agree; a number written without its
    // leading zeros would break both the sorting and the match. The group comes before se_ev_
    // because an underscore (95) sorts before 'v' (118).
    static constexpr const char* se_e_1010101 = "se_e_1010101";
    static constexpr const char* se_e_1010102 = "se_e_1010102";
    static constexpr const char* se_e_1010103 = "se_e_1010103";
    static constexpr const char* se_e_1010104 = "se_e_1010104";
    static constexpr const char* se_e_1010105 = "se_e_1010105";
    static constexpr const char* se_e_1010106 = "se_e_1010106";
    static constexpr const char* se_e_1010107 = "se_e_1010107";
    // The numbers jump from 1010107 to 1010301. Code that counts upward to reach the next effect
    // would produce names that are not in the table, so take names from the array or check them
    // against it.
    static constexpr const char* se_e_1010301 = "se_e_1010301";
    static constexpr const char* se_e_1010302 = "se_e_1010302";
    // A run of eight, 1020101 to 1020108, at indices 23 to 30. It is followed by 1020111, so
    // 1020109 and 1020110 have no entry.
    static constexpr const char* se_e_1020101 = "se_e_1020101";
    static constexpr const char* se_e_1020102 = "se_e_1020102";
    static constexpr const char* se_e_1020103 = "se_e_1020103";
    static constexpr const char* se_e_1020104 = "se_e_1020104";
    static constexpr const char* se_e_1020105 = "se_e_1020105";
    static constexpr const char* se_e_1020106 = "se_e_1020106";
    static constexpr const char* se_e_1020107 = "se_e_1020107";
    static constexpr const char* se_e_1020108 = "se_e_1020108";
    // The first number that also has suffixed forms. The plain name comes first because a text
    // sorts before any longer text that begins with it; then come _curse, _fire, _holy, _water and
    // _wind in letter order. Together they fill indices 31 to 36.
    static constexpr const char* se_e_1020111 = "se_e_1020111";
    static constexpr const char* se_e_1020111_curse = "se_e_1020111_curse";
    static constexpr const char* se_e_1020111_fire = "se_e_1020111_fire";
    static constexpr const char* se_e_1020111_holy = "se_e_1020111_holy";
    static constexpr const char* se_e_1020111_water = "se_e_1020111_water";
    static constexpr const char* se_e_1020111_wind = "se_e_1020111_wind";
    // Repeats the same five suffixes at indices 38 to 42, after the plain name at 37. A name
    // joined from number and suffix, such as "se_e_1020112" and "_fire", matches its entry
    // exactly, provided the suffix is in lower case and keeps its underscore.
    static constexpr const char* se_e_1020112 = "se_e_1020112";
    static constexpr const char* se_e_1020112_curse = "se_e_1020112_curse";
    static constexpr const char* se_e_1020112_fire = "se_e_1020112_fire";
    static constexpr const char* se_e_1020112_holy = "se_e_1020112_holy";
    static constexpr const char* se_e_1020112_water = "se_e_1020112_water";
    static constexpr const char* se_e_1020112_wind = "se_e_1020112_wind";
    // Stands alone, with no suffixed forms and no 1020202 after it. Adding "_fire" to this name
    // gives a text that the table does not hold, so the suffix rule of the two numbers before it
    // cannot be applied to each effect.
    static constexpr const char* se_e_1020201 = "se_e_1020201";
    // Twelve numbers without a gap, 1020301 to 1020312, at indices 44 to 55. Within this run the
    // index is 43 plus the last two digits: 1020310 is at 43 + 10 = 53. That holds only until an
    // entry is added earlier in the table, so do not store indices.
    static constexpr const char* se_e_1020301 = "se_e_1020301";
    static constexpr const char* se_e_1020302 = "se_e_1020302";
    static constexpr const char* se_e_1020303 = "se_e_1020303";
    static constexpr const char* se_e_1020304 = "se_e_1020304";
    static constexpr const char* se_e_1020305 = "se_e_1020305";
    static constexpr const char* se_e_1020306 = "se_e_1020306";
    static constexpr const char* se_e_1020307 = "se_e_1020307";
    static constexpr const char* se_e_1020308 = "se_e_1020308";
    static constexpr const char* se_e_1020309 = "se_e_1020309";
    static constexpr const char* se_e_1020310 = "se_e_1020310";
    static constexpr const char* se_e_1020311 = "se_e_1020311";
    static constexpr const char* se_e_1020312 = "se_e_1020312";
    // Three runs of different lengths follow one another: seven from 1020401, eight from 1020501
    // and five from 1020601. A loop with one shared upper limit would either stop short in the
    // second run or ask for names like se_e_1020606 that have no entry.
    static constexpr const char* se_e_1020401 = "se_e_1020401";
    static constexpr const char* se_e_1020402 = "se_e_1020402";
    static constexpr const char* se_e_1020403 = "se_e_1020403";
    static constexpr const char* se_e_1020404 = "se_e_1020404";
    static constexpr const char* se_e_1020405 = "se_e_1020405";
    static constexpr const char* se_e_1020406 = "se_e_1020406";
    static constexpr const char* se_e_1020407 = "se_e_1020407";
    static constexpr const char* se_e_1020501 = "se_e_1020501";
    static constexpr const char* se_e_1020502 = "se_e_1020502";
    static constexpr const char* se_e_1020503 = "se_e_1020503";
    static constexpr const char* se_e_1020504 = "se_e_1020504";
    static constexpr const char* se_e_1020505 = "se_e_1020505";
    static constexpr const char* se_e_1020506 = "se_e_1020506";
    static constexpr const char* se_e_1020507 = "se_e_1020507";
    static constexpr const char* se_e_1020508 = "se_e_1020508";
    static constexpr const char* se_e_1020601 = "se_e_1020601";
    static constexpr const char* se_e_1020602 = "se_e_1020602";
    static constexpr const char* se_e_1020603 = "se_e_1020603";
    static constexpr const char* se_e_1020604 = "se_e_1020604";
    static constexpr const char* se_e_1020605 = "se_e_1020605";
    // The 1030 numbers are split into short runs of four, one, two and one, at indices 76 to 83.
    // The fifth digit pair changes before the last pair has filled up, so the count of each run
    // has to come from the table.
    static constexpr const char* se_e_1030101 = "se_e_1030101";
    static constexpr const char* se_e_1030102 = "se_e_1030102";
    static constexpr const char* se_e_1030103 = "se_e_1030103";
    static constexpr const char* se_e_1030104 = "se_e_1030104";
    static constexpr const char* se_e_1030201 = "se_e_1030201";
    static constexpr const char* se_e_1030301 = "se_e_1030301";
    static constexpr const char* se_e_1030302 = "se_e_1030302";
    static constexpr const char* se_e_1030401 = "se_e_1030401";
    // Eight numbers without a gap, at indices 84 to 91, none with a suffix.
    static constexpr const char* se_e_1040101 = "se_e_1040101";
    static constexpr const char* se_e_1040102 = "se_e_1040102";
    static constexpr const char* se_e_1040103 = "se_e_1040103";
    static constexpr const char* se_e_1040104 = "se_e_1040104";
    static constexpr const char* se_e_1040105 = "se_e_1040105";
    static constexpr const char* se_e_1040106 = "se_e_1040106";
    static constexpr const char* se_e_1040107 = "se_e_1040107";
    static constexpr const char* se_e_1040108 = "se_e_1040108";
    // This run starts at 04: there is no 1050101, 1050102 or 1050103. It is also the one number of
    // the three in its run without suffixed forms, so "se_e_1050104_fire" matches nothing, while
    // the same suffix on 1050105 does.
    static constexpr const char* se_e_1050104 = "se_e_1050104";
    // Again a plain name followed by the five suffixes, at indices 93 to 98. The plain name is an
    // entry of its own, so code that finds no suffix to add can still use it.
    static constexpr const char* se_e_1050105 = "se_e_1050105";
    static constexpr const char* se_e_1050105_curse = "se_e_1050105_curse";
    static constexpr const char* se_e_1050105_fire = "se_e_1050105_fire";
    static constexpr const char* se_e_1050105_holy = "se_e_1050105_holy";
    static constexpr const char* se_e_1050105_water = "se_e_1050105_water";
    static constexpr const char* se_e_1050105_wind = "se_e_1050105_wind";
    // Same layout as 1050105, six places further on: its _holy form is at index 102, against 96
    // for that of 1050105.
    static constexpr const char* se_e_1050106 = "se_e_1050106";
    static constexpr const char* se_e_1050106_curse = "se_e_1050106_curse";
    static constexpr const char* se_e_1050106_fire = "se_e_1050106_fire";
    static constexpr const char* se_e_1050106_holy = "se_e_1050106_holy";
    static constexpr const char* se_e_1050106_water = "se_e_1050106_water";
    static constexpr const char* se_e_1050106_wind = "se_e_1050106_wind";
    // Fourteen plain numbers, 1050201 to 1050214, at indices 105 to 118. They sit between two
    // groups with suffixes but have none themselves.
    static constexpr const char* se_e_1050201 = "se_e_1050201";
    static constexpr const char* se_e_1050202 = "se_e_1050202";
    static constexpr const char* se_e_1050203 = "se_e_1050203";
    static constexpr const char* se_e_1050204 = "se_e_1050204";
    static constexpr const char* se_e_1050205 = "se_e_1050205";
    static constexpr const char* se_e_1050206 = "se_e_1050206";
    static constexpr const char* se_e_1050207 = "se_e_1050207";
    static constexpr const char* se_e_1050208 = "se_e_1050208";
    static constexpr const char* se_e_1050209 = "se_e_1050209";
    static constexpr const char* se_e_1050210 = "se_e_1050210";
    static constexpr const char* se_e_1050211 = "se_e_1050211";
    static constexpr const char* se_e_1050212 = "se_e_1050212";
    static constexpr const char* se_e_1050213 = "se_e_1050213";
    static constexpr const char* se_e_1050214 = "se_e_1050214";
    // Five numbers, each with the plain name and the same five suffixes, make thirty entries at
    // indices 119 to 148. The position follows from 119 plus six for each earlier number plus the
    // place in the group: 1050303_holy is 119 + 12 + 3 = 134. A suffix added to one number alone
    // would break that spacing, though not the sorting.
    static constexpr const char* se_e_1050301 = "se_e_1050301";
    static constexpr const char* se_e_1050301_curse = "se_e_1050301_curse";
    static constexpr const char* se_e_1050301_fire = "se_e_1050301_fire";
    static constexpr const char* se_e_1050301_holy = "se_e_1050301_holy";
    static constexpr const char* se_e_1050301_water = "se_e_1050301_water";
    static constexpr const char* se_e_1050301_wind = "se_e_1050301_wind";
    static constexpr const char* se_e_1050302 = "se_e_1050302";
    static constexpr const char* se_e_1050302_curse = "se_e_1050302_curse";
    static constexpr const char* se_e_1050302_fire = "se_e_1050302_fire";
    static constexpr const char* se_e_1050302_holy = "se_e_1050302_holy";
    static constexpr const char* se_e_1050302_water = "se_e_1050302_water";
    static constexpr const char* se_e_1050302_wind = "se_e_1050302_wind";
    static constexpr const char* se_e_1050303 = "se_e_1050303";
    static constexpr const char* se_e_1050303_curse = "se_e_1050303_curse";
    static constexpr const char* se_e_1050303_fire = "se_e_1050303_fire";
    static constexpr const char* se_e_1050303_holy = "se_e_1050303_holy";
    static constexpr const char* se_e_1050303_water = "se_e_1050303_water";
    static constexpr const char* se_e_1050303_wind = "se_e_1050303_wind";
    static constexpr const char* se_e_1050304 = "se_e_1050304";
    static constexpr const char* se_e_1050304_curse = "se_e_1050304_curse";
    static constexpr const char* se_e_1050304_fire = "se_e_1050304_fire";
    static constexpr const char* se_e_1050304_holy = "se_e_1050304_holy";
    static constexpr const char* se_e_1050304_water = "se_e_1050304_water";
    static constexpr const char* se_e_1050304_wind = "se_e_1050304_wind";
    static constexpr const char* se_e_1050305 = "se_e_1050305";
    static constexpr const char* se_e_1050305_curse = "se_e_1050305_curse";
    static constexpr const char* se_e_1050305_fire = "se_e_1050305_fire";
    static constexpr const char* se_e_1050305_holy = "se_e_1050305_holy";
    static constexpr const char* se_e_1050305_water = "se_e_1050305_water";
    static constexpr const char* se_e_1050305_wind = "se_e_1050305_wind";
    // The first five of the 1060 numbers are plain, at indices 149 to 153; those after them end in
    // _o.
    static constexpr const char* se_e_1060101 = "se_e_1060101";
    static constexpr const char* se_e_1060102 = "se_e_1060102";
    static constexpr const char* se_e_1060103 = "se_e_1060103";
    static constexpr const char* se_e_1060104 = "se_e_1060104";
    static constexpr const char* se_e_1060105 = "se_e_1060105";
    // From here to 1060123 the _o belongs to the name, and there is no plain form beside it.
    // Looking up "se_e_1060106" therefore fails, although the number is in the table. This differs
    // from the _fire kind of suffix, where the plain name exists too.
    static constexpr const char* se_e_1060106_o = "se_e_1060106_o";
    static constexpr const char* se_e_1060107_o = "se_e_1060107_o";
    static constexpr const char* se_e_1060108_o = "se_e_1060108_o";
    static constexpr const char* se_e_1060109_o = "se_e_1060109_o";
    static constexpr const char* se_e_1060110_o = "se_e_1060110_o";
    // The numbers jump from 1060110 to 1060114, so 11, 12 and 13 have no entry in either form. The
    // ten names from here to 1060123_o fill indices 159 to 168.
    static constexpr const char* se_e_1060114_o = "se_e_1060114_o";
    static constexpr const char* se_e_1060115_o = "se_e_1060115_o";
    static constexpr const char* se_e_1060116_o = "se_e_1060116_o";
    static constexpr const char* se_e_1060117_o = "se_e_1060117_o";
    static constexpr const char* se_e_1060118_o = "se_e_1060118_o";
    static constexpr const char* se_e_1060119_o = "se_e_1060119_o";
    static constexpr const char* se_e_1060120_o = "se_e_1060120_o";
    static constexpr const char* se_e_1060121_o = "se_e_1060121_o";
    static constexpr const char* se_e_1060122_o = "se_e_1060122_o";
    static constexpr const char* se_e_1060123_o = "se_e_1060123_o";
    // Two runs of five, from 1070101 and from 1070201, at indices 169 to 178. Both end at 05, so
    // the step from one run to the next is 96, not 1.
    static constexpr const char* se_e_1070101 = "se_e_1070101";
    static constexpr const char* se_e_1070102 = "se_e_1070102";
    static constexpr const char* se_e_1070103 = "se_e_1070103";
    static constexpr const char* se_e_1070104 = "se_e_1070104";
    static constexpr const char* se_e_1070105 = "se_e_1070105";
    static constexpr const char* se_e_1070201 = "se_e_1070201";
    static constexpr const char* se_e_1070202 = "se_e_1070202";
    static constexpr const char* se_e_1070203 = "se_e_1070203";
    static constexpr const char* se_e_1070204 = "se_e_1070204";
    static constexpr const char* se_e_1070205 = "se_e_1070205";
    // The leading digit changes from 1 to 2 here. Four numbers from 2010101 are followed by a
    // single 2010201, at indices 179 to 183.
    static constexpr const char* se_e_2010101 = "se_e_2010101";
    static constexpr const char* se_e_2010102 = "se_e_2010102";
    static constexpr const char* se_e_2010103 = "se_e_2010103";
    static constexpr const char* se_e_2010104 = "se_e_2010104";
    static constexpr const char* se_e_2010201 = "se_e_2010201";
    // The longest unbroken run: 41 numbers, 3010001 to 3010041, at indices 184 to 224. The index
    // is 183 plus the last two digits, so 3010041 lands on 224, the end of the se_e_ group. Here
    // the counter starts directly after 3010, without the 01 that the other groups carry in the
    // middle.
    static constexpr const char* se_e_3010001 = "se_e_3010001";
    static constexpr const char* se_e_3010002 = "se_e_3010002";
    static constexpr const char* se_e_3010003 = "se_e_3010003";
    static constexpr const char* se_e_3010004 = "se_e_3010004";
    static constexpr const char* se_e_3010005 = "se_e_3010005";
    static constexpr const char* se_e_3010006 = "se_e_3010006";
    static constexpr const char* se_e_3010007 = "se_e_3010007";
    static constexpr const char* se_e_3010008 = "se_e_3010008";
    static constexpr const char* se_e_3010009 = "se_e_3010009";
    static constexpr const char* se_e_3010010 = "se_e_3010010";
    static constexpr const char* se_e_3010011 = "se_e_3010011";
    static constexpr const char* se_e_3010012 = "se_e_3010012";
    static constexpr const char* se_e_3010013 = "se_e_3010013";
    static constexpr const char* se_e_3010014 = "se_e_3010014";
    static constexpr const char* se_e_3010015 = "se_e_3010015";
    static constexpr const char* se_e_3010016 = "se_e_3010016";
    static constexpr const char* se_e_3010017 = "se_e_3010017";
    static constexpr const char* se_e_3010018 = "se_e_3010018";
    static constexpr const char* se_e_3010019 = "se_e_3010019";
    static constexpr const char* se_e_3010020 = "se_e_3010020";
    static constexpr const char* se_e_3010021 = "se_e_3010021";
    static constexpr const char* se_e_3010022 = "se_e_3010022";
    static constexpr const char* se_e_3010023 = "se_e_3010023";
    static constexpr const char* se_e_3010024 = "se_e_3010024";
    static constexpr const char* se_e_3010025 = "se_e_3010025";
    static constexpr const char* se_e_3010026 = "se_e_3010026";
    static constexpr const char* se_e_3010027 = "se_e_3010027";
    static constexpr const char* se_e_3010028 = "se_e_3010028";
    static constexpr const char* se_e_3010029 = "se_e_3010029";
    static constexpr const char* se_e_3010030 = "se_e_3010030";
    static constexpr const char* se_e_3010031 = "se_e_3010031";
    static constexpr const char* se_e_3010032 = "se_e_3010032";
    static constexpr const char* se_e_3010033 = "se_e_3010033";
    static constexpr const char* se_e_3010034 = "se_e_3010034";
    static constexpr const char* se_e_3010035 = "se_e_3010035";
    static constexpr const char* se_e_3010036 = "se_e_3010036";
    static constexpr const char* se_e_3010037 = "se_e_3010037";
    static constexpr const char* se_e_3010038 = "se_e_3010038";
    static constexpr const char* se_e_3010039 = "se_e_3010039";
    static constexpr const char* se_e_3010040 = "se_e_3010040";
    static constexpr const char* se_e_3010041 = "se_e_3010041";
    // Start of the 158 se_ev_ names, at indices 225 to 382, which are words instead of numbers.
    // Their endings are not uniform: this one has an underscore before the 01, most of the others
    // join the digits directly, and some have no digits. Copy the text from the constant instead
    // of building it from a word and a counter.
    static constexpr const char* se_ev_amabie_01 = "se_ev_amabie_01";
    static constexpr const char* se_ev_amabie_02 = "se_ev_amabie_02";
    static constexpr const char* se_ev_animal01 = "se_ev_animal01";
    static constexpr const char* se_ev_appear01 = "se_ev_appear01";
    static constexpr const char* se_ev_axecure01 = "se_ev_axecure01";
    static constexpr const char* se_ev_axefall01 = "se_ev_axefall01";
    static constexpr const char* se_ev_axewhoosh01 = "se_ev_axewhoosh01";
    static constexpr const char* se_ev_barahime_appear = "se_ev_barahime_appear";
    // An effect name in spite of the letters bgm in it. BGMName has no such entry, and its music
    // names start with "bgm_", so a test for "bgm" anywhere in a name would take this effect for
    // music.
    static constexpr const char* se_ev_bgm01 = "se_ev_bgm01";
    // Numbering starts at 02 here; se_ev_bird01 has no entry. A counter that begins at 1 would
    // fail on its first name.
    static constexpr const char* se_ev_bird02 = "se_ev_bird02";
    static constexpr const char* se_ev_bird03 = "se_ev_bird03";
    static constexpr const char* se_ev_bite01 = "se_ev_bite01";
    static constexpr const char* se_ev_biwahoushi = "se_ev_biwahoushi";
    static constexpr const char* se_ev_bubble01 = "se_ev_bubble01";
    static constexpr const char* se_ev_buruburu01 = "se_ev_buruburu01";
    static constexpr const char* se_ev_camera01 = "se_ev_camera01";
    static constexpr const char* se_ev_cat01 = "se_ev_cat01";
    static constexpr const char* se_ev_cat02 = "se_ev_cat02";
    static constexpr const char* se_ev_change01 = "se_ev_change01";
    // Apart from default_, the one constant whose text differs from its identifier. A hyphen
    // cannot stand in an identifier, so the text must be taken from the constant: turning the
    // identifier into a string, as a macro would, gives "se_ev_chikitin01", which matches no clip
    // named as in this table. The hyphen does not affect its place, because "chi" already sorts
    // between "cha" and "cl".
    static constexpr const char* se_ev_chikitin01 = "se_ev_chikiti-n01";
    static constexpr const char* se_ev_clap01 = "se_ev_clap01";
    // Sorts before se_ev_clothcut01 because the digit '0' comes before the letter 'c'. The same
    // rule keeps a numbered name ahead of longer words that share its start.
    static constexpr const char* se_ev_cloth01 = "se_ev_cloth01";
    static constexpr const char* se_ev_clothcut01 = "se_ev_clothcut01";
    static constexpr const char* se_ev_cry01 = "se_ev_cry01";
    static constexpr const char* se_ev_cupcrush01 = "se_ev_cupcrush01";
    static constexpr const char* se_ev_cut01 = "se_ev_cut01";
    static constexpr const char* se_ev_danbo = "se_ev_danbo";
    static constexpr const char* se_ev_dig01 = "se_ev_dig01";
    static constexpr const char* se_ev_dig02 = "se_ev_dig02";
    static constexpr const char* se_ev_dish01 = "se_ev_dish01";
    static constexpr const char* se_ev_dish02 = "se_ev_dish02";
    static constexpr const char* se_ev_doorhit01 = "se_ev_doorhit01";
    static constexpr const char* se_ev_down01 = "se_ev_down01";
    static constexpr const char* se_ev_drink01 = "se_ev_drink01";
    static constexpr const char* se_ev_egg01 = "se_ev_egg01";
    // Three numbered names that differ from se_AppearanceEnemy near the top in both word order and
    // case, so a search that ignores case still keeps them apart.
    static constexpr const char* se_ev_enemyappear01 = "se_ev_enemyappear01";
    static constexpr const char* se_ev_enemyappear02 = "se_ev_enemyappear02";
    static constexpr const char* se_ev_enemyappear03 = "se_ev_enemyappear03";
    static constexpr const char* se_ev_exp01 = "se_ev_exp01";
    static constexpr const char* se_ev_fadein01 = "se_ev_fadein01";
    static constexpr const char* se_ev_fadein02 = "se_ev_fadein02";
    static constexpr const char* se_ev_fadeout01 = "se_ev_fadeout01";
    static constexpr const char* se_ev_fall01 = "se_ev_fall01";
    static constexpr const char* se_ev_fall02 = "se_ev_fall02";
    static constexpr const char* se_ev_fall03 = "se_ev_fall03";
    static constexpr const char* se_ev_fight01 = "se_ev_fight01";
    // Numbered 01 to 04 without a gap. se_ev_monsterfoot contains the same word but starts
    // differently, so it is sorted under 'm' and is not part of this run.
    static constexpr const char* se_ev_foot01 = "se_ev_foot01";
    static constexpr const char* se_ev_foot02 = "se_ev_foot02";
    static constexpr const char* se_ev_foot03 = "se_ev_foot03";
    static constexpr const char* se_ev_foot04 = "se_ev_foot04";
    static constexpr const char* se_ev_gasa01 = "se_ev_gasa01";
    static constexpr const char* se_ev_gear01 = "se_ev_gear01";
    static constexpr const char* se_ev_grass01 = "se_ev_grass01";
    static constexpr const char* se_ev_grass02 = "se_ev_grass02";
    static constexpr const char* se_ev_grass03 = "se_ev_grass03";
    static constexpr const char* se_ev_hagoita01 = "se_ev_hagoita01";
    static constexpr const char* se_ev_hansho = "se_ev_hansho";
    // Five consecutive numbers, 01 to 05, at indices 282 to 286.
    static constexpr const char* se_ev_harp01 = "se_ev_harp01";
    static constexpr const char* se_ev_harp02 = "se_ev_harp02";
    static constexpr const char* se_ev_harp03 = "se_ev_harp03";
    static constexpr const char* se_ev_harp04 = "se_ev_harp04";
    static constexpr const char* se_ev_harp05 = "se_ev_harp05";
    static constexpr const char* se_ev_hato01 = "se_ev_hato01";
    static constexpr const char* se_ev_heartbeat01 = "se_ev_heartbeat01";
    static constexpr const char* se_ev_hide01 = "se_ev_hide01";
    static constexpr const char* se_ev_hinokagutsuchi = "se_ev_hinokagutsuchi";
    static constexpr const char* se_ev_hit01 = "se_ev_hit01";
    // Has an underscore before its number, unlike its neighbours se_ev_hit01 and se_ev_jiai01.
    // se_sy_hono is a separate entry with another prefix and no number, so the prefix has to be
    // kept when a name is passed on.
    static constexpr const char* se_ev_hono_01 = "se_ev_hono_01";
    static constexpr const char* se_ev_jiai01 = "se_ev_jiai01";
    static constexpr const char* se_ev_jiai02 = "se_ev_jiai02";
    static constexpr const char* se_ev_jump01 = "se_ev_jump01";
    // One letter short of the start of se_ev_kamen01, which follows it. Whole-name comparison
    // keeps the two apart; a match on the start alone would accept both.
    static constexpr const char* se_ev_kame = "se_ev_kame";
    static constexpr const char* se_ev_kamen01 = "se_ev_kamen01";
    static constexpr const char* se_ev_karasu01 = "se_ev_karasu01";
    static constexpr const char* se_ev_karura01 = "se_ev_karura01";
    static constexpr const char* se_ev_karura02 = "se_ev_karura02";
    static constexpr const char* se_ev_keiyaku01 = "se_ev_keiyaku01";
    static constexpr const char* se_ev_kick01 = "se_ev_kick01";
    static constexpr const char* se_ev_knock01 = "se_ev_knock01";
    static constexpr const char* se_ev_koma01 = "se_ev_koma01";
    static constexpr const char* se_ev_konten = "se_ev_konten";
    // Three numbers from 01 to 03, at indices 306 to 308.
    static constexpr const char* se_ev_kurakae01 = "se_ev_kurakae01";
    static constexpr const char* se_ev_kurakae02 = "se_ev_kurakae02";
    static constexpr const char* se_ev_kurakae03 = "se_ev_kurakae03";
    static constexpr const char* se_ev_lancewhoosh01 = "se_ev_lancewhoosh01";
    static constexpr const char* se_ev_live01 = "se_ev_live01";
    static constexpr const char* se_ev_live02 = "se_ev_live02";
    static constexpr const char* se_ev_live03 = "se_ev_live03";
    static constexpr const char* se_ev_live04 = "se_ev_live04";
    static constexpr const char* se_ev_miminari = "se_ev_miminari";
    // The first form has no number and the second is 02, so there is no se_ev_monsterfoot01. Code
    // that steps through variants has to treat the plain name as the first.
    static constexpr const char* se_ev_monsterfoot = "se_ev_monsterfoot";
    static constexpr const char* se_ev_monsterfoot02 = "se_ev_monsterfoot02";
    static constexpr const char* se_ev_nekojyarasi01 = "se_ev_nekojyarasi01";
    static constexpr const char* se_ev_nekojyarasi02 = "se_ev_nekojyarasi02";
    static constexpr const char* se_ev_newchara = "se_ev_newchara";
    static constexpr const char* se_ev_paint01 = "se_ev_paint01";
    // Four consecutive numbers, 01 to 04, at indices 321 to 324.
    static constexpr const char* se_ev_paper01 = "se_ev_paper01";
    static constexpr const char* se_ev_paper02 = "se_ev_paper02";
    static constexpr const char* se_ev_paper03 = "se_ev_paper03";
    static constexpr const char* se_ev_paper04 = "se_ev_paper04";
    static constexpr const char* se_ev_pencil01 = "se_ev_pencil01";
    static constexpr const char* se_ev_pet01 = "se_ev_pet01";
    static constexpr const char* se_ev_pinpon01 = "se_ev_pinpon01";
    static constexpr const char* se_ev_pipipipi01 = "se_ev_pipipipi01";
    static constexpr const char* se_ev_quiz01 = "se_ev_quiz01";
    static constexpr const char* se_ev_radio01 = "se_ev_radio01";
    static constexpr const char* se_ev_rain01 = "se_ev_rain01";
    static constexpr const char* se_ev_rain02 = "se_ev_rain02";
    static constexpr const char* se_ev_rain03 = "se_ev_rain03";
    static constexpr const char* se_ev_rockfall01 = "se_ev_rockfall01";
    static constexpr const char* se_ev_roll01 = "se_ev_roll01";
    static constexpr const char* se_ev_roll02 = "se_ev_roll02";
    static constexpr const char* se_ev_roll03 = "se_ev_roll03";
    static constexpr const char* se_ev_roya = "se_ev_roya";
    static constexpr const char* se_ev_run01 = "se_ev_run01";
    static constexpr const char* se_ev_sea01 = "se_ev_sea01";
    static constexpr const char* se_ev_sekhmet = "se_ev_sekhmet";
    static constexpr const char* se_ev_senbee_gun01 = "se_ev_senbee_gun01";
    static constexpr const char* se_ev_sewayaki01 = "se_ev_sewayaki01";
    static constexpr const char* se_ev_shake01 = "se_ev_shake01";
    static constexpr const char* se_ev_shamisen01 = "se_ev_shamisen01";
    static constexpr const char* se_ev_shiki_fo = "se_ev_shiki_fo";
    static constexpr const char* se_ev_shometsu = "se_ev_shometsu";
    static constexpr const char* se_ev_shout01 = "se_ev_shout01";
    static constexpr const char* se_ev_shout02 = "se_ev_shout02";
    static constexpr const char* se_ev_shout03 = "se_ev_shout03";
    static constexpr const char* se_ev_slap01 = "se_ev_slap01";
    static constexpr const char* se_ev_slidedoor01 = "se_ev_slidedoor01";
    static constexpr const char* se_ev_spark01 = "se_ev_spark01";
    static constexpr const char* se_ev_start01 = "se_ev_start01";
    static constexpr const char* se_ev_steam01 = "se_ev_steam01";
    // Differs from se_ev_suzumusi01 in the sixth letter after the prefix, 'e' against 'u', which
    // also decides their order. The two are easy to confuse when typed by hand; using the
    // constants lets the compiler catch a misspelling.
    static constexpr const char* se_ev_suzume01 = "se_ev_suzume01";
    static constexpr const char* se_ev_suzumusi01 = "se_ev_suzumusi01";
    // Seven consecutive numbers, 01 to 07, at indices 358 to 364, the longest run among the se_ev_
    // names.
    static constexpr const char* se_ev_sword01 = "se_ev_sword01";
    static constexpr const char* se_ev_sword02 = "se_ev_sword02";
    static constexpr const char* se_ev_sword03 = "se_ev_sword03";
    static constexpr const char* se_ev_sword04 = "se_ev_sword04";
    static constexpr const char* se_ev_sword05 = "se_ev_sword05";
    static constexpr const char* se_ev_sword06 = "se_ev_sword06";
    static constexpr const char* se_ev_sword07 = "se_ev_sword07";
    static constexpr const char* se_ev_tawara01 = "se_ev_tawara01";
    static constexpr const char* se_ev_thunder01 = "se_ev_thunder01";
    static constexpr const char* se_ev_touch01 = "se_ev_touch01";
    static constexpr const char* se_ev_touch02 = "se_ev_touch02";
    static constexpr const char* se_ev_wake01 = "se_ev_wake01";
    static constexpr const char* se_ev_warp01 = "se_ev_warp01";
    static constexpr const char* se_ev_warp02 = "se_ev_warp02";
    static constexpr const char* se_ev_water01 = "se_ev_water01";
    static constexpr const char* se_ev_whoosh01 = "se_ev_whoosh01";
    static constexpr const char* se_ev_whoosh02 = "se_ev_whoosh02";
    // Six consecutive numbers, 01 to 06, at indices 375 to 380. The name after them is
    // se_ev_wing01, one letter away from se_ev_wind01, so a typing slip in a string literal can
    // still name an existing effect and give no warning.
    static constexpr const char* se_ev_wind01 = "se_ev_wind01";
    static constexpr const char* se_ev_wind02 = "se_ev_wind02";
    static constexpr const char* se_ev_wind03 = "se_ev_wind03";
    static constexpr const char* se_ev_wind04 = "se_ev_wind04";
    static constexpr const char* se_ev_wind05 = "se_ev_wind05";
    static constexpr const char* se_ev_wind06 = "se_ev_wind06";
    static constexpr const char* se_ev_wing01 = "se_ev_wing01";
    static constexpr const char* se_ev_yakatakisimi01 = "se_ev_yakatakisimi01";
    // Start of the 36 se_sy_ names, at indices 383 to 418, the last group of the table. Most have
    // no number, so a new one takes its place by its letters alone.
    static constexpr const char* se_sy_battlein = "se_sy_battlein";
    static constexpr const char* se_sy_bossappear = "se_sy_bossappear";
    static constexpr const char* se_sy_cancel = "se_sy_cancel";
    // The six se_sy_chara_ names stand together at indices 386 to 391. They follow se_sy_cancel
    // because 'h' comes after 'a'.
    static constexpr const char* se_sy_chara_fell = "se_sy_chara_fell";
    static constexpr const char* se_sy_chara_fishing = "se_sy_chara_fishing";
    static constexpr const char* se_sy_chara_harvest = "se_sy_chara_harvest";
    static constexpr const char* se_sy_chara_mine = "se_sy_chara_mine";
    static constexpr const char* se_sy_chara_open = "se_sy_chara_open";
    static constexpr const char* se_sy_chara_rest = "se_sy_chara_rest";
    static constexpr const char* se_sy_decide = "se_sy_decide";
    static constexpr const char* se_sy_encount = "se_sy_encount";
    // Off comes before on in the table, since 'f' sorts before 'n'. Code that picks one of the
    // pair by a true or false value should name the constant, not add the value to an index.
    static constexpr const char* se_sy_equip_off = "se_sy_equip_off";
    static constexpr const char* se_sy_equip_on = "se_sy_equip_on";
    // Not the same effect name as se_ev_hono_01: both prefix and ending differ.
    static constexpr const char* se_sy_hono = "se_sy_hono";
    static constexpr const char* se_sy_levelup = "se_sy_levelup";
    static constexpr const char* se_sy_loginbonus = "se_sy_loginbonus";
    static constexpr const char* se_sy_mitama = "se_sy_mitama";
    static constexpr const char* se_sy_newmap = "se_sy_newmap";
    static constexpr const char* se_sy_notice = "se_sy_notice";
    static constexpr const char* se_sy_nyukon = "se_sy_nyukon";
    static constexpr const char* se_sy_page = "se_sy_page";
    static constexpr const char* se_sy_product = "se_sy_product";
    static constexpr const char* se_sy_questcomplete = "se_sy_questcomplete";
    static constexpr const char* se_sy_rankup = "se_sy_rankup";
    static constexpr const char* se_sy_reward = "se_sy_reward";
    static constexpr const char* se_sy_statusup = "se_sy_statusup";
    static constexpr const char* se_sy_storycomplete = "se_sy_storycomplete";
    // Seven names share the start se_sy_summon, at indices 410 to 416. The numbered pair comes
    // first because digits sort before letters, then the four appear names, where 01 and 02 again
    // precede new and point, and result closes the group. There is no plain "se_sy_summon" entry.
    static constexpr const char* se_sy_summon_01 = "se_sy_summon_01";
    static constexpr const char* se_sy_summon_02 = "se_sy_summon_02";
    static constexpr const char* se_sy_summon_appear_01 = "se_sy_summon_appear_01";
    static constexpr const char* se_sy_summon_appear_02 = "se_sy_summon_appear_02";
    static constexpr const char* se_sy_summon_appear_new = "se_sy_summon_appear_new";
    static constexpr const char* se_sy_summon_appear_point = "se_sy_summon_appear_point";
    static constexpr const char* se_sy_summon_result = "se_sy_summon_result";
    // Its text without the prefix also ends se_sy_titletap, so a search for "tap" inside names
    // finds both; the full name tells them apart.
    static constexpr const char* se_sy_tap = "se_sy_tap";
    // The last entry, at index 418. The groups add up to the array's count: 1 default, 6 with
    // capitals, 7 battle, 211 se_e_, 158 se_ev_ and 36 se_sy_ make 419. After adding or removing a
    // name, this sum is a quick check that constants and array still agree.
    static constexpr const char* se_sy_titletap = "se_sy_titletap";

    // Sorted by character code, upper-case letters before lower-case.
    static constexpr std::array<const char*, 419> names = {
        "default",
        "se_AppearanceEnemy",
        "se_DisappearanceEnemy",
        "se_EntryEffect",
        "se_EntryObject",
        "se_ExitEffect",
        "se_ExitObject",
        "se_battle_ogi",
        "se_battle_ogieff_01",
        "se_battle_ogieff_02",
        "se_battle_ogipoint",
        "se_battle_ogipointmax",
        "se_battle_result_lose",
        "se_battle_result_win",
        "se_e_1010101",
        "se_e_1010102",
        "se_e_1010103",
        "se_e_1010104",
        "se_e_1010105",
        "se_e_1010106",
        "se_e_1010107",
        "se_e_1010301",
        "se_e_1010302",
        "se_e_1020101",
        "se_e_1020102",
        "se_e_1020103",
        "se_e_1020104",
        "se_e_1020105",
        "se_e_1020106",
        "se_e_1020107",
        "se_e_1020108",
        "se_e_1020111",
        "se_e_1020111_curse",
        "se_e_1020111_fire",
        "se_e_1020111_holy",
        "se_e_1020111_water",
        "se_e_1020111_wind",
        "se_e_1020112",
        "se_e_1020112_curse",
        "se_e_1020112_fire",
        "se_e_1020112_holy",
        "se_e_1020112_water",
        "se_e_1020112_wind",
        "se_e_1020201",
        "se_e_1020301",
        "se_e_1020302",
        "se_e_1020303",
        "se_e_1020304",
        "se_e_1020305",
        "se_e_1020306",
        "se_e_1020307",
        "se_e_1020308",
        "se_e_1020309",
        "se_e_1020310",
        "se_e_1020311",
        "se_e_1020312",
        "se_e_1020401",
        "se_e_1020402",
        "se_e_1020403",
        "se_e_1020404",
        "se_e_1020405",
        "se_e_1020406",
        "se_e_1020407",
        "se_e_1020501",
        "se_e_1020502",
        "se_e_1020503",
        "se_e_1020504",
        "se_e_1020505",
        "se_e_1020506",
        "se_e_1020507",
        "se_e_1020508",
        "se_e_1020601",
        "se_e_1020602",
        "se_e_1020603",
        "se_e_1020604",
        "se_e_1020605",
        "se_e_1030101",
        "se_e_1030102",
        "se_e_1030103",
        "se_e_1030104",
        "se_e_1030201",
        "se_e_1030301",
        "se_e_1030302",
        "se_e_1030401",
        "se_e_1040101",
        "se_e_1040102",
        "se_e_1040103",
        "se_e_1040104",
        "se_e_1040105",
        "se_e_1040106",
        "se_e_1040107",
        "se_e_1040108",
        "se_e_1050104",
        "se_e_1050105",
        "se_e_1050105_curse",
        "se_e_1050105_fire",
        "se_e_1050105_holy",
        "se_e_1050105_water",
        "se_e_1050105_wind",
        "se_e_1050106",
        "se_e_1050106_curse",
        "se_e_1050106_fire",
        "se_e_1050106_holy",
        "se_e_1050106_water",
        "se_e_1050106_wind",
        "se_e_1050201",
        "se_e_1050202",
        "se_e_1050203",
        "se_e_1050204",
        "se_e_1050205",
        "se_e_1050206",
        "se_e_1050207",
        "se_e_1050208",
        "se_e_1050209",
        "se_e_1050210",
        "se_e_1050211",
        "se_e_1050212",
        "se_e_1050213",
        "se_e_1050214",
        "se_e_1050301",
        "se_e_1050301_curse",
        "se_e_1050301_fire",
        "se_e_1050301_holy",
        "se_e_1050301_water",
        "se_e_1050301_wind",
        "se_e_1050302",
        "se_e_1050302_curse",
        "se_e_1050302_fire",
        "se_e_1050302_holy",
        "se_e_1050302_water",
        "se_e_1050302_wind",
        "se_e_1050303",
        "se_e_1050303_curse",
        "se_e_1050303_fire",
        "se_e_1050303_holy",
        "se_e_1050303_water",
        "se_e_1050303_wind",
        "se_e_1050304",
        "se_e_1050304_curse",
        "se_e_1050304_fire",
        "se_e_1050304_holy",
        "se_e_1050304_water",
        "se_e_1050304_wind",
        "se_e_1050305",
        "se_e_1050305_curse",
        "se_e_1050305_fire",
        "se_e_1050305_holy",
        "se_e_1050305_water",
        "se_e_1050305_wind",
        "se_e_1060101",
        "se_e_1060102",
        "se_e_1060103",
        "se_e_1060104",
        "se_e_1060105",
        "se_e_1060106_o",
        "se_e_1060107_o",
        "se_e_1060108_o",
        "se_e_1060109_o",
        "se_e_1060110_o",
        "se_e_1060114_o",
        "se_e_1060115_o",
        "se_e_1060116_o",
        "se_e_1060117_o",
        "se_e_1060118_o",
        "se_e_1060119_o",
        "se_e_1060120_o",
        "se_e_1060121_o",
        "se_e_1060122_o",
        "se_e_1060123_o",
        "se_e_1070101",
        "se_e_1070102",
        "se_e_1070103",
        "se_e_1070104",
        "se_e_1070105",
        "se_e_1070201",
        "se_e_1070202",
        "se_e_1070203",
        "se_e_1070204",
        "se_e_1070205",
        "se_e_2010101",
        "se_e_2010102",
        "se_e_2010103",
        "se_e_2010104",
        "se_e_2010201",
        "se_e_3010001",
        "se_e_3010002",
        "se_e_3010003",
        "se_e_3010004",
        "se_e_3010005",
        "se_e_3010006",
        "se_e_3010007",
        "se_e_3010008",
        "se_e_3010009",
        "se_e_3010010",
        "se_e_3010011",
        "se_e_3010012",
        "se_e_3010013",
        "se_e_3010014",
        "se_e_3010015",
        "se_e_3010016",
        "se_e_3010017",
        "se_e_3010018",
        "se_e_3010019",
        "se_e_3010020",
        "se_e_3010021",
        "se_e_3010022",
        "se_e_3010023",
        "se_e_3010024",
        "se_e_3010025",
        "se_e_3010026",
        "se_e_3010027",
        "se_e_3010028",
        "se_e_3010029",
        "se_e_3010030",
        "se_e_3010031",
        "se_e_3010032",
        "se_e_3010033",
        "se_e_3010034",
        "se_e_3010035",
        "se_e_3010036",
        "se_e_3010037",
        "se_e_3010038",
        "se_e_3010039",
        "se_e_3010040",
        "se_e_3010041",
        "se_ev_amabie_01",
        "se_ev_amabie_02",
        "se_ev_animal01",
        "se_ev_appear01",
        "se_ev_axecure01",
        "se_ev_axefall01",
        "se_ev_axewhoosh01",
        "se_ev_barahime_appear",
        "se_ev_bgm01",
        "se_ev_bird02",
        "se_ev_bird03",
        "se_ev_bite01",
        "se_ev_biwahoushi",
        "se_ev_bubble01",
        "se_ev_buruburu01",
        "se_ev_camera01",
        "se_ev_cat01",
        "se_ev_cat02",
        "se_ev_change01",
        "se_ev_chikiti-n01",
        "se_ev_clap01",
        "se_ev_cloth01",
        "se_ev_clothcut01",
        "se_ev_cry01",
        "se_ev_cupcrush01",
        "se_ev_cut01",
        "se_ev_danbo",
        "se_ev_dig01",
        "se_ev_dig02",
        "se_ev_dish01",
        "se_ev_dish02",
        "se_ev_doorhit01",
        "se_ev_down01",
        "se_ev_drink01",
        "se_ev_egg01",
        "se_ev_enemyappear01",
        "se_ev_enemyappear02",
        "se_ev_enemyappear03",
        "se_ev_exp01",
        "se_ev_fadein01",
        "se_ev_fadein02",
        "se_ev_fadeout01",
        "se_ev_fall01",
        "se_ev_fall02",
        "se_ev_fall03",
        "se_ev_fight01",
        "se_ev_foot01",
        "se_ev_foot02",
        "se_ev_foot03",
        "se_ev_foot04",
        "se_ev_gasa01",
        "se_ev_gear01",
        "se_ev_grass01",
        "se_ev_grass02",
        "se_ev_grass03",
        "se_ev_hagoita01",
        "se_ev_hansho",
        "se_ev_harp01",
        "se_ev_harp02",
        "se_ev_harp03",
        "se_ev_harp04",
        "se_ev_harp05",
        "se_ev_hato01",
        "se_ev_heartbeat01",
        "se_ev_hide01",
        "se_ev_hinokagutsuchi",
        "se_ev_hit01",
        "se_ev_hono_01",
        "se_ev_jiai01",
        "se_ev_jiai02",
        "se_ev_jump01",
        "se_ev_kame",
        "se_ev_kamen01",
        "se_ev_karasu01",
        "se_ev_karura01",
        "se_ev_karura02",
        "se_ev_keiyaku01",
        "se_ev_kick01",
        "se_ev_knock01",
        "se_ev_koma01",
        "se_ev_konten",
        "se_ev_kurakae01",
        "se_ev_kurakae02",
        "se_ev_kurakae03",
        "se_ev_lancewhoosh01",
        "se_ev_live01",
        "se_ev_live02",
        "se_ev_live03",
        "se_ev_live04",
        "se_ev_miminari",
        "se_ev_monsterfoot",
        "se_ev_monsterfoot02",
        "se_ev_nekojyarasi01",
        "se_ev_nekojyarasi02",
        "se_ev_newchara",
        "se_ev_paint01",
        "se_ev_paper01",
        "se_ev_paper02",
        "se_ev_paper03",
        "se_ev_paper04",
        "se_ev_pencil01",
        "se_ev_pet01",
        "se_ev_pinpon01",
        "se_ev_pipipipi01",
        "se_ev_quiz01",
        "se_ev_radio01",
        "se_ev_rain01",
        "se_ev_rain02",
        "se_ev_rain03",
        "se_ev_rockfall01",
        "se_ev_roll01",
        "se_ev_roll02",
        "se_ev_roll03",
        "se_ev_roya",
        "se_ev_run01",
        "se_ev_sea01",
        "se_ev_sekhmet",
        "se_ev_senbee_gun01",
        "se_ev_sewayaki01",
        "se_ev_shake01",
        "se_ev_shamisen01",
        "se_ev_shiki_fo",
        "se_ev_shometsu",
        "se_ev_shout01",
        "se_ev_shout02",
        "se_ev_shout03",
        "se_ev_slap01",
        "se_ev_slidedoor01",
        "se_ev_spark01",
        "se_ev_start01",
        "se_ev_steam01",
        "se_ev_suzume01",
        "se_ev_suzumusi01",
        "se_ev_sword01",
        "se_ev_sword02",
        "se_ev_sword03",
        "se_ev_sword04",
        "se_ev_sword05",
        "se_ev_sword06",
        "se_ev_sword07",
        "se_ev_tawara01",
        "se_ev_thunder01",
        "se_ev_touch01",
        "se_ev_touch02",
        "se_ev_wake01",
        "se_ev_warp01",
        "se_ev_warp02",
        "se_ev_water01",
        "se_ev_whoosh01",
        "se_ev_whoosh02",
        "se_ev_wind01",
        "se_ev_wind02",
        "se_ev_wind03",
        "se_ev_wind04",
        "se_ev_wind05",
        "se_ev_wind06",
        "se_ev_wing01",
        "se_ev_yakatakisimi01",
        "se_sy_battlein",
        "se_sy_bossappear",
        "se_sy_cancel",
        "se_sy_chara_fell",
        "se_sy_chara_fishing",
        "se_sy_chara_harvest",
        "se_sy_chara_mine",
        "se_sy_chara_open",
        "se_sy_chara_rest",
        "se_sy_decide",
        "se_sy_encount",
        "se_sy_equip_off",
        "se_sy_equip_on",
        "se_sy_hono",
        "se_sy_levelup",
        "se_sy_loginbonus",
        "se_sy_mitama",
        "se_sy_newmap",
        "se_sy_notice",
        "se_sy_nyukon",
        "se_sy_page",
        "se_sy_product",
        "se_sy_questcomplete",
        "se_sy_rankup",
        "se_sy_reward",
        "se_sy_statusup",
        "se_sy_storycomplete",
        "se_sy_summon_01",
        "se_sy_summon_02",
        "se_sy_summon_appear_01",
        "se_sy_summon_appear_02",
        "se_sy_summon_appear_new",
        "se_sy_summon_appear_point",
        "se_sy_summon_result",
        "se_sy_tap",
        "se_sy_titletap",
    };
};

}  // namespace Quillmere::Core::Sound
