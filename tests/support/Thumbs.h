#pragma once

#include "drive/Autopilot.h"
#include "support/Play.h"

namespace brakvel {

/// The autopilot with fingers on the screen in place of keys.
class Thumbs : public Autopilot {
public:
    explicit Thumbs(Play& play) : Autopilot(play.GetWorld()), play(play) {}

    void Hold(const std::string& key, bool held) override {
        static const std::map<std::string, std::string> controls{
            {"W", "forward"}, {"S", "backward"}, {"A", "left"}, {"D", "right"}, {"Space", "wheelie"}};
        play.Hold(controls.at(key), held);
    }

private:
    Play& play;
};

}  // namespace brakvel
