#pragma once

#include <exception>

namespace brakvel {

class Tracked;

void ReportFault(const Tracked* culprit, const std::exception& exception);

/// Calls into game code. An exception ends that one call and is logged as a fault; the frame goes on.
/// True when the call came to its end.
template <class Call>
bool Guarded(const Tracked* culprit, Call&& call) {
    try {
        call();
        return true;
    } catch (const std::exception& exception) {
        ReportFault(culprit, exception);
        return false;
    }
}

}  // namespace brakvel
