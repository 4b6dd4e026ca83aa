/*
 * Runs the built author program as a child process, against a local HTTPS server where a download
 * is needed, and judges it by its exit status, its log and the files it leaves. Each test has a
 * temporary folder of its own with a small text file in it. Import stores the server's certificate
 * there and then goes through Run, which overwrites the captured output and log, so Logged tells
 * of the latest run alone. Tests of a failed import also check that the text file is still what it
 * was before.
 */
#include <gmock/gmock.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <filesystem>

#include "TlsServer.h"
#include "drive/TemporaryFolder.h"
#include "engine/core/Format.h"
#include "engine/core/Json.h"
#include "game/localization/CsvSaver.h"
#include "support/SourceFolder.h"

namespace brakvel {
namespace {

using Reply = TlsServer::Reply;
using testing::HasSubstr;
using testing::Not;

constexpr const char* textFile = "content/text/localization.json";
const std::string texts = R"({
  "languages": ["en", "es", "pt"],
  "defaultCode": "en",
  "sections": {
    "menu": {
      "hello": ["Hello, \"you\"", "Hola", "Olá"],
      "bye": ["Bye", "Adiós", "Tchau"]
    }
  }
}
)";
const std::string sheet = "id,en,es,pt\r\nwin,Win,Gana,Vença\r\nhello,Hi,Hola,Oi\r\n\r\n";

// The length is counted from the body in bytes, and the connection is announced as closing because
// the server answers one request on each.
Reply Document(const std::string& body, int status = 200) {
    return {
        Format("HTTP/1.1 {} Status\r\nContent-Length: {}\r\nConnection: close\r\n\r\n{}", status, body.size(), body)};
}

// The address may be a path on the same server, such as "/moved", or a whole URL with another
// scheme.
Reply Redirect(const std::string& address) {
    return {Format("HTTP/1.1 307 Moved\r\nLocation: {}\r\nContent-Length: 0\r\nConnection: close\r\n\r\n", address)};
}

/// The built program, on a content folder of its own.
struct Author : testing::Test {
    // Import rewrites the text file, so that one is a real file in the temporary folder, while
    // config and templates are links to the shipped ones. The write comes first because the links
    // need the content folder to exist.
    Author() {
        folder.Write(textFile, texts);
        for (const char* shipped : {"/content/config", "/content/templates"})
            std::filesystem::create_directory_symlink(SourceFolder() + shipped, folder.Path() + shipped);
    }

    bool Run(const std::string& arguments) {
        // The program runs inside the folder, so relative names in the arguments and in its
        // messages are the same in each run. no_proxy='*' keeps a proxy from the environment away
        // from the loopback server, and stderr becomes the log.
        const std::string command = Format("cd '{}' && no_proxy='*' timeout 60 '{}' {} >output 2>log", folder.Path(),
                                           AUTHOR_PROGRAM, arguments);
        const int status = std::system(command.c_str());
        // Exit codes up to 2 are ordinary refusals and just give false. A run that timeout had to
        // stop ends with 124, and the shell reports death by a signal as 128 or more, so both fail
        // the test here.
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) <= 2) << "it crashed or hung: " << Logged();
        return status == 0;
    }

    // "localhost" is the name in the certificate. `more` reaches the shell as it stands, so an
    // argument with special characters needs its own quotes, as in --sheet 'a/../b?#'.
    bool Import(const TlsServer& server, const std::string& host = "localhost", const std::string& more = "") {
        folder.Write("trusted.pem", server.Certificate());
        return Run(Format("import --content content --host {}:{} --ca-file trusted.pem {}", host, server.Port(), more));
    }

    std::string Logged() const { return folder.Read("log"); }

    TemporaryFolder folder;
};

