#pragma once
// Native events ("ota-progress") delivered to the page's listen() handlers.

#include "core/event_sink.h"

struct Shell;

// Safe to call from any thread; events before the page exists are dropped.
EventSink page_event_sink(Shell& shell);
