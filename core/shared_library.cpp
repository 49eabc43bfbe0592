/*
 * Opens a library by its soname with dlopen, resolving every symbol at once and keeping them
 * local, and turns a failed open or lookup into std::runtime_error texts naming the library.
 */
#include "core/shared_library.h"

#include <dlfcn.h>

SharedLibrary::SharedLibrary(const char* soname) : soname_(soname), handle_(dlopen(soname, RTLD_NOW | RTLD_LOCAL)) {
  if (!handle_) throw std::runtime_error(std::string("cannot open ") + soname + ": " + dlerror());
}

void* SharedLibrary::symbol(const char* name) const {
  void* found = dlsym(handle_, name);
  if (!found) throw std::runtime_error(soname_ + " has no function " + name);
  return found;
}

std::string missing_library_text(const std::string& soname) {
  // The short name is the soname cut before ".so", so "libcurl.so.4" gives "libcurl"; without
  // ".so" the whole name stays.
  return "Falta la biblioteca " + soname.substr(0, soname.find(".so")) + " (" + soname + "): reinstalá el programa.";
}
