#pragma once
// HTTP GET for the game-server client. Each request runs on a worker thread; its reply or its
// error is handed back to the main thread, and the callback runs there during a frame (in the
// input phase), in the order the requests end. Game code never sees a thread.
#include <functional>
#include <string>
#include <string_view>

namespace eng {

class Object;

struct HttpReply {
    enum class Status {
        Success,         // a 2xx reply
        TransportError,  // no reply: bad URL, no connection, broken connection, timed out
        HttpError,       // a reply with any other status code
    };
    Status status = Status::TransportError;
    int httpStatus = 0;  // the server's status code when a reply arrived, else 0
    std::string text;    // the reply body (also kept for an HTTP error status)
    std::string error;   // what went wrong, empty on success; never holds the URL or its query

    bool ok() const { return status == Status::Success; }
};

class Http {
public:
    using Callback = std::function<void(const HttpReply&)>;

    // Sends a GET of `url` ("http://host[:port]/path?query"; only plain http). The whole
    // request, from connecting to the last byte, gets `timeoutSeconds` of real time; then it
    // ends with a transport error. The callback runs once, on the main thread inside a frame;
    // with an owner it is dropped if the owner has been destroyed by then. Nothing is retried.
    // A URL that cannot be sent (another scheme, no host, blanks, control or non-ASCII
    // characters) and a timeout that is not a positive number end with a transport error in
    // the next frame. The callback may be empty. Needs a running Engine.
    static void Get(std::string_view url, float timeoutSeconds, Object& owner, Callback callback);
    static void Get(std::string_view url, float timeoutSeconds, Callback callback);

    // One query value percent-encoded (UTF-8), so that "&", "=", "+" and blanks reach the
    // server as they are and add no keys. Callers encode each value they fill into a query.
    static std::string EscapeQueryValue(std::string_view value);

    // Requests sent whose callback has neither run nor been dropped yet.
    static int pendingCount();
};

}  // namespace eng
