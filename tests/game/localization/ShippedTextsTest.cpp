/*
 * Checks the texts that ship with the game against each other and against their use. One test
 * compares each language with the default one, text by text. The other collects ids from the
 * scenes, the persistent template and the game's source code, and looks each of them up. Both read
 * the real content, so a new text or screen is covered without a change here.
 */
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>

#include "game/localization/LocalizationData.h"
#include "support/SourceFolder.h"
#include "support/TestWorld.h"

namespace brakvel {
namespace {

namespace fs = std::filesystem;

std::set<std::string> Matches(const std::string& text, const std::regex& pattern) {
    // Takes the first group of each match. As the result is a set, neither order nor repetition
    // counts.
    return {std::sregex_token_iterator(text.begin(), text.end(), pattern, 1), {}};
}

/// Every `idText` of a template, with its parameters worked in, and the ids in the lists of texts that code shows.
void CollectIds(const Json& data, std::set<std::string>& ids) {
    // Only records are searched in depth. A list is read just under the three keys named below,
    // and its items are taken as ids.
    if (!data.IsRecord()) return;
    for (const auto& [key, member] : data.Members()) {
        if (key == "idText" && member.IsString() && !member.AsString().empty()) ids.insert(member.AsString());
        if ((key == "tips" || key == "txtTitle" || key == "txtDes") && member.IsList())
            for (const Json& id : member.Items()) ids.insert(id.AsString());
        CollectIds(member, ids);
    }
}

struct ShippedTexts : testing::Test {
    ShippedTexts() { data->InitDefault(); }

    TestWorld t;
    // Loaded through t, which therefore has to be declared before it.
    Asset<LocalizationData> data = t.world.resources.Load<LocalizationData>("text/localization");
};

TEST_F(ShippedTexts, EveryTextIsInEveryLanguageWithTheSamePlaceholders) {
    // The closing brace is optional, so an unclosed placeholder is compared too: "{0}: {1" gives
    // "{0}" and "{1".
    const std::regex placeholder(R"((\{[^}]*\}?))");
    ASSERT_EQ(data->listLocalization.size(), EnumNames(CodeLocalization{}).size());
    for (const auto& table : data->listLocalization) {
        for (const auto& original : data->GetLocalization(data->defaultCode)->texts) {
            SCOPED_TRACE(original.id + " in " + NameOf(table.code));
            const auto translation =
                std::ranges::find(table.texts, original.id, &LocalizationData::LocalizationText::id);
            ASSERT_TRUE(translation != table.texts.end() && !translation->text.empty());
            // A translation may change the order, so "{0} of {1}" agrees with "{1}: {0}", but it
            // may not drop or add a placeholder.
            EXPECT_EQ(Matches(translation->text, placeholder), Matches(original.text, placeholder));
        }
        // The loop above starts from the ids of the default language and would not notice extra
        // ones in a translation, but the sizes show them.
        EXPECT_EQ(table.texts.size(), data->GetLocalization(data->defaultCode)->texts.size());
    }
}

TEST_F(ShippedTexts, EveryIdThatAScreenOrTheCodeUsesIsThere) {
    std::set<std::string> inContent, inCode;
    for (const auto& scene : fs::directory_iterator(SourceFolder() + "/content/scenes"))
        CollectIds(t.world.resources.Load<Template>("scenes/" + scene.path().stem().string())->Data(), inContent);
    CollectIds(t.world.resources.Load<Template>("templates/persistent")->Data(), inContent);

    // Finds ids written as a literal right after the bracket, as in Localized("hi") or
    // Localized("sell", 250). An id held in a variable, or one on the line after the bracket, is
    // not found.
    const std::regex lookup(R"re(Localized\("(\w+)"[,)])re");
    for (const auto& source : fs::recursive_directory_iterator(SourceFolder() + "/src/game")) {
        if (!source.is_regular_file()) continue;
        std::ifstream file(source.path());
        for (std::string line; std::getline(file, line);)
            if (line.find("Localized") != std::string::npos) inCode.merge(Matches(line, lookup));
    }

    for (const auto& ids : {inContent, inCode}) {
        // An empty set would let the loop pass without checking anything, for instance if the
        // pattern no longer matched the code.
        EXPECT_FALSE(ids.empty());
        for (const std::string& id : ids) EXPECT_TRUE(data->GetTextLocalization(id)) << id;
    }
}

}  // namespace
}  // namespace brakvel
