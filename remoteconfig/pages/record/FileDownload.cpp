#include "record/FileDownload.h"

#include "CPageContext.h"
#include "XRNetSDK.h"
#include "record/FileDownloadRules.h"

namespace YKConfig {

FileDownload::FileDownload() = default;

FileDownload::~FileDownload() { Stop(); }

void FileDownload::SetServices(IPageServices* services) { m_services = services; }

IPageServices& FileDownload::Sdk() const { return m_services != nullptr ? *m_services : CPageContext().Services(); }

// The error is the calling thread's, asked of the services that made the
// call: a stand-in SDK keeps its own.
void FileDownload::TakeSdkError() { CPageContext().SetLastError(1, static_cast<int>(Sdk().SdkLastError())); }

bool FileDownload::Init(int loginId, const std::string& folder) {
    if (loginId < 0 || folder.empty()) {
        return false;
    }
    m_lUserID = loginId;
    m_strFolder = folder;
    m_bReady = true;
    return true;
}

bool FileDownload::Prepare(const std::string& name) {
    if (!m_bReady) {
        return false;
    }
    Stop();
    m_strPath = FileDownloadRules::LocalPath(m_strFolder, name);
    if (m_strPath.empty()) {
        return false;
    }
    const int handle = Sdk().GetFileByName(m_lUserID, name.c_str(), m_strPath.c_str());
    if (handle < 0) {
        TakeSdkError();
        return false;
    }
    m_lHandle = handle;
    return true;
}

bool FileDownload::Control(unsigned command) {
    if (!m_bReady || m_lHandle < 0) {
        return false;
    }
    if (!Sdk().PlayBackControl(m_lHandle, command)) {
        TakeSdkError();
        return false;
    }
    return true;
}

bool FileDownload::Start() { return Control(NET_DVR_PLAYSTART); }

bool FileDownload::Pause() { return Control(NET_DVR_PLAYPAUSE); }

bool FileDownload::Resume() { return Control(NET_DVR_PLAYRESTART); }

bool FileDownload::Stop() {
    if (!m_bReady || m_lHandle < 0) {
        return false;
    }
    const int handle = m_lHandle;
    m_lHandle = -1;
    if (!Sdk().StopGetFile(handle)) {
        TakeSdkError();
        return false;
    }
    return true;
}

int FileDownload::GetProgress() {
    if (!m_bReady || m_lHandle < 0) {
        return -1;
    }
    const int position = Sdk().GetDownloadPos(m_lHandle);
    if (position < 0 || position > 100) {
        TakeSdkError();
    }
    return position;
}

}  // namespace YKConfig
