#include "CMemPoolForConfig.h"

#include <cstring>
#include <new>

#include "CYKRemErrorCode.h"

namespace YKConfig {

thread_local CMemPoolForConfig g_ConditionMem(256, 256, 65536);
thread_local CMemPoolForConfig g_ConfigMem(512, 512, 65536);
thread_local CMemPoolForConfig g_iStateMem(4, 256, 65536);
thread_local CMemPoolForConfig g_ConditionUsedCopyMem(256, 256, 65536);

CMemPoolForConfig::CMemPoolForConfig(unsigned int initialSize, unsigned int blockSize, unsigned int maximumSize)
    : m_dwBlockSize(blockSize), m_dwMaxSize(maximumSize) {
    Reallocate(initialSize);
}

CMemPoolForConfig::~CMemPoolForConfig() {
    delete[] m_pBuffer;
    m_pBuffer = nullptr;
    m_dwUsed = 0;
}

bool CMemPoolForConfig::Reallocate(uint32_t size) {
    delete[] m_pBuffer;
    m_dwUsed = 0;
    m_pBuffer = new (std::nothrow) unsigned char[size == 0 ? 1 : size];
    if (!m_pBuffer) {
        m_iState = StateNoMemory;
        CYKRemErrorCode::GetInstance()->SetYKRemInterLastError(0, CYKRemErrorCode::NoMemory);
        return false;
    }
    std::memset(m_pBuffer, 0, size == 0 ? 1 : size);
    m_dwCurSize = size;
    return true;
}

void* CMemPoolForConfig::NewAlloc(unsigned long bytes) {
    if (m_dwUsed != 0) {
        m_iState = StateLent;
        return nullptr;
    }
    if (bytes > m_dwCurSize) {
        // Rounded up to whole blocks; the maximum bounds the rounded size.
        const unsigned long block = m_dwBlockSize == 0 ? 1 : m_dwBlockSize;
        const unsigned long blocks = bytes / block + (bytes % block != 0 ? 1 : 0);
        if (blocks > m_dwMaxSize / block || blocks * block > m_dwMaxSize) {
            m_iState = StateTooLarge;
            return nullptr;
        }
        Reallocate(static_cast<uint32_t>(blocks * block));
    }
    if (!m_pBuffer) {
        return nullptr;
    }
    m_dwUsed = 1;
    return m_pBuffer;
}

void CMemPoolForConfig::DelAlloc() {
    if (m_pBuffer) {
        std::memset(m_pBuffer, 0, m_dwCurSize);
    }
    m_dwUsed = 0;
}

int CMemPoolForConfig::MemPoolCreate(unsigned int size) { return Reallocate(size) ? 1 : 0; }

}  // namespace YKConfig
