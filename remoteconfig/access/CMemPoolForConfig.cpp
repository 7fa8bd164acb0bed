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

unsigned long CMemPoolForConfig::Rounded(unsigned long bytes) const {
    const unsigned long block = m_dwBlockSize == 0 ? 1 : m_dwBlockSize;
    const unsigned long blocks = bytes / block + (bytes % block != 0 ? 1 : 0);
    // Past the maximum either way; kept from wrapping around.
    return blocks > m_dwMaxSize / block + 1 ? static_cast<unsigned long>(m_dwMaxSize) + 1 : blocks * block;
}

bool CMemPoolForConfig::CanLend(unsigned long bytes) const {
    return m_dwUsed == 0 && (bytes <= m_dwCurSize ? m_pBuffer != nullptr : Rounded(bytes) <= m_dwMaxSize);
}

void* CMemPoolForConfig::NewAlloc(unsigned long bytes) {
    if (m_dwUsed != 0) {
        m_iState = StateLent;
        return nullptr;
    }
    if (bytes > m_dwCurSize) {
        // The maximum bounds the rounded size.
        const unsigned long rounded = Rounded(bytes);
        if (rounded > m_dwMaxSize) {
            m_iState = StateTooLarge;
            return nullptr;
        }
        Reallocate(static_cast<uint32_t>(rounded));
    }
    if (!m_pBuffer) {
        return nullptr;
    }
    m_dwUsed = 1;
    m_lentBytes = bytes;
    return m_pBuffer;
}

void CMemPoolForConfig::DelAlloc() {
    if (m_pBuffer) {
        std::memset(m_pBuffer, 0, m_dwUsed != 0 ? m_lentBytes : m_dwCurSize);
    }
    m_dwUsed = 0;
}

int CMemPoolForConfig::MemPoolCreate(unsigned int size) { return Reallocate(size) ? 1 : 0; }

}  // namespace YKConfig
