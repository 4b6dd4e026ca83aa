/*
 * RequestReviewFlow hands out a numbered ticket, and LaunchReviewFlow takes it back before it
 * opens the dialog. Opening a store page only leaves an entry in the event log.
 */
#pragma once

#include <set>

#include "services/ReviewManager.h"
#include "services/StorePage.h"
#include "services/local/LocalProvider.h"
#include "services/local/TestDialog.h"

namespace brakvel {

class LocalStore : public ReviewManager, public StorePage, private LocalProvider {
public:
    using LocalProvider::LocalProvider;

    void RequestReviewFlow(Callback<std::optional<PlayReviewInfo>> done) override {
        Record("review", "request");
        std::optional<PlayReviewInfo> info;
        // The counter goes up before the insert, so the first ticket is 1. When the request fails,
        // `info` stays empty.
        if (Settings().online && Settings().review.requestSucceeds) info = {*unusedTickets.insert(++lastTicket).first};
        Later([done, info] { done(info); });
    }

    void LaunchReviewFlow(PlayReviewInfo info, Callback<bool> done) override {
        Record("review", "launch");
        // The ticket is erased first, so it is spent even if the settings then make the launch
        // fail, and a second launch with it is answered with false.
        if (unusedTickets.erase(info.ticket) == 0 || !Settings().review.launchSucceeds)
            return Later([done] { done(false); });
        // The choice is not looked at: any answer to the dialog gives true.
        TestDialog::Open(world, "ui/local/review", [this, done](const std::string&) { Later([done] { done(true); }); });
    }

    void Open(std::string_view url) override { Record("store", "open", {{"url", url}}); }

private:
    std::set<int> unusedTickets;
    int lastTicket = 0;
};

}  // namespace brakvel
