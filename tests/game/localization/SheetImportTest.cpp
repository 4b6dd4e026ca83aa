/*
 * Checks both directions between the language tables and a CSV sheet. ParseCSV has to take a sheet
 * whole or refuse it and leave the tables as they were, which is tested with chosen bad rows and
 * with thousands of random edits. CsvSaver's output is read back to show that the two agree on
 * quoting. The export tests at the end cover the escaping of single fields and the cases in which
 * no file is written.
 */
#include <set>

#include "SmallTables.h"
#include "drive/TemporaryFolder.h"
#include "engine/core/Format.h"
#include "game/localization/CsvSaver.h"
#include "game/localization/Localized.h"

namespace brakvel {
namespace {

struct SheetImport : SmallTables {
    std::string Tables() const {
        std::string all;
        // The tables come one after another in the order of the languages, so one string shows
        // both the contents and their order.
        for (const auto& table : manager.data->listLocalization)
            for (const auto& record : table.texts) all += record.id + "=" + record.text + ";";
        return all;
    }
};

TEST_F(SheetImport, ReplacesTheTablesButNotTheLookupsUntilTheNextLoad) {
    // Both kinds of line end are mixed here. The blank row and the row of commas are skipped, the
    // doubled quote becomes a single one, and the missing Spanish cell becomes an empty text.
    ASSERT_TRUE(manager.ParseCSV("id,en,es,pt\r\nhi,Yo,Ey,Eai\r\n\r\n,,,\nbye,\"5\"\" tall\",,Tchau\n"));
    EXPECT_EQ(Tables(), "hi=Yo;bye=5\" tall;hi=Ey;bye=;hi=Eai;bye=Tchau;");
    // Lookups still use what was loaded before the import, and changing the language loads the new
    // table.
    EXPECT_EQ(Localized("hi"), "Hi");
    manager.ChangeLanguage(CodeLocalization::pt);
    EXPECT_EQ(Localized("hi"), "Eai");
}

TEST_F(SheetImport, ReadsQuotedTextsAsTheExportWritesThem) {
    const char* texts[] = {R"(He said "yes")", "\"",          "\"\"", "one, two", "one\ntwo",
                           "one\r\ntwo,\n",    R"("a", "b")", ""};
    std::string sheet = "id,en,es,pt\r\n";
    std::string expected;
    for (size_t row = 0; row < std::size(texts); ++row) {
        const std::string id = Format("t{}", row);
        // Each text is written twice, in the middle of the row and at its end, because a quoted
        // cell is followed by a comma in one place and by a line break in the other.
        sheet +=
            CsvSaver::CreateDataLine(Json::Record({{"id", id}, {"en", texts[row]}, {"es", "x"}, {"pt", texts[row]}}));
        sheet += "\r\n";
        expected += id + "=" + texts[row] + ";";
    }
    ASSERT_TRUE(manager.ParseCSV(sheet)) << sheet;
    const auto& tables = manager.data->listLocalization;
    // These are the en and pt tables, the two that received the texts. The es column holds just an
    // x.
    for (const auto* table : {&tables[0], &tables[2]}) {
        std::string read;
        for (const auto& record : table->texts) read += record.id + "=" + record.text + ";";
        EXPECT_EQ(read, expected);
    }

    // As a sheet's own export writes them.
    ASSERT_TRUE(manager.ParseCSV("id,en,es,pt\nsaid_yes,\"He said \"\"yes\"\"\",\"Dijo \"\"s\u00ed\"\"\",Disse\n"));
    EXPECT_EQ(Tables(), "said_yes=He said \"yes\";said_yes=Dijo \"s\u00ed\";said_yes=Disse;");
}

TEST_F(SheetImport, ABadRowIsNamedAndChangesNothing) {
    const std::string before = Tables();
    constexpr const char* header = "id,en,es,pt";
    const struct {
        const char* header;
        const char* row;
        int line;
    } sheets[] = {
        {header, "b,one,two", 4},
        {header, "b,one, two,x,y", 4},
        {header, "b,x,y,z,", 4},
        {header, ",x,y,z", 4},
        {header, "a,x,y,z", 4},
        {header, "b,\"one\"\",x,y", 4},    // a doubled quote, which does not close it
        {header, "b,\"one\" two,x,y", 4},  // more after the closing quote
        {header, "b,x,\"y\" ,z", 4},
        {header, "b,x,\"y\",\"z", 4},                           // not closed by the end of the sheet
        {header, "b,\"one\ntwo\",x,y\nc,\"three,\nfour\"", 6},  // a row named by the line on which it starts
        {"id,\"en,es,pt", "b,x,y,z", 1},                        // a header whose quote takes in the whole sheet
        {"id,\"English,Spanish,Portuguese", "greet,\"Hi, you\",Hola,Oi", 1},  // or the rows up to a later quote
        {"id,\"en\" (UK),es,pt", "b,x,y,z", 1},
        {"id,\"en\ngl\",es,pt", "b,one,two", 5},  // the header's own line breaks are counted
        {header, "b,5\" tall,x,y", 4},            // a quote inside a text that does not begin with one
        {header, "b,x,y,z\"", 4},
        {header, "hello,\"Hi,Hola,Oi\nbye,Bye,Adios,Tchau\nplease,\", please\",x", 4},
        {"id,\"English,Spanish,Portuguese",
         "hello,Hi,Hola,Oi\nbye,Bye,Adios,Tchau\n"
         "please,\", please\",\", por favor\",\", por favor\"\n"
         "win,Win,Gana,Ven\u00e7a",
         1},                         // a quote that closes it before a comma, and one taken as text after it
        {"id,en,es", "b,x,y,z", 1},  // a header with fewer cells than a row needs
        {"id,\"en,es,pt\nb,x\",y", "c,x,y,z", 1},  // or with a quote that takes in a row and closes cleanly
    };
    for (const auto& [head, row, line] : sheets) {
        // Lines from the sheets before would otherwise be counted too.
        t.log.lines.clear();
        const std::string sheet = std::string(head) + "\na,1,2,3\n\n" + row + "\nz,1,2,3";
        EXPECT_FALSE(manager.ParseCSV(sheet)) << sheet;
        EXPECT_EQ(t.log.Count(Format("line {}:", line)), 1) << sheet;
    }
    // A sheet without any rows is refused as well, so it cannot empty the tables.
    for (const char* empty : {"", "id,en,es,pt\r\n"}) EXPECT_FALSE(manager.ParseCSV(empty));
    EXPECT_EQ(Tables(), before);
}

TEST_F(SheetImport, AnyMangledSheetIsImportedWholeOrNotAtAll) {
    // The length has to be given, since the text holds a null character at which it would
    // otherwise end. The comma is in it twice and so is picked twice as often as the others.
    const std::string alphabet("\",,\n\r\0\xff ab", 10);
    Random random(7);
    int accepted = 0;
    constexpr int rounds = 2000;
    for (int round = 0; round < rounds; ++round) {
        std::string sheet = "id,en,es,pt\r\na,Hi,Hola,Oi\r\nb,\"x\",y,z\nab,,,\n";
        // One to four edits are made. Each takes out up to two characters and puts in up to two
        // copies of one from the alphabet, so it can delete, insert or overwrite.
        for (int edits = random.Range(1, 5); edits > 0; --edits)
            sheet.replace(random.Range(0, static_cast<int>(sheet.size())), random.Range(0, 3), random.Range(0, 3),
                          alphabet[random.Range(0, static_cast<int>(alphabet.size()))]);
        // Taken anew each round, because an accepted sheet replaces the tables that the next round
        // starts with.
        const std::string before = Tables();
        if (!manager.ParseCSV(sheet)) {
            ASSERT_EQ(Tables(), before) << sheet;
            continue;
        }
        ++accepted;
        const auto& tables = manager.data->listLocalization;
        std::set<std::string> ids;
        // In an accepted sheet no id is empty or repeated, and below, each language has as many
        // texts as there are ids.
        for (const auto& record : tables[0].texts)
            ASSERT_TRUE(!record.id.empty() && ids.insert(record.id).second) << sheet;
        for (const auto& table : tables) ASSERT_TRUE(!ids.empty() && table.texts.size() == ids.size()) << sheet;
    }
    // Between 200 and 1800 of the 2000 sheets must be accepted, so that neither outcome goes
    // nearly untested.
    EXPECT_GT(accepted, rounds / 10);
    EXPECT_LT(accepted, rounds * 9 / 10);
}

// A carriage return alone does not lead to quotes, while a line feed does. Inside a quoted field
// each quote is doubled.
TEST(CsvExport, QuotesOnlyCommasQuotesAndLineFeeds) {
    const std::pair<const char*, const char*> cases[] = {{"", ""},
                                                         {"abc", "abc"},
                                                         {"a\rb", "a\rb"},
                                                         {"a\nb", "\"a\nb\""},
                                                         {R"(He said "hi", ok)", R"("He said ""hi"", ok")"}};
    for (const auto& [field, escaped] : cases) EXPECT_EQ(CsvSaver::EscapeCsvField(field), escaped);
}

TEST(CsvExport, WritesNothingBeforeAManagerHasStartedOrWithoutTexts) {
    const TemporaryFolder folder;
    LocalizationData data;
    data.listLocalization.resize(1);
    data.AddDataLocalization("hi,Hi");
    // There is a text to write, but InitDefault has not run yet, and that alone is enough for a
    // refusal.
    EXPECT_FALSE(data.SaveDataCSV(folder.Path()));
    data.InitDefault();
    // InitDefault has now run, so the second refusal comes from the texts having been cleared.
    data.ResetData();
    EXPECT_FALSE(data.SaveDataCSV(folder.Path()));
    EXPECT_EQ(folder.Read("localization.csv"), "");
}

}  // namespace
}  // namespace brakvel
