#include "engine/ui/ScrollView.h"

namespace brakvel {
namespace {

constexpr float glideDecay = 4;     ///< a second
constexpr float slowestGlide = 20;  ///< canvas units a second

}  // namespace

BRAKVEL_COMPONENT(ScrollView);

void ScrollView::Describe(Fields& fields) {
    REQUIRED(content);
    FIELD(vertical);
}

void ScrollView::OnFrame() {
    const float seconds = GetTime().realDelta;
    if (held && seconds > 0) {
        speed = Lerp(speed, std::exchange(dragged, 0.f) / seconds, 0.4f);
    } else if (std::abs(speed) > slowestGlide) {
        ScrollBy(speed * seconds);
        speed *= std::exp(-glideDecay * seconds);
    }
}

void ScrollView::OnPointerDown(const Pointer&) {
    held = true;
    speed = dragged = 0;
}

void ScrollView::OnPointerUp(const Pointer&) { held = false; }

void ScrollView::OnDrag(const Pointer& pointer) {
    const float distance = vertical ? pointer.motion.y : -pointer.motion.x;
    dragged += distance;
    ScrollBy(distance);
}

float ScrollView::Position() const { return Range() > 0 ? Offset() / Range() : 0; }

void ScrollView::SetPosition(float position) {
    speed = 0;
    SetOffset(position * Range());
}

void ScrollView::ScrollBy(float distance) { SetOffset(Offset() + distance); }

float ScrollView::Range() const {
    const Vec2 surplus = content->Size() - SizeOnCanvas(GetObject());
    return std::max(0.f, vertical ? surplus.y : surplus.x);
}

float ScrollView::Offset() const { return vertical ? content->at.y : -content->at.x; }

void ScrollView::SetOffset(float offset) {
    offset = Clamp(offset, 0, Range());
    if (vertical)
        content->at.y = offset;
    else
        content->at.x = -offset;
}

}  // namespace brakvel
