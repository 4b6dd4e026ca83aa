#pragma once

#include "engine/scene/Component.h"

namespace brakvel {

class UiRect;

/// Chooses one of a few items with two arrows, which slide a strip of them behind a window and wrap at its ends.
class StripSelector : public Component {
public:
    void Describe(Fields& fields) override;
    void OnStart() override;

    void ButtonLeft() { Step(-1); }
    void ButtonRight() { Step(1); }

    Handle<UiRect> rectItemScroll;
    int indexControl = 0;

protected:
    virtual int ItemCount() const = 0;
    /// Where the strip stands when the item is in the window.
    virtual float StripX(int index) const = 0;
    virtual int CurrentChoice() const = 0;
    virtual void Choose(int index) = 0;

private:
    void Step(int direction);
};

}  // namespace brakvel
