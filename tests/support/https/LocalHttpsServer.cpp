/*
 * Serves scripted HTTPS replies, one request per connection. The acceptor thread hands each socket
 * to a thread of its own, which does the TLS handshake, reads the request, asks ReplyTo for the
 * answer and closes. One mutex guards the handlers, the recorded requests, the connection list and
 * both flags. Held replies wait on a condition variable until Release or the destructor sets
 * releasing_.
 */
#include "tests/support/https/LocalHttpsServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <openssl/ssl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <stdexcept>

namespace Testing {

namespace {

constexpr std::size_t kMaxRequestBytes = 16 * 1024 * 1024;

// The lambda takes unsigned char because tolower is undefined for negative values, which a plain
// char may hold.
std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

// Reads the head and the body that Content-Length announces; false on a
// broken or oversized request.
bool ReadRequest(SSL* ssl, RecordedRequest& request) {
    std::string data;
    char buffer[4096];
    std::size_t headEnd = std::string::npos;
    // Searches all the data after each read, since the blank line that ends the head may be split
    // between two reads.
    while ((headEnd = data.find("\r\n\r\n")) == std::string::npos) {
        const int n = SSL_read(ssl, buffer, sizeof buffer);
        if (n <= 0 || data.size() > kMaxRequestBytes) return false;
        data.append(buffer, static_cast<std::size_t>(n));
    }
    const std::string head = data.substr(0, headEnd);
    std::size_t lineEnd = head.find("\r\n");
    const std::string first = head.substr(0, lineEnd);
    // "POST /a/b?x=1 HTTP/1.1" gives the method POST, the path /a/b and the query x=1.
    const std::size_t space1 = first.find(' ');
    const std::size_t space2 = first.find(' ', space1 + 1);
    if (space1 == std::string::npos || space2 == std::string::npos) return false;
    request.method = first.substr(0, space1);
    const std::string target = first.substr(space1 + 1, space2 - space1 - 1);
    const std::size_t question = target.find('?');
    request.path = target.substr(0, question);
    if (question != std::string::npos) request.query = target.substr(question + 1);
    // lineEnd stands on the line break before the next header, hence the + 2. The head was cut
    // before its final break, so the last header finds no further one, takes the rest and ends the
    // loop.
    while (lineEnd != std::string::npos && lineEnd < head.size()) {
        const std::size_t next = head.find("\r\n", lineEnd + 2);
        const std::string line = head.substr(lineEnd + 2, next == std::string::npos ? std::string::npos : next - lineEnd - 2);
        const std::size_t colon = line.find(':');
        if (colon != std::string::npos)
            request.headers[Lower(line.substr(0, colon))] = line.substr(line.find_first_not_of(' ', colon + 1));
        lineEnd = next;
    }
    const auto length = request.headers.find("content-length");
    const std::size_t wanted = length == request.headers.end() ? 0 : std::stoul(length->second);
    if (wanted > kMaxRequestBytes) return false;
    // The read that completed the head may have brought the start of the body along; the + 4 skips
    // the blank line.
    request.body = data.substr(headEnd + 4);
    while (request.body.size() < wanted) {
        const int n = SSL_read(ssl, buffer, sizeof buffer);
        if (n <= 0) return false;
        request.body.append(buffer, static_cast<std::size_t>(n));
    }
    return true;
}

void Write(SSL* ssl, const ScriptedReply& reply) {
    const std::string text = "HTTP/1.1 " + std::to_string(reply.status) + " Scripted\r\nContent-Type: application/json\r\n"
                             "Content-Length: " + std::to_string(reply.body.size()) + "\r\nConnection: close\r\n\r\n" +
                             reply.body;
    SSL_write(ssl, text.data(), static_cast<int>(text.size()));
    SSL_shutdown(ssl);
}

}  // namespace

LocalHttpsServer::LocalHttpsServer(const TestCertificate& certificate) {
    context_ = SSL_CTX_new(TLS_server_method());
    if (!context_ || SSL_CTX_use_certificate(context_, certificate.Certificate()) != 1 ||
        SSL_CTX_use_PrivateKey(context_, certificate.Key()) != 1)
        throw std::runtime_error("local HTTPS server: bad certificate");
    listener_ = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 lets the system pick a free port, and getsockname then writes the chosen one back
    // into address.
    address.sin_port = 0;
    socklen_t size = sizeof address;
    if (listener_ < 0 || bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
        listen(listener_, 16) != 0 || getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &size) != 0)
        throw std::runtime_error("local HTTPS server: cannot listen on 127.0.0.1");
    port_ = ntohs(address.sin_port);
    acceptor_ = std::thread([this] { Accept(); });
}

