// Opening a system library when it is first needed, against the real loader.
#include "core/shared_library.h"

#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>
#include <string>

namespace {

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
  EXPECT_EQ(hypot(3.0, 4.0), 5.0);
}

TEST(SharedLibrary, NamesWhatIsMissing) {
  EXPECT_EQ(failure_of([] { SharedLibrary("libm.so.6").function<void()>("no_such_function"); }),
            "libm.so.6 has no function no_such_function");
  EXPECT_EQ(failure_of([] { SharedLibrary("libtamvik-missing.so.1"); }).rfind("cannot open libtamvik-missing.so.1: ", 0), 0u);
}

}  // namespace
