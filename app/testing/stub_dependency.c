// The library the broken network libraries depend on. Built with
// TAMVIK_STUB_OLDER it lacks the function they call, as an older version left
// behind by a half-done upgrade would.

// Something to export in either build (C wants no empty file).
int tamvik_stub_dependency_present(void) { return 1; }

#ifndef TAMVIK_STUB_OLDER
// A failure code of both libraries' init functions.
int tamvik_stub_dependency(void) { return 1; }
#endif
