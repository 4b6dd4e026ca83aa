/*
 * Answers HTTPS requests on loopback from a background thread, one connection at a time. The
 * constructor makes the certificate and starts listening before it starts the thread, so clients
 * can connect as soon as it returns. Serve reads one request, passes its path to `answer` on that
 * thread, and ends the connection in the way the reply asks for.
 */
#include "TlsServer.h"

#include <netinet/in.h>
#include <openssl/pem.h>
#include <unistd.h>

#include <csignal>
#include <sstream>
#include <stdexcept>

namespace brakvel {

TlsServer::TlsServer(std::function<Reply(const std::string&)> answer)
    : answer(std::move(answer)), context(SSL_CTX_new(TLS_server_method()), SSL_CTX_free) {
    // Writing to a client that has already left would otherwise end the whole test process.
    std::signal(SIGPIPE, SIG_IGN);
    MakeCertificate();

    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    auto* generic = reinterpret_cast<sockaddr*>(&address);
    socklen_t size = sizeof address;
    listener = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    // The address was given no port, so the system picks a free one, and getsockname writes it
    // back into `address`.
    if (bind(listener, generic, size) || listen(listener, 4) || getsockname(listener, generic, &size))
        throw std::runtime_error("cannot listen on loopback");
    port = ntohs(address.sin_port);

    thread = std::thread([this] {
        for (int connection; (connection = accept(listener, nullptr, nullptr)) >= 0; close(connection))
            Serve(connection);
    });
}

TlsServer::~TlsServer() {
    // Makes the waiting accept fail, which ends the thread's loop. The descriptor is closed only
    // after the join, as the thread uses it until then.
    shutdown(listener, SHUT_RDWR);
    thread.join();
    close(listener);
}

void TlsServer::MakeCertificate() {
    const std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key(EVP_EC_gen("P-256"), EVP_PKEY_free);
    const std::unique_ptr<X509, decltype(&X509_free)> own(X509_new(), X509_free);
    X509_NAME* name = X509_get_subject_name(own.get());
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("localhost"), -1, -1,
                               0);
    // Issuer and subject are the same, so a client can be given this certificate as its own
    // authority.
    X509_set_issuer_name(own.get(), name);
    X509_gmtime_adj(X509_getm_notBefore(own.get()), -3600);
    X509_gmtime_adj(X509_getm_notAfter(own.get()), 3600);
    X509_set_pubkey(own.get(), key.get());
    X509_sign(own.get(), key.get(), EVP_sha256());
    SSL_CTX_use_certificate(context.get(), own.get());
    SSL_CTX_use_PrivateKey(context.get(), key.get());

    const std::unique_ptr<BIO, decltype(&BIO_free)> text(BIO_new(BIO_s_mem()), BIO_free);
    PEM_write_bio_X509(text.get(), own.get());
    certificate.resize(BIO_ctrl_pending(text.get()));
    BIO_read(text.get(), certificate.data(), static_cast<int>(certificate.size()));
}

void TlsServer::Serve(int connection) {
    const std::unique_ptr<SSL, decltype(&SSL_free)> session(SSL_new(context.get()), SSL_free);
    SSL_set_fd(session.get(), connection);
    char request[4096] = {};
    // A client that refuses the certificate ends here, before `answer` is called. The last byte of
    // the buffer stays zero, so the request can be read as a string.
    if (SSL_accept(session.get()) <= 0 || SSL_read(session.get(), request, sizeof request - 1) <= 0) return;
    std::string method, path;
    std::istringstream(request) >> method >> path;

    const Reply reply = answer(path);
    SSL_write(session.get(), reply.bytes.data(), static_cast<int>(reply.bytes.size()));
    // For `cutOff` neither line runs, and the caller closes the socket without a TLS goodbye.
    if (reply.ending == Reply::Ending::close) SSL_shutdown(session.get());
    // Waits until the client sends more or leaves.
    if (reply.ending == Reply::Ending::hang) SSL_read(session.get(), request, sizeof request);
}

}  // namespace brakvel
