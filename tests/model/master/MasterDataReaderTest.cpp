/*
 * Holds the text reader of master data to the behaviour of the parsed-object route. The same JSON
 * goes into one MasterVO through BuildMastersFromText and into another through BuildMasters, and
 * the two stores are compared as text dumps. FromText and FromDom turn a MasterDataException into
 * its message, with an empty string for success, so failures can be compared by wording too.
 * Several tests first load the sample into the shared instance and dump it again after each failed
 * attempt, because a failed load must leave the store as it was. Later tests stretch the input to
 * megabytes and vary the spelling of single values.
 */
#include "model/master/MasterDataReader.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <sstream>

#include "model/master/MasterStoreText.h"
#include "model/master/MasterTables.h"
#include "model/master/MasterTestData.h"

using namespace Quillmere::Voranth2::VO;
namespace json = boost::json;

namespace {

class MasterReading : public VoranthTest::MasterTest {};

// Stores are compared by this dump, so two stores agree when their contents print alike, whatever
// objects hold them.
std::string Everything(const MasterVO& store) { return VoranthTest::MasterStoreText(store); }

// Every row object with its keys in the reverse order: the reader's guess that rows list
// their keys alike then always misses.
json::value KeysReversed(const json::value& v) {
    if (v.is_array()) {
        json::array a;
        for (const auto& e : v.as_array()) a.push_back(KeysReversed(e));
        return a;
    }
    if (!v.is_object()) return v;
    json::object o;
    std::vector<const json::key_value_pair*> entries;
    for (const auto& kv : v.as_object()) entries.push_back(&kv);
    // A Boost.JSON object iterates in insertion order, so inserting from the back reverses what
    // serialize writes: {"code":1,"kind":2} becomes {"kind":2,"code":1}. Arrays keep their order,
    // since rows are expected in the same sequence.
    for (auto it = entries.rbegin(); it != entries.rend(); ++it) o[(*it)->key()] = KeysReversed((*it)->value());
    return o;
}

// Only MasterDataException becomes a message. Any other exception type escapes and fails the test,
// so callers also pin the type that a bad load throws.
std::string FromText(MasterVO& store, const std::string& text) {
    try {
        store.BuildMastersFromText(text);
        return "";
    } catch (const MasterDataException& e) {
        return e.what();
    }
}

std::string FromDom(MasterVO& store, const json::value& value) {
    try {
        store.BuildMasters(value);
        return "";
    } catch (const MasterDataException& e) {
        return e.what();
    }
}

}  // namespace

