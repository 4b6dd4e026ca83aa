/*
 * Checks that records parse, search, change and write alike at every size in a shared list, and
 * that errors name the place of a fault. RecordText builds the input for most of the tests, with
 * keys and lines in a fixed relation, so that the expected places can be computed. Copies and
 * written text are compared with the original by value.
 */
#include <gmock/gmock.h>

#include "engine/core/Format.h"
#include "engine/core/Json.h"

namespace brakvel {
namespace {

/// One key a line, so that a key's line tells which it is: {"k0": 0, "k1": 1, ...}.
std::string RecordText(int keys, const std::string& last = "") {
    std::string text = "{";
    for (int key = 0; key < keys; ++key) text += Format("{}\n\"k{}\": {}", key ? "," : "", key, key);
    return text + last + "\n}";
}

// Small records are searched along their members, larger ones through an index: both must behave alike.
constexpr int sizes[] = {1, 15, 16, 17, 5000};

TEST(Json, ARecordOfAnySizeKeepsItsOrderAndFindsEachKeyWhereItWasRead) {
    for (const int keys : sizes) {
        SCOPED_TRACE(keys);
        const Json record = Json::Parse(RecordText(keys), "record");
        ASSERT_EQ(record.Members().size(), static_cast<size_t>(keys));
        for (int key = 0; key < keys; ++key) {
            const std::string name = Format("k{}", key);
            ASSERT_EQ(record.Members()[key].first, name);
            const Json* found = record.Find(name);
            ASSERT_TRUE(found && found->AsInt() == key);
            EXPECT_EQ(found->Where(), Format("record:{}", key + 2));
        }
        // "k" begins every key in the record, so a search that compared only a prefix would find
        // something here.
        EXPECT_EQ(record.Find("k"), nullptr);
        EXPECT_EQ(record.Find(Format("k{}", keys)), nullptr);
        EXPECT_EQ(Json::Parse(record.Dump(), "again"), record);
        // The text is written without spaces or line breaks. With one key it is just 8 characters
        // long, shorter than the 12 asked for.
        EXPECT_EQ(record.Dump().substr(0, 12), keys == 1 ? R"({"k0":0})" : R"({"k0":0,"k1")");
    }
}

TEST(Json, AKeyThatStandsTwiceIsRefusedWhereItStandsAgain) {
    for (const int keys : sizes) {
        SCOPED_TRACE(keys);
        // The first and the last key are doubled in turn, as a search could miss either end; with
        // one key both are k0.
        for (const int doubled : {0, keys - 1}) {
            try {
                Json::Parse(RecordText(keys, Format(",\n\"k{}\": 1", doubled)), "record");
                // Reached only if Parse did not throw, since a silent success would otherwise pass
                // the test.
                ADD_FAILURE() << "k" << doubled << " was taken twice";
            } catch (const ContentError& error) {
                const std::string key = Format("\"k{}\"", doubled);
                // The repeated key is on the line after the last one, keys + 2, and the column is
                // that of its closing quote: "k0" with its quotes gives column 4.
                EXPECT_EQ(error.what(), Format("record:{}: column {}: {} stands twice", keys + 2, key.size(), key));
            }
        }
    }
}

// A text can break off inside a secret (a settings file half-written by an editor): the error tells where it broke
// and what was expected there, never the text that it read.
TEST(Json, AFaultyTextIsToldByItsPlaceAndWhatWasExpectedThereNeverByItsText) {
    // Columns count characters, not bytes: in the row with the accented key, é is two bytes but
    // one column, which makes 15. Where a text breaks off within a string, the column is that of
    // the last character read, such as 52 in the first row. StrEq compares the whole message, so
    // any piece of the text that slipped into it would fail the row.
    const struct {
        const char* text;
        const char* error;
    } cases[] = {
        {R"({"remote": {"my_mediation": {"MaxSDKKey": "SECRET123)",
         "1: column 52: syntax error while parsing value - invalid string: missing closing quote"},
        {"{\n  \"a\": 1,\n  \"key\": \"SECRET",
         "3: column 16: syntax error while parsing value - invalid string: missing closing quote"},
        {R"({"clé": "SECRET)",
         "1: column 15: syntax error while parsing value - invalid string: missing closing quote"},
        {R"({"key": "SECRET\q"})",
         "1: column 17: syntax error while parsing value - invalid string: forbidden character after backslash"},
        {"{\"key\": \"SECRET\tkey\"}",
         "1: column 15: syntax error while parsing value - invalid string: control character U+0009 (HT) must be "
         "escaped to \\u0009 or \\t"},
        {"[\"SECRET\xff\"]", "1: column 9: syntax error while parsing value - invalid string: ill-formed UTF-8 byte"},
        {R"({"key": nSECRET})", "1: column 10: syntax error while parsing value - invalid literal"},
        {"[1e999SECRET]", "1: column 7: number overflow parsing"},
        {"[-SECRET]", "1: column 3: syntax error while parsing value - invalid number; expected digit after '-'"},
        {R"({"key" "SECRET"})",
         "1: column 15: syntax error while parsing object separator - unexpected string literal; expected ':'"},
        {"/* SECRET", "1: column 9: syntax error while parsing value - invalid comment; missing closing '*/'"},
        {" \n",
         "1: column 1: syntax error while parsing value - unexpected end of input; expected '[', '{', or a literal"},
    };
    for (const auto& [text, error] : cases) {
        SCOPED_TRACE(text);
        EXPECT_THAT([&] { Json::Parse(text, "services.json"); },
                    testing::ThrowsMessage<ContentError>(testing::StrEq(Format("services.json:{}", error))));
    }
}

