#pragma once
// Work handed to the GTK main thread: answers and events come from command
// tasks on worker threads, but WebKit may only be touched from the main thread.

#include <functional>

// Runs `work` on the main thread; at once when called there.
void on_main_thread(std::function<void()> work);
