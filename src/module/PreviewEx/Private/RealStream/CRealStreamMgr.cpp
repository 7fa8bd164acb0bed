#include "PreviewEx/Private/RealStream/CRealStreamMgr.h"

namespace Kelo7310 {

CRealStreamMgr::~CRealStreamMgr() {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_vecStream.clear();
}

CRealStream* CRealStreamMgr::CreateRealStream(const RealStreamParam& param) {
    std::lock_guard<std::mutex> lock(m_mutex);
    for (size_t i = 0; i < m_vecParam.size(); ++i) {
        if (m_vecParam[i] == param) {
            ++m_vecCount[i];
            return m_vecStream[i].get();
        }
    }
    m_vecParam.push_back(param);
    m_vecStream.push_back(std::make_unique<CRealStream>(param));
    m_vecCount.push_back(1);
    return m_vecStream.back().get();
}

bool CRealStreamMgr::DestroyRealStream(CRealStream*& stream) {
    std::lock_guard<std::mutex> lock(m_mutex);
    for (size_t i = 0; i < m_vecStream.size(); ++i) {
        if (m_vecStream[i].get() != stream) {
            continue;
        }
        if (--m_vecCount[i] > 0) {
            return true;
        }
        m_vecStream.erase(m_vecStream.begin() + static_cast<std::ptrdiff_t>(i));
        m_vecParam.erase(m_vecParam.begin() + static_cast<std::ptrdiff_t>(i));
        m_vecCount.erase(m_vecCount.begin() + static_cast<std::ptrdiff_t>(i));
        stream = nullptr;
        return true;
    }
    return false;
}

bool CRealStreamMgr::IsSMSWork(unsigned int smsKey) {
    std::vector<RealStreamParam> params;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        params = m_vecParam;
    }
    for (const RealStreamParam& param : params) {
        if (param.struSMS.LSH == smsKey) {
            return true;
        }
    }
    return false;
}

int CRealStreamMgr::GetStreamCount() {
    std::lock_guard<std::mutex> lock(m_mutex);
    return static_cast<int>(m_vecStream.size());
}

}  // namespace Kelo7310
