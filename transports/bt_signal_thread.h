#pragma once
// GDBus delivers a signal on the main context that was the thread's default
// when it was subscribed. Bluetooth subscriptions are made on one thread of
// our own that runs a GMainLoop for the life of the process, so that
// notifications arrive whatever thread asked for them.

#include <functional>

// Runs `work` on the signal thread (started on first use) and returns when it is done.
void on_bt_signal_thread(const std::function<void()>& work);
