/*
 * Tracks who talks and who takes part in a broadcast, without any sound: a map of talk handles, a
 * capture flag and a map of members, under one mutex. StartTalk and AddMember first ask CSimWorld
 * for the login's device and only then take that mutex, so this class does not call the world
 * while holding it. Members can join only between StartClientAudio and StopClientAudio; talks do
 * not depend on the capture.
 */
#include "CSimVoice.h"

#include "CSimWorld.h"
#include "xrnetsdk/NetSdkCore.h"

namespace kelosim {

CSimVoice& CSimVoice::Instance() {
    static CSimVoice* voice = new CSimVoice();
    return *voice;
}

uint32_t CSimVoice::DeviceOfLogin(int32_t login, std::string* device) {
    SDeviceDesc desc;
    int64_t clock = 0;
    const uint32_t error = CSimWorld::Instance().DescribeLogin(login, &desc, &clock);
    if (error != 0) {
        return error;
    }
    if (desc.audioChannels == 0) {
        return NET_DVR_NOSUPPORT;
    }
    *device = desc.id;
    return 0;
}

int32_t CSimVoice::StartTalk(int32_t login, uint32_t* error) {
    std::string device;
    if ((*error = DeviceOfLogin(login, &device)) != 0) {
        return -1;
    }
    std::lock_guard<std::mutex> lock(m_mutex);
    // A device holds one talk at a time, whichever login asks: a second login to it gets
    // NET_DVR_BUSY until the first handle is stopped.
    for (const auto& talk : m_talks) {
        if (talk.second.device == device) {
            *error = NET_DVR_BUSY;
            return -1;
        }
    }
    const int32_t handle = m_nextTalk++;
    m_talks[handle] = STalk{login, device};
    return handle;
}

uint32_t CSimVoice::StopTalk(int32_t handle) {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_talks.erase(handle) != 0 ? 0 : NET_DVR_PARAMETER_ERROR;
}

uint32_t CSimVoice::StartClientAudio() {
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_clientAudio) {
        return NET_DVR_ORDER_ERROR;
    }
    m_clientAudio = true;
    return 0;
}

uint32_t CSimVoice::StopClientAudio() {
    std::lock_guard<std::mutex> lock(m_mutex);
    if (!m_clientAudio) {
        return NET_DVR_ORDER_ERROR;
    }
    m_clientAudio = false;
    // Membership ends with the capture, so the next StartClientAudio begins with index 0 free.
    m_members.clear();
    return 0;
}

int32_t CSimVoice::AddMember(int32_t login, uint32_t* error) {
    std::string device;
    if ((*error = DeviceOfLogin(login, &device)) != 0) {
        return -1;
    }
    std::lock_guard<std::mutex> lock(m_mutex);
    if (!m_clientAudio) {
        *error = NET_DVR_ORDER_ERROR;
        return -1;
    }
    // Takes the lowest free index: with members 0, 1 and 2, deleting 1 makes the next login member
    // 1. Talk handles count up instead.
    int32_t index = 0;
    while (m_members.count(index) != 0) {
        ++index;
    }
    m_members[index] = login;
    return index;
}

uint32_t CSimVoice::DelMember(int32_t index) {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_members.erase(index) != 0 ? 0 : NET_DVR_PARAMETER_ERROR;
}

bool CSimVoice::FailTalk(const std::string& device) {
    int32_t login = -1;
    {
        // The lock covers just the search, as PostException takes the world's mutex.
        std::lock_guard<std::mutex> lock(m_mutex);
        for (const auto& talk : m_talks) {
            if (talk.second.device == device) {
                login = talk.second.login;
            }
        }
    }
    if (login < 0) {
        return false;
    }
    CSimWorld::Instance().PostException(EXCEPTION_AUDIOEXCHANGE, login);
    return true;
}

bool CSimVoice::IsTalking(const std::string& device) {
    std::lock_guard<std::mutex> lock(m_mutex);
    for (const auto& talk : m_talks) {
        if (talk.second.device == device) {
            return true;
        }
    }
    return false;
}

bool CSimVoice::IsBroadcasting() {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_clientAudio;
}

int CSimVoice::MemberCount() {
    std::lock_guard<std::mutex> lock(m_mutex);
    return static_cast<int>(m_members.size());
}

void CSimVoice::Reset() {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_talks.clear();
    m_nextTalk = 0;
    m_clientAudio = false;
    m_members.clear();
}

}  // namespace kelosim