TEST_F(MasterReading, TheTextBuildsTheSameStoreAsTheParsedObject) {
    auto sample = VoranthTest::SampleMasters();
    MasterVO fromDom;
    fromDom.BuildMasters(sample);
    const auto expected = Everything(fromDom);
    // Guards the comparisons below: dumps that left out the row data would match each other
    // without proving anything.
    ASSERT_NE(expected.find("灯火"), std::string::npos);

    struct Case {
        const char* what;
        std::string text;
    };
    json::object withUnknown = sample;
    // The unknown value mixes a number, an object, a nested list, literals and a fraction, so the
    // reader has to step over a whole nested value to find the next table.
    withUnknown["an_unknown_table"] = json::array{1, json::object{{"a", json::array{true, nullptr, 2.5}}}};
    std::vector<Case> cases = {
        {"the sample as written", VoranthTest::SampleMastersText()},
        {"compact", json::serialize(sample)},
        {"every object's keys reversed", json::serialize(KeysReversed(sample))},
        {"an unknown key", json::serialize(withUnknown)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        MasterVO fromText;
        ASSERT_EQ(FromText(fromText, c.text), "");
        EXPECT_EQ(Everything(fromText), expected);
        // The pointer is asserted first because the next line dereferences it. A load from text
        // has to build the lookup dictionary as well as the row lists.
        ASSERT_TRUE(fromText.itemMasterDic);
        EXPECT_EQ(fromText.itemMasterDic->size(), fromDom.itemMasterDic->size());
    }
}

TEST_F(MasterReading, AttributeRowsFillRowAndStatBlockFromOnePass) {
    auto sample = VoranthTest::SampleMasters();
    // Both edited keys sit side by side in one flat JSON row, yet hp must arrive in statusVO and
    // code on the row object itself.
    auto& row = sample["unit_level_attr_masters"].as_array()[0].as_object();
    row["hp"] = 777;
    row["code"] = 4242;
    MasterVO store;
    ASSERT_EQ(FromText(store, json::serialize(sample)), "");
    const auto& first = *store.UnitLevelAttrMasterVOs->front();
    EXPECT_EQ(first.code, 4242);
    EXPECT_EQ(first.statusVO->hp, 777);
    MasterVO dom;
    dom.BuildMasters(sample);
    EXPECT_EQ(Everything(store), Everything(dom));
}

// The same broken master data, read from its text and from its parsed object, fails with
// the same message and leaves the store as it was.
TEST_F(MasterReading, BadDataFailsAsTheParsedObjectDoesAndKeepsTheStore) {
    using Edit = std::function<void(json::object&)>;
    // `named` is the part of the message that tells where the data is bad: the quoted table name
    // and, for faults within one row, its zero-based index, so an edit of element 1 expects "row
    // 1".
    struct Case {
        const char* what;
        const char* named;
        Edit edit;
    };
    // Returns a reference into the document, so assigning through it edits the very sample that is
    // then built.
    auto row = [](json::object& m, const char* table, size_t i) -> json::object& {
        return m[table].as_array()[i].as_object();
    };
    std::vector<Case> cases = {
        {"a missing table", "\"quest_masters\"", [](json::object& m) { m.erase("quest_masters"); }},
        {"missing game info", "\"game_info\"", [](json::object& m) { m.erase("game_info"); }},
        {"a null table", "\"stamp_masters\"", [](json::object& m) { m["stamp_masters"] = nullptr; }},
        {"a table that is an object", "\"tips_masters\"", [](json::object& m) { m["tips_masters"] = json::object{}; }},
        {"a table that is a string", "\"unit_masters\"", [](json::object& m) { m["unit_masters"] = "none"; }},
        {"a string where a number belongs", "\"item_masters\" row 1",
         [&](json::object& m) { row(m, "item_masters", 1)["code"] = "10002"; }},
        {"a 64-bit number beyond an int member", "\"item_masters\" row 0",
         [&](json::object& m) { row(m, "item_masters", 0)["code"] = 4294967296LL; }},
        {"a fraction for an int member", "\"quest_masters\" row 0",
         [&](json::object& m) { row(m, "quest_masters", 0)["code"] = 1.5; }},
        {"a number for a string member", "\"unit_masters\" row 2",
         [&](json::object& m) { row(m, "unit_masters", 2)["name"] = 3; }},
        {"a string for a bool member", "\"quest_masters\" row 1",
         [&](json::object& m) { row(m, "quest_masters", 1)["repeatable"] = "true"; }},
        {"a string for an enumeration read by hand", "\"field_masters\" row 0",
         [&](json::object& m) { row(m, "field_masters", 0)["kind"] = "town"; }},
        {"a stat of the wrong kind", "\"unit_level_attr_masters\" row 3",
         [&](json::object& m) { row(m, "unit_level_attr_masters", 3)["hp"] = "10"; }},
        {"a required key missing", "\"equipment_masters\" row 1",
         [&](json::object& m) { row(m, "equipment_masters", 1).erase("equipment_type"); }},
        {"a null row where keys are required", "\"field_masters\" row 1",
         [](json::object& m) { m["field_masters"].as_array()[1] = nullptr; }},
        {"a number for a row", "\"item_masters\" row 2", [](json::object& m) { m["item_masters"].as_array()[2] = 5; }},
        {"a repeated item code", "\"item_masters\"",
         [](json::object& m) {
             // The copied row reads well by itself. The clash shows only between two rows of the
             // table, and the expected text therefore names the table without a row.
             auto& rows = m["item_masters"].as_array();
             rows.push_back(rows[0]);
         }},
        {"a repeated grade in a group", "\"unit_grade_attr_masters\"",
         [](json::object& m) {
             // Copying row 1 repeats its group and its grade together; a grade number may well
             // recur in another group.
             auto& rows = m["unit_grade_attr_masters"].as_array();
             rows.push_back(rows[1]);
         }},
    };
    LoadSample();
    auto store = MasterVO::Instance();
    const auto before = Everything(*store);
    auto item = MasterVO::GetItemMasterVO(10001);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto broken = VoranthTest::SampleMasters();
        c.edit(broken);
        // The parsed-object build runs on a throwaway store, so its failure cannot disturb the
        // shared one that is checked below.
        MasterVO reference;
        const auto expected = FromDom(reference, broken);
        // Without this check, an edit that both routes accept would pass as two equal empty
        // messages.
        ASSERT_NE(expected, "");
        EXPECT_NE(expected.find(c.named), std::string::npos) << expected;
        EXPECT_EQ(FromText(*store, json::serialize(broken)), expected);
        EXPECT_EQ(MasterVO::Instance(), store);
        EXPECT_EQ(Everything(*store), before);
        // Compares with the item fetched before the loop: lookups must still give that same
        // object, not an equal one rebuilt during the failed load.
        EXPECT_EQ(MasterVO::GetItemMasterVO(10001), item);
    }
}

