/*
 * Shows a group's stored snapshots as pages of thumbnails and saves, deletes or mails the selected
 * ones. A group change or a search fetches records, ShowPicList hands their paths to the list
 * widget, and StoreData then keeps four values per picture id in the list model. The operations
 * read from a second model that RefillSelection fills, so that call has to come before
 * SelectedPaths and VerifySelectedRight. m_listPicLsh ties picture ids to records by position.
 */
#include "Picture/CDisplayPicture.h"

#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QResizeEvent>

#include "BusinessRelated/DiskSpace.h"
#include "BusinessRelated/SendEmail.h"
#include "BusinessRelated/CBusinessInterfaceMgr.h"
#include "Picture/CCopyFileThread.h"
#include "BusinessRelated/CErrorInfoMgr.h"
#include "ResourceModel/CModelManager.h"
#include "Picture/CPageInfo.h"
#include "Picture/CPicDataModel.h"
#include "Picture/CPicLabelList.h"
#include "InfoMgr/FileMgr/CFileMgr.h"
#include "InfoMgr/UserMgr/CUserMgr.h"
#include "Public/Base/CWidgetProvider.h"
#include "Public/CErrorMgr.h"
#include "Public/CModalSeam.h"
#include "Public/CSingleton.h"
#include "Public/Dialog/CWarningDlg.h"
#include "Public/Dialog/ChaseDialog.h"
#include "Public/Dialog/SnapShotDialog.h"
#include "Public/GuiTextCodec.h"
#include "ResourceModel/StreamComboModel.h"
#include "Zul.h"
#include "Public/Layout/FixedTextFit.h"
#include "ui_CPictureFilterBar.h"

namespace {

// Without a service instance the message is dropped, and the caller goes on as if it had been
// shown.
void PictureToast(const QString& text, QWidget* parent) {
    if (CBusinessInterfaceMgr* service = CBusinessInterfaceMgr::Instance()) {
        service->ShowInformationAtScreenRightBottom(text, parent, false);
    }
}

void PictureToastAndEvent(const QString& text, QWidget* parent) {
    if (CBusinessInterfaceMgr* service = CBusinessInterfaceMgr::Instance()) {
        service->ShowInfoAtRightBottomANDAddEvent(text, parent);
    }
}

// The wall time is taken as milliseconds since 1970 and turned into a local date.
QDate PictureToday() { return QDateTime::fromMSecsSinceEpoch(ZUL_GetWallTime()).date(); }

}  // namespace

CDisplayPicture::CDisplayPicture(QWidget* parent)
    : QFrame(parent),
      m_filterBar(std::make_unique<KeloUiForMac::Ui_CPictureFilterBar>()),
      m_pStreamModel(std::make_unique<StreamComboModel>(true)),
      m_pListModel(std::make_unique<CPicDataModel>()),
      m_pSelectedModel(std::make_unique<CPicDataModel>()) {
    m_pTitleLabel = new QLabel(tr("Local Snapshots"), this);
    m_pTitleLabel->setMinimumHeight(30);
    m_pTitleLabel->setStyleSheet(QStringLiteral("padding: 0px;"));
    // resizeEvent takes its heights from the widgets themselves, so the title needs its 30 pixels
    // before the first layout.
    m_pTitleLabel->resize(m_pTitleLabel->width(), 30);
    m_pFilterFrame = new QFrame(this);
    m_filterBar->setupUi(m_pFilterFrame);
    // The bar's labels and time fields are sized for a smaller font.
    FitFixedTextsToFont(m_pFilterFrame);
    m_pPicList = new CPicLabelList(kPictureWidth, kPictureHeight, this);
    m_pPicList->setObjectName(QStringLiteral("m_pPicList"));
    m_pPicList->SetShowStyle(QStringLiteral("QFrame#m_pPicList{background: rgb(213, 213, 213);}"));
    m_pPicList->SetModel(m_pListModel.get());
    m_pPageInfo = new CPageInfo(this);

    // Paging runs both ways: the list reports its page count and current page to the page bar, and
    // a page chosen there goes straight back to the list.
    connect(m_pPicList, &CPicLabelList::SignalSetPageInfo, this, &CDisplayPicture::OnSetPageInfo);
    connect(m_pPicList, &CPicLabelList::SignalLabelDbClicked, this, &CDisplayPicture::OnLabelDbClicked);
    connect(m_pPicList, &CPicLabelList::SignalLabelClicked, this, &CDisplayPicture::OnLabelClicked);
    connect(m_pPageInfo, &CPageInfo::SignalShowPage, m_pPicList, &CPicLabelList::OnShowPage);
    connect(m_filterBar->m_pSearchBtn, &QPushButton::clicked, this, &CDisplayPicture::OnSearch);
}

