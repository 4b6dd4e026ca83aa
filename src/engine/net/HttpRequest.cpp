/*
 * Fetches one document through libcurl's multi interface, so that a transfer advances a little
 * with each `Poll`. The constructor configures an easy handle and adds it to a multi handle;
 * `Poll` drives that and calls `Finish` when the transfer ends. `Finish` settles the status, error
 * and text in the shared `Transfer`. A refused setting or failed transfer is reported in the
 * result, not thrown, and then the first `Poll` after it returns true.
 */
#include "engine/net/HttpRequest.h"

#include <curl/curl.h>

#include <array>
#include <cctype>

#include "engine/core/Format.h"
#include "engine/core/RegularFile.h"

namespace brakvel {

namespace {

constexpr long statusOk = 200;
constexpr long maxRedirects = 5;

/// A document that simply ends when the connection does cannot be told from one that was cut off.
bool HasMarkedEnd(CURL* easy) {
    // HTTP/2 and later mark the end of a stream in their framing, and curl's constants rise with
    // the version. Older answers need a length or a transfer encoding.
    long version = 0;
    curl_easy_getinfo(easy, CURLINFO_HTTP_VERSION, &version);
    const auto has = [&](const char* name) {
        curl_header* header = nullptr;
        // The -1 asks for the last response, so the headers of a redirect do not count.
        return curl_easy_header(easy, name, 0, CURLH_HEADER, -1, &header) == CURLHE_OK;
    };
    return version >= CURL_HTTP_VERSION_2_0 || has("Content-Length") || has("Transfer-Encoding");
}

}  // namespace

// Curl keeps pointers to this struct and to `detail`, so it must stay at one address for as long
// as the transfer lives.
struct HttpRequest::Transfer {
    static size_t Receive(char* data, size_t, size_t count, void* self) {
        Transfer& transfer = *static_cast<Transfer*>(self);
        // Checked before appending, so the text never outgrows the limit: with 8 of 10 bytes held,
        // 3 more are refused. Returning less than `count` makes curl abort the transfer.
        if (transfer.result.text.size() + count > transfer.maxBytes) {
            transfer.result.error = Format("the document is larger than {} bytes", transfer.maxBytes);
            return 0;
        }
        transfer.result.text.append(data, count);
        return count;
    }

    void Finish(std::string error) {
        ended = true;
        curl_easy_getinfo(easy.get(), CURLINFO_RESPONSE_CODE, &result.status);
        // The checks go from cause to consequence: curl's own error wins over a bad status, and
        // that over a missing end.
        if (error.empty() && result.status != statusOk) error = Format("HTTP status {}", result.status);
        if (error.empty() && !HasMarkedEnd(easy.get())) error = "the server did not say where the document ends";
        // An error that `Receive` left is kept, because curl would only report a failed write. Any
        // error also clears the text, so a partial document is never handed out.
        if (result.error.empty()) result.error = std::move(error);
        if (!result.error.empty()) result.text.clear();
    }

    HttpResult result;
    size_t maxBytes = 0;
    bool ended = false;
    std::array<char, CURL_ERROR_SIZE> detail{};
    std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)> multi{nullptr, curl_multi_cleanup};
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> easy{nullptr, curl_easy_cleanup};
};

HttpRequest::HttpRequest(const std::string& address, const HttpLimits& limits)
    : transfer(std::make_unique<Transfer>()) {
    transfer->maxBytes = limits.bytes;
    transfer->easy.reset(curl_easy_init());
    transfer->multi.reset(curl_multi_init());
    CURL* easy = transfer->easy.get();
    // A setting that the library refuses, such as one that it was built without, fails the request: going ahead would
    // fetch on the library's defaults, with any protocol or with the system's authorities.
    std::string refused;
    // Only the first refusal is remembered; the later settings are still tried.
    const auto set = [&](CURLoption option, auto value, std::string_view what) {
        if (const CURLcode code = curl_easy_setopt(easy, option, value); code != CURLE_OK && refused.empty())
            refused = Format("the HTTPS library refuses {}: {}", what, curl_easy_strerror(code));
    };
    set(CURLOPT_URL, address.c_str(), "the address");
    set(CURLOPT_PROTOCOLS_STR, "https", "to keep to HTTPS");
    set(CURLOPT_REDIR_PROTOCOLS_STR, "https", "to keep redirects to HTTPS");
    set(CURLOPT_FOLLOWLOCATION, 1L, "to follow redirects");
    set(CURLOPT_MAXREDIRS, maxRedirects, "a limit on redirects");
    set(CURLOPT_TIMEOUT_MS, static_cast<long>(limits.seconds * 1000), "a time limit");
    if (!limits.certificateFile.empty()) {
        // Read here rather than by the library, which would wait on a named pipe.
        std::string authorities;
        try {
            authorities = ReadRegularFile(limits.certificateFile);
        } catch (const FileError& error) {
            transfer->Finish(error.what());
            return;
        }
        // Copied by curl, because `authorities` goes out of scope before the transfer starts.
        curl_blob blob{authorities.data(), authorities.size(), CURL_BLOB_COPY};
        set(CURLOPT_CAINFO_BLOB, &blob, Format("the certificate authorities of {}", limits.certificateFile));
    }
    set(CURLOPT_ERRORBUFFER, transfer->detail.data(), "a buffer for its errors");
    set(CURLOPT_WRITEFUNCTION, &Transfer::Receive, "a receiver");
    set(CURLOPT_WRITEDATA, static_cast<void*>(transfer.get()), "a receiver");
    // Checked before the handle joins the multi handle, so nothing is sent after a refusal.
    if (!refused.empty()) {
        transfer->Finish(refused);
        return;
    }
    if (const CURLMcode code = curl_multi_add_handle(transfer->multi.get(), easy))
        transfer->Finish(curl_multi_strerror(code));
}

// Curl wants an easy handle taken out of its multi handle before either is cleaned up, and the
// members clean up right after this.
HttpRequest::~HttpRequest() { curl_multi_remove_handle(transfer->multi.get(), transfer->easy.get()); }

bool HttpRequest::Poll() {
    if (transfer->ended) return true;
    int count = 0;
    // `count` only satisfies the two calls. With a single transfer, the first message is the one
    // that ends it.
    if (const CURLMcode code = curl_multi_perform(transfer->multi.get(), &count)) {
        transfer->Finish(curl_multi_strerror(code));
    } else if (const CURLMsg* message = curl_multi_info_read(transfer->multi.get(), &count)) {
        const CURLcode outcome = message->data.result;
        // The error buffer is more specific, but curl may leave it empty.
        const char* detail = transfer->detail[0] ? transfer->detail.data() : curl_easy_strerror(outcome);
        transfer->Finish(outcome == CURLE_OK ? "" : detail);
    }
    return transfer->ended;
}

const HttpResult& HttpRequest::Result() const { return transfer->result; }

std::string EscapePathSegment(std::string_view text) {
    std::string escaped;
    for (const unsigned char letter : text) {
        // Dots are escaped too, or ".." would climb out of the path.
        const bool plain = (letter < 128 && std::isalnum(letter)) || letter == '-' || letter == '_';
        // Works byte by byte, so "a.b" becomes "a%2Eb" and a two-byte UTF-8 letter becomes two
        // escapes.
        escaped += plain ? std::string(1, static_cast<char>(letter)) : Format("%{:02X}", letter);
    }
    return escaped;
}

}  // namespace brakvel
