#pragma once

#include <memory>
#include <string>

namespace zephyrant {

/// An HTTP GET that never blocks: it moves on each time it is polled, and destroying it abandons it. Certificates are
/// checked and redirections are not followed.
class WebRequest {
public:
    struct Limits {
        /// On the game's real clock.
        double Seconds = 10;
        std::size_t BodyBytes = 256 * 1024;
    };

    WebRequest(const std::string& address, Limits limits);
    WebRequest(const WebRequest&) = delete;
    WebRequest& operator=(const WebRequest&) = delete;
    ~WebRequest();

    /// True once the request has ended, well or badly.
    bool Poll();
    /// Empty when it went well. Never repeats the address, whose query may be private.
    const std::string& Error() const { return error_; }
    const std::string& Body() const { return body_; }

private:
    struct Transfer;

    static std::size_t Receive(char* bytes, std::size_t size, std::size_t count, void* request);
    void End(std::string error);

    Limits limits_;
    double deadline_;
    std::string body_;
    std::string error_;
    std::unique_ptr<Transfer> transfer_;
};

} // namespace zephyrant
