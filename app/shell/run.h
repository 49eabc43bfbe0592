#pragma once
// The program's start-up: everything the window needs, then the GUI event
// loop until the window is closed. Never returns.

enum class Automation { forbidden, allowed };

[[noreturn]] void run(Automation automation);