TEST_F(Author, ImportsASheetIntoTheTextFileWithItsIdEscapedAndRedirectsFollowed) {
    const TlsServer server([](const std::string& path) {
        // The id a/../b?# must arrive with its slashes, dots, question mark and hash escaped. Were
        // the dots left as they are, the client could resolve them to another path, and that would
        // get the 404 below.
        if (path == "/spreadsheets/d/a%2F%2E%2E%2Fb%3F%23/export?format=csv") return Redirect("/moved");
        return path == "/moved"
                   ? Document(sheet + "said_yes,\"He said \"\"yes\"\"\",\"Dijo \"\"s\u00ed\"\"\",Disse\r\n")
                   : Document("", 404);
    });
    ASSERT_TRUE(Import(server, "localhost", "--sheet 'a/../b?#'")) << Logged();
    EXPECT_THAT(Logged(), HasSubstr("Done GetData"));
    // "hello" keeps its section and takes the new texts, "bye" is gone because the sheet lacks it,
    // and the two new ids follow in the order of the sheet. The doubled quotes of the CSV come out
    // as single ones, which JSON escapes.
    EXPECT_EQ(folder.Read(textFile), R"({
  "languages": ["en", "es", "pt"],
  "defaultCode": "en",
  "sections": {
    "menu": {
      "hello": ["Hi", "Hola", "Oi"]
    },
    "imported": {
      "win": ["Win", "Gana", "Vença"],
      "said_yes": ["He said \"yes\"", "Dijo \"sí\"", "Disse"]
    }
  }
}
)");
}

TEST_F(Author, AFailedImportExitsNonZeroAndChangesNothing) {
    const std::string ok = "HTTP/1.1 200 OK\r\n";
    // Each reply breaks one rule. The chunked one has its size in hexadecimal but no closing zero
    // chunk, and the dropped line gives no length, so only a proper TLS close could mark its end.
    // In the last case the header's open quote is closed by the first quote after "please", and
    // since a comma follows, that looks like a proper end. The next field is then ` please"`, with
    // a quote inside it, and this is what the error names.
    const struct {
        const char* what;
        Reply reply;
        // A part of the message that must be in the log; a bare "Error: " accepts whatever reason
        // follows.
        const char* logged;
    } cases[] = {
        {"an error status", Document(sheet, 404), "Error: HTTP status 404"},
        {"a part of the document", Document(sheet, 206), "Error: HTTP status 206"},
        {"less than announced", {ok + "Content-Length: 999\r\n\r\n" + sheet}, "Error: "},
        {"no last chunk",
         {ok + Format("Transfer-Encoding: chunked\r\n\r\n{:x}\r\n{}\r\n", sheet.size(), sheet)},
         "Error: "},
        {"a dropped line", {ok + "\r\n" + sheet, Reply::Ending::cutOff}, "Error: "},
        {"too large", Document(sheet + std::string(9 << 20, '\n')), "Error: the document is larger"},
        {"a redirect to plain HTTP", Redirect("http://localhost/sheet"), "Error: Protocol"},
        {"a bad row", Document(sheet + "short,row\n"), "line 5"},
        {"a text with a comma", Document(sheet + "bye,Bye, then,Adiós,Tchau\n"), "line 5: 5 fields where 4 are needed"},
        {"a quote not closed", Document(sheet + "bye,\"Bye,Adiós,Tchau\n"), "line 5: "},
        {"more after a closing quote", Document(sheet + "bye,\"Bye\" now,Adiós,Tchau\n"), "line 5: "},
        {"not UTF-8", Document(sheet + "bad,\xff,b,c\n"), "UTF-8"},
        {"a quote in the header not closed",
         Document("id,\"English,Spanish,Portuguese\nbtn_ok,OK,Aceptar,OK\n"
                  "greet,\"Hi, you\",Hola,Oi\nbtn_no,No,No,N\u00e3o\n"),
         "line 1: a quoted text goes on after its closing quote"},
        {"a quote in the header closed before a comma, and a quote inside a text after it",
         Document("id,\"English,Spanish,Portuguese\nhello,Hi,Hola,Oi\nbye,Bye,Adios,Tchau\n"
                  "please,\", please\",\", por favor\",\", por favor\"\nwin,Win,Gana,Ven\u00e7a\n"),
         "line 1: a quote inside a text that does not begin with one"},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.what);
        // The temporary server lives to the end of the whole expression, so it is up for as long
        // as the program runs, and its thread has been joined before the log is read.
        EXPECT_FALSE(Import(TlsServer([&](const std::string&) { return each.reply; })));
        EXPECT_THAT(Logged(), HasSubstr(each.logged));
        EXPECT_EQ(folder.Read(textFile), texts);
    }
}

