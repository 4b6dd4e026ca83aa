#pragma once

#include <openssl/ssl.h>

#include <functional>
#include <memory>
#include <string>
#include <thread>

namespace brakvel {

/// An HTTPS server on loopback, with a fresh self-signed certificate for "localhost".
class TlsServer {
public:
    struct Reply {
        enum class Ending { close, cutOff, hang };  ///< `cutOff` drops the line without closing the TLS session

        std::string bytes;
        Ending ending = Ending::close;
    };

    explicit TlsServer(std::function<Reply(const std::string& path)> answer);
    ~TlsServer();

    int Port() const { return port; }
    const std::string& Certificate() const { return certificate; }

private:
    void MakeCertificate();
    void Serve(int connection);

    std::function<Reply(const std::string&)> answer;
    std::unique_ptr<SSL_CTX, decltype(&SSL_CTX_free)> context;
    std::string certificate;
    int listener = -1;
    int port = 0;
    std::thread thread;
};

}  // namespace brakvel
