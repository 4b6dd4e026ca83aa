/*
 * Drives the whole game while a second process holds the save's write lock. The notice must be
 * absent at first, appear in each language once a write has failed, still show during a run, and
 * go once the lock is released. The save is then read from outside the game, to prove that the
 * held-back value reached the disk.
 */
#include "game/localization/LocalizationManager.h"
#include "support/Play.h"
#include "support/Process.h"
#include "support/SaveBlocker.h"

namespace brakvel {
namespace {

// Indexed by the value of `CodeLocalization`, so the order must match it. The language loop ends
// on `en`, which is why the later checks use place 0.
constexpr const char* notice[] = {"PROGRESS NOT SAVED", "PROGRESO SIN GUARDAR", "PROGRESSO NÃO SALVO"};

TEST(UnsavedProgress, IsToldInTheGarageAndInARunUntilTheSaveIsWrittenAgain) {
    Play play({.scene = "Gara", .preferences = {"Tut=1", "FIRST_PLAY_DATE_KEY=2027-01-05", "TOTAL_DAYS_PLAYED_KEY=1"}});
    play.Step(1);
    EXPECT_FALSE(play.Shows(notice[0]));

    SaveBlocker blocker(play.folder.Path());
    play.TapWhenReady("ride");  // which stores the chosen bike and rider
    play.Step(0.5f);
    for (const auto language : {CodeLocalization::es, CodeLocalization::pt, CodeLocalization::en}) {
        LocalizationManager::Instance->ChangeLanguage(language);
        play.Step();
        EXPECT_TRUE(play.Shows(notice[static_cast<int>(language)])) << play.Do("ui")["texts"].Dump();
    }

    play.TapWhenReady("modeCareer");
    ASSERT_TRUE(play.Until([&] { return play.Scene() == "Free 1"; }, 20));
    play.Step(6);
    EXPECT_TRUE(play.Shows(notice[0])) << "the writes of the run fail as well";

    blocker.Release();
    EXPECT_TRUE(play.Until([&] { return !play.Shows(notice[0]); }, 6));
    const std::string stored = Process({"sqlite3", "-readonly", play.folder.Path() + "/save.db",
                                        "SELECT value FROM preferences WHERE key = 'IndexMoto'"},
                                       "/dev/null")
                                   .Finish()
                                   .output;
    // `Finish` keeps the line end that sqlite3 prints, hence "0\n".
    EXPECT_EQ(stored, "0\n") << "what was held back is saved";
}

}  // namespace
}  // namespace brakvel