// Defined here because the header only forward-declares the types held by the unique_ptr members,
// and deleting them needs the full types.
CDisplayPicture::~CDisplayPicture() = default;

CComboBox* CDisplayPicture::GetStreamCombo() const { return m_filterBar->m_pComboStream; }

CDateTimeEdit* CDisplayPicture::GetStartEdit() const { return m_filterBar->m_pEditStartDateTime; }

CDateTimeEdit* CDisplayPicture::GetStopEdit() const { return m_filterBar->m_pEditStopDateTime; }

CPushButton* CDisplayPicture::GetSearchButton() const { return m_filterBar->m_pSearchBtn; }

bool CDisplayPicture::SetStreamComboBoxModel(const QModelIndex& groupIndex) {
    if (!groupIndex.isValid()) {
        return false;
    }
    CComboBox* combo = m_filterBar->m_pComboStream;
    // Swapping the model and setting the index can emit currentIndexChanged, and each signal would
    // start a search. The slot is therefore detached first and attached again at the end, which
    // also leaves a single connection however often the group changes.
    disconnect(combo, QOverload<int>::of(&QComboBox::currentIndexChanged), this, &CDisplayPicture::StreamComboSelected);
    m_pStreamModel->LoadStreamInfo(
        Kelo7310::CSingleton<CModelManager>::Instance()->GetModel(CModelManager::kGroupModel), groupIndex.row());
    combo->setModel(m_pStreamModel.get());
    combo->setCurrentIndex(0);
    connect(combo, QOverload<int>::of(&QComboBox::currentIndexChanged), this, &CDisplayPicture::StreamComboSelected);
    return true;
}

bool CDisplayPicture::BeginGroup(const Kelo7310::CHandle<Kelo7310::CGroup>& group, bool snapshotPreview, long& start,
                                 long& stop) {
    // The flag is stored even when the empty handle is refused below; the group and the shown
    // pictures then stay as they were.
    m_bSnapshotPreview = snapshotPreview;
    if (group.Empty()) {
        return false;
    }
    m_hGroup = group;
    ClearShownPictures();
    CDateTimeEdit* stopEdit = m_filterBar->m_pEditStopDateTime;
    stopEdit->setTime(QTime(23, 59, 59));
    stopEdit->setDate(PictureToday());
    // Both bounds are read from the editors after the stop editor was set, so a later search from
    // the filter bar starts out with the same span.
    start = static_cast<long>(m_filterBar->m_pEditStartDateTime->dateTime().toSecsSinceEpoch());
    stop = static_cast<long>(stopEdit->dateTime().toSecsSinceEpoch());
    return true;
}

int CDisplayPicture::SetPictureGroup(const Kelo7310::CHandle<Kelo7310::CGroup>& group) {
    long start = 0;
    long stop = 0;
    if (!BeginGroup(group, true, start, stop)) {
        return -1;
    }
    std::vector<Kelo7310::tagSnapshotFileData> records;
    // The camera combo is not consulted: the whole group is queried whatever row is current.
    Kelo7310::CSingleton<Kelo7310::CFileMgr>::Instance()->FindSnapshotFilesByGroup(records, start, stop, group);
    m_iRecordCount = static_cast<int>(records.size());
    return ShowPicList(records);
}

