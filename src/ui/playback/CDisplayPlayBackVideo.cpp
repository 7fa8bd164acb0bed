#include "playback/CDisplayPlayBackVideo.h"

#include <QDateTime>
#include <QDebug>
#include <QLabel>

#include "BusinessRelated/CameraLookup.h"
#include "BusinessRelated/CBusinessInterfaceMgr.h"
#include "Picture/CPicDataModel.h"
#include "Picture/CPicLabelList.h"
#include "InfoMgr/FileMgr/CFileMgr.h"
#include "Public/CSingleton.h"
#include "Public/GuiTextCodec.h"
#include "playback/CBasePlayWnd.h"

CDisplayPlayBackVideo::CDisplayPlayBackVideo(QWidget* parent) : CDisplayPicture(parent) {
    m_pTitleLabel->setText(tr("Local Clips"));
    connect(m_pPicList, &CPicLabelList::SignalLabelDbClicked, this, &CDisplayPlayBackVideo::OnLabelDbClicked);
}

CDisplayPlayBackVideo::~CDisplayPlayBackVideo() = default;

int CDisplayPlayBackVideo::SetPictureGroup(const Kelo7310::CHandle<Kelo7310::CGroup>& group) {
    long start = 0;
    long stop = 0;
    if (!BeginGroup(group, false, start, stop)) {
        return -1;
    }
    std::vector<Kelo7310::tagClipFileData> records;
    Kelo7310::CSingleton<Kelo7310::CFileMgr>::Instance()->FindClipFilesByGroup(records, start, stop, group);
    m_iRecordCount = static_cast<int>(records.size());
    return ShowPicList(records);
}

// A group's clips are those created in the span; one camera's those whose
// recording overlaps it.
void CDisplayPlayBackVideo::SearchPicture() {
    long start = 0;
    long stop = 0;
    int key = -1;
    if (!BeginSearch(start, stop, key)) {
        return;
    }
    std::vector<Kelo7310::tagClipFileData> records;
    auto* files = Kelo7310::CSingleton<Kelo7310::CFileMgr>::Instance();
    if (key == -1) {
        files->FindClipFilesByGroup(records, start, stop, m_hGroup);
    } else {
        files->FindClipFilesByStream(records, start, stop, static_cast<unsigned int>(key));
    }
    m_iRecordCount = static_cast<int>(records.size());
    ClearShownPictures();
    ShowPicList(records);
}

int CDisplayPlayBackVideo::ShowPicList(const std::vector<Kelo7310::tagClipFileData>& records) {
    QList<QString> paths;
    QList<QString> tips;
    for (const Kelo7310::tagClipFileData& record : records) {
        paths << qKelo7310::ConvertToUnicode(record.FilePath, false)
                     .replace(QStringLiteral(".mp4"), QStringLiteral(".jpg"), Qt::CaseSensitive);
        tips << GetPicTooltip(record);
    }
    if (ShowPictures(tr("Local Clips"), paths, tips) != 0) {
        return -1;
    }
    SetPrivateData(records);
    return 0;
}

QString CDisplayPlayBackVideo::GetPicTooltip(const Kelo7310::tagClipFileData& record) {
    // 1/1048576 in single precision, as the size has always been worked out.
    const float megabytes = static_cast<float>(record.FileSize) * 9.536743e-7f;
    return Tooltip(record.FileName, record.FilePath,
                   tr("Size(MB):") + QString::number(megabytes < 0.01f ? 0.01f : megabytes, 'f', 2), record.CreateTime);
}

void CDisplayPlayBackVideo::SetPrivateData(const std::vector<Kelo7310::tagClipFileData>& records) {
    StoreRecords(records);
}

void CDisplayPlayBackVideo::OnLabelDbClicked(uint id) {
    if (m_listPicLsh.contains(id)) {
        PlayLocalFile(id);
    }
}

void CDisplayPlayBackVideo::PlayLocalFile(unsigned int id) {
    const std::shared_ptr<CDataItem> item = m_pListModel->GetItem(id);
    if (item == nullptr) {
        return;
    }
    const QString path = item->GetData(RoleFilePath).toString();
    const unsigned int lsh = item->GetData(RoleFileLsh).toUInt();
    Kelo7310::tagClipFileData record;
    if (!Kelo7310::CSingleton<Kelo7310::CFileMgr>::Instance()->FindClipFileByLSH(record, lsh)) {
        qDebug() << "FindClipFileByLSH faild: Lsh=" << lsh;
        return;
    }
    int groupKey = -1;
    int deviceKey = -1;
    if (!GetLSHByStream(groupKey, deviceKey, static_cast<int>(record.StreamLSH))) {
        qDebug() << "GetLSHByStream faild: uStreamLSH=" << record.StreamLSH;
        return;
    }
    if (m_pPlayWnd == nullptr) {
        m_pPlayWnd = new CBasePlayWnd(this, false);
    } else {
        // Ends the previous clip under its own keys and forgets its file: a
        // path the player refuses must not replay it under this clip's keys.
        m_pPlayWnd->close();
    }
    m_pPlayWnd->m_uDeviceLSH = static_cast<unsigned int>(deviceKey);
    m_pPlayWnd->m_uChannelLSH = static_cast<unsigned int>(-1);
    m_pPlayWnd->m_uGroupLSH = static_cast<unsigned int>(groupKey);
    m_pPlayWnd->m_uStreamLSH = record.StreamLSH;
    m_pPlayWnd->SetPlayFileName(qKelo7310::ConvertFromUnicodeQString(path, false));
    m_pPlayWnd->show();
    if (m_pPlayWnd->GetPlayFileName().empty()) {
        if (CBusinessInterfaceMgr* service = CBusinessInterfaceMgr::Instance()) {
            service->ShowInfoAtRightBottomANDAddEvent(tr("Start playback failed!"), this);
        }
        return;
    }
    m_pPlayWnd->OnStartPlay();
}

bool CDisplayPlayBackVideo::SaveAs() {
    if (!RefillSelection(tr("Please choose a clip."))) {
        return false;
    }
    if (!VerifySelectedRight(Kelo7310::tagPermissionData::BackupLocalRecordFile,
                             tr("No backup record file privilege."))) {
        return false;
    }
    return SaveAsFiles(SelectedPaths(), false, true);
}

bool CDisplayPlayBackVideo::RemovePicture() {
    return RemoveSelected(tr("Please choose a clip."), tr("Are you sure you want to delete selected files?"),
                          &Kelo7310::CFileMgr::DelClipFile);
}

bool CDisplayPlayBackVideo::SendEmailWithFile() {
    return MailSelected(tr("Please choose a clip."), tr("The size of file(s) should be less then 5M."), true,
                        tr("Record"), tr("clip"));
}
