// Opening a system library when it is first needed, against the real loader.
#include "core/shared_library.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

namespace {

// Returns the what() of the std::runtime_error that attempt throws, or "no failure" when it
// returns; any other exception passes through.
std::string failure_of(void (*attempt)()) {
  try {
    attempt();
  } catch (const std::runtime_error& e) {
    return e.what();
  }
  return "no failure";
}

TEST(SharedLibrary, ResolvesAFunctionOfTheTypeItsHeaderDeclares) {
  SharedLibrary library("libm.so.6");
  auto* hypot = library.function<decltype(::hypot)>("hypot");
  // The 3-4-5 triangle gives exactly 5.0, so an exact comparison holds.
  EXPECT_EQ(hypot(3.0, 4.0), 5.0);
}

TEST(SharedLibrary, NamesWhatIsMissing) {
  EXPECT_EQ(failure_of([] { SharedLibrary("libm.so.6").function<void()>("no_such_function"); }),
            "libm.so.6 has no function no_such_function");
  // Only the prefix is checked with rfind at 0, since the loader's reason after it differs between
  // systems.
  EXPECT_EQ(failure_of([] { SharedLibrary("libtamvik-missing.so.1"); }).rfind("cannot open libtamvik-missing.so.1: ", 0), 0u);
}

struct Hypot {
  decltype(::hypot)* hypot;
};

// The static table inside library_table belongs to this one instantiation, so the missing library
// is tried once for the process however often this is called.
const Hypot& missing_table() {
  return library_table<Hypot>("libtamvik-missing.so.1", [](const SharedLibrary& library) {
    return Hypot{library.function<decltype(::hypot)>("hypot")};
  });
}

TEST(SharedLibrary, AMissingLibraryIsNamedToTheUserOnEveryCallAndItsReasonPrintedOnce) {
  const std::string text = "Falta la biblioteca libtamvik-missing (libtamvik-missing.so.1): reinstalá el programa.";
  testing::internal::CaptureStderr();
  // The first call tries the open and prints the reason; the other two find the empty table and
  // throw the same user text.
  for (int call = 0; call < 3; ++call) EXPECT_EQ(failure_of([] { missing_table(); }), text) << call;
  std::string printed = testing::internal::GetCapturedStderr();
  EXPECT_EQ(printed.rfind("cannot open libtamvik-missing.so.1: ", 0), 0u) << printed;
  // A single newline shows the loader's reason was printed once, not once per call.
  EXPECT_EQ(std::count(printed.begin(), printed.end(), '\n'), 1) << printed;
}

}  // namespace
