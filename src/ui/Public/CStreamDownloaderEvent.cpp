#include "Public/CStreamDownloaderEvent.h"

namespace qKelo7310 {

namespace {

void RegisterCStreamDownloaderEvent() {
    static const int id = qRegisterMetaType<CStreamDownloaderEvent>("CStreamDownloaderEvent&");
    (void)id;
}

}  // namespace

CStreamDownloaderEvent::CStreamDownloaderEvent() : QEvent(QEvent::User) { RegisterCStreamDownloaderEvent(); }

CStreamDownloaderEvent::CStreamDownloaderEvent(const Kelo7310::CStreamDownloader* downloader)
    : QEvent(QEvent::User),
      m_nState(downloader->GetState()),
      m_downloadClip(downloader->GetLastFileRecord()),
      m_nDownloadIndex(downloader->GetCurIndex()),
      m_nFinishedIndex(downloader->GetLastIndex()) {
    RegisterCStreamDownloaderEvent();
}

}  // namespace qKelo7310
