#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <thread>

#include "drive/TemporaryFolder.h"
#include "engine/core/Format.h"
#include "engine/core/Json.h"
#include "engine/core/Random.h"
#include "game/garage/BikeData.h"
#include "support/Environment.h"
#include "support/Process.h"
#include "support/TestWorld.h"

namespace brakvel {
namespace {

using Duration = std::chrono::duration<double>;

/// Of the bike on the stand.
float Price() {
    static const float price = TestWorld().world.resources.Load<BikeData>("config/bikes")->BikeList.at(1).price;
    return price;
}

struct Holdings {
    float money;
    bool ownsBike;

    /// With the bike sold if it is owned, and bought if it is not.
    Holdings Traded() const { return {money + (ownsBike ? Price() / 2 : -Price()), !ownsBike}; }
    bool operator==(const Holdings&) const = default;
    friend void PrintTo(const Holdings& holdings, std::ostream* out) {
        *out << Format("${} {} the bike", holdings.money, holdings.ownsBike ? "with" : "without");
    }
};

template <class Work>
Duration TimeOf(Work&& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::steady_clock::now() - start;
}

/// The garage, in a process of its own.
class Garage {
public:
    explicit Garage(const TemporaryFolder& folder)
        : process({BuiltProgram("brakvel-drive"), "--data-dir", folder.Path(), "--scene", "Gara"},
                  folder.Path() + "/errors") {}

    Json Do(const std::string& command) {
        process.Send(command + "\n");
        const Json answer = Json::Parse(process.ReadLine(), "the answer to " + command);
        if (!answer["ok"].AsBool()) throw std::runtime_error(command + ": " + answer["error"].AsString());
        return answer;
    }

    Holdings Stored() { return {Do("pref Money")["value"].AsFloat(), !Do("pref Bike1")["value"].IsNull()}; }

    /// Leaves a finger on the confirmation.
    void OfferTrade(const Holdings& holdings) {
        Do(holdings.ownsBike ? "tap sell" : "tap buy");
        Do("step 0.5");
        Do("down confirm");
    }
    /// Does not wait for the game, whose last frame makes the trade. Those before it give a kill time to arrive.
    void ConfirmTrade() { process.Send("step 1\nup confirm\nstep 0\n"); }
    void AwaitTrade() {
        for (int answers = 3; answers > 0; --answers) process.ReadLine();
    }

    void KillAfter(Duration delay) {
        // A sleep would overshoot a frame.
        for (const auto end = std::chrono::steady_clock::now() + delay; std::chrono::steady_clock::now() < end;)
            std::this_thread::yield();
        process.Signal(SIGKILL);
        process.Finish();
    }

private:
    Process process;
};

/// Makes a few whole trades, and gives the time that the last one took.
Duration TradeAWhile(Garage& garage, Holdings& holdings, int trades) {
    Duration took{};
    for (; trades > 0; --trades, holdings = holdings.Traded()) {
        garage.OfferTrade(holdings);
        garage.ConfirmTrade();
        took = TimeOf([&] { garage.AwaitTrade(); });
    }
    return took;
}

/// A kill comes sooner after one that the trade survived, and later after one that it did not, so that the kills gather
/// around the moment of saving. Nothing is asserted about time.
TEST(Killed, InMidTradeTheSaveOpensWithAllOfTheTradeOrNoneOfIt) {
    const TemporaryFolder folder;
    Process({BuiltProgram("brakvel-drive"), "--data-dir", folder.Path(), "--pref", "Tut=1", "IndexMoto=1",
             "Money=4000000.0", "FIRST_PLAY_DATE_KEY=2027-01-05", "TOTAL_DAYS_PLAYED_KEY=1"})
        .Finish();
    Holdings holdings{4'000'000, false};
    Random random(1);
    auto garage = std::make_unique<Garage>(folder);
    const Duration launch = TimeOf([&] { garage->Do("state"); });
    float lateness = 0.9f;  // as a share of a trade's time

    const int kills = FromEnvironment("BRAKVEL_KILLS", 30);
    int tradesKept = 0;
    for (int kill = 1; kill <= kills; ++kill) {
        const Duration trade = TradeAWhile(*garage, holdings, random.Range(1, 5));
        garage->OfferTrade(holdings);
        garage->ConfirmTrade();
        garage->KillAfter(trade * lateness);
        if (random.Chance(0.25f)) Garage(folder).KillAfter(launch * random.Value());  // again, as it recovers the save

        garage = std::make_unique<Garage>(folder);
        const Holdings stored = garage->Stored();
        const bool kept = stored != holdings;
        if (kept) holdings = holdings.Traded();
        ASSERT_EQ(stored, holdings) << "after kill " << kill << '\n' << folder.Read("errors");
        tradesKept += kept;
        lateness *= std::pow(random.Range(1.f, 1.3f), kept ? -1.f : 1.f);
    }
    RecordProperty("tradesKept", tradesKept);
    RecordProperty("tradesUndone", kills - tradesKept);
}

}  // namespace
}  // namespace brakvel