// Sends all the shipped texts through the import as CSV, twice under a header with an unclosed
// quote and once under a good one.
TEST_F(Author, TakesTheShippedTextsAsASheetWholeButNotBehindAHeaderThatTakesInSomeOfThem) {
    const std::string shippedFile = SourceFolder() + "/content/text/localization.json";
    std::filesystem::copy_file(shippedFile, folder.Path() + "/" + textFile,
                               std::filesystem::copy_options::overwrite_existing);
    // Kept as raw text, because after a refused import the file must be the same to the byte.
    const std::string shippedTexts = folder.Read(textFile);
    const Json shipped = Json::ParseFile(shippedFile);
    // The sections are flattened in the order of the file, so that a good import can put each row
    // back where it was.
    std::vector<std::string> rows;
    for (const auto& [name, section] : shipped["sections"].Members())
        for (const auto& [id, row] : section.Members())
            rows.push_back(
                CsvSaver::CreateDataLine(Json::Record({{"id", id}, {"en", row[0]}, {"es", row[1]}, {"pt", row[2]}})));
    // Also keeps the two positions below, 5 and the size less 5, apart and inside the list.
    ASSERT_GT(rows.size(), 100u);
    // Puts the "please" row before the row at that index. The index rows.size() is never reached
    // by the loop, so passing it leaves the row out.
    const auto sheetWith = [&](const std::string& header, size_t pleaseAt) {
        std::string sheet = header + "\n";
        for (size_t at = 0; at < rows.size(); ++at) {
            if (at == pleaseAt) sheet += "please,\", please\",\", por favor\",\", por favor\"\n";
            sheet += rows[at] + "\n";
        }
        return sheet;
    };

    // Early, before any quoted text, and late.
    for (const size_t pleaseAt : {size_t{5}, rows.size() - 5}) {
        SCOPED_TRACE(pleaseAt);
        const std::string sheet = sheetWith("id,\"English,Spanish,Portuguese", pleaseAt);
        EXPECT_FALSE(Import(TlsServer([&](const std::string&) { return Document(sheet); })));
        EXPECT_THAT(Logged(), HasSubstr("line 1: "));
        EXPECT_EQ(folder.Read(textFile), shippedTexts);
    }

    const std::string sheet = sheetWith("id,en,es,pt", rows.size());
    ASSERT_TRUE(Import(TlsServer([&](const std::string&) { return Document(sheet); }))) << Logged();
    // Parsed sections are compared, so differences in layout do not count, while a lost row, a
    // changed text or a moved id does.
    EXPECT_EQ(Json::Parse(folder.Read(textFile), "imported")["sections"].Dump(), shipped["sections"].Dump());
}

TEST_F(Author, GivesUpOnAServerThatStalls) {
    // The reply gives no length and the server keeps the connection open after the sheet, so the
    // client cannot tell that it has everything, and only its time limit ends the wait.
    const TlsServer server([](const std::string&) {
        return Reply{"HTTP/1.1 200 OK\r\n\r\n" + sheet, Reply::Ending::hang};
    });
    EXPECT_FALSE(Import(server, "localhost", "--time-limit 0.5"));
    EXPECT_THAT(Logged(), testing::ContainsRegex("Error: .*time"));
    EXPECT_EQ(folder.Read(textFile), texts);
}

TEST_F(Author, RefusesATimeLimitThatIsNoNumberOfSecondsAboveZero) {
    const TlsServer server([](const std::string&) { return Document(sheet); });
    // NaN is false in every ordered comparison, so a check for "zero or less" alone would let it
    // through.
    for (const char* limit : {"nan", "inf", "0", "-0", "-1"}) {
        SCOPED_TRACE(limit);
        EXPECT_FALSE(Import(server, "localhost", Format("--time-limit {}", limit)));
        EXPECT_THAT(Logged(), HasSubstr("--time-limit: expected a number of seconds above zero"));
        EXPECT_EQ(folder.Read(textFile), texts);
    }
    // An exponent is a valid way to write a number: this is five seconds.
    EXPECT_TRUE(Import(server, "localhost", "--time-limit 0.5e1")) << Logged();
}

