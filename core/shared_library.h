#pragma once
// A system library opened when it is first needed instead of at launch: every
// library linked into the executable costs each launch its symbol lookups
// before the window can show, and some (libcurl, libmosquitto) bring a dozen
// more with them. The library stays open for the life of the process.

#include <cstdio>
#include <exception>
#include <optional>
#include <stdexcept>
#include <string>

class SharedLibrary {
 public:
  // `soname`: the versioned name the library's runtime package installs
  // ("libcurl.so.4"), never the development link ("libcurl.so").
  // Throws std::runtime_error with the loader's reason when it cannot be opened.
  explicit SharedLibrary(const char* soname);
  SharedLibrary(const SharedLibrary&) = delete;
  SharedLibrary& operator=(const SharedLibrary&) = delete;

  // The function `name`, of the type its header declares; throws
  // std::runtime_error naming it when the library lacks it.
  template <typename Function>
  Function* function(const char* name) const {
    return reinterpret_cast<Function*>(symbol(name));
  }

 private:
  void* symbol(const char* name) const;

  std::string soname_;
  void* handle_;
};

// What the user reads when a library cannot be used:
// "Falta la biblioteca libcurl (libcurl.so.4): reinstalá el programa."
std::string missing_library_text(const std::string& soname);

// A library's table of functions, made once for the process by `resolve`
// from the opened library. When the library cannot be opened or resolved,
// the reason goes to standard error that once, and every call throws
// std::runtime_error with missing_library_text.
template <typename Table, typename Resolve>
const Table& library_table(const char* soname, Resolve resolve) {
  static const std::optional<Table> table = [&]() -> std::optional<Table> {
    try {
      static const SharedLibrary library(soname);
      return resolve(library);
    } catch (const std::exception& e) {
      std::fprintf(stderr, "%s\n", e.what());
      return std::nullopt;
    }
  }();
  if (!table) throw std::runtime_error(missing_library_text(soname));
  return *table;
}

// For a table of a library's functions, each entry (name, member):
// declares `member`, a pointer to the function `name` as its header declares it, and
// resolves it from a SharedLibrary named `library`.
#define TAMVIK_LIBRARY_MEMBER(name, member) decltype(::name)* member;
#define TAMVIK_LIBRARY_RESOLVE(name, member) .member = library.function<decltype(::name)>(#name),
