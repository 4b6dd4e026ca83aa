/*
 * Moves the content sideways under a finger and lets it glide on after release. While held, OnDrag
 * shifts the content at once and sums the distance in dragged, which OnFrame turns into a smoothed
 * speed; after release OnFrame spends that speed. The content's at.x runs from 0 at the start down
 * to -Range().
 */
#include "engine/ui/ScrollView.h"

namespace brakvel {
namespace {

constexpr float glideDecay = 4;     ///< a second
constexpr float slowestGlide = 20;  ///< canvas units a second

}  // namespace

BRAKVEL_COMPONENT(ScrollView);

void ScrollView::Describe(Fields& fields) { REQUIRED(content); }

void ScrollView::OnFrame() {
    const float seconds = GetTime().realDelta;
    if (held && seconds > 0) {
        // From rest, 10 units in 0.02 seconds measure 500 and give a speed of 200. Frames without
        // motion pull the speed towards zero, so a finger that pauses before lifting leaves little
        // glide.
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
    dragged -= pointer.motion.x;
    ScrollBy(-pointer.motion.x);
}

float ScrollView::Position() const { return Range() > 0 ? -content->at.x / Range() : 0; }

void ScrollView::ScrollToStart() { speed = content->at.x = 0; }

void ScrollView::ScrollBy(float distance) { content->at.x = Clamp(content->at.x - distance, -Range(), 0); }

// Zero when the content is narrower than the view, which pins it at the start.
float ScrollView::Range() const { return std::max(0.f, content->Size().x - SizeOnCanvas(GetObject()).x); }

}  // namespace brakvel