// Values inside a row (stat blocks, lists of rows, number lists, period texts) are read by
// the factories from the text's own values: they must accept and refuse as the parsed object.
TEST_F(MasterReading, NestedValuesReadAsTheParsedObjectReadsThem) {
    using Edit = std::function<void(json::object&)>;
    // `fails` fixes the expected verdict in the table. Agreement between the two routes alone
    // would not show whether an edit is meant to be refused.
    struct Case {
        const char* what;
        Edit edit;
        bool fails;
    };
    auto row = [](json::object& m, const char* table, size_t i) -> json::object& {
        return m[table].as_array()[i].as_object();
    };
    // Reaches element i of the list stored under `key`, always in row 0 of the table.
    auto inner = [&](json::object& m, const char* table, const char* key, size_t i) -> json::value& {
        return row(m, table, 0)[key].as_array()[i];
    };
    std::vector<Case> cases = {
        {"a stat block stat of the wrong kind",
         [&](json::object& m) { row(m, "equipment_masters", 0)["equipment_base_attr_master"].as_object()["hp"] = "1"; }, true},
        {"a stat block beyond an int",
         [&](json::object& m) { row(m, "equipment_masters", 0)["equipment_base_attr_master"].as_object()["mp"] = 1LL << 40; }, true},
        {"a stat block that is a number",
         [&](json::object& m) { row(m, "equipment_masters", 1)["equipment_base_attr_master"] = 7; }, true},
        {"a null stat block", [&](json::object& m) { row(m, "equipment_masters", 1)["equipment_base_attr_master"] = nullptr; }, false},
        {"a nested row with a string for an int",
         [&](json::object& m) { inner(m, "field_masters", "field_object_masters", 0).as_object()["oid"] = "101"; }, true},
        {"a nested row's enumeration read by hand of the wrong kind",
         [&](json::object& m) { inner(m, "field_masters", "field_object_masters", 0).as_object()["kind"] = 1.5; }, true},
        {"a nested row's required enumeration missing",
         [&](json::object& m) { inner(m, "enemy_unit_masters", "attacks", 0).as_object().erase("motion_type"); }, true},
        {"a null nested row", [&](json::object& m) { inner(m, "enemy_unit_masters", "attacks", 0) = nullptr; }, true},
        {"a nested row that is a number", [&](json::object& m) { inner(m, "recipe_masters", "recipe_material_item_masters", 0) = 3; }, true},
        {"a nested row list that is an object",
         [&](json::object& m) { row(m, "unit_enhancement_masters", 0)["required_item_masters"] = json::object{}; }, true},
        {"a nested row read by hand with a double",
         [&](json::object& m) { inner(m, "unit_enhancement_masters", "required_item_masters", 0).as_object()["quantity"] = 2.0; }, true},
        {"a number list with a string", [&](json::object& m) { inner(m, "enemy_group_masters", "enemy_unit_codes", 1) = "501"; }, true},
        {"a number list with a 64-bit number",
         [&](json::object& m) { inner(m, "unit_masters", "active_ability_codes", 0) = 4294967296LL; }, true},
        {"a number list with a nested list", [&](json::object& m) { inner(m, "gacha_masters", "recommended_item_codes", 0) = json::array{1}; }, true},
        {"a number list that is a string", [&](json::object& m) { row(m, "enemy_group_masters", 0)["enemy_unit_codes"] = "1,2"; }, true},
        {"an empty number list", [&](json::object& m) { row(m, "unit_masters", 0)["active_ability_codes"] = json::array{}; }, false},
        {"a period text that is a number", [&](json::object& m) { row(m, "achievement_masters", 0)["beginning_at"] = 20260101; }, true},
        {"a period text that is an object",
         [&](json::object& m) { row(m, "achievement_masters", 0)["end_at"] = json::object{{"y", 2026}, {"m", "1"}}; }, false},
        {"a nested string with escapes",
         [&](json::object& m) {
             // These are the real characters in memory. serialize then writes the quote, backslash
             // and newline as escapes, which the reader must undo to match the parsed object.
             inner(m, "field_masters", "field_object_masters", 0).as_object()["display_name"] = "a\"b\\c\n\u00e9\u3042";
         }, false},
    };
    LoadSample();
    auto store = MasterVO::Instance();
    const auto before = Everything(*store);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto edited = VoranthTest::SampleMasters();
        c.edit(edited);
        MasterVO reference;
        const auto expected = FromDom(reference, edited);
        EXPECT_EQ(expected != "", c.fails) << expected;
        if (c.fails) {
            EXPECT_EQ(FromText(*store, json::serialize(edited)), expected);
            EXPECT_EQ(Everything(*store), before);
        } else {
            // An accepted edit goes into a fresh store. Building it into the shared one would
            // replace the sample that later failing cases compare with `before`.
            MasterVO fromText;
            EXPECT_EQ(FromText(fromText, json::serialize(edited)), "");
            EXPECT_EQ(Everything(fromText), Everything(reference));
        }
    }
}

