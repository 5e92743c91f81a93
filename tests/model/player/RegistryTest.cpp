/*
 * Checks the Registry template through small row and registry types defined here. Replies reach a
 * registry in three ways: Synchronise matches rows by key and drops the absent ones, ReplaceAll
 * takes the reply as the new list, and Upsert updates or appends but doesn't remove. In each, a
 * bad element must leave the held rows untouched. The lists are static per registry class, so
 * tests that loop over cases clear them first.
 */
#include "model/player/Registry.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/util/JsonErrors.h"
#include "core/util/JsonRead.h"
#include "model/player/PlayerTest.h"

namespace {

using namespace Quillmere::Voranth2::VO;
using Quillmere::Core::Util::InvalidCastException;
using Quillmere::Core::Util::JsonRead;
using Quillmere::Core::Util::KeyNotFoundException;

// The row used by the registries below. Create needs "id" and "key", while "value" may be left out
// and then stays 0.
struct Row {
    int id = 0;
    std::string key;
    int value = 0;

    // At throws when the key is absent and Find gives a null pointer, which is how required and
    // optional fields are told apart. Each call makes a new object, so a row built here shares
    // nothing with one already held.
    static std::shared_ptr<Row> Create(const boost::json::value& json) {
        auto row = std::make_shared<Row>();
        row->id = JsonRead::Int(JsonRead::At(json, "id"));
        row->key = JsonRead::String(JsonRead::At(json, "key"));
        if (auto* v = JsonRead::Find(json, "value")) row->value = JsonRead::Int(*v);
        return row;
    }
};

// Passes itself as the first template argument, which gives this class a list apart from that of
// another registry of Row.
class Rows : public Registry<Rows, Row> {
public:
    // Rows are matched on key, not id, so a reply may give a held key a different id and still
    // take over its slot.
    static void Update(const boost::json::value& json) {
        Synchronise(json, &Row::Create, [](const Row& row) { return row.key; });
    }
    static void Replace(const boost::json::value& json) { ReplaceAll(json, &Row::Create); }
    // Keyed by id: rows keep their identity.
    static void Merge(const boost::json::value& json) {
        // Upsert is given three functions: one reads the id from an element, one builds or updates
        // the row, and one reads the id from a held row. The two id functions must agree, or held
        // rows would not be found again.
        Upsert(
            json, [](const boost::json::value& e) { return JsonRead::Int(JsonRead::At(e, "id")); },
            [](const boost::json::value& e, std::shared_ptr<Row> row) {
                // The row is null when no held row has this id. Otherwise the fields are written
                // straight into the given row one after another, so this function can't undo a
                // half-made change; keeping held rows intact on failure is up to Registry.
                if (!row) row = std::make_shared<Row>();
                row->id = JsonRead::Int(JsonRead::At(e, "id"));
                if (auto* v = JsonRead::Find(e, "key")) row->key = JsonRead::String(*v);
                if (auto* v = JsonRead::Find(e, "value")) row->value = JsonRead::Int(*v);
                return row;
            },
            [](const Row& row) { return row.id; });
    }
    static RowList<Row> FindByValue(int value) {
        return FindEvery([&](const Row& row) { return row.value == value; });
    }
};

// A second registry of the same row type keeps its own list.
class OtherRows : public Registry<OtherRows, Row> {};

std::shared_ptr<Row> MakeRow(int id, std::string key, int value = 0) {
    return std::make_shared<Row>(Row{id, std::move(key), value});
}

// Joins the keys in list order. Keys are one letter each, so a string such as "BC" shows content,
// order and number of rows at once.
std::string Keys() {
    std::string keys;
    for (const auto& row : Rows::List()) keys += row->key;
    return keys;
}

class RegistryTest : public VoranthTest::PlayerTest {};

TEST_F(RegistryTest, SynchronisationReplacesInPlaceAppendsNewKeysAndRemovesAbsentOnes) {
    struct Case {
        const char* name;
        std::vector<std::string> before;
        const char* reply;
        const char* after;
    };
    // In the first case B keeps its place, A is dropped because the reply lacks it, and C goes to
    // the end, giving "BC". In the last case the first B is appended, the second B finds that slot
    // and takes it over, and A is dropped, leaving one row.
    const Case cases[] = {
        {"replace B, append C, drop A", {"A", "B"}, R"([{"id":2,"key":"B"},{"id":3,"key":"C"}])", "BC"},
        {"empty reply empties", {"A", "B"}, "[]", ""},
        {"same keys in another order keep the registry order", {"A", "B", "C"},
         R"([{"id":3,"key":"C"},{"id":1,"key":"A"},{"id":2,"key":"B"}])", "ABC"},
        {"new keys appended in reply order", {}, R"([{"id":5,"key":"E"},{"id":4,"key":"D"}])", "ED"},
        {"middle row dropped, others keep places", {"A", "B", "C"},
         R"([{"id":3,"key":"C"},{"id":1,"key":"A"}])", "AC"},
        {"a key twice in the reply takes one slot", {"A"}, R"([{"id":7,"key":"B"},{"id":8,"key":"B"}])", "B"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one static list, so without this the rows of one case would count as
        // held rows in the next.
        Rows::Clear();
        for (std::size_t i = 0; i < c.before.size(); ++i) Rows::Add(MakeRow(static_cast<int>(i + 1), c.before[i]));
        Rows::Update(JsonRead::Parse(c.reply));
        EXPECT_EQ(Keys(), c.after);
    }
}

TEST_F(RegistryTest, ReplacedRowIsANewObjectAndHoldersKeepTheOldValues) {
    Rows::Add(MakeRow(1, "A", 10));
    Rows::Add(MakeRow(2, "B", 20));
    // This shared pointer keeps the old B alive after the registry lets go of it, so its old value
    // can still be read.
    auto heldB = Rows::List()[1];

    Rows::Update(JsonRead::Parse(R"([{"id":2,"key":"B","value":21},{"id":3,"key":"C","value":30}])"));

    ASSERT_EQ(Rows::Count(), 2);
    // B has moved to index 0 because A was dropped. The pointer differs from the held one:
    // Synchronise puts a new object in the slot instead of writing into the old one.
    EXPECT_NE(Rows::List()[0], heldB);
    EXPECT_EQ(Rows::List()[0]->value, 21);
    EXPECT_EQ(heldB->value, 20);
    EXPECT_EQ(Rows::List()[1]->key, "C");
}

TEST_F(RegistryTest, ReplyWithABadElementChangesNothing) {
    struct Case {
        const char* name;
        const char* reply;
    };
    // In the first two cases a good B comes before the bad element, so a registry that applied
    // elements as it read them would end up holding B.
    const Case cases[] = {
        {"required key missing in the last element", R"([{"id":2,"key":"B"},{"id":3}])"},
        {"wrong kind in the last element", R"([{"id":2,"key":"B"},{"id":3,"key":"C","value":"x"}])"},
        {"not an array", R"({"id":2,"key":"B"})"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Rows::Clear();
        Rows::Add(MakeRow(1, "A", 1));
        auto heldA = Rows::List()[0];
        EXPECT_THROW(Rows::Update(JsonRead::Parse(c.reply)), std::runtime_error);
        ASSERT_EQ(Rows::Count(), 1);
        // The same pointer shows that A was neither dropped, although the replies don't mention
        // it, nor rebuilt.
        EXPECT_EQ(Rows::List()[0], heldA);
    }
}

// Rows read leniently, as the by-name mapping does: a null element would map onto a
// blank row if the registry let it through.
class LenientRows : public Registry<LenientRows, Row> {
public:
    // Reads with Find only, so an element without the expected keys raises no error here. The
    // refusal the test below expects therefore has to come from Registry.
    static std::shared_ptr<Row> Build(const boost::json::value& json, std::shared_ptr<Row> row = nullptr) {
        if (!row) row = std::make_shared<Row>();
        if (auto* v = JsonRead::Find(json, "id")) row->id = JsonRead::Int(*v);
        if (auto* v = JsonRead::Find(json, "key")) row->key = JsonRead::String(*v);
        return row;
    }
    static void Update(const boost::json::value& json) {
        Synchronise(json, [](const auto& e) { return Build(e); }, [](const Row& row) { return row.key; });
    }
    static void Replace(const boost::json::value& json) { ReplaceAll(json, [](const auto& e) { return Build(e); }); }
    static void Merge(const boost::json::value& json) {
        // A missing id counts as 0. The at() call is reached only after Find has seen the key, so
        // it can't fail for absence.
        Upsert(
            json, [](const boost::json::value& e) { return JsonRead::Find(e, "id") ? JsonRead::Int(e.at("id")) : 0; },
            [](const boost::json::value& e, std::shared_ptr<Row> row) { return Build(e, std::move(row)); },
            [](const Row& row) { return row.id; });
    }
};

TEST_F(RegistryTest, ANullElementRefusesTheWholeReplyInEveryWayOfTakingIt) {
    // The three functions are static and share one signature, so plain function pointers let each
    // reply run through each way of taking it.
    struct Case {
        const char* name;
        void (*take)(const boost::json::value&);
    } ways[] = {
        {"synchronise", &LenientRows::Update},
        {"replace all", &LenientRows::Replace},
        {"upsert", &LenientRows::Merge},
    };
    // The bad element stands alone, last and first, and can be an empty array or a number as well
    // as null: an element has to be an object.
    for (const char* reply : {R"([null])", R"([{"id":2,"key":"B"},null])", R"([null,{"id":2,"key":"B"}])",
                              R"([{"id":1,"key":"A"},[]])", R"([7])"}) {
        for (const auto& way : ways) {
            SCOPED_TRACE(std::string(way.name) + " " + reply);
            LenientRows::Clear();
            LenientRows::Add(MakeRow(1, "A"));
            auto held = LenientRows::List()[0];
            EXPECT_THROW(way.take(JsonRead::Parse(reply)), InvalidCastException);
            ASSERT_EQ(LenientRows::Count(), 1);
            EXPECT_EQ(LenientRows::List()[0], held);
            // Checking the pointer isn't enough, since Upsert works on held rows in place and
            // could change the values while the object stays the same.
            EXPECT_EQ(held->key, "A");
            EXPECT_EQ(held->id, 1);
        }
    }
}

TEST_F(RegistryTest, AddDelAndFinders) {
    Rows::Add(MakeRow(1, "A", 5));
    // A null row is ignored, so the count below is 3 after four calls to Add.
    Rows::Add(nullptr);
    Rows::Add(MakeRow(2, "B", 6));
    Rows::Add(MakeRow(1, "C", 5));
    EXPECT_EQ(Rows::Count(), 3);

    // Ids need not be unique: rows A and C both have id 1, and FindByID returns the first in list
    // order. An unknown id gives null.
    EXPECT_EQ(Rows::FindByID(1)->key, "A");
    EXPECT_EQ(Rows::FindByID(9), nullptr);
    auto fives = Rows::FindByValue(5);
    ASSERT_EQ(fives.size(), 2u);
    EXPECT_EQ(fives[0]->key, "A");
    EXPECT_EQ(fives[1]->key, "C");
    EXPECT_TRUE(Rows::FindByValue(7).empty());

    Rows::Del(1);  // the first with that id only
    EXPECT_EQ(Keys(), "BC");
    // Deleting an id that isn't held does nothing and doesn't throw.
    Rows::Del(9);
    EXPECT_EQ(Keys(), "BC");
    EXPECT_TRUE(OtherRows::List().empty());
}

TEST_F(RegistryTest, ReplaceAllTakesTheReplyWholeAndKeepsTheListObject) {
    Rows::Add(MakeRow(1, "A"));
    // Keeps the address of the list. Replace must refill this same object, so a reference taken
    // from List() earlier still shows the current rows.
    auto* list = &Rows::List();
    Rows::Replace(JsonRead::Parse(R"([{"id":3,"key":"C"},{"id":2,"key":"B"}])"));
    EXPECT_EQ(&Rows::List(), list);
    EXPECT_EQ(Keys(), "CB");
    // Element 4 has no "key", so Create throws and the list stays as the last good reply left it.
    EXPECT_THROW(Rows::Replace(JsonRead::Parse(R"([{"id":4}])")), KeyNotFoundException);
    EXPECT_EQ(Keys(), "CB");
}

TEST_F(RegistryTest, UpsertUpdatesHeldRowsInPlaceAppendsNewOnesAndNeverRemoves) {
    Rows::Add(MakeRow(7, "A", 1));
    Rows::Add(MakeRow(8, "B", 2));
    auto held = Rows::List()[0];

    // The first id 5 is new and appended as E. Id 7 is held, so its value goes from 1 to 10, and
    // its key stays A because the element has none. The second id 5 finds the row just made and
    // sets 50. Row 8 isn't mentioned and stays.
    Rows::Merge(JsonRead::Parse(R"([{"id": 5, "key": "E"}, {"id": 7, "value": 10}, {"id": 5, "value": 50}])"));
    ASSERT_EQ(Rows::Count(), 3);
    EXPECT_EQ(Rows::List()[0], held);
    EXPECT_EQ(held->value, 10);
    EXPECT_EQ(held->key, "A");
    EXPECT_EQ(Keys(), "ABE");
    EXPECT_EQ(Rows::List()[2]->value, 50);  // a repeated new id updates the row it made

    // The change of row 7 to 11 is good by itself, but the next element fails. Row 7 must still
    // read 10, so updates in place are all or nothing too.
    EXPECT_THROW(Rows::Merge(JsonRead::Parse(R"([{"id": 7, "value": 11}, {"id": 9, "value": "x"}])")),
                 InvalidCastException);
    EXPECT_EQ(held->value, 10);
    EXPECT_EQ(Rows::Count(), 3);

    // An empty reply changes nothing here, whereas with Synchronise it empties the list.
    Rows::Merge(JsonRead::Parse("[]"));
    EXPECT_EQ(Rows::Count(), 3);
}

TEST_F(RegistryTest, ResetPlayerStateEmptiesEveryRegistryThatWasUsed) {
    // Both registries are defined in this test alone, so ResetPlayerState can't know them by name;
    // a registry has to make itself known through use.
    Rows::Add(MakeRow(1, "A"));
    OtherRows::Add(MakeRow(2, "B"));
    ResetPlayerState();
    EXPECT_EQ(Rows::Count(), 0);
    EXPECT_EQ(OtherRows::Count(), 0);
}

}  // namespace
