/*
 * Answers one HTTP request from the same thread that runs the client, so no call here may block.
 * Each Serve does what the sockets allow at that moment: it accepts, reads, and sends once the
 * request is complete. A test calls Answer before the request arrives and then Serve repeatedly.
 */
#pragma once

#include <arpa/inet.h>
#include <sys/socket.h>
#include <unistd.h>

#include <optional>
#include <stdexcept>
#include <string>

namespace zephyrant {

/// A web server for one request, moved on by the test between frames.
class LoopbackServer {
public:
    LoopbackServer() : listener_(socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0)) {
        // The port stays zero, so the system picks a free one; getsockname then writes it back
        // into this address.
        sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
        socklen_t size = sizeof address;
        auto* generic = reinterpret_cast<sockaddr*>(&address);
        if (bind(listener_, generic, size) != 0 || listen(listener_, 1) != 0 || getsockname(listener_, generic, &size))
            throw std::runtime_error("cannot listen on loopback");
        port_ = ntohs(address.sin_port);
    }

    // A copy would close the same descriptors a second time.
    LoopbackServer(const LoopbackServer&) = delete;

    ~LoopbackServer() {
        close(client_);
        close(listener_);
    }

    std::string Address() const { return "http://127.0.0.1:" + std::to_string(port_); }
    const std::string& Request() const { return request_; }

    /// Without an answer the server takes the request and says nothing.
    void Answer(const std::string& body, int status = 200) {
        unsent_ = "HTTP/1.1 " + std::to_string(status) + " -\r\nContent-Length: " + std::to_string(body.size()) +
                  "\r\n\r\n" + body;
    }

    void Serve() {
        // The first connection is kept for good; later ones are not accepted.
        if (client_ < 0)
            client_ = accept4(listener_, nullptr, nullptr, SOCK_NONBLOCK);
        char bytes[1024];
        if (const ssize_t count = recv(client_, bytes, sizeof bytes, 0); count > 0)
            request_.append(bytes, count);
        // A blank line ends a request without a body. Until it has arrived nothing is sent.
        if (!request_.ends_with("\r\n\r\n"))
            return;
        // The socket may take just part of a long answer; the rest waits for the next call.
        // MSG_NOSIGNAL turns a client that has hung up into an error instead of a signal that ends
        // the process.
        if (const ssize_t count = send(client_, unsent_.data(), unsent_.size(), MSG_NOSIGNAL); count > 0)
            unsent_.erase(0, count);
    }

private:
    int listener_;
    int client_ = -1;
    int port_ = 0;
    std::string request_;
    std::string unsent_;
};

} // namespace zephyrant
