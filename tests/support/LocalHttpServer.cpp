/*
 * Collects the bytes of each connection until they make a whole HTTP request, records it, asks the
 * handler and closes the connection after the answer. With HTTPS the same path runs through Tls,
 * which turns the bytes of the connection into plain text and the answer back into TLS records.
 * OpenSSL never touches a socket here: it reads and writes memory buffers, and the loopback server
 * carries their contents. All state is kept per connection, under the address of its Peer.
 */
#include "support/LocalHttpServer.h"

#include <fmt/core.h>
#include <openssl/pem.h>
#include <openssl/ssl.h>
#include <openssl/x509v3.h>

#include <utility>

namespace support {
namespace {

namespace encoding = platform::encoding;
using Peer = LoopbackServer::Peer;

// The matching OpenSSL free function is stored with the pointer, so an owner cannot be made
// without naming one.
template <class T>
using Owned = std::unique_ptr<T, void (*)(T*)>;

// Nothing until the request has arrived whole.
std::optional<LocalHttpServer::Request> parseRequest(const std::string& text) {
    constexpr std::string_view BLANK_LINE = "\r\n\r\n";
    constexpr std::string_view LENGTH_HEADER = "Content-Length: ";
    const std::size_t headEnd = text.find(BLANK_LINE);
    if (headEnd == std::string::npos)
        return std::nullopt;
    const std::string body = text.substr(headEnd + BLANK_LINE.size());
    const std::size_t lengthAt = text.find(LENGTH_HEADER);
    // Only a length within the head counts; without one the request is complete at the blank line.
    // With a length of 5 and "ab" so far, it waits for three more bytes.
    if (lengthAt < headEnd && body.size() < std::stoul(text.substr(lengthAt + LENGTH_HEADER.size())))
        return std::nullopt;

    // For "POST /token?x=1 HTTP/1.1" the target starts at 5, the method is the 4 characters before
    // the space, the path is /token and the query x=1.
    const std::size_t targetAt = text.find(' ') + 1;
    const std::string target = text.substr(targetAt, text.find(' ', targetAt) - targetAt);
    const std::size_t queryAt = target.find('?');
    const std::size_t headersAt = text.find('\n') + 1;
    return LocalHttpServer::Request{
        .method = text.substr(0, targetAt - 1),
        .path = target.substr(0, queryAt),
        .query = encoding::fromQuery(queryAt == std::string::npos ? "" : target.substr(queryAt + 1)),
        .headers = text.substr(headersAt, headEnd - headersAt),
        .body = body,
    };
}

std::string textOf(const LocalHttpServer::Response& response) {
    std::string text = fmt::format("HTTP/1.1 {} Status\r\nConnection: close\r\nContent-Length: {}\r\n",
                                   response.status, response.body.size());
    // Extra headers are given without their line ends, which are added here; the empty line after
    // the last one starts the body.
    for (const std::string& header : response.headers)
        text += header + "\r\n";
    return text + "\r\n" + response.body;
}

// Takes out all that is waiting in the buffer, so the same bytes are not sent twice; gives an
// empty string when there is nothing.
std::string drain(BIO* buffer) {
    std::string bytes(BIO_ctrl_pending(buffer), '\0');
    BIO_read(buffer, bytes.data(), static_cast<int>(bytes.size()));
    return bytes;
}

} // namespace

// The server's side of TLS, over buffers in memory.
class LocalHttpServer::Tls {
public:
    Tls() {
        constexpr long DAY = 24 * 60 * 60;
        const Owned<EVP_PKEY> key(EVP_PKEY_Q_keygen(nullptr, nullptr, "EC", "P-256"), EVP_PKEY_free);
        X509* const certificate = _certificate.get();
        X509_set_version(certificate, X509_VERSION_3);
        // Valid from a day ago until a day from now, so a small difference between clocks does no
        // harm.
        X509_gmtime_adj(X509_getm_notBefore(certificate), -DAY);
        X509_gmtime_adj(X509_getm_notAfter(certificate), DAY);
        X509_NAME_add_entry_by_txt(X509_get_subject_name(certificate), "CN", MBSTRING_ASC,
                                   reinterpret_cast<const unsigned char*>("stand-in"), -1, -1, 0);
        X509_set_issuer_name(certificate, X509_get_subject_name(certificate));
        // Clients match an IP address against this extension, not against the common name.
        const Owned<X509_EXTENSION> address(
            X509V3_EXT_conf_nid(nullptr, nullptr, NID_subject_alt_name, "IP:127.0.0.1"), X509_EXTENSION_free);
        X509_add_ext(certificate, address.get(), -1);
        X509_set_pubkey(certificate, key.get());
        // The signature covers the fields above, so it has to come after all of them. Certificate
        // and context keep references of their own to the key, which may go at the end of this
        // constructor.
        X509_sign(certificate, key.get(), EVP_sha256());
        SSL_CTX_use_certificate(_context.get(), certificate);
        SSL_CTX_use_PrivateKey(_context.get(), key.get());
    }