TEST(Json, ChangesKeepEveryOtherMemberAndLookupsFollowThem) {
    for (const int keys : sizes) {
        SCOPED_TRACE(keys);
        const Json original = Json::Parse(RecordText(keys), "record");
        Json record = original;
        record.Set("k0", "first");  // in its place
        record.Set("new", "last");  // at the end
        // With 15 keys this takes out k7, from the middle, so the members behind it move up and a
        // lookup that kept their old positions would go wrong.
        record.Remove(Format("k{}", keys / 2));
        record.Set("after", true);

        // Parsing afresh gives a value that shares nothing with the copies, so a change that
        // reached the original through shared storage would show.
        EXPECT_EQ(original, Json::Parse(RecordText(keys), "again"));  // the copy it came from is left as it was
        std::vector<std::string> expected;
        for (int key = 0; key < keys; ++key)
            if (key != keys / 2) expected.push_back(Format("k{}", key));
        expected.insert(expected.end(), {"new", "after"});
        std::vector<std::string> order;
        for (const auto& [name, value] : record.Members()) order.push_back(name);
        EXPECT_EQ(order, expected);
        // Comparing addresses proves that both ways of access lead to the same member, not merely
        // to equal values.
        for (const std::string& name : expected) EXPECT_EQ(record.Find(name), &record[name]);
        EXPECT_EQ(record.Find(Format("k{}", keys / 2)), nullptr);
        EXPECT_EQ(record.Find("new")->AsString(), "last");
        // With a single key, keys / 2 is 0, and k0 itself has been removed.
        if (keys > 1) {
            EXPECT_EQ(record["k0"].AsString(), "first");
        }
        // The overlay keeps the removed key from the original and adds "new" and "after": 15 keys
        // give 17 members.
        EXPECT_EQ(original.OverlaidWith(record).Members().size(), static_cast<size_t>(keys) + 2);
    }
}

TEST(Json, ARecordMadeWithAKeyTwiceFindsTheFirstAndWritesTheLastInItsPlace) {
    for (const int keys : sizes) {
        SCOPED_TRACE(keys);
        // The list gets keys + 1 members, "twice" standing first with 1 and last with 2. Record
        // accepts this, whereas Parse refuses a repeated key.
        std::vector<Json::Member> members{{"twice", 1}};
        for (int key = 1; key < keys; ++key) members.emplace_back(Format("k{}", key), key);
        members.emplace_back("twice", 2);
        const Json record = Json::Record(std::move(members));
        EXPECT_EQ(record["twice"].AsInt(), 1);
        // Parsing the written text again succeeds only if Dump has merged the two into one member.
        const Json written = Json::Parse(record.Dump(), "written");
        EXPECT_EQ(written.Members().size(), static_cast<size_t>(keys));
        EXPECT_EQ(written.Members().front().first, "twice");
        EXPECT_EQ(written["twice"].AsInt(), 2);
    }
}

}  // namespace
}  // namespace brakvel
