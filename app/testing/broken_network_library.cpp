// Stands in for libcurl.so.4 and libmosquitto.so.1 of a broken install, for
// the tests of how the program names one. Every function the program looks
// up is here, and each calls one function of a library of its own: with that
// library as linked, the call fails as an init that cannot set up does; with
// its older build, which lacks the function, the system is half-upgraded.
#include "device/libcurl.h"
#include "transports/libmosquitto.h"

extern "C" int tamvik_stub_dependency();

extern "C" int tamvik_stub_entry() { return tamvik_stub_dependency(); }

// Each name an alias of the one entry: only the names are looked up.
#define TAMVIK_STUB_ALIAS(name, member) \
  asm(".globl " #name "\n.type " #name ", @function\n.set " #name ", tamvik_stub_entry");
TAMVIK_LIBCURL_FUNCTIONS(TAMVIK_STUB_ALIAS)
TAMVIK_LIBMOSQUITTO_FUNCTIONS(TAMVIK_STUB_ALIAS)
