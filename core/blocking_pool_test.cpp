#include "core/blocking_pool.h"

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>

TEST(BlockingPool, CallsBeyondTheLimitWaitTheirTurn) {
  using namespace std::chrono_literals;
  // Left alive: its threads finish their last step after the test has its answer.
  auto& pool = *new BlockingPool(3);
  std::mutex mutex;
  std::condition_variable changed;
  int running = 0, most = 0, done = 0;
  bool release = false;
  for (int i = 0; i < 10; ++i)
    pool.run([&] {
      std::unique_lock lock(mutex);
      most = std::max(most, ++running);
      changed.notify_all();
      changed.wait_for(lock, 5s, [&] { return release; });
      --running;
      ++done;
      changed.notify_all();
    });
  std::unique_lock lock(mutex);
  ASSERT_TRUE(changed.wait_for(lock, 5s, [&] { return running == 3; }));
  // Give a fourth thread, were there one, the time to start.
  changed.wait_for(lock, 100ms, [&] { return running > 3; });
  EXPECT_EQ(running, 3);
  release = true;
  changed.notify_all();
  ASSERT_TRUE(changed.wait_for(lock, 5s, [&] { return done == 10; }));
  EXPECT_EQ(most, 3);
}
