#pragma once
// For tests: the name a shared library records for itself (its DT_SONAME),
// which is the name its runtime package installs. A development link
// ("libcurl.so") opens the same file, which records "libcurl.so.4".

#include <dlfcn.h>
#include <link.h>

#include <string>

inline std::string recorded_soname(const char* opened_as) {
  void* handle = dlopen(opened_as, RTLD_NOW | RTLD_LOCAL);
  if (!handle) return "";
  std::string name;
  link_map* map = nullptr;
  if (dlinfo(handle, RTLD_DI_LINKMAP, &map) == 0) {
    ElfW(Addr) strings = 0, offset = 0;
    bool named = false;
    for (const ElfW(Dyn)* entry = map->l_ld; entry->d_tag != DT_NULL; ++entry) {
      if (entry->d_tag == DT_STRTAB) strings = entry->d_un.d_ptr;
      if (entry->d_tag == DT_SONAME) offset = entry->d_un.d_val, named = true;
    }
    // The loader moves the table's address by the library's base where the section is writable.
    if (strings && strings < map->l_addr) strings += map->l_addr;
    if (strings && named) name = reinterpret_cast<const char*>(strings + offset);
  }
  dlclose(handle);
  return name;
}
