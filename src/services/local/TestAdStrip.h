#pragma once

#include <memory>
#include <optional>

#include "services/local/TestAdServer.h"

namespace brakvel {

/// A banner or native overlay in the strip at the bottom of the screen that every screen leaves free.
/// It is seen while it is both filled and asked for, and each ad pays when it is first seen.
class TestAdStrip : private LocalProvider {
public:
    TestAdStrip(World& world, std::string_view screenPath, std::function<void(const TestAd&)> paid);

    void Fill(const TestAd& fresh);
    void SetWanted(bool isWanted);
    void Destroy();
    Object& Screen() const { return *screen; }

private:
    void Refresh();

    Handle<Object> screen;
    std::function<void(const TestAd&)> paid;
    std::optional<TestAd> ad;
    bool wanted = true;
    bool hasPaid = false;
};

}  // namespace brakvel