bool CDisplayPicture::BeginSearch(long& start, long& stop, int& streamKey) {
    const QDateTime from = m_filterBar->m_pEditStartDateTime->dateTime();
    const QDateTime to = m_filterBar->m_pEditStopDateTime->dateTime();
    // Equal times pass, which gives a span of a single second value.
    if (to < from) {
        PictureToast(tr("The start time should be earlier than  end time."), this);
        return false;
    }
    // The limit is a calendar month, and exactly one month is still accepted. addMonths clamps to
    // the end of a shorter month: from 31 January 10:00 in a non-leap year the latest allowed end
    // is 28 February 10:00.
    if (from.addMonths(1) < to) {
        PictureToast(tr("Only support the snapshot query within one month period."), this);
        return false;
    }
    start = static_cast<long>(from.toSecsSinceEpoch());
    stop = static_cast<long>(to.toSecsSinceEpoch());
    const CComboBox* combo = m_filterBar->m_pComboStream;
    const int row = combo->currentIndex();
    // currentIndex is -1 when the combo has no current row and 0 on its first row; both give key
    // -1, which SearchPicture takes as the whole group. A later row, such as 2, yields the key its
    // model keeps for that camera.
    streamKey = row <= 0 || combo->model() == nullptr
                    ? -1
                    : combo->model()->index(row, 0).data(StreamComboModel::kStreamKeyRole).toInt();
    return true;
}

void CDisplayPicture::SearchPicture() {
    long start = 0;
    long stop = 0;
    int key = -1;
    // A refused span leaves the pictures, their ids and the record count untouched; they are
    // replaced only after a query has run.
    if (!BeginSearch(start, stop, key)) {
        return;
    }
    std::vector<Kelo7310::tagSnapshotFileData> records;
    auto* files = Kelo7310::CSingleton<Kelo7310::CFileMgr>::Instance();
    if (key == -1) {
        files->FindSnapshotFilesByGroup(records, start, stop, m_hGroup);
    } else {
        files->FindSnapshotFilesByStream(records, start, stop, static_cast<unsigned int>(key));
    }
    m_iRecordCount = static_cast<int>(records.size());
    // Clearing has to happen here, because ShowPicList removes nothing and, given no records,
    // returns without touching m_listPicLsh. Without it the previous result would stay on screen
    // after an empty search.
    ClearShownPictures();
    ShowPicList(records);
}

void CDisplayPicture::OnSearch() {
    m_pPicList->SetNoSelectedPic();
    SearchPicture();
}

void CDisplayPicture::StreamComboSelected(int /*iCurrentIndex*/) {
    m_pPicList->SetNoSelectedPic();
    SearchPicture();
}

void CDisplayPicture::ClearShownPictures() {
    // DelPics needs the ids, so the list is emptied only afterwards.
    m_pPicList->DelPics(m_listPicLsh);
    m_listPicLsh.clear();
    m_pPageInfo->HideAllPage();
}

int CDisplayPicture::ShowPictures(const QString& title, const QList<QString>& paths, const QList<QString>& tips) {
    // The title is set even when there is nothing to show.
    m_pTitleLabel->setText(title);
    if (paths.isEmpty()) {
        return -1;
    }
    const QList<unsigned int> ids = m_pPicList->AddPics(paths);
    // Keeps the ids of the pictures just added: if AddPics returned 5 ids for 3 paths, mid(2)
    // would keep the last three. StoreRecords later pairs id i with record i, so the ids must be
    // in the order of the paths.
    m_listPicLsh = ids.mid(ids.size() - paths.size());
    m_pPicList->SetLabelTips(tips);
    m_pPicList->setVisible(true);
    return 0;
}

void CDisplayPicture::StoreData(unsigned int id, const char* filePath, const char* fileName, unsigned int lsh,
                                unsigned int streamLsh) {
    // An item already stored under this id is updated in place, so values it holds under other
    // roles are kept.
    std::shared_ptr<CDataItem> item = m_pListModel->GetItem(id);
    if (item == nullptr) {
        item = std::make_shared<CDataItem>();
    }
    item->SetData(qKelo7310::ConvertToUnicode(filePath, false), RoleFilePath);
    item->SetData(qKelo7310::ConvertToUnicode(fileName, false), RoleFileName);
    item->SetData(lsh, RoleFileLsh);
    item->SetData(streamLsh, RoleStreamLsh);
    m_pListModel->AddItem(id, item);
}

