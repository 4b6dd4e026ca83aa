#pragma once

#include "engine/scene/Component.h"

namespace brakvel {

class Text;

/// A "+amount" that pops up once; its animation's end event calls `OnDone`.
class AnimMoney : public Component {
public:
    void Describe(Fields& fields) override;

    /// `done` runs when the pop-up has played, if its owner is still there.
    void PlayAnim(float m, Tracked& owner, std::function<void()> done);
    void OnDone();

    Handle<Text> mText;

private:
    Signal<> act;
};

}  // namespace brakvel
