#pragma once
// The program's open-file limit, raised at start-up as servers do.

// Raises the soft limit on open files to the hard limit. A desktop session
// often starts programs at 1,024, which a few peers that connect to the
// image server and say nothing use up. (libmosquitto's loop, the one user of
// select() here, refuses a socket numbered past 1,023 with an error: only
// with that many files open at once.)
void raise_open_file_limit();