    std::string certificatePem() const {
        const Owned<BIO> buffer(BIO_new(BIO_s_mem()), BIO_vfree);
        PEM_write_bio_X509(buffer.get(), _certificate.get());
        return drain(buffer.get());
    }

    // Carries the handshake on as well.
    std::string decrypt(Peer& peer, const std::string& bytes) {
        SSL* const stream = streamOf(peer);
        BIO_write(SSL_get_rbio(stream), bytes.data(), static_cast<int>(bytes.size()));
        std::string plain;
        char chunk[4096];
        // Reading also takes the handshake forward, and ends when no whole record is left. During
        // the handshake it gives no plain text.
        for (std::size_t size = 0; SSL_read_ex(stream, chunk, sizeof chunk, &size) == 1;)
            plain.append(chunk, size);
        // Sends what the handshake has produced; without it the client would wait for the server's
        // part forever.
        peer.send(drain(SSL_get_wbio(stream)));
        return plain;
    }

    // Called only once a request has been decrypted, so the handshake is over. The buffer in
    // memory grows as needed and takes the whole answer at once.
    std::string encrypt(const Peer& peer, const std::string& plain) {
        SSL* const stream = streamOf(peer);
        SSL_write(stream, plain.data(), static_cast<int>(plain.size()));
        return drain(SSL_get_wbio(stream));
    }

private:
    SSL* streamOf(const Peer& peer) {
        // The listener keeps its connections until it goes itself, so the address of a peer is not
        // used again for another one.
        Owned<SSL>& stream = _streams.try_emplace(&peer, nullptr, SSL_free).first->second;
        if (!stream) {
            stream.reset(SSL_new(_context.get()));
            // The stream takes over both buffers, the first for incoming bytes and the second for
            // outgoing ones, and frees them with itself.
            SSL_set_bio(stream.get(), BIO_new(BIO_s_mem()), BIO_new(BIO_s_mem()));
            SSL_set_accept_state(stream.get());
        }
        return stream.get();
    }

    Owned<X509> _certificate{X509_new(), X509_free};
    Owned<SSL_CTX> _context{SSL_CTX_new(TLS_server_method()), SSL_CTX_free};
    std::map<const Peer*, Owned<SSL>> _streams;
};

std::string LocalHttpServer::Request::field(std::string_view name) const {
    return encoding::fieldOf(query, name)
        .value_or(encoding::fieldOf(encoding::fromQuery(body), name).value_or(""));
}

// _server is the last member, so it is made after all that receive uses and is the first to go.
LocalHttpServer::LocalHttpServer(Handler handler, Scheme scheme)
    : _handler(std::move(handler)),
      _tls(scheme == Scheme::HTTPS ? std::make_unique<Tls>() : nullptr),
      _server([this](Peer& peer) { receive(peer); }) {
    if (_tls)
        _directory.write("authority.pem", _tls->certificatePem());
}

// Defined here because the header knows Tls only by name, and its unique_ptr needs the whole class
// to delete it.
LocalHttpServer::~LocalHttpServer() = default;

std::string LocalHttpServer::url(std::string_view path) const {
    return fmt::format("{}://127.0.0.1:{}{}", _tls ? "https" : "http", port(), path);
}

void LocalHttpServer::receive(Peer& peer) {
    // The connection only ever appends to received, so it is emptied here; bytes left in it would
    // be decrypted and counted again.
    const std::string bytes = std::exchange(peer.received, {});
    const std::optional<Request> request =
        parseRequest(_unread[&peer] += _tls ? _tls->decrypt(peer, bytes) : bytes);
    if (!request)
        return;
    _unread.erase(&peer);
    // Recorded before the handler runs, so requests that it leaves unanswered are counted too.
    _requests.push_back(*request);
    if (const std::optional<Response> response = _handler(*request)) {
        peer.send(_tls ? _tls->encrypt(peer, textOf(*response)) : textOf(*response));
        peer.close();
    }
}

} // namespace support
