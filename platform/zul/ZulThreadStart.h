#ifndef ZUL_ZULTHREADSTART_H
#define ZUL_ZULTHREADSTART_H

#include "Zul.h"

// Thread creation shared by plain threads and pool threads; the test switch
// of ZUL_SetCreateFailures is applied by the public entries only.
ZUL_THREAD ZulThreadStart(ZUL_THREAD_PROC proc, void* param, unsigned int stackSize);
// Notes whether the calling thread, if the runtime made it, counts as a
// worker from now on: a counted thread joining it rests while it counts.
void ZulThreadCounts(bool counts);
// True when the test switch asks this creation to fail, and counts it off.
bool ZulTakeCreateFailure(bool pool);

#endif