int CDisplayPicture::ShowPicList(const std::vector<Kelo7310::tagSnapshotFileData>& records) {
    QList<QString> paths;
    QList<QString> tips;
    // Paths and tips get one entry per record, in record order, which the pairing by index depends
    // on.
    for (const Kelo7310::tagSnapshotFileData& record : records) {
        paths << qKelo7310::ConvertToUnicode(record.FilePath, false);
        tips << GetPicTooltip(record);
    }
    if (ShowPictures(tr("Local Snapshots"), paths, tips) != 0) {
        return -1;
    }
    // Must follow ShowPictures, which is what fills m_listPicLsh with the ids the values are
    // stored under.
    SetPrivateData(records);
    return 0;
}

// createTime is in seconds since 1970 and is printed in local time.
QString CDisplayPicture::Tooltip(const char* fileName, const char* filePath, const QString& sizeLine, long createTime) {
    const QStringList lines = {
        tr("Name:") + QLatin1Char(' ') + qKelo7310::ConvertToUnicode(fileName, false),
        tr("Path:") + QLatin1Char(' ') + qKelo7310::ConvertToUnicode(filePath, false),
        sizeLine,
        tr("Create Time:") + QLatin1Char(' ') +
            QDateTime::fromSecsSinceEpoch(createTime).toString(QStringLiteral("yyyy-MM-dd hh:mm:ss")),
    };
    return lines.join(QLatin1Char('\n'));
}

QString CDisplayPicture::GetPicTooltip(const Kelo7310::tagSnapshotFileData& record) {
    // The division rounds down, and a result of 0 is shown as 1: 500 bytes give 1 KB, 2047 bytes
    // also give 1 KB, and 2048 give 2 KB.
    const unsigned int kilobytes = record.FileSize / 1024;
    return Tooltip(record.FileName, record.FilePath, tr("Size(KB):") + QString::number(kilobytes == 0 ? 1 : kilobytes),
                   record.CreateTime);
}

void CDisplayPicture::SetPrivateData(const std::vector<Kelo7310::tagSnapshotFileData>& records) {
    StoreRecords(records);
}

void CDisplayPicture::OnLabelClicked() {
    // Only Ctrl on its own keeps the earlier selection. The test is for equality, so Ctrl+Shift
    // clears it just like a plain click. On macOS Qt reports the Command key as ControlModifier by
    // default.
    if (QApplication::keyboardModifiers() != Qt::ControlModifier) {
        m_pPicList->SetNoSelectedPic();
    }
}

void CDisplayPicture::OnSetPageInfo(uint uiTotalPageNum, uint uiCurPage) {
    m_pPageInfo->SetPageInfo(static_cast<int>(uiTotalPageNum));
    m_pPageInfo->ShowSelectedPage(uiCurPage);
}

void CDisplayPicture::OnLabelDbClicked(uint id) {
    // BeginGroup sets the flag, so a derived panel that passes false there gets no snapshot
    // preview from this slot. Ids that are not in the current result are ignored.
    if (m_bSnapshotPreview && m_listPicLsh.contains(id)) {
        ShowPicsMgr(id);
    }
}

void CDisplayPicture::ShowPicsMgr(unsigned int id) {
    const std::shared_ptr<CDataItem> item = m_pListModel->GetItem(id);
    if (item == nullptr) {
        return;
    }
    // The dialog is created on first use and then reused for other pictures. The QPointer turns
    // null if the dialog gets deleted, in which case a new one is made.
    if (m_pPreviewDlg.isNull()) {
        m_pPreviewDlg = new SnapShotDialog(this);
    }
    m_pPreviewDlg->SetSnapFile(item->GetData(RoleFilePath).toString());
    m_pPreviewDlg->show();
}

bool CDisplayPicture::RefillSelection(const QString& emptyText) {
    // Passing a model stores the selected items in it; the later calls with nullptr just ask for
    // the ids and look the items up in this model.
    m_pPicList->GetSelectedPics(m_pSelectedModel.get());
    if (m_pSelectedModel->GetItemNum() == 0) {
        PictureToast(emptyText, this);
        return false;
    }
    return true;
}

