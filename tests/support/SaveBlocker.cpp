/*
 * Holds the save's write lock through sqlite3. Its errors share the output, so a refusal is read
 * instead of "held".
 */
#include "support/SaveBlocker.h"

#include <stdexcept>

namespace brakvel {

SaveBlocker::SaveBlocker(const std::string& dataFolder) : sqlite({"sqlite3", dataFolder + "/save.db"}) {
    sqlite.Send("BEGIN IMMEDIATE;\nSELECT 'held';\n");
    if (sqlite.ReadLine() != "held") throw std::runtime_error("the save's write lock cannot be taken");
}

void SaveBlocker::Release() {
    sqlite.Send("ROLLBACK;\n");
    sqlite.Finish();
}

}  // namespace brakvel
