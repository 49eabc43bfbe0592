#pragma once
// A system library opened when it is first needed instead of at launch: every
// library linked into the executable costs each launch its symbol lookups
// before the window can show, and some (libcurl, libmosquitto) bring a dozen
// more with them. The library stays open for the life of the process.

#include <string>

class SharedLibrary {
 public:
  // Throws std::runtime_error naming the library when it cannot be opened.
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

// For a table of a library's functions, each entry (name, member):
// declares `member`, a pointer to the function `name` as its header declares it, and
// resolves it from a SharedLibrary named `library`.
#define TAMVIK_LIBRARY_MEMBER(name, member) decltype(::name)* member;
#define TAMVIK_LIBRARY_RESOLVE(name, member) .member = library.function<decltype(::name)>(#name),
