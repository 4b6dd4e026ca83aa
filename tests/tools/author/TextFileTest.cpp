#include <gtest/gtest.h>

#include "AllocatedBytes.h"
#include "author/TextFile.h"
#include "engine/core/Format.h"

namespace brakvel {
namespace {

/// Three tables of that many texts, of which the first is already in the file.
LocalizationData Tables(int rows) {
    LocalizationData tables;
    tables.listLocalization.resize(3);
    for (int row = 0; row < rows; ++row)
        for (auto& table : tables.listLocalization)
            table.texts.push_back({.id = Format("text_{}", row), .text = Format("Text {}", row)});
    return tables;
}

const Json present = Json::Parse(R"({"languages": ["en", "es", "pt"], "defaultCode": "en",
                                     "sections": {"menu": {"text_0": ["Old", null, null]}, "garage": {}}})",
                                 "present");

TEST(TextFile, EachRowCostsTheSameHoweverManyComeBeforeIt) {
    const auto bytesFor = [](int rows) {
        const LocalizationData tables = Tables(rows);
        const size_t before = AllocatedBytes();
        const std::string text = ComposeTextFile(tables, present);
        const size_t used = AllocatedBytes() - before;

        const Json composed = Json::Parse(text, "composed");

        EXPECT_EQ(composed["sections"]["menu"].Dump(), R"({"text_0":["Text 0","Text 0","Text 0"]})");
        EXPECT_EQ(composed["sections"]["garage"].Dump(), "{}");
        const auto& imported = composed["sections"]["imported"].Members();
        EXPECT_EQ(imported.size(), static_cast<size_t>(rows) - 1);
        EXPECT_EQ(imported.back().first, Format("text_{}", rows - 1));
        return static_cast<double>(used);
    };
    // Four times the rows: four times the work when it grows with them, sixteen when with their square.
    EXPECT_LT(bytesFor(8000) / bytesFor(2000), 6);
}

}  // namespace
}  // namespace brakvel