// A repeated key counts with its last value, as in the parsed object, also where the
// earlier value would not be taken.
TEST_F(MasterReading, ARepeatedKeyInsideARowCountsWithItsLastValue) {
    // `inserted` goes directly behind the anchor `at`, so the bad value comes first and the
    // sample's own value for that key follows later in the same object and wins.
    struct Case {
        const char* what;
        const char* at;
        const char* inserted;
    };
    const Case cases[] = {
        {"an enumeration read by hand", "\"equipment_masters\":[{", "\"equipment_type\":\"x\","},
        {"a stat in a stat block", "\"equipment_base_attr_master\":{", "\"hp\":\"bad\","},
        {"a member of a nested row", "\"field_object_masters\":[{", "\"kind\":[1],\"oid\":\"x\","},
        {"a nested row list", "\"enemy_unit_masters\":[{", "\"attacks\":7,"},
    };
    // serialize writes no blanks, which the anchors depend on: "equipment_masters":[{ would not be
    // found in text with spaces between its tokens.
    const auto text = json::serialize(VoranthTest::SampleMasters());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto edited = text;
        auto at = edited.find(c.at);
        ASSERT_NE(at, std::string::npos);
        edited.insert(at + std::strlen(c.at), c.inserted);
        MasterVO reference;
        // Parsing keeps the last of the repeated keys, so this build must succeed. It would stop
        // the case if the sample's row lacked the key and the inserted bad value were left
        // standing.
        ASSERT_EQ(FromDom(reference, json::parse(edited)), "");
        MasterVO fromText;
        EXPECT_EQ(FromText(fromText, edited), "");
        EXPECT_EQ(Everything(fromText), Everything(reference));
    }
}

