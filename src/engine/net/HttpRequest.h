#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace brakvel {

struct HttpLimits {
    float seconds = 30;  ///< for the whole transfer
    size_t bytes = 8 << 20;
    std::string certificateFile = {};  ///< the authorities to trust in place of the system's
};

struct HttpResult {
    long status = 0;    ///< 0 when no answer came
    std::string error;  ///< empty only when the whole document came, with status 200
    std::string text;
};

/// A GET over HTTPS that never blocks; redirects may only lead to HTTPS, and certificates are checked.
/// Destroying it abandons the transfer.
class HttpRequest {
public:
    HttpRequest(const std::string& address, const HttpLimits& limits);
    ~HttpRequest();

    /// Moves the transfer on; true once it has ended, well or badly.
    bool Poll();
    /// Complete once `Poll` has returned true.
    const HttpResult& Result() const;

private:
    struct Transfer;
    std::unique_ptr<Transfer> transfer;
};

/// Makes any text safe as one segment of an address's path.
std::string EscapePathSegment(std::string_view text);

}  // namespace brakvel
