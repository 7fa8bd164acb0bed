#ifndef YK_CONFIG_FRAME_YKREMEXPORTSTATE_H
#define YK_CONFIG_FRAME_YKREMEXPORTSTATE_H

// What the library's own code and tests may ask of the exports' state; not
// exported.

// How many initialisations are not yet cleaned up.
int YKRemInitCount();

#endif