TEST_F(MasterReading, TextThatIsNotJsonFailsClearlyAndKeepsTheStore) {
    const auto sample = VoranthTest::SampleMastersText();
    // Forty nested lists under a key outside the tables: depth has to be limited even for a value
    // that no row uses.
    std::string deep = "{\"game_info\":{},\"x\":" + std::string(40, '[') + std::string(40, ']') + "}";
    struct Case {
        const char* what;
        std::string text;
    };
    std::vector<Case> cases = {
        {"empty", ""},
        {"blanks", "   \n"},
        {"not JSON", "{ this is not json"},
        {"an array", "[]"},
        {"a bare number", "42"},
        {"text after the object", sample + " {}"},
        {"an unclosed string", "{\"game_info\": {\"a\": \"b}}"},
        {"a missing colon", "{\"game_info\" {}}"},
        {"a doubled comma in a row", "{\"game_info\":{},\"item_masters\":[{\"code\":1,,\"kind\":2}]}"},
        {"a broken literal in an unread key", "{\"game_info\":{},\"x\":[tru]}"},
        {"a broken number in an unread key", "{\"game_info\":{},\"x\":[1.2.3]}"},
        {"a key with a broken escape", "{\"game_info\":{},\"x\\q\":1}"},
        {"a row key with a broken escape", "{\"game_info\":{},\"item_masters\":[{\"co\\de\":1}]}"},
        {"a control character in a string", "{\"game_info\":{\"a\":\"x\ty\"}}"},
        {"bytes that are not UTF-8", "{\"game_info\":{\"a\":\"\xff\xfe\"}}"},
        {"nested too deeply", deep},
    };
    LoadSample();
    auto store = MasterVO::Instance();
    const auto before = Everything(*store);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Most of these texts have no parsed form to compare with, so the check is for a message
        // that mentions master data and for an unchanged store.
        auto message = FromText(*store, c.text);
        EXPECT_NE(message, "");
        EXPECT_NE(message.find("master data"), std::string::npos) << message;
        EXPECT_EQ(Everything(*store), before);
    }
}

// Cut short anywhere, the text fails the load: never a crash and never a half-filled store.
TEST_F(MasterReading, TruncatedTextFailsAtEveryLength) {
    const auto sample = VoranthTest::SampleMastersText();
    LoadSample();
    auto store = MasterVO::Instance();
    const auto before = Everything(*store);
    // Gives about 400 cuts whatever the sample's size: 20000 bytes make a step of 50. The lower
    // bound of 1 keeps the loop moving when the sample has fewer than 400 bytes.
    const size_t step = std::max<size_t>(1, sample.size() / 400);
    for (size_t n = 0; n < sample.size(); n += step) {
        // A cut at n leaves out byte n, so n equal to the last brace's position still removes that
        // brace and must fail. One further on, the object is complete and would load.
        if (n > sample.find_last_of('}')) break;  // the rest is blanks after the whole object
        auto cut = sample.substr(0, n);
        SCOPED_TRACE(n);
        // A copy with no room past its end makes the reader take its own padded copy.
        std::string exact(cut);
        exact.shrink_to_fit();
        EXPECT_NE(FromText(*store, exact), "");
        EXPECT_EQ(Everything(*store), before);
    }
}

