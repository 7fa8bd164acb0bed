#ifndef ZUL_ZULTHREADSTART_H
#define ZUL_ZULTHREADSTART_H

#include "Zul.h"

// Thread creation shared by plain threads and pool threads; the test switch
// of ZUL_SetCreateFailures is applied by the public entries only.
ZUL_THREAD ZulThreadStart(ZUL_THREAD_PROC proc, void* param, unsigned int stackSize);
// True when the test switch asks this creation to fail, and counts it off.
bool ZulTakeCreateFailure(bool pool);

#endif
