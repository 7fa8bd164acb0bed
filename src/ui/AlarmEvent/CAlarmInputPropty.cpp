#include "AlarmEvent/CAlarmInputPropty.h"

#include <algorithm>

CAlarmInputPropty::CAlarmInputPropty(const Kelo7310::CHandle<Kelo7310::CDevice>& device) : m_hDevice(device) {}

CAlarmInputPropty::~CAlarmInputPropty() = default;

void CAlarmInputPropty::AddStream(const Kelo7310::CHandle<Kelo7310::CStream>& stream) {
    if (!m_streams.contains(stream)) {
        m_streams.append(stream);
    }
}

bool CAlarmInputPropty::IsExitStream() const {
    return std::any_of(m_streams.begin(), m_streams.end(),
                       [](const Kelo7310::CHandle<Kelo7310::CStream>& stream) { return !stream.Empty(); });
}
