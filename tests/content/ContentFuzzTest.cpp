/*
 * Spoils shipped content one value at a time and checks that loading either succeeds or throws a
 * ContentError that gives a place in a file. A first pass over the sound content maps each file to
 * a template that causes it to be read. Each round then picks a file, a spoiler and a position
 * from its own seed, writes the spoilt file into a copy of the content, builds the reader in a new
 * World and puts the file back.
 */
#include <cstdlib>

#include "ContentFiles.h"
#include "drive/TemporaryFolder.h"
#include "engine/platform/Folders.h"
#include "engine/scene/Component.h"
#include "support/Environment.h"
#include "support/TestWorld.h"

namespace brakvel {
namespace {

namespace fs = std::filesystem;

// Counts the value itself and everything nested in it: {"a": [1, 2]} gives 4, for the record, the
// list and the two numbers.
size_t CountValues(const Json& value) {
    size_t count = 1;
    if (value.IsList())
        for (const Json& item : value.Items()) count += CountValues(item);
    if (value.IsRecord())
        for (const auto& member : value.Members()) count += CountValues(member.second);
    return count;
}

/// Replaces the value that is so many from the start, and leaves the old one in `replacement`.
Json WithReplaced(Json value, int& position, Json& replacement) {
    // Counts down in the order parent first, then children. In {"a": [1, 2]} position 2 reaches
    // the 1: the record takes it to 1, the list to 0, and the number is swapped. Position is then
    // -1, which stops the loops in all the callers.
    if (position-- == 0) return std::exchange(replacement, value);
    const Json original = value;
    if (value.IsList())
        for (size_t index = 0; index < original.Items().size() && position >= 0; ++index)
            value.SetItem(index, WithReplaced(original[index], position, replacement));
    if (value.IsRecord())
        for (const auto& [key, member] : original.Members())
            if (position >= 0) value.Set(key, WithReplaced(member, position, replacement));
    return value;
}

/// The templates to build so that a file is read: the smallest scene or bike that leads to it.
std::map<std::string, std::string> ReaderOfEachFile() {
    std::vector<std::string> roots{"templates/persistent", "templates/run/run"};
    for (const char* folder : {"mapParts", "scenes"})
        for (const std::string& path : ContentFiles(folder)) roots.push_back(path);
    // Each bike goes in at the front, so the bikes are built before the larger templates and
    // scenes.
    for (const char* bike : {"sparrow", "trident", "ridgeback"})
        roots.insert(roots.begin(), Format("templates/bikes/{}", bike));

    TestWorld test;
    std::map<std::string, std::string> readers;
    for (const std::string& root : roots) {
        test.world.Instantiate(root, {.active = false});
        // The first root to read a file stays its reader, as emplace leaves an existing key alone.
        // The order of the roots therefore decides how small the reader is.
        for (const std::string& file : test.world.resources.FilesRead()) readers.emplace(file, root);
    }
    return readers;
}

/// One value of one shipped file is spoilt in each round. BRAKVEL_FUZZ_ROUNDS and BRAKVEL_FUZZ_FROM run it for longer.
TEST(ContentFuzz, ASpoiltValueLoadsOrIsRefusedWithItsPlace) {
    const std::vector<Json> spoilers =
        Json::Parse(R"([null, true, 0, -1, 0.0001, 5000, -1e30, "", "?", "$x", "..", [], [[]], [0],
        [0, 0], [0, 0, 0], [[0, 0], [0, 0]], {}, {"?": 1}])",
                    "spoilers")
            .Items();
    const auto readers = ReaderOfEachFile();
    const TemporaryFolder folder;
    fs::copy(fs::path(ShippedContentFolder()).parent_path(), folder.Path(), fs::copy_options::recursive);

    const int first = FromEnvironment("BRAKVEL_FUZZ_FROM", 0),
              end = first + FromEnvironment("BRAKVEL_FUZZ_ROUNDS", 120);
    for (int round = first; round < end; ++round) {
        // The round number is the seed, so setting the start to 57 and the rounds to 1 repeats
        // round 57 while the content and the order of the draws below stay the same.
        Random random(round);
        const auto& [path, reader] = *std::next(readers.begin(), random.Range(0, static_cast<int>(readers.size())));
        const std::string file = Format("content/{}.json", path), sound = folder.Read(file);
        const Json data = Json::Parse(sound, file), spoiler = random.Pick(spoilers);
        int position = random.Range(0, static_cast<int>(CountValues(data)));
        // Goes in as the spoiler and comes out as the value it replaced.
        Json old = spoiler;
        folder.Write(file, WithReplaced(data, position, old).Dump(1));
        const std::string what = Format("round {}: {} for {:.60} in {}", round, spoiler.Dump(), old.Dump(), file);
        // Logged before the load, so a crash that ends the process still leaves the round on
        // record.
        if (std::getenv("BRAKVEL_LOG")) Log::Info("{}", what);

        try {
            World({folder.Path() + "/content"}).Instantiate(reader, {.active = false});
        } catch (const ContentError& error) {
            EXPECT_NE(std::string_view(error.what()).find(".json:"), std::string_view::npos)
                << what << ": " << error.what();
        } catch (const std::exception& error) {
            ADD_FAILURE() << what << ": " << error.what();
        }
        // Only one file is spoilt at a time, so the next round must start from the sound text.
        folder.Write(file, sound);
    }
}

}  // namespace
}  // namespace brakvel
