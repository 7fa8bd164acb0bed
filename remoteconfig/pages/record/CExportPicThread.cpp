#include "record/CExportPicThread.h"

#include <memory>
#include <new>
#include <string>

#include "CPageContext.h"
#include "Playback/Private/StorageStream/CStorageException.h"
#include "Playback/Private/StorageStream/CStorageStream.h"
#include "Public/GuiTextCodec.h"
#include "Public/KeloSharedUtility.h"
#include "YKRemOutputDebug.h"
#include "record/CExportPictureRules.h"

namespace YKConfig {

CExportPicThread::CExportPicThread() = default;

CExportPicThread::~CExportPicThread() {
    stop();
    wait();
}

void CExportPicThread::SetPicInfo(std::vector<CPictureFile>& pictures, QString folder, QString unused, int userId) {
    m_vecPictures = pictures;
    m_strFolder = folder;
    m_strUnused = unused;
    m_iUserID = userId;
    m_runServices = m_services != nullptr ? m_services : &CPageContext().Services();
}

void CExportPicThread::stop() { m_bStop.store(true); }

bool CExportPicThread::ExportOne(const CPictureFile& picture, const std::string& target, QString& display) {
    const CExportPictureRules::SPaths paths = CExportPictureRules::PathsOf(target, picture);
    display = ConvertToUnicode(paths.display.c_str(), false);
    if (paths.file.empty()) {
        YK_REM_OutputDebug(YK_REM_LOG_ERROR, "[CExportPicThread]picture name refused: %s",
                           picture.m_strFileName.c_str());
        return false;
    }
    MakeFullPathDir(paths.folder.c_str());
    // A buffer of exactly the listed size; a size the device lists but no
    // memory can hold fails this picture, not the export.
    const unsigned size = picture.m_dwFileSize;
    std::unique_ptr<char[]> buffer(new (std::nothrow) char[size == 0 ? 1 : size]);
    if (!buffer) {
        return false;
    }
    if (m_runServices == nullptr) {
        return false;
    }
    unsigned returned = 0;
    if (!m_runServices->GetPicture(m_iUserID, picture.m_strFileName.c_str(), buffer.get(), size, &returned)) {
        YK_REM_OutputDebug(YK_REM_LOG_ERROR, "[CExportPicThread]picture fetch failed: %u",
                           m_runServices->SdkLastError());
        return false;
    }
    // The device never delivers more than the buffer it was given.
    if (returned > size) {
        returned = size;
    }
    CStorageStream file;
    if (!file.StartStorage(paths.file)) {
        return false;
    }
    try {
        file.InputData(reinterpret_cast<const unsigned char*>(buffer.get()), returned);
    } catch (const CStorageException&) {
        file.StopStorage(std::string());
        return false;
    }
    file.StopStorage(std::string());
    return true;
}

void CExportPicThread::run() {
    const CountedRun counted(*this);
    m_bStop.store(false);
    m_iSuccessCounts = 0;
    m_iFailedCounts = 0;
    uint64_t handled = 0;
    const std::string target = ConvertFromUnicodeQString(m_strFolder, false);
    for (const CPictureFile& picture : m_vecPictures) {
        QString display;
        const bool exported = ExportOne(picture, target, display);
        handled += picture.m_dwFileSize;
        if (exported) {
            ++m_iSuccessCounts;
        } else {
            ++m_iFailedCounts;
        }
        emit SetExportProcessToView(static_cast<qulonglong>(handled), display);
        if (m_bStop.load()) {
            break;
        }
    }
    emit SetFinishInfo(m_iSuccessCounts, m_iFailedCounts);
}

}  // namespace YKConfig
