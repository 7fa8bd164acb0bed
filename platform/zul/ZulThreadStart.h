#ifndef ZUL_ZULTHREADSTART_H
#define ZUL_ZULTHREADSTART_H

#include <memory>

#include "Zul.h"
#include "ZulWorkers.h"

// Thread creation shared by plain threads and pool threads; the test switch
// of ZUL_SetCreateFailures is applied by the public entries only. A worker,
// when given, is entered on the new thread and ends when `proc` returns.
ZUL_THREAD ZulThreadStart(ZUL_THREAD_PROC proc, void* param, unsigned int stackSize,
                          std::unique_ptr<ZUL_Worker> worker = nullptr);
// Notes whether the calling thread, if the runtime made it, counts as a
// worker from now on: a counted thread joining it rests while it counts.
void ZulThreadCounts(bool counts);
// True when the test switch asks this creation to fail, and counts it off.
bool ZulTakeCreateFailure(bool pool);

#endif