TEST_F(MasterReading, EscapedKeysAndStringsReadAsTheParsedObjectReadsThem) {
    auto sample = VoranthTest::SampleMastersText();
    // "\u0063ode" is "code"; a string with escapes keeps them unescaped.
    const std::string from = "\"code\": 10001";
    auto at = sample.find(from);
    ASSERT_NE(at, std::string::npos);
    sample.replace(at, from.size(), "\"\\u0063ode\": 10001");
    const std::string name = "\"団子\"";
    // Searched from the code just replaced, so the name found is the first one after it. The
    // search comes after the first replacement because that one lengthens the text and shifts what
    // follows.
    auto named = sample.find(name, at);
    ASSERT_NE(named, std::string::npos);
    sample.replace(named, name.size(), "\"a\\\"b\\u3042\\n\"");
    MasterVO fromText;
    auto message = FromText(fromText, sample);
    MasterVO fromDom;
    ASSERT_EQ(message, "");
    ASSERT_EQ(FromDom(fromDom, json::parse(sample)), "");
    EXPECT_EQ(Everything(fromText), Everything(fromDom));
    EXPECT_NE(Everything(fromText).find("a\"bあ\n"), std::string::npos);
}

namespace {

// The sample with a table grown past several of the reader's indexing windows: its strings
// are full of commas and closing brackets (so that many cuts between windows first fall
// inside a string), escapes and multi-byte text, and an unread table of the same kind
// follows it.
json::object LargeMasters() {
    auto sample = VoranthTest::SampleMasters();
    json::array tips;
    json::array unread;
    for (int i = 0; i < 12000; ++i) {
        // For i = 3 the value is 刀,}],"3\",]},,, with a real quote and backslash that serialize
        // escapes. The run of 0 to 39 commas varies the row lengths, so window edges fall at
        // differing places within a row.
        std::string text = "刀,}],\"" + std::to_string(i) + "\\\",]}" + std::string(static_cast<size_t>(i % 40), ',');
        // image_name is empty except where i is a multiple of 7. There it holds a literal
        // backslash followed by u3042, which serialize writes with a doubled backslash, so it must
        // not be decoded to a character.
        tips.push_back(json::object{{"id", i},
                                    {"code", i},
                                    {"kind", i % 3},
                                    {"title", "行動力,]}" + std::to_string(i)},
                                    {"content", text},
                                    {"image_name", i % 7 ? "" : "tips_\\u3042"}});
        // These rows are lists, not objects, and carry the same awkward text, so skipping them is
        // as hard as reading the tips.
        unread.push_back(json::array{text, i, 0.5 * i, json::object{{"k", text}}, nullptr, true});
    }
    sample["tips_masters"] = std::move(tips);
    // A new key goes to the end of the object, so this table follows tips_masters. The search for
    // the last tip in LargeTextCutShortOrBrokenFailsAndKeepsTheStore relies on that order.
    sample["an_unread_table"] = std::move(unread);
    return sample;
}

}  // namespace

TEST_F(MasterReading, TextOfManyWindowsBuildsTheSameStoreAsTheParsedObject) {
    const auto large = LargeMasters();
    MasterVO fromDom;
    fromDom.BuildMasters(large);
    const auto expected = Everything(fromDom);
    ASSERT_EQ(fromDom.TipsMasterVOs->size(), 12000u);

    struct Case {
        const char* what;
        std::string text;
    };
    std::vector<Case> cases = {
        {"compact", json::serialize(large)},
        {"every object's keys reversed", json::serialize(KeysReversed(large))},
    };
    // Blanks after every comma, colon and opening bracket outside strings, so cuts land among them too.
    std::string spaced;
    bool inString = false;
    bool escaped = false;
    for (char ch : cases[0].text) {
        spaced += ch;
        // Follows JSON string state so that no string value changes. In "a\",b", the backslash
        // keeps the inner quote from closing the string, the comma before b stays bare, and only
        // the final comma gets blanks.
        if (inString) {
            if (escaped) escaped = false;
            else if (ch == '\\') escaped = true;
            else if (ch == '"') inString = false;
        } else if (ch == '"') {
            inString = true;
        } else if (ch == ',' || ch == ':' || ch == '[' || ch == '{') {
            spaced += " \n\t ";
        }
    }
    cases.push_back({"blanks after every comma and colon", spaced});
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Keeps this a test of many windows: with a smaller generator it would stop here instead
        // of passing on a short text.
        ASSERT_GT(c.text.size(), 2u * 1024 * 1024);
        MasterVO fromText;
        ASSERT_EQ(FromText(fromText, c.text), "");
        EXPECT_EQ(Everything(fromText), expected);
    }
}

