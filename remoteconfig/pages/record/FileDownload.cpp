#include "record/FileDownload.h"

#include "CPageContext.h"
#include "XRNetSDK.h"
#include "record/FileDownloadRules.h"

namespace YKConfig {

namespace {

void FileDownloadSdkError() { CPageContext().TakeSdkError(); }

}  // namespace

FileDownload::~FileDownload() { Stop(); }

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
    const LONG handle = NET_DVR_GetFileByName(m_lUserID, name.c_str(), m_strPath.c_str());
    if (handle < 0) {
        FileDownloadSdkError();
        return false;
    }
    m_lHandle = handle;
    return true;
}

bool FileDownload::Control(unsigned command) {
    if (!m_bReady || m_lHandle < 0) {
        return false;
    }
    if (!NET_DVR_PlayBackControl(m_lHandle, command, 0, nullptr)) {
        FileDownloadSdkError();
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
    const LONG handle = m_lHandle;
    m_lHandle = -1;
    if (!NET_DVR_StopGetFile(handle)) {
        FileDownloadSdkError();
        return false;
    }
    return true;
}

int FileDownload::GetProgress() {
    if (!m_bReady || m_lHandle < 0) {
        return -1;
    }
    const int position = NET_DVR_GetDownloadPos(m_lHandle);
    if (position < 0 || position > 100) {
        FileDownloadSdkError();
    }
    return position;
}

}  // namespace YKConfig
