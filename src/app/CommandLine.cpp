#include "app/CommandLine.h"

#include <CLI/CLI.hpp>

namespace brakvel {
namespace {

constexpr int smallestSide = 64, largestSide = 8192;

Vec2 ParseSize(const std::string& text) {
    int width = 0, height = 0;
    char rest = 0;
    if (std::sscanf(text.c_str(), "%5dx%5d%c", &width, &height, &rest) != 2 || std::min(width, height) < smallestSide ||
        std::max(width, height) > largestSide)
        throw CLI::ValidationError("--size", "expected WIDTHxHEIGHT, each from 64 to 8192, such as 1280x720");
    return {width, height};
}

/// The arguments as the parser should read them. It reads "--name=" as a name given without its value, and takes the
/// argument after it as the value: "--data-dir= --seed=5" would save into a folder named "--seed=5". So "--name=" of an
/// option that takes a value is handed over as "--name" and an empty argument, which the option reads as the empty
/// value that it is. An argument that the parser takes as the value of the option before it, or that follows "--",
/// stays as it is.
std::vector<std::string> WithEmptyValuesApart(const CLI::App& parser, int argc, char** argv) {
    std::vector<std::string> arguments(argv, argv + 1);
    for (int index = 1; index < argc; ++index) {
        arguments.emplace_back(argv[index]);
        if (arguments.back() == "--") {
            arguments.insert(arguments.end(), argv + index + 1, argv + argc);
            break;
        }
        std::string name, value;
        if (!CLI::detail::split_long(arguments.back(), name, value)) continue;
        const CLI::Option* option = parser.get_option_no_throw("--" + name);
        if (option == nullptr || option->get_items_expected_max() == 0 || !value.empty()) continue;
        if (arguments.back().back() == '=') {
            arguments.back().pop_back();
            arguments.emplace_back();
        } else {
            // Given without the sign, it takes the arguments after it as they stand, even such as look like options.
            const int taken = std::min(option->get_type_size_min(), option->get_items_expected_min());
            for (int count = 0; count < taken && index + 1 < argc; ++count) arguments.emplace_back(argv[++index]);
        }
    }
    return arguments;
}

/// The parser reads an empty number as 0, so an unset variable in a script would quietly become seed 0 or no time.
std::string RefuseEmptyNumber(const std::string& text) { return text.empty() ? "an empty value is no number" : ""; }

}  // namespace

CommandLine::CommandLine(const std::string& description) : parser(std::make_unique<CLI::App>(description)) {}

CommandLine::~CommandLine() = default;

void CommandLine::AddGameOptions(GameOptions& options) {
    AddDataFolder(options.dataFolder, "Where the save and the logs live (default: your data folder)");
    Add("--scene", options.scene, "Open this scene at once, in place of the loading screen");
    parser->add_option_function<std::string>(
        "--size", [&options](const std::string& text) { options.size = ParseSize(text); },
        "The picture's size, WxH (default: 1280x720)");
    parser->add_option("--services", options.servicesFile, "Settings of the local service providers")
        ->check(CLI::ExistingFile);
}

void CommandLine::Add(const std::string& name, std::string& value, const std::string& help) {
    parser->add_option(name, value, help);
}

void CommandLine::AddDataFolder(std::string& folder, const std::string& help) {
    // Only leaving the option out means the player's own folder: an empty one is most often a script's unset variable.
    parser->add_option("--data-dir", folder, help)->check([](const std::string& text) {
        return text.empty()
                   ? std::string("an empty name is no folder; leave the option out to use your own data folder")
                   : "";
    });
}

void CommandLine::Add(const std::string& name, std::vector<std::string>& values, const std::string& help) {
    parser->add_option(name, values, help);
}

void CommandLine::Add(const std::string& name, uint64_t& value, const std::string& help) {
    parser->add_option(name, value, help)->capture_default_str()->check(RefuseEmptyNumber);
}

void CommandLine::Add(const std::string& name, double& value, const std::string& help) {
    parser->add_option(name, value, help)->capture_default_str()->check(RefuseEmptyNumber);
}

void CommandLine::AddFlag(const std::string& name, bool& value, const std::string& help) {
    parser->add_flag(name, value, help);
}

int CommandLine::Run(int argc, char** argv, const std::function<int()>& program) {
    try {
        const std::vector<std::string> arguments = WithEmptyValuesApart(*parser, argc, argv);
        std::vector<const char*> texts;
        for (const std::string& argument : arguments) texts.push_back(argument.c_str());
        parser->parse(static_cast<int>(texts.size()), texts.data());
        return program();
    } catch (const CLI::Success& request) {
        return parser->exit(request);
    } catch (const std::exception& error) {
        std::cerr << std::filesystem::path(argv[0]).filename().string() << ": " << error.what() << '\n';
        return dynamic_cast<const CLI::ParseError*>(&error) ? 2 : 1;
    }
}

}  // namespace brakvel
