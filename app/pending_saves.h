#pragma once
// Saves the user asked for and that have not ended yet. Blocking bodies run
// on the blocking pool and die with the process when the window closes:
// closing waits, bounded, for these, so that a save asked for is written
// whole. Nothing else is waited for.

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <memory>
#include <mutex>

class PendingSaves {
 public:
  // Counts one save from the moment it is asked for until the last copy is
  // dropped.
  std::shared_ptr<void> hold();

  // Returns once no save is left, or after `limit`.
  void wait(std::chrono::steady_clock::duration limit);

 private:
  void release();

  std::mutex mutex_;
  std::condition_variable ended_;
  std::size_t pending_ = 0;
};

// The program's saves; never destroyed, as the pool's threads may outlive main.
PendingSaves& pending_saves();