TEST_F(Author, RefusesACertificateThatIsUntrustedOrForAnotherHost) {
    const TlsServer server([](const std::string&) { return Document(sheet); });
    // Without --ca-file nothing vouches for the self-signed certificate.
    EXPECT_FALSE(Run(Format("import --content content --host localhost:{}", server.Port())));
    EXPECT_THAT(Logged(), HasSubstr("certificate"));
    // Here the certificate is trusted, but it is made out to "localhost" and not to this address.
    EXPECT_FALSE(Import(server, "127.0.0.1"));
    EXPECT_THAT(Logged(), HasSubstr("certificate"));
    EXPECT_EQ(folder.Read(textFile), texts);
}

TEST_F(Author, ExportsTheDefaultLanguageAndReportsOnlyAWriteThatSucceeded) {
    ASSERT_TRUE(Run("export --content content --data-dir ."));
    // Only the English texts are written, and a text that holds quotes is quoted with each of them
    // doubled.
    EXPECT_EQ(folder.Read("localization.csv"), "id,idFont,text\nhello,0,\"Hello, \"\"you\"\"\"\nbye,0,Bye\n");
    EXPECT_THAT(Logged(), HasSubstr("File saved to: ./localization.csv"));

    // A folder with something in it now stands where the export should go, so no file can take its
    // place.
    folder.Write("blocked/localization.csv/occupant", "");
    EXPECT_FALSE(Run("export --content content --data-dir blocked"));
    EXPECT_THAT(Logged(), Not(HasSubstr("File saved to: ")));
}

// Opening a pipe for reading or writing normally blocks until something opens its other end. A
// program that tried would hang until the timeout, and Run would report it.
TEST_F(Author, OpensNoPathThatLeadsToANamedPipeAndSaysSo) {
    const TlsServer server([](const std::string&) { return Document(sheet); });
    const struct {
        const char* pipe;
        std::string arguments;
        const char* logged;
    } cases[] = {
        {"authorities.pem",
         Format("import --content content --host localhost:{} --ca-file authorities.pem", server.Port()),
         "Error: authorities.pem is a named pipe, not a file"},
        {"content/text/localization.json.new",
         Format("import --content content --host localhost:{} --ca-file trusted.pem", server.Port()),
         "content/text/localization.json.new is a named pipe, not a file"},
        {"localization.csv.new", "export --content content --data-dir .",
         "Error: ./localization.csv.new is a named pipe, not a file"},
    };
    // These cases call Run directly, so the certificate that Import would have written is written
    // here.
    folder.Write("trusted.pem", server.Certificate());
    for (const auto& each : cases) {
        SCOPED_TRACE(each.pipe);
        ASSERT_EQ(mkfifo((folder.Path() + "/" + each.pipe).c_str(), 0600), 0);
        EXPECT_FALSE(Run(each.arguments));
        EXPECT_THAT(Logged(), HasSubstr(each.logged));
        EXPECT_EQ(folder.Read(textFile), texts);
        EXPECT_FALSE(std::filesystem::exists(folder.Path() + "/localization.csv"));
        // Leaves each case with no pipe but its own.
        std::filesystem::remove(folder.Path() + "/" + each.pipe);
    }
}

TEST_F(Author, PrintsTheBikeListAndKnowsNoOtherCommand) {
    ASSERT_TRUE(Run("bikes")) << Logged();
    // The output is one record whose first member is the list of bikes.
    EXPECT_EQ(Json::Parse(folder.Read("output"), "output").Members().at(0).second.Items().size(), 8u);
    EXPECT_FALSE(Run("dance"));
}

}  // namespace
}  // namespace brakvel