QStringList CDisplayPicture::SelectedPaths() const {
    QStringList paths;
    for (unsigned int id : m_pPicList->GetSelectedPics(nullptr)) {
        // An id without an item in the selection model is skipped, so the result can be shorter
        // than the selection.
        if (const std::shared_ptr<CDataItem> item = m_pSelectedModel->GetItem(id)) {
            paths << item->GetData(RoleFilePath).toString();
        }
    }
    return paths;
}

bool CDisplayPicture::VerifySelectedRight(Kelo7310::tagPermissionData::PermissionType type, const QString& refusal) {
    auto* users = Kelo7310::CSingleton<Kelo7310::CUserMgr>::Instance();
    for (unsigned int id : m_pPicList->GetSelectedPics(nullptr)) {
        const std::shared_ptr<CDataItem> item = m_pSelectedModel->GetItem(id);
        // The check is all or nothing: one picture from a camera the user has no right to refuses
        // the whole selection. A picture without an item is refused as well, since its camera
        // cannot be determined.
        if (item == nullptr || !users->VerifyCurUserPermis(type, item->GetData(RoleStreamLsh).toUInt())) {
            PictureToastAndEvent(refusal, this);
            return false;
        }
    }
    return true;
}

bool CDisplayPicture::SaveAs() {
    if (!RefillSelection(tr("Please choose a picture."))) {
        return false;
    }
    if (!VerifySelectedRight(Kelo7310::tagPermissionData::BackupLocalSnapshotFile,
                             tr("No backup capture file privilege."))) {
        return false;
    }
    return SaveAsFiles(SelectedPaths(), true, true);
}

// True means the copy was started and its dialog has closed, not that the files were copied;
// OnSaveAsFinished tells the operator the outcome. False means that nothing was started.
bool CDisplayPicture::SaveAsFiles(QStringList sources, bool picture, bool overwrite) {
    QStringList targets;
    if (!GetSaveAsInfo(sources, targets, picture)) {
        return false;
    }
    qint64 total = 0;
    for (const QString& source : sources) {
        // A missing source counts as 0 bytes here and is reported by the copy thread as failed.
        total += QFileInfo(source).size();
    }
    // GetSaveAsInfo puts all targets into one folder and returns true only with at least one
    // target, so the first one can stand for all of them.
    const int space = CheckHDSpace(QFileInfo(targets.first()).dir().path(), static_cast<unsigned long long>(total));
    if (space != 0) {
        PictureToastAndEvent(
            Kelo7310::CSingleton<CErrorInfoMgr>::Instance()->GetUiErrorInfo(static_cast<unsigned int>(space)), this);
        return false;
    }
    QStringList existing;
    // The question appears only when a target exists, and one answer covers the whole list. The
    // file dialogs are opened with DontConfirmOverwrite, so this is where the operator is asked.
    if (IsFileExist(targets, existing) &&
        CWarningDlg::CheckMessageInfo(tr("Information"),
                                      tr("Some files are already exist, do you want overwrite them?"), this) != 1) {
        return false;
    }

    ChaseDialog busy(this, QStringLiteral(":/images/Loading.gif"), tr("Writing..."), true);
    connect(this, &CDisplayPicture::StopSaveChase, &busy, &ChaseDialog::OnImmediatelyStopChase);
    auto copier = std::make_unique<CCopyFileThread>();
    copier->SetFileInfo(sources, targets, overwrite);
    // The signal is emitted on the worker thread, while the panel lives on the GUI thread. Queued
    // delivery waits for an event loop, so a copy that ends before the busy dialog is up is still
    // reported inside the dialog's loop, where StopSaveChase can end it.
    connect(copier.get(), &CCopyFileThread::SendSaveFinish, this, &CDisplayPicture::OnSaveAsFinished,
            Qt::QueuedConnection);
    // The copier object belongs to the GUI thread even though run does not, so this slot executes
    // on the GUI thread at once and merely sets the atomic flag.
    connect(&busy, &ChaseDialog::SignalCancel, copier.get(), &CCopyFileThread::OnStopCopyFileThread);
    copier->start(QThread::InheritPriority);
    // After a cancel the finish signal may be delivered only once this method has returned.
    // OnSaveAsFinished still shows its message then, and StopSaveChase finds no dialog connected
    // any more.
    CModalSeam::ExecDialog(busy);
    // Waits for the file being copied when the operator cancelled.
    copier.reset();
    return true;
}

