/*
 * Checks how the bike catalogue is ordered, printed and parsed. One-letter names are turned into
 * bikes and back into a string, so an expected order can be read at a glance, and the shipped list
 * makes a round trip through printing, parsing and merging. The other tests feed unsound
 * catalogues to both loaders: the local one throws, while the remote one logs and returns nothing.
 */
#include "game/garage/GaraManager.h"
#include "game/garage/PrintData.h"
#include "support/TestWorld.h"

namespace brakvel {
namespace {

std::vector<Bike> BikesNamed(std::string_view letters) {
    std::vector<Bike> bikes(letters.size());
    for (size_t position = 0; position < letters.size(); ++position) {
        bikes[position].Name = letters[position];
        // The place in the local list stays with the bike when the list is reordered, and the
        // repeated merge below depends on it.
        bikes[position].assetPosition = static_cast<int>(position);
    }
    return bikes;
}

std::string Order(const std::vector<Bike>& bikes) {
    std::string letters;
    for (const Bike& bike : bikes) letters += bike.Name;
    return letters;
}

TEST(Catalogue, TakesTheRemoteOrderWithTheDefaultBikeFirstAndKeepsItWhenMergedAgain) {
    struct Case {
        const char *local, *remote;
        char defaultBike;
        const char* expected;
    };
    // The expected orders follow one rule: bikes the remote list lacks come first in local order,
    // then the others in remote order, and the default bike swaps places with the first. For ABCED
    // by CAB with default B that gives EDCAB, then BDCAE. Remote names without a local bike, such
    // as X and Y, are ignored.
    for (const Case& test :
         {Case{"ABCD", "CAB", '-', "DCAB"}, Case{"ABCD", "CAB", 'B', "BCAD"}, Case{"ABC", "XBYAC", '-', "BAC"},
          Case{"CBA", "", '-', "CBA"}, Case{"ABCED", "CAB", 'B', "BDCAE"}}) {
        std::vector<Bike> bikes = BikesNamed(test.local);
        std::vector<BikeRemoteData> remote;
        for (const char name : std::string_view(test.remote))
            remote.push_back({.Name = {name}, .Des = {}, .isDefault = name == test.defaultBike});
        // The second merge of the last case starts from BDCAE, where D stands before E. Only their
        // original places can put E first again and so give the same result.
        for (int merge = 0; merge < 2; ++merge) {
            GaraManager::SyncAndSortBikeList(bikes, remote);
            EXPECT_EQ(Order(bikes), test.expected) << test.local << " by " << test.remote;
        }
    }
}

TEST(Catalogue, ThePrintedListReproducesItsOrderAndValues) {
    TestWorld test;
    const BikeData shipped = *test.world.resources.Load<BikeData>("config/bikes");
    BikeData scrambled = shipped;
    std::ranges::reverse(scrambled.BikeList);
    // Assigning through the base reference resets just the remote part of the bike apart from its
    // name, so the merge has to bring those values back from the printed text.
    for (Bike& bike : scrambled.BikeList) static_cast<BikeRemoteData&>(bike) = {.Name = bike.Name, .Des = {}};

    const std::string printed = PrintData::BikeJson(shipped);
    GaraManager::SyncAndSortBikeList(scrambled.BikeList, ListDataBike::Parse(printed).value().BikeList);
    EXPECT_EQ(PrintData::BikeJson(scrambled), printed);
    // The reset left bikeTemplate alone, so it has to travel with its bike when the list is
    // sorted.
    EXPECT_EQ(scrambled.BikeList[1].bikeTemplate, shipped.BikeList[1].bikeTemplate);
}

TEST(Catalogue, NeedsANameOfItsOwnForEachBike) {
    TestWorld test;
    const auto catalogue = [&](std::string_view first, std::string_view second) {
        // Format turns a doubled brace into a single one, which leaves the two {} as the places
        // for the names.
        return Json::Parse(Format(R"({{"BikeList": [
            {{"Name": "{}", "bikeTemplate": "templates/bikes/sparrow", "thumb": {{}}}},
            {{"Name": "{}", "bikeTemplate": "templates/bikes/zipper", "thumb": {{}}}}]}})",
                                  first, second),
                           "bikes");
    };
    EXPECT_EQ(BikeData::Load(catalogue("A", "B"), test.world.resources)->BikeList.size(), 2u);
    for (const auto& [first, second] : {std::pair{"A", "A"}, std::pair{"A", ""}})
        EXPECT_THROW(BikeData::Load(catalogue(first, second), test.world.resources), ContentError) << second;
}

TEST(Catalogue, AnUnsoundRemoteListIsLoggedAndPassedOver) {
    for (const char* text :
         {"", "{", "[]", "{}", R"({"BikeList": null})", R"({"BikeList": [{"price": 1}]})",
          R"({"BikeList": [{"Name": "A"}, {"Name": "A"}]})", R"({"BikeList": [{"Name": "A", "price": -1}]})",
          R"({"BikeList": [{"Name": "A", "price": 1e99}]})"}) {
        // A recording for each text keeps the count to the lines which that text caused.
        const Log::Recording log;
        EXPECT_FALSE(ListDataBike::Parse(text)) << text;
        EXPECT_EQ(log.Count("dataBike is passed over"), 1) << text;
    }
    // Unknown keys are ignored and the case of keys does not matter. A failed parse would count as
    // 0 bikes here, through value_or.
    for (const char* text : {R"({"BikeList": [{"Name": "A", "newer": 1}]})", R"({"bikelist": [{"NAME": "A"}]})"})
        EXPECT_EQ(ListDataBike::Parse(text).value_or(ListDataBike{}).BikeList.size(), 1u) << text;
}

}  // namespace
}  // namespace brakvel
