#pragma once
// A real http server on 127.0.0.1 for download tests: handlers are registered on `http()`,
// then `start()` picks a free port and serves from a background thread. Only the server runs
// there; the code under test is still polled on the test's own thread.
#include <httplib.h>

#include <atomic>
#include <string>
#include <thread>

namespace mk::test {

class LocalHttpServer {
public:
    LocalHttpServer() = default;
    ~LocalHttpServer() { stop(); }
    LocalHttpServer(const LocalHttpServer&) = delete;
    LocalHttpServer& operator=(const LocalHttpServer&) = delete;

    httplib::Server& http() { return server_; }
    // Starts serving; returns false if no port could be bound.
    bool start();
    void stop();
    int port() const { return port_; }
    // "http://127.0.0.1:PORT" + path.
    std::string url(const std::string& path) const;
    // Set when the test ends, so handlers that stall on purpose let go.
    bool stopping() const { return stopping_.load(); }
    // Sleeps up to `ms` in small steps, waking early when the server stops.
    void pause(int ms) const;

private:
    httplib::Server server_;
    std::thread thread_;
    std::atomic<bool> stopping_{false};
    int port_ = -1;
};

// A port on 127.0.0.1 that nothing listens on (bound once, then released).
int unusedLocalPort();

}  // namespace mk::test