bool CDisplayPicture::GetSaveAsInfo(QStringList sources, QStringList& targets, bool picture) {
    targets.clear();
    if (sources.isEmpty()) {
        return false;
    }
    const CWidgetProvider& provider = CWidgetProvider::Get();
    const QFileInfo first(sources.first());
    if (sources.size() == 1) {
        const QString filter = picture ? tr("Image Files") + QStringLiteral(" (*.png *.jpg *.jpeg *.bmp)")
                                       : tr("Video Files") + QStringLiteral(" (*.mp4)");
        QString target =
            provider
                .ChooseFiles(CWidgetProvider::FileChoice::SaveFile, this, tr("Save as"), first.absolutePath(), filter,
                             first.fileName(), QFileDialog::DontConfirmOverwrite)
                .value(0);
        // value(0) gives an empty string when the dialog returned no entry, which is handled as a
        // cancel.
        if (target.isEmpty()) {
            return false;
        }
        // A typed name "yard" becomes "yard.jpg" for a picture, while "yard.png" is kept. The
        // suffix is just a name, as the file's bytes are copied without conversion. Adding it here
        // lets the existence check in SaveAsFiles see the final name.
        if (QFileInfo(target).suffix().isEmpty()) {
            target += picture ? QStringLiteral(".jpg") : QStringLiteral(".mp4");
        }
        targets << target;
        return true;
    }
    QString folder =
        provider
            .ChooseFiles(CWidgetProvider::FileChoice::Directory, this, tr("Save as"), first.absolutePath(), QString(),
                         QString(), QFileDialog::ShowDirsOnly | QFileDialog::DontConfirmOverwrite)
            .value(0);
    if (folder.isEmpty()) {
        return false;
    }
    // "/tmp/out" becomes "/tmp/out/", while the root "/" already ends in a slash and stays as it
    // is.
    if (!folder.endsWith(QLatin1Char('/'))) {
        folder += QLatin1Char('/');
    }
    for (const QString& source : sources) {
        // Targets follow the order of the sources, because CCopyFileThread pairs the two lists by
        // index.
        targets << folder + QFileInfo(source).fileName();
    }
    return true;
}

bool CDisplayPicture::IsFileExist(QStringList paths, QStringList& existing) {
    existing.clear();
    for (const QString& path : paths) {
        if (QFileInfo::exists(path)) {
            existing << path;
        }
    }
    return !existing.isEmpty();
}

QString CDisplayPicture::GetFailedFileInfo(QStringList failed) {
    QString text;
    for (const QString& path : failed) {
        // Each name is led by a line break, so the text can directly follow the "Files:" label.
        text += QLatin1Char('\n') + QFileInfo(path).fileName();
    }
    return text;
}

void CDisplayPicture::OnSaveAsFinished(bool bSuccess, QStringList listFailedFiles) {
    // Sent for success and failure alike, and before the toast, because this signal is what ends
    // the busy dialog SaveAsFiles is blocked in.
    emit StopSaveChase();
    if (bSuccess) {
        PictureToast(tr("Save as successed."), this);
        return;
    }
    PictureToast(tr("Files:") + GetFailedFileInfo(listFailedFiles) + QLatin1Char('\n') + tr("Save as failed!"), this);
}

