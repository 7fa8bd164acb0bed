#ifndef KELO_MODULE_PUBLIC_CMULTITHREADCONTROL_H
#define KELO_MODULE_PUBLIC_CMULTITHREADCONTROL_H

#include "Zul.h"

// A freeze switch for a group of workers that was never put to use: its
// three operations do nothing and nothing in the program makes one. It is
// kept, inert, so that code written against it still builds; the workers
// pause and stop through CBaseThread.
class CMultiThreadControl {
public:
    CMultiThreadControl();
    ~CMultiThreadControl();
    CMultiThreadControl(const CMultiThreadControl&) = delete;
    CMultiThreadControl& operator=(const CMultiThreadControl&) = delete;

    void Freeze() {}
    void Unfreeze() {}
    void CheckFreeze() {}

private:
    [[maybe_unused]] int m_iFrozen = 0;
    [[maybe_unused]] int m_iWaiting = 0;
    [[maybe_unused]] int m_iRunning = 1;
    ZUL_MUTEX m_mutex = nullptr;
};

#endif
