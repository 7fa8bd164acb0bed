#include "PreviewEx/CSoundControler.h"

#include "Movra.h"

namespace Kelo7310 {

CSoundControler::~CSoundControler() {
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    if (m_bOpened) {
        SilenceHolderLocked();
    }
}

void CSoundControler::SilenceHolderLocked() {
    Movra4_StopSound();
    m_bOpened = false;
    CObserver* holder = m_pHolder;
    m_pHolder = nullptr;
    m_iPort = -1;
    NotifyObservers(StateSoundClosed);
    // A holder that was destroyed without giving the sound back has already
    // left the list; it must not be touched.
    if (holder != nullptr && IsRegisterObserver(holder)) {
        holder->UnregisterWith(this);
    }
}

bool CSoundControler::OpenSound(int port, CObserver* holder) {
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    if (port < 0 || holder == nullptr) {
        m_error.SetLastErrorCode(CErrorMgr::EMS_CLIENT, 0);
        return false;
    }
    if (m_bOpened) {
        SilenceHolderLocked();
    }
    if (!Movra4_PlaySound(port)) {
        m_error.SetLastErrorCode(CErrorMgr::EMS_PLAYER, Movra4_GetLastError(port));
        return false;
    }
    Movra4_SetVolume(port, m_wVolume);
    m_pHolder = holder;
    m_iPort = port;
    holder->RegisterWith(this);
    m_bOpened = true;
    NotifyObservers(StateSoundOpened);
    return true;
}

bool CSoundControler::CloseSound(CObserver* holder) {
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    if (!m_bOpened || holder != m_pHolder) {
        return true;
    }
    const bool stopped = Movra4_StopSound() != 0;
    m_bOpened = false;
    m_pHolder = nullptr;
    m_iPort = -1;
    NotifyObservers(StateSoundClosed);
    holder->UnregisterWith(this);
    return stopped;
}

bool CSoundControler::IsSoundOpened(CObserver* observer) const {
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    return m_bOpened && observer == m_pHolder;
}

unsigned short CSoundControler::GetVolume() const {
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    return m_wVolume;
}

void CSoundControler::SetVolume(unsigned short volume, CObserver* observer) {
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    if (observer != nullptr) {
        observer->UnregisterWith(this);
    }
    if (volume != m_wVolume) {
        m_wVolume = volume;
        Movra4_SetVolume(m_iPort, volume);
        NotifyObservers(StateVolumeChanged);
    }
    if (observer != nullptr) {
        observer->RegisterWith(this);
    }
}

}  // namespace Kelo7310
