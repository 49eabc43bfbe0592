#pragma once
// The program's one HTTP client, shared by every REST and ThingsBoard command.
// One libcurl multi handle on one worker thread holds the connection pool;
// coroutines queue requests to it and resume on their own executor. The worker
// starts with the first request, not at launch.

#include "device/http_request.h"

#include <asio/awaitable.hpp>

#include <chrono>
#include <memory>
#include <mutex>

class RtuHttp {
 public:
  // The total time-out applies to every request that sets none of its own; a
  // pooled connection idle for the idle limit (whole seconds) or longer is not reused.
  explicit RtuHttp(std::chrono::milliseconds total_timeout = std::chrono::seconds(5),
                   std::chrono::seconds idle_limit = std::chrono::seconds(8));
  ~RtuHttp();
  RtuHttp(const RtuHttp&) = delete;
  RtuHttp& operator=(const RtuHttp&) = delete;

  // Sends the request and reads the response as far as its `read` asks;
  // resumes the caller on its own executor. Without a worker (libcurl's
  // multi handle could not be made) every request fails as a builder error.
  asio::awaitable<HttpOutcome> send(HttpRequest request);

  std::chrono::milliseconds total_timeout() const { return total_timeout_; }
  std::chrono::seconds idle_limit() const { return idle_limit_; }

  struct Worker;

 private:
  std::chrono::milliseconds total_timeout_;
  std::chrono::seconds idle_limit_;
  std::mutex worker_mutex_;
  std::unique_ptr<Worker> worker_;

  // The worker, started by the first call; null when it cannot start.
  Worker* started_worker();
};

std::shared_ptr<RtuHttp> make_rtu_http();
