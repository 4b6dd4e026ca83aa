/*
 * Stores a recorded ride as five parallel lists and reads and writes its flags as JSON. Append
 * adds one entry to each list and At gathers one entry from each, so an index means the same
 * moment in all five.
 */
#include "game/bicycle/WayPointSystem.h"

namespace brakvel::KelvoScripts {

void ReadValue(FlagList& flags, const Json& data, Loader&) {
    flags.clear();
    for (const Json& item : data.Items()) flags.push_back(item.AsBool());
}

Json WriteValue(const FlagList& flags) { return Json::List({flags.begin(), flags.end()}); }

void WayPointSystem::Describe(Fields& fields) {
    FIELD(recordingState);
    FIELD_IN(frameIncrement, 1, 100000);
    FIELD(bicyclePositionTransform);
    FIELD(bicycleRotationTransform);
    FIELD(movementInstructionSet);
    FIELD(sprintInstructionSet);
    FIELD(bHopInstructionSet);
}

bool WayPointSystem::ListsMatch() const {
    // Size counts the movement list, so the other four are measured against it. Lists loaded from
    // content can differ in length, which Append and Clear never cause by themselves.
    return bicyclePositionTransform.size() == Size() && bicycleRotationTransform.size() == Size() &&
           sprintInstructionSet.size() == Size() && bHopInstructionSet.size() == Size();
}

WayPointSystem::WayPoint WayPointSystem::At(size_t index) const {
    // The checked at() throws when an index is past the end of a list.
    return {bicyclePositionTransform.at(index), bicycleRotationTransform.at(index), movementInstructionSet.at(index),
            sprintInstructionSet.at(index), bHopInstructionSet.at(index)};
}

void WayPointSystem::Append(const WayPoint& point) {
    const Vec3 centimetres = point.position * 100.f;
    // 1.2345 m becomes 123.45, then 123, and is stored as 1.23.
    const Vec3 rounded(RoundToInt(centimetres.x), RoundToInt(centimetres.y), RoundToInt(centimetres.z));
    bicyclePositionTransform.push_back(rounded / 100.f);
    bicycleRotationTransform.push_back(point.rotation);
    movementInstructionSet.push_back(point.movement);
    sprintInstructionSet.push_back(point.sprint);
    bHopInstructionSet.push_back(point.bunnyHop);
}

void WayPointSystem::Clear() {
    bicyclePositionTransform.clear();
    bicycleRotationTransform.clear();
    movementInstructionSet.clear();
    sprintInstructionSet.clear();
    bHopInstructionSet.clear();
}

}  // namespace brakvel::KelvoScripts