LocalHttpsServer::~LocalHttpsServer() {
    {
        // Both flags are set before the waiting threads wake. Without releasing_ a held reply
        // would never finish, and the joins below would hang.
        std::lock_guard lock(mutex_);
        stopping_ = true;
        releasing_ = true;
    }
    released_.notify_all();
    // Makes the blocked accept return. The descriptor is closed only after the join, so the
    // acceptor cannot meet a reused number.
    shutdown(listener_, SHUT_RDWR);
    acceptor_.join();
    close(listener_);
    // The acceptor has ended, so the list no longer grows. The mutex is not held here because
    // connections still need it in ReplyTo.
    for (std::thread& connection : connections_) connection.join();
    SSL_CTX_free(context_);
}

void LocalHttpsServer::Handle(const std::string& path, Handler handler) {
    std::lock_guard lock(mutex_);
    handlers_[path] = std::move(handler);
}

std::vector<RecordedRequest> LocalHttpsServer::Requests() const {
    std::lock_guard lock(mutex_);
    return requests_;
}

void LocalHttpsServer::Release() {
    {
        std::lock_guard lock(mutex_);
        releasing_ = true;
    }
    released_.notify_all();
}

void LocalHttpsServer::Accept() {
    for (;;) {
        const int socket = accept(listener_, nullptr, nullptr);
        // The check and the insertion share one lock, so a connection is either refused or on the
        // list before the destructor joins it.
        std::lock_guard lock(mutex_);
        if (socket < 0 || stopping_) {
            if (socket >= 0) close(socket);
            return;
        }
        connections_.emplace_back([this, socket] { Serve(socket); });
    }
}

void LocalHttpsServer::Serve(int socket) {
    SSL* ssl = SSL_new(context_);
    SSL_set_fd(ssl, socket);
    RecordedRequest request;
    if (SSL_accept(ssl) == 1 && ReadRequest(ssl, request)) {
        // A request is recorded before its reply is chosen, so dropped and held ones appear in
        // Requests too; a failed handshake or a broken request does not.
        const ScriptedReply reply = ReplyTo(request);
        if (!reply.drop) Write(ssl, reply);
    }
    SSL_free(ssl);
    close(socket);
}

ScriptedReply LocalHttpsServer::ReplyTo(const RecordedRequest& request) {
    // The handler runs under this lock, so handlers run one at a time and must not call Handle,
    // Requests or Release on this server, which would deadlock.
    std::unique_lock lock(mutex_);
    requests_.push_back(request);
    auto handler = handlers_.end();
    // The map is sorted and a prefix sorts before its extensions, so the last match is the
    // longest: /a/b/c picks /a/b over /a. The added slash keeps /ab from matching /a.
    for (auto it = handlers_.begin(); it != handlers_.end(); ++it)
        if (request.path == it->first || request.path.rfind(it->first + "/", 0) == 0) handler = it;
    ScriptedReply reply = handler == handlers_.end() ? ScriptedReply{404, "{}"} : handler->second(request);
    // Waiting gives up the mutex, so other requests go on. releasing_ is never reset, so later
    // held replies do not wait.
    if (reply.hold) released_.wait(lock, [this] { return releasing_; });
    return reply;
}

}  // namespace Testing