bool CDisplayPicture::RemoveSelected(const QString& emptyText, const QString& question,
                                     bool (Kelo7310::CFileMgr::*remove)(unsigned int lsh, bool deleteFile)) {
    if (!RefillSelection(emptyText)) {
        return false;
    }
    if (CWarningDlg::CheckMessageInfo(tr("Delete File"), question, this) != 1) {
        // Declining also returns true, so a true result does not prove that anything was deleted.
        return true;
    }
    auto* files = Kelo7310::CSingleton<Kelo7310::CFileMgr>::Instance();
    const QList<unsigned int> selected = m_pPicList->GetSelectedPics(nullptr);
    bool failed = false;
    uint64_t error = 0;
    for (unsigned int id : selected) {
        const std::shared_ptr<CDataItem> item = m_pSelectedModel->GetItem(id);
        // Every file is tried; the last failure is the one reported.
        if (item != nullptr && !(files->*remove)(item->GetData(RoleFileLsh).toUInt(), true)) {
            failed = true;
            error = files->GetLastErrorCode();
        }
    }
    if (failed) {
        if (CBusinessInterfaceMgr* service = CBusinessInterfaceMgr::Instance()) {
            // The error value carries a module code and a number, which CErrorMgr separates for
            // the message.
            service->ShowLastErrorInfo(Kelo7310::CErrorMgr::ModuleCodeOf(error), Kelo7310::CErrorMgr::NumberOf(error),
                                       QString(), tr("Remove file failed!"), this);
        }
        return false;
    }
    // The neighbour has to be asked for while the deleted pictures are still in the list. With ids
    // 4, 5 and 6 and 5 deleted, 6 becomes selected; with 6 deleted there is no next one, and the
    // selection falls back to 4, the first.
    const unsigned int next = m_pPicList->GetNextPicLsh(selected.last());
    m_pPicList->DelPics(selected);
    for (unsigned int id : selected) {
        m_listPicLsh.removeAll(id);
    }
    if (m_listPicLsh.isEmpty()) {
        m_pPageInfo->HideAllPage();
    } else if (next != CPicLabelList::kNoPicture) {
        m_pPicList->SetPicSelected(next);
    } else {
        m_pPicList->SetPicSelected(m_pPicList->GetFirstPicLsh());
    }
    return true;
}

bool CDisplayPicture::RemovePicture() {
    // The member pointer decides which kind of file is deleted, so RemoveSelected itself stays
    // independent of the record type.
    return RemoveSelected(tr("Please choose a picture."), tr("Are you sure you want to delete selected files?"),
                          &Kelo7310::CFileMgr::DelSnapshotFile);
}

bool CDisplayPicture::MailSelected(const QString& emptyText, const QString& tooLarge, bool tooLargeAsEvent,
                                   const QString& subject, const QString& body) {
    if (!RefillSelection(emptyText)) {
        return false;
    }
    const QStringList paths = SelectedPaths();
    qint64 total = 0;
    for (const QString& path : paths) {
        total += QFileInfo(path).size();
    }
    // The limit is 5 * 1024 * 1024 bytes for all attachments together: a total of exactly 5242880
    // passes, and one byte more is refused.
    if (total > kMaxMailBytes) {
        if (tooLargeAsEvent) {
            PictureToastAndEvent(tooLarge, this);
        } else {
            PictureToast(tooLarge, this);
        }
        return false;
    }
    SendEmail(subject, body, paths, this);
    // Reports that the mail was handed to SendEmail, whose own outcome is not looked at.
    return true;
}

bool CDisplayPicture::SendEmailWithFile() {
    return MailSelected(tr("Please choose a picture."), tr("The size of file(s) should be less than 5M."), false,
                        tr("Snapshot"), tr("Picture"));
}

void CDisplayPicture::resizeEvent(QResizeEvent* event) {
    const int width = event->size().width();
    const int height = event->size().height();
    const int filterHeight = m_pFilterFrame->height();
    const int titleHeight = m_pTitleLabel->height();
    const int pageHeight = m_pPageInfo->height();
    const int childWidth = width - 20;
    m_pFilterFrame->setGeometry(10, 10, childWidth, filterHeight);
    m_pTitleLabel->setGeometry(10, 10 + filterHeight, childWidth, titleHeight);
    // The title ends 10 pixels above the list. In a panel of 800 x 600 with a filter height of 40
    // and title and page bar of 30 each, the title starts at 50, the list at 90 with a height of
    // 480, and the page bar at 570.
    const int listTop = filterHeight + titleHeight + 20;
    m_pPicList->setGeometry(10, listTop, childWidth, height - pageHeight - listTop);
    m_pPageInfo->setGeometry(10, height - pageHeight, childWidth, pageHeight);
    QWidget::resizeEvent(event);
}
