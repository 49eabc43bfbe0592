#pragma once
// For tests: an update's answer, after which the serving that goes on
// listening is ended, so that the test's runtime runs dry.

#include "core/reply.h"
#include "device/ota_update.h"

#include <asio/awaitable.hpp>

inline asio::awaitable<Reply> answer_then_end_serving(asio::awaitable<Reply> update) {
  Reply reply = co_await std::move(update);
  end_serving();
  co_return reply;
}
