#pragma once
// The window "main": a GTK window around the web view showing the page.

struct Shell;

// Fills shell.window and shell.view; closing the window ends the event loop.
void open_main_window(Shell& shell, bool automation);
