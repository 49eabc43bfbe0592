/*
 * Runs command strings against the main window's grants. The cases cover granted and ungranted
 * commands, another window, a missing prefix or bar, a near-miss name and a bare program command.
 */
#include "resources/permissions.h"

#include <gtest/gtest.h>

TEST(Permissions, MainWindowGrant) {
  struct Case {
    const char* window;
    const char* command;
    bool allowed;
  };
  const Case cases[] = {
      {"main", "plugin:dialog|message", true},
      {"main", "plugin:dialog|save", true},
      {"main", "plugin:dialog|open", true},
      {"main", "plugin:dialog|confirm", false},
      {"main", "plugin:dialog|ask", false},
      {"main", "plugin:shell|open", true},
      {"main", "plugin:shell|execute", false},
      {"main", "plugin:event|listen", true},
      {"main", "plugin:fs|read_file", false},
      {"other", "plugin:dialog|message", false},
      {"main", "dialog|message", false},
      {"main", "plugin:dialog", false},
      {"main", "plugin:dialog|messages", false},
      {"main", "rtu_auth", false},
  };
  auto grants = main_window_grants();
  // Window and command go into the failure message to identify the case.
  for (const auto& c : cases)
    EXPECT_EQ(command_allowed(grants, c.window, c.command), c.allowed) << c.window << " " << c.command;
}
