/*
 * Declares a component that lets tests observe the order of lifecycle calls and steer them through
 * hooks and a deliberate failure. Its fields cover several kinds of value that content can set.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace brakvel {

/// Writes each call it gets into `calls`, as "name:call".
class Probe : public Component {
public:
    inline static std::vector<std::string> calls;
    // The list is shared by all probes, so taking it also clears it for the next check.
    static std::vector<std::string> TakeCalls() { return std::exchange(calls, {}); }

    void Describe(Fields& fields) override;
    void OnCreate() override;
    void OnEnable() override { Note("enable"); }
    void OnStart() override { Note("start"); }
    void OnPhysicsStep() override { Note("step"); }
    void OnFrame() override;
    void OnLateFrame() override { Note("late"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }

    void Note(const std::string& call) { calls.push_back(Name() + ":" + call); }

    bool failsToCreate = false;
    float size = 1;
    Color tint;
    Handle<Probe> partner;
    Asset<Template> spawn;
    Event onPoke;
    std::function<void()> eachFrame;
    std::function<void()> whileCreating;  ///< runs in OnCreate, before a failure
};

}  // namespace brakvel
