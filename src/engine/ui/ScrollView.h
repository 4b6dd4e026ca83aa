#pragma once

#include "engine/ui/PointerListener.h"
#include "engine/ui/UiComponent.h"
#include "engine/ui/UiRect.h"

namespace brakvel {

/// Shows the part of `content` that lies in its rectangle; a drag or the mouse wheel moves it sideways.
/// The content is anchored "left".
class ScrollView : public UiComponent, public PointerListener {
public:
    void Describe(Fields& fields) override;
    void Adjust(Appearance& appearance) const override { appearance.clipsChildren = true; }
    void OnFrame() override;
    void OnPointerDown(const Pointer&) override;
    void OnPointerUp(const Pointer&) override;
    void OnDrag(const Pointer& pointer) override;
    bool TakesDrags() const override { return true; }

    /// 0 at the start, 1 at the end.
    float Position() const;
    void ScrollToStart();
    /// Towards the end, in canvas units.
    void ScrollBy(float distance);

    Handle<UiRect> content;

private:
    float Range() const;

    float speed = 0;    ///< canvas units a second, towards the end
    float dragged = 0;  ///< in this frame
    bool held = false;
};

}  // namespace brakvel
