/*
 * Fill and SetWanted each record one half of the condition and leave the screen to Refresh. When
 * an ad is first seen, Refresh logs the impression and posts the payment.
 */
#include "services/local/TestAdStrip.h"

namespace brakvel {

TestAdStrip::TestAdStrip(World& world, std::string_view screenPath, std::function<void(const TestAd&)> paid)
    : LocalProvider(world), screen(MakeScreen(screenPath)), paid(std::move(paid)) {}

void TestAdStrip::Fill(const TestAd& fresh) {
    ad = fresh;
    hasPaid = false;
    Refresh();
}

void TestAdStrip::SetWanted(bool isWanted) {
    wanted = isWanted;
    Refresh();
}

void TestAdStrip::Destroy() {
    if (screen) screen->Destroy();
    screen = nullptr;
}

void TestAdStrip::Refresh() {
    if (!screen) return;
    const bool isSeen = ad && wanted;
    screen->SetActive(isSeen);
    // The flag is touched only when the ad is seen, so an ad filled while unwanted can still pay
    // later.
    if (!isSeen || std::exchange(hasPaid, true)) return;
    world.Use<TestAdServer>().RecordAd("impression", *ad);
    // The answer holds copies and not `this`, as the strip may be gone by then; a destroyed screen
    // cancels the payment.
    Later([screen = screen, paid = paid, ad = *ad] {
        if (screen) paid(ad);
    });
}

}  // namespace brakvel
