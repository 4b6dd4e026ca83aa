/*
 * Progress is one index into the list, stored in the preferences and kept in step with
 * `currentCheckPoint`. At the start it is restored, the gate after it is shown and the gates
 * before it are hidden. From then on each gate reports its own index when touched, and the chain
 * moves on.
 */
#include "game/world/CheckPointManager.h"

#include "engine/storage/Preferences.h"
#include "game/world/CheckPoint.h"

namespace brakvel {

namespace {
constexpr std::string_view storedIndexKey = "currentCheckPoint";
}

BRAKVEL_COMPONENT(CheckPointManager);

void CheckPointManager::Describe(Fields& fields) {
    REQUIRED(checkPointList);
    STATE(currentCheckPoint);
    STATE(checkPointIndex);
}

void CheckPointManager::Validate(const Json& data) {
    if (checkPointList.empty()) data.Fail("a course needs a checkpoint");
    // A gate passes its own `index` to `SetCurrentCheckPoint`, which uses it as a place in the
    // list.
    for (int index = 0; index < std::ssize(checkPointList); ++index)
        if (checkPointList[index]->index != index) data.Fail("each checkpoint's index must be its place in the list");
}

void CheckPointManager::OnStart() {
    instance = this;
    MakeCurrent(Use<Preferences>().GetIndex(storedIndexKey, checkPointList.size()));
    ShowNext();
    CheckCheckPoint();
}

void CheckPointManager::SetCurrentCheckPoint(int index) {
    MakeCurrent(index);
    Use<Preferences>().SetInt(storedIndexKey, index);
    ShowNext();
}

void CheckPointManager::CheckCheckPoint() {
    for (int index = 0; index < checkPointIndex; ++index) checkPointList[index]->Disable();
}

void CheckPointManager::RestartCourse() {
    MakeCurrent(0);
    currentCheckPoint->Enable();
    Use<Preferences>().SetInt(storedIndexKey, 0);
}

void CheckPointManager::MakeCurrent(int index) {
    // `at` throws on an index outside the list, before `checkPointIndex` changes.
    currentCheckPoint = checkPointList.at(index);
    checkPointIndex = index;
}

void CheckPointManager::ShowNext() {
    // With 5 gates and index 4 the test is 5 < 5, so nothing follows the last gate.
    if (checkPointIndex + 1 < std::ssize(checkPointList)) checkPointList[checkPointIndex + 1]->Enable();
}

}  // namespace brakvel