// Broken text far into a large document fails the load like broken text near its start.
TEST_F(MasterReading, LargeTextCutShortOrBrokenFailsAndKeepsTheStore) {
    const std::string text = json::serialize(LargeMasters());
    LoadSample();
    auto store = MasterVO::Instance();
    const auto before = Everything(*store);
    std::vector<std::pair<std::string, std::string>> cases;
    // Starts a third of the way in and advances by a 37th of the length, about 25 cuts. n stays
    // below the size, so each cut loses at least the closing brace of the compact text.
    for (size_t n = text.size() / 3; n < text.size(); n += text.size() / 37) cases.push_back({"cut short", text.substr(0, n)});
    // The last tip, several windows into the text.
    const size_t late = text.rfind("\"content\"", text.find("\"an_unread_table\""));
    ASSERT_NE(late, std::string::npos);
    // Works on a copy, so each case carries one fault. A count of 0 inserts `with` before `at`,
    // and an empty `with` deletes.
    auto broken = [&](size_t at, size_t count, const std::string& with) {
        std::string t = text;
        t.replace(at, count, with);
        return t;
    };
    // Removes the opening quote of the key, so from there on the quotes pair up the wrong way
    // round.
    cases.push_back({"a string left open late in the text", broken(late, 1, "")});
    cases.push_back({"a stray quote late in the text", broken(late, 0, "\"")});
    cases.push_back({"a doubled comma late in the text", broken(late, 0, ",")});
    cases.push_back({"a broken escape late in the text", broken(text.find("\\\"", late), 2, "\\q")});
    // The key with its quotes takes 9 characters, then come the colon and the opening quote, so
    // offset 11 is the first character of the value. \xc3 opens a two-byte sequence that \x28
    // cannot continue.
    cases.push_back({"bytes that are not UTF-8 late in the text", broken(late + 11, 0, "\xc3\x28")});
    cases.push_back({"a control character late in the text", broken(late + 11, 0, "\x01")});
    // Ensures the damage really lies more than a mebibyte into the text, past the early windows.
    ASSERT_GT(late, 1024u * 1024);
    for (const auto& [what, t] : cases) {
        SCOPED_TRACE(what + " at " + std::to_string(t.size()));
        auto message = FromText(*store, t);
        EXPECT_NE(message.find("master data"), std::string::npos) << message;
        EXPECT_EQ(Everything(*store), before);
    }
}

