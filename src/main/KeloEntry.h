#ifndef KELO_MAIN_KELOENTRY_H
#define KELO_MAIN_KELOENTRY_H

// The whole run of the program, from the process settings to the orderly
// stop; its result is the process status: 0 after a normal end and after
// "Client is already running.", -1 when the operator declines a small
// desktop, when the database cannot be prepared, when the core cannot start
// and when nobody logs in, 1 after a fatal error of the core or memory
// exhaustion.
int KeloEntry(int argc, char* argv[]);

#endif
