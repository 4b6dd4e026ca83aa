#pragma once

#include <string>
#include <vector>

#include "engine/core/Json.h"
#include "engine/core/Signal.h"

namespace brakvel {

class Object;
struct ComponentType;
struct Loader;

/// An event whose receivers are named in content, or join from code with `Listen`.
/// In content it is one binding or a list of them:
///   "UiManager.ResetBtn"           the nearest component of that type, else the first in the world
///   "GaraManager.Choose(1)"        with an argument, written as JSON
///   "Notice:AutoHide.Hide"         on the named object
///   "Notice:Object.SetActive(true)"
class Event : public Signal<> {
public:
    /// `argument` goes to the bindings that give none of their own.
    void Invoke(const Json& argument = {}) const;
    /// The bindings without their objects, such as "UiManager.ResetBtn".
    std::vector<std::string> Actions() const;

private:
    friend void ReadValue(Event& event, const Json& data, Loader& loader);

    struct Binding {
        Handle<Object> object;                ///< the receiver's object, or only a way to the world
        bool searchWorld = false;             ///< the receiver is outside the template
        const ComponentType* type = nullptr;  ///< none: the object itself
        std::string operation;
        Json argument;
        std::string action;

        void Call(const Json& fallback) const;
    };
    static Binding ReadBinding(const Json& text, Loader& loader);

    std::vector<Binding> bindings;
};

}  // namespace brakvel
