#include "Public/CMultiThreadControl.h"

CMultiThreadControl::CMultiThreadControl() {
    if (ZUL_MutexCreate(&m_mutex) != 0) {
        m_mutex = nullptr;
    }
}

CMultiThreadControl::~CMultiThreadControl() {
    if (m_mutex != nullptr) {
        ZUL_MutexDestroy(&m_mutex);
    }
}
