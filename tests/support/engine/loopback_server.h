#pragma once

#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace Testing {

/// A small HTTP server on 127.0.0.1 that gives prepared answers, and 404 for any other path.
class LoopbackServer {
public:
    struct Request {
        std::string method;
        /// The path and the query.
        std::string target;
        /// By their names in lower case.
        std::map<std::string, std::string> headers;
        std::string body;
    };

    struct Response {
        std::string body;
        int status = 200;
        std::map<std::string, std::string> headers;
        /// Sends half of the body, then keeps the connection open and silent.
        bool stalls = false;
    };

    LoopbackServer();
    ~LoopbackServer();

    /// Prepares the answer for a path, whatever the query, and gives its URL.
    std::string Serve(const std::string& path, Response response);
    std::string GetUrl(const std::string& path = {}) const;
    std::vector<Request> GetRequests() const;

private:
    void Run();
    /// True when the connection is to stay open.
    bool Answer(int connection);

    int listener = -1;
    int port = 0;
    mutable std::mutex mutex;
    std::map<std::string, Response> responses;
    std::vector<Request> requests;
    std::thread thread;
};

}  // namespace Testing
