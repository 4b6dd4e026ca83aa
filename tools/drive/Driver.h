#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/Game.h"
#include "engine/core/Json.h"

namespace brakvel {

class CommandText;
class VirtualClock;
struct ControlInfo;

struct DriverOptions {
    GameOptions game;
    std::string now = "2027-01-05T09:00";  ///< the local clock at the start
    std::vector<std::string> preferences;  ///< KEY=VALUE, stored before the start
};

/// The game on a virtual clock, played by lines of text; docs/driver.md lists the commands.
class Driver {
public:
    static constexpr float frameTime = 1.f / 60;

    explicit Driver(const DriverOptions& options);
    ~Driver();

    /// `{"ok": true, ...}` or `{"ok": false, "error": "..."}`.
    Json Run(std::string_view command);
    /// One frame, without the measuring that `step` does.
    void Frame();
    World& GetWorld() { return game.GetWorld(); }

private:
    struct Display;
    struct Finger {
        int pointer;
        Vec2 position;
    };

    Json Step(CommandText& text);
    Json Down(CommandText& text);
    Json Up(CommandText& text);
    Json Tap(CommandText& text);
    Json Pointer(CommandText& text);
    Json Key(CommandText& text);
    Json Tilt(CommandText& text);
    Json Away(CommandText& text);
    Json Back(CommandText& text);
    Json State(CommandText& text);
    Json Ui(CommandText& text);
    Json Get(CommandText& text);
    Json Find(CommandText& text);
    Json Pref(CommandText& text);
    Json Place(CommandText& text);
    Json Shot(CommandText& text);

    void Press(const std::string& control);
    void Release(const std::string& control);
    Display& GetDisplay();

    std::shared_ptr<VirtualClock> clock;
    Game game;
    std::unique_ptr<Display> display;       ///< made when something is first drawn
    std::map<std::string, Finger> fingers;  ///< by the control they are on
    int nextPointer = 1;
};

}  // namespace brakvel
