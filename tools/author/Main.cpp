/*
 * Carries out one command on the game's content: import texts from a spreadsheet, export the
 * default language, or print the bikes. The options are read first, then RunCommand builds a world
 * over the chosen folders and picks the operation, whose result becomes exit status 0 or 1. Import
 * and export both work through the localization manager, which StartManager brings up from its
 * template.
 */
#include <chrono>
#include <cmath>
#include <iostream>
#include <thread>

#include "app/CommandLine.h"
#include "author/TextFile.h"
#include "engine/platform/Folders.h"
#include "engine/storage/ReplaceFile.h"
#include "game/garage/PrintData.h"
#include "game/localization/LocalizationManager.h"

namespace brakvel {
namespace {

constexpr std::chrono::duration<float> frameLength{0.01f};

struct AuthorOptions {
    std::string command;
    std::string contentFolder, dataFolder;
    std::string sheet, host, certificateFile;
    double timeLimit = HttpLimits{}.seconds;
};

// The template has to be instantiated first, as that is what makes Instance available.
LocalizationManager& StartManager(World& world) {
    world.Instantiate("templates/localization");
    return *LocalizationManager::Instance;
}

bool ImportTexts(World& world, const AuthorOptions& options) {
    LocalizationManager& manager = StartManager(world);
    if (!options.sheet.empty()) manager.googleSheetID = options.sheet;
    if (!options.host.empty()) manager.sheetHost = options.host;
    // A limit of 0.05 becomes 0.1 and one of 86400 becomes 3600. NaN would pass through clamp
    // unchanged, but main has refused it by then.
    manager.downloadLimits.seconds = static_cast<float>(std::clamp(options.timeLimit, 0.1, 3600.0));
    manager.downloadLimits.certificateFile = options.certificateFile;

    bool imported = false;
    // The end of the task does not tell success from failure; only this event does. Without it the
    // function returns false and the text file is left alone.
    manager.onImported.Listen(manager, [&] { imported = true; });
    // The download is a task that moves on with the world's frames. Sleeping for one frame's
    // length each time keeps the world's time near real time and the processor idle.
    for (const Task download = manager.GetDataFromURL(); download.IsRunning(); world.Frame(frameLength.count()))
        std::this_thread::sleep_for(frameLength);
    if (!imported) return false;

    const std::string path = world.resources.Folder() + "/text/localization.json";
    // The new text is composed in full before ReplaceFile is called, so an exception from a bad
    // text leaves the present file as it is.
    ReplaceFile(path, ComposeTextFile(*manager.data, Json::ParseFile(path)));
    return true;
}

bool PrintBikes(World& world) {
    std::cout << PrintData::BikeJson(*world.resources.Load<BikeData>("config/bikes")) << std::endl;
    // std::endl has flushed the stream, so a failed write shows here and in the exit status.
    return std::cout.good();
}

bool RunCommand(const AuthorOptions& options) {
    // Only an export without --data-dir goes to the user's own data folder; the other commands
    // pass on what was given, even if empty.
    const bool usesOwnFolder = options.command == "export" && options.dataFolder.empty();
    World world({options.contentFolder.empty() ? ShippedContentFolder() : options.contentFolder,
                 usesOwnFolder ? UserDataFolder() : options.dataFolder});
    if (options.command == "import") return ImportTexts(world, options);
    if (options.command == "export") return StartManager(world).SaveCVS();
    if (options.command == "bikes") return PrintBikes(world);
    throw std::invalid_argument("the command is import, export or bikes");
}

}  // namespace
}  // namespace brakvel

int main(int argc, char** argv) {
    using namespace brakvel;
    AuthorOptions options;
    CommandLine commandLine("The by-hand operations on the content of Brakvel Ride.");
    commandLine.Add("command", options.command,
                    "import: replace the texts with a spreadsheet's; export: write the default language to "
                    "localization.csv; bikes: print the catalogue as the remote value dataBike");
    commandLine.Add("--content", options.contentFolder, "The content folder (default: the one it was built from)");
    commandLine.AddDataFolder(options.dataFolder, "Where the export goes (default: your data folder)");
    commandLine.Add("--sheet", options.sheet, "The spreadsheet's id (default: the one in templates/localization)");
    commandLine.Add("--host", options.host, "The spreadsheet service's host, with a port if it needs one");
    commandLine.Add("--ca-file", options.certificateFile, "Certificate authorities to trust for the download");
    commandLine.Add("--time-limit", options.timeLimit, "Seconds that the download may take");
    return commandLine.Run(argc, argv, [&] {
        // Anything else would leave the download without a limit, and a stalled server would hold it for ever.
        if (!(std::isfinite(options.timeLimit) && options.timeLimit > 0))
            throw std::invalid_argument("--time-limit: expected a number of seconds above zero");
        return RunCommand(options) ? 0 : 1;
    });
}
