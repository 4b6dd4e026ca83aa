#pragma once

#include "engine/physics/ContactListener.h"
#include "engine/scene/Component.h"

namespace brakvel {

class Outline;

/// One gate of a course. Its first child is where the bike is put back.
class CheckPoint : public Component, public ContactListener {
public:
    void Describe(Fields& fields) override;
    void OnTriggerEnter(const Touch& other) override;

    void Enable() { Show(true); }
    void Disable() { Show(false); }

    int index = 0;  ///< in the manager's list
    Handle<Outline> outline;

private:
    void Show(bool shown);
};

}  // namespace brakvel