// From the third row of a table on (and in an object inside a row after one of its kind), a
// member whose key is where the earlier ones had it and whose value is a plain integer or a
// text without escapes is taken straight from the text: every other spelling of the member (spaces, escapes, fractions, exponents, numbers beyond
// an int, other kinds, broken values) must still read, or fail, as the parsed object does.
TEST_F(MasterReading, ValuesTakenStraightOntoMembersReadAsTheParsedObjectReadsThem) {
    struct Member {
        const char* table;
        size_t row;
        const char* key;
        // Inside a value of the row: an object under `nested`, or element `element` of a list
        // of objects under it.
        const char* nested = nullptr;
        // -1 means that `nested` is a single object; from 0 on it picks an object in the list.
        int element = -1;
    };
    // Row indexes count from zero and start at 2, the third row, because the first two rows of a
    // table are not read by the direct path.
    const std::vector<Member> members = {
        {"item_masters", 5, "sort_order"},       // an int member
        {"unit_level_attr_masters", 6, "hp"},    // an int of the stat block
        {"unit_level_attr_masters", 7, "code"},  // an int of the row itself
        {"enemy_unit_masters", 2, "scale"},      // a double member
        {"item_masters", 6, "name"},             // a string member
        // Objects inside rows, after one of their kind at the same depth.
        {"unit_masters", 2, "hp", "unit_base_attr_master"},
        {"field_masters", 2, "oid", "field_object_masters", 1},
        {"field_masters", 2, "pos_x", "field_object_masters", 2},
        {"field_masters", 3, "asset_name", "field_object_masters", 0},
    };
    // Written raw after the key, valid JSON or not. The numbers include both int limits and their
    // neighbours, such as 2147483647 and 2147483648, and 9223372036854775808, which is one beyond
    // a signed 64-bit integer. The string ending in two backslashes closes normally, since its
    // last quote is not escaped.
    const std::vector<const char*> values = {
        "7", "-7", "0", "-0", "2147483647", "-2147483648", "2147483648", "-2147483649", "12345678901",
        "9223372036854775808", "7.0", "7e0", "1.5", " 7", "7 ", "\"7\"", "true", "null", "[7]",
        "01", "-", "7x", "--7", "7.", "+7",
        "\"\"", "\"名前\"", "\"a\\\"b\"", "\"ab\\\\\"", "\"\\u3042\"", " \"x\"", "\"x\" ", "\"x\"y", "\"x",
    };
    // The key as written before the value (the row's own spelling first).
    const std::vector<std::string> keySpellings = {"\"%\":", "\"%\" :", "\"%\"\n:", "\"\\u0068%\":"};
    for (const auto& m : members) {
        for (const auto& spelling : keySpellings) {
            for (const char* value : values) {
                auto sample = VoranthTest::SampleMasters();
                json::object* holder = &sample[m.table].as_array()[m.row].as_object();
                if (m.nested) {
                    auto& inner = holder->at(m.nested);
                    holder = m.element < 0 ? &inner.as_object() : &inner.as_array()[m.element].as_object();
                }
                auto& row = *holder;
                // Assigning to an absent key would add it at the end of the object, and the case
                // would no longer test a member in its usual place.
                ASSERT_TRUE(row.contains(m.key)) << m.table << " " << m.key;
                // A parsed object cannot hold broken values or odd spacing, so a marker is
                // serialized first and the whole key and value pair is then replaced in the text.
                row[m.key] = "@@value@@";
                std::string text = json::serialize(sample);
                std::string key = spelling;
                std::string name = m.key;
                // "\u0068" stands for an escaped first letter.
                if (key.find("\\u0068") != std::string::npos) {
                    // Builds the escape from the key's own first letter: for sort_order, s is
                    // 0x73, so 0068 becomes 0073 and the rest, ort_order, fills the % place. The
                    // key still decodes to sort_order.
                    char hex[8];
                    std::snprintf(hex, sizeof hex, "%04x", static_cast<unsigned>(name[0]));
                    key.replace(key.find("0068"), 4, hex);
                    name = name.substr(1);
                }
                key.replace(key.find('%'), 1, name);
                const std::string written = "\"" + std::string(m.key) + "\":\"@@value@@\"";
                const auto at = text.find(written);
                ASSERT_NE(at, std::string::npos);
                text.replace(at, written.size(), key + value);
                SCOPED_TRACE(std::string(m.table) + " " + key + value);

                MasterVO fromText;
                const auto error = FromText(fromText, text);
                // With an error code, parse reports broken text without throwing, and `ec` decides
                // whether there is a parsed object to compare with.
                boost::system::error_code ec;
                auto parsed = json::parse(text, ec);
                if (ec) {
                    // Broken text fails the load (a value read before the break may fail first).
                    EXPECT_NE(error, "");
                    continue;
                }
                MasterVO fromDom;
                // Covers both outcomes: equal messages when the value is refused, and two empty
                // strings when it is accepted, after which the stores are compared too.
                EXPECT_EQ(error, FromDom(fromDom, parsed));
                if (error.empty()) {
                    EXPECT_EQ(Everything(fromText), Everything(fromDom));
                }
            }
        }
    }
}
