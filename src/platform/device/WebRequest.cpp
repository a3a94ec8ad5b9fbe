/*
 * Runs one HTTP request on libcurl's multi interface, moved on by the caller's polling instead of
 * a thread. The constructor loads the library and sets the transfer up; each Poll lets curl work,
 * during which it hands the body to Receive, and then looks for a result or a missed deadline.
 * Both lead to End, which drops the transfer, and a missing transfer is what marks the request as
 * ended.
 */
#include "platform/device/WebRequest.h"

#include "platform/base/Application.h"

#include <curl/curl.h>
#include <dlfcn.h>

namespace zephyrant {
namespace {

/// libcurl, loaded by the first request. Most runs make none, and linking it would add the thirty libraries under it
/// to every start.
struct Curl {
    template <class Function>
    Function Find(const char* name) const {
        // A library that failed to load and a missing function end in the same exception, which
        // the WebRequest constructor turns into its error text.
        void* function = Library ? dlsym(Library, name) : nullptr;
        if (!function)
            throw std::runtime_error("libcurl is not available");
        return reinterpret_cast<Function>(function);
    }

    /// Never unloaded: an abandoned name lookup may still be running in it.
    void* Library = dlopen("libcurl.so.4", RTLD_NOW);

// NOLINTNEXTLINE(bugprone-macro-parentheses): the argument is the name being declared
#define CURL_FUNCTION(name) decltype(&curl_##name) name = Find<decltype(&curl_##name)>("curl_" #name)
    // These initialisers call Find, which reads Library, so Library has to be declared above them.
    CURL_FUNCTION(easy_init);
    CURL_FUNCTION(easy_setopt);
    CURL_FUNCTION(easy_strerror);
    CURL_FUNCTION(easy_cleanup);
    CURL_FUNCTION(multi_init);
    CURL_FUNCTION(multi_add_handle);
    CURL_FUNCTION(multi_perform);
    CURL_FUNCTION(multi_info_read);
    CURL_FUNCTION(multi_remove_handle);
    CURL_FUNCTION(multi_cleanup);
#undef CURL_FUNCTION
};

} // namespace

struct WebRequest::Transfer {
    Transfer() = default;
    Transfer(const Transfer&) = delete;
    ~Transfer() {
        // The easy handle must leave the multi handle before either is cleaned up.
        Api.multi_remove_handle(Multi, Easy);
        Api.easy_cleanup(Easy);
        Api.multi_cleanup(Multi);
    }

    // Declared first, because the two handles below are made through it.
    const Curl Api{};
    CURL* Easy = Api.easy_init();
    CURLM* Multi = Api.multi_init();
};

WebRequest::WebRequest(const std::string& address, Limits limits)
    : limits_(limits), deadline_(GameClock().RealTime() + limits.Seconds) {
    try {
        transfer_ = std::make_unique<Transfer>();
    } catch (const std::runtime_error& error) {
        // With no transfer, the first Poll reports the end at once and Error tells why.
        error_ = error.what();
        return;
    }
    // easy_setopt is variadic and converts nothing, so numeric options must be passed as long: 1L,
    // not 1. Curl also keeps the pointer to this request, which therefore must not be copied or
    // moved.
    const auto set = [this](CURLoption option, auto value) {
        transfer_->Api.easy_setopt(transfer_->Easy, option, value);
    };
    set(CURLOPT_URL, address.c_str());
    set(CURLOPT_PROTOCOLS_STR, "http,https");
    set(CURLOPT_FAILONERROR, 1L);
    set(CURLOPT_NOSIGNAL, 1L);
    // Without this, abandoning a request waits for its name lookup.
    set(CURLOPT_QUICK_EXIT, 1L);
    set(CURLOPT_WRITEFUNCTION, &Receive);
    set(CURLOPT_WRITEDATA, this);
    transfer_->Api.multi_add_handle(transfer_->Multi, transfer_->Easy);
}

// Defined here because the unique_ptr needs the complete Transfer to delete it.
WebRequest::~WebRequest() = default;

bool WebRequest::Poll() {
    if (!transfer_)
        return true;
    const Curl& curl = transfer_->Api;
    int count = 0;
    curl.multi_perform(transfer_->Multi, &count);
    // Looked for before the deadline, so an answer that is complete counts even if it came late.
    // The message belongs to the multi handle and is gone after End, so its result is copied out
    // first.
    if (const CURLMsg* message = curl.multi_info_read(transfer_->Multi, &count)) {
        const CURLcode result = message->data.result;
        End(result == CURLE_OK ? "" : result == CURLE_WRITE_ERROR ? "Answer too large" : curl.easy_strerror(result));
    } else if (HasReached(GameClock().RealTime(), deadline_)) {
        End("Request timed out");
    }
    return !transfer_;
}

std::size_t WebRequest::Receive(char* bytes, std::size_t size, std::size_t count, void* request) {
    auto& self = *static_cast<WebRequest*>(request);
    // Taking fewer bytes than offered makes curl fail with CURLE_WRITE_ERROR, which Poll words as
    // "Answer too large". With a limit of 262144 and 262000 bytes held, a piece of 144 still fits
    // and one of 145 ends the request.
    if (self.body_.size() + size * count > self.limits_.BodyBytes)
        return 0;
    self.body_.append(bytes, size * count);
    return size * count;
}

void WebRequest::End(std::string error) {
    error_ = std::move(error);
    // A failed request shows no partial body.
    if (!error_.empty())
        body_.clear();
    transfer_.reset();
}

} // namespace zephyrant
