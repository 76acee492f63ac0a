/*
 * Answers HTTP requests over raw sockets on a thread of its own, one connection at a time, so that
 * tests can run real client code. Serve stores an answer by path and gives the URL to ask for; Run
 * accepts, and Answer reads the request, records it, looks up the answer and sends it. The test's
 * thread and the server's share the answers and the recorded requests, both under the mutex.
 */
#include "support/engine/loopback_server.h"

#include <cstdlib>
#include <sstream>

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include "base/errors.h"

namespace Testing {
namespace {

// False when the client has closed, the read has failed or the receive timeout has run out.
bool ReadMore(int connection, std::string& text) {
    char buffer[4096];
    const ssize_t length = recv(connection, buffer, sizeof buffer, 0);
    if (length > 0) text.append(buffer, length);
    return length > 0;
}

std::optional<LoopbackServer::Request> ReadRequest(int connection) {
    constexpr std::string_view HeadEnd = "\r\n\r\n";
    std::string text;
    while (text.find(HeadEnd) == std::string::npos) {
        if (!ReadMore(connection, text)) return std::nullopt;
    }

    // The getline after the target discards the rest of the request line, so the loop starts at
    // the first header.
    LoopbackServer::Request request;
    std::istringstream head(text);
    std::string line;
    std::getline(head >> request.method >> request.target, line);
    while (std::getline(head, line) && line != "\r") {
        // Drops the carriage return. "Host: a" then gives the name "host" and the value from index
        // 6, "a"; the min keeps a bare "X:" within the line, with an empty value.
        line.pop_back();
        std::string name = line.substr(0, line.find(':'));
        for (char& c : name) c = static_cast<char>(std::tolower(c));
        request.headers[name] = line.substr(std::min(name.size() + 2, line.size()));
    }

    // Part of the body may have arrived with the head. The rest is read up to Content-Length.
    request.body = text.substr(text.find(HeadEnd) + HeadEnd.size());
    const auto length = request.headers.find("content-length");
    while (length != request.headers.end() && request.body.size() < std::stoul(length->second)) {
        if (!ReadMore(connection, request.body)) return std::nullopt;
    }
    return request;
}

}  // namespace

LoopbackServer::LoopbackServer() : listener(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
    // Clients that honour no_proxy then connect directly, even where a proxy is configured.
    setenv("no_proxy", "127.0.0.1", 1);

    // The port stays 0, so the system picks a free one, and getsockname reads it back.
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    socklen_t size = sizeof address;
    auto* generic = reinterpret_cast<sockaddr*>(&address);
    if (bind(listener, generic, size) != 0 || listen(listener, SOMAXCONN) != 0 ||
        getsockname(listener, generic, &size) != 0)
        throw Base::IoError("Cannot listen on the loopback address");
    port = ntohs(address.sin_port);
    // Started last, as Run needs a listening socket. The port no longer changes, so GetUrl reads
    // it without the lock.
    thread = std::thread(&LoopbackServer::Run, this);
}

LoopbackServer::~LoopbackServer() {
    // Wakes the thread from accept, which then fails and ends the loop. Closing waits for the
    // join, so that the descriptor is not freed while still in use.
    shutdown(listener, SHUT_RDWR);
    thread.join();
    close(listener);
}

std::string LoopbackServer::Serve(const std::string& path, Response response) {
    const std::scoped_lock lock(mutex);
    responses[path] = std::move(response);
    return GetUrl(path);
}

std::string LoopbackServer::GetUrl(const std::string& path) const {
    return fmt::format("http://127.0.0.1:{}{}", port, path);
}

std::vector<LoopbackServer::Request> LoopbackServer::GetRequests() const {
    const std::scoped_lock lock(mutex);
    return requests;
}

void LoopbackServer::Run() {
    // Kept open until the server ends, so that their clients see silence and not a closed
    // connection.
    std::vector<int> stalled;
    for (int connection; (connection = accept(listener, nullptr, nullptr)) >= 0;) {
        // A client that stops halfway must not hold up the end of the test.
        const timeval patience{.tv_sec = 2};
        setsockopt(connection, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
        setsockopt(connection, SOL_SOCKET, SO_SNDTIMEO, &patience, sizeof patience);
        if (Answer(connection)) {
            stalled.push_back(connection);
        } else {
            close(connection);
        }
    }
    for (const int connection : stalled) close(connection);
}

bool LoopbackServer::Answer(int connection) {
    const std::optional<Request> request = ReadRequest(connection);
    if (!request) return false;

    Response response{.body = "Not found", .status = 404};
    {
        const std::scoped_lock lock(mutex);
        // Recorded before the answer goes out, so a client that has its answer finds its request
        // in GetRequests. Requests that get a 404 are recorded too.
        requests.push_back(*request);
        const auto prepared = responses.find(request->target.substr(0, request->target.find('?')));
        if (prepared != responses.end()) response = prepared->second;
    }

    // Content-Length gives the full size even when less is sent: a stalling body of 9 bytes
    // announces 9 and sends 4. An empty one announces 1, so that the client still waits.
    std::string text =
        fmt::format("HTTP/1.1 {} Prepared\r\nConnection: close\r\nContent-Length: {}\r\n", response.status,
                    response.body.size() + (response.stalls && response.body.empty() ? 1 : 0));
    for (const auto& [name, value] : response.headers) text += fmt::format("{}: {}\r\n", name, value);
    text += "\r\n";
    if (request->method != "HEAD") text.append(response.body, 0, response.body.size() / (response.stalls ? 2 : 1));
    send(connection, text.data(), text.size(), MSG_NOSIGNAL);
    return response.stalls;
}

}  // namespace Testing
