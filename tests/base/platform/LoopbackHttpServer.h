// A tiny HTTP server on 127.0.0.1 (a free port) for the download tests: one thread, one request
// per connection, answers made by the test's handler. An empty answer leaves the connection open
// and silent until the server stops, which is how a test plays a stalled server.
#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <functional>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace Quiren::Testing {

class LoopbackHttpServer {
public:
    using Handler = std::function<std::string(const std::string& request)>;

    explicit LoopbackHttpServer(Handler handler) : handler_(std::move(handler)) {
        listener_ = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        address.sin_port = 0;
        socklen_t length = sizeof address;
        if (listener_ < 0 || bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
            listen(listener_, 16) != 0 ||
            getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
            throw std::runtime_error("loopback server: cannot listen");
        }
        port_ = ntohs(address.sin_port);
        thread_ = std::thread([this] { Serve(); });
    }

    ~LoopbackHttpServer() {
        stop_ = true;
        thread_.join();
        for (int fd : stalled_)
            close(fd);
        close(listener_);
    }

    LoopbackHttpServer(const LoopbackHttpServer&) = delete;
    LoopbackHttpServer& operator=(const LoopbackHttpServer&) = delete;

    [[nodiscard]] std::string Url(const std::string& path) const {
        return "http://127.0.0.1:" + std::to_string(port_) + path;
    }
    [[nodiscard]] std::vector<std::string> Requests() const {
        std::lock_guard lock(mutex_);
        return requests_;
    }
    [[nodiscard]] size_t RequestCount() const { return Requests().size(); }

    // A whole answer with the status line, the headers given (each ending in CR LF) and the body.
    static std::string Answer(const std::string& status, const std::string& headers,
                              const std::string& body) {
        return "HTTP/1.1 " + status + "\r\n" + headers + "Content-Length: " + std::to_string(body.size()) +
               "\r\nConnection: close\r\n\r\n" + body;
    }

private:
    void Serve() {
        while (!stop_) {
            pollfd waiting{listener_, POLLIN, 0};
            if (poll(&waiting, 1, 20) <= 0)
                continue;
            int client = accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
            if (client < 0)
                continue;
            std::string request = ReadRequest(client);
            {
                std::lock_guard lock(mutex_);
                requests_.push_back(request);
            }
            std::string answer = handler_(request);
            if (answer.empty()) {
                stalled_.push_back(client);
                continue;
            }
            for (size_t sent = 0; sent < answer.size();) {
                ssize_t n = send(client, answer.data() + sent, answer.size() - sent, MSG_NOSIGNAL);
                if (n <= 0)
                    break;
                sent += static_cast<size_t>(n);
            }
            close(client);
        }
    }

    // The head and, when it names a length, the body.
    std::string ReadRequest(int client) {
        std::string request;
        char buffer[4096];
        size_t expected = std::string::npos;
        while (request.size() < (1u << 20)) {
            pollfd readable{client, POLLIN, 0};
            if (poll(&readable, 1, 2000) <= 0)
                break;
            ssize_t n = recv(client, buffer, sizeof buffer, 0);
            if (n <= 0)
                break;
            request.append(buffer, static_cast<size_t>(n));
            size_t headEnd = request.find("\r\n\r\n");
            if (headEnd == std::string::npos)
                continue;
            if (expected == std::string::npos) {
                size_t at = request.find("Content-Length: ");
                size_t bodyLength = at < headEnd ? std::strtoul(request.c_str() + at + 16, nullptr, 10) : 0;
                expected = headEnd + 4 + bodyLength;
            }
            if (request.size() >= expected)
                break;
        }
        return request;
    }

    Handler handler_;
    int listener_ = -1;
    int port_ = 0;
    std::atomic<bool> stop_{false};
    std::thread thread_;
    mutable std::mutex mutex_;
    std::vector<std::string> requests_;
    std::vector<int> stalled_;
};

}  // namespace Quiren::Testing
