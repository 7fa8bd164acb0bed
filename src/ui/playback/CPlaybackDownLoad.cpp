/*
 * Runs the dialog that downloads a play window's recordings by file, by time period or by tag. The
 * lists are filled from the window's shared data, and ticks in them decide both the size shown and
 * what is fetched. DownloadSwitch starts one kind of download at a time; the remote playback then
 * reports back through OnPlaybackRemoteEvent, which unticks what is done and calls DownloadSwitch
 * again until nothing is left. A timer checks disk space and progress meanwhile. Status cells are
 * held as plain pointers into the models, so rows must not be rebuilt while a download runs.
 */
#include "playback/CPlaybackDownLoad.h"

#include <QCheckBox>
#include <QDateTime>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QStandardItem>
#include <QTabWidget>

#include "BusinessRelated/DiskSpace.h"
#include "BusinessRelated/OperationLog.h"
#include "BusinessRelated/CBusinessInterfaceMgr.h"
#include "BusinessRelated/CErrorInfoMgr.h"
#include "DeviceConfig/CDeviceAbilityMgr.h"
#include "InfoMgr/DeviceMgr/Device/CChannel.h"
#include "InfoMgr/LocalLogMgr/CLocalLogMgr.h"
#include "InfoMgr/UserMgr/CUserMgr.h"
#include "Playback/CPlaybackFile.h"
#include "Playback/PlaybackRemote/CPlaybackRemote.h"
#include "Public/Base/CTimerFactory.h"
#include "Public/Base/CWidgetTimer.h"
#include "Public/Button/CPushButton.h"
#include "Public/Layout/CColumnFitter.h"
#include "Public/CHandleException.h"
#include "Public/CModalSeam.h"
#include "Public/CSingleton.h"
#include "Public/DateTimeEdit/CDateTimeEdit.h"
#include "Public/Dialog/CProgress.h"
#include "Public/GuiTextCodec.h"
#include "Public/GuiUtility.h"
#include "Public/Table/CStandardItemModel.h"
#include "Public/Table/CTableView.h"
#include "Public/Validator/CIntValidator.h"
#include "Zul.h"
#include "playback/CDataDistributionThread.h"
#include "playback/CDownloadStatus.h"
#include "playback/CPlayBackWidgetPrivate.h"
#include "ui_CPlaybackDownloadClass.h"

using Kelo7310::CObservablePlaybackRemote;
using Kelo7310::CPlaybackFile;
using Kelo7310::CPlaybackRemote;

namespace {

const char* const kDownloadTimeFormat = "yyyy-MM-dd hh:mm:ss";

// The wall time is in milliseconds. Just its date is kept, so the result is 23:59:59 of the
// current day in local time.
QDateTime DownloadTodayEnd() {
    return QDateTime(QDateTime::fromMSecsSinceEpoch(static_cast<qint64>(ZUL_GetWallTime())).date(), QTime(23, 59, 59));
}

// The caller owns the new cell until it is put into a model, which then deletes it with its row.
QStandardItem* DownloadCell(const QString& text) {
    auto* item = new QStandardItem(text);
    item->setEditable(false);
    return item;
}

}  // namespace

CPlaybackDownLoad::CPlaybackDownLoad(CPlayBackWidgetPrivate* pPrivate, int nWndIndex, QWidget* parent)
    : CBaseDialog(parent, false, false, false, false, false),
      ui(std::make_unique<KeloUiForMac::Ui_CPlaybackDownloadClass>()),
      m_pPlaybackPrivate(pPrivate),
      m_nWndIndex(static_cast<unsigned>(nWndIndex)) {
    InitFrame();
}

// InitFrame creates the timer during construction, so the pointer is set by the time this runs.
CPlaybackDownLoad::~CPlaybackDownLoad() { m_pCheckTimer->Stop(); }

// Hands the new model back through the reference and makes the view its parent, so the view
// deletes it. Both tables share the column positions; just the header texts differ.
void CPlaybackDownLoad::BuildFileModel(CStandardItemModel*& model, const QStringList& headers, CTableView* view) {
    model = new CStandardItemModel(view);
    model->setColumnCount(5);
    model->setHorizontalHeaderLabels(headers);
    // Gives the header of the first column a check state to start from. HeaderTicked reads this
    // same role to learn whether the table has anything to download.
    model->setHeaderData(ColumnIndex, Qt::Horizontal, Qt::Unchecked, Qt::CheckStateRole);
    view->setModel(model);
    view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    view->setColumnWidth(ColumnIndex, 60);
    view->setColumnWidth(ColumnStart, 160);
    view->setColumnWidth(ColumnEnd, 160);
    // Times and states whole at the program's font.
    new CColumnFitter(view);
}

void CPlaybackDownLoad::InitFrame() {
    ui->setupUi(GetSetUpUiWidget());
    ui->m_pSpeedLineEdit->setValidator(new CIntValidator(0, 32768, ui->m_pSpeedLineEdit));
    setWindowFlags(windowFlags() | Qt::Tool | Qt::FramelessWindowHint);
    // Stop becomes available when the start event runs UpdateState(true), not when the download
    // button is clicked.
    ui->m_pStopBtn->setEnabled(false);
    for (int period = 0; period < CPlaybackDownloadPlan::kPeriods; ++period) {
        EndEdit(period)->setDateTime(DownloadTodayEnd());
    }
    m_pCheckTimer = CTimerFactory::Create(this);
    connect(m_pCheckTimer, &CWidgetTimer::SignalTimeout, this, &CPlaybackDownLoad::OnDownLoadCheck);
    SetShowCloseBtn(true);
    resize(650, 640);
    connect(ui->m_pDownloadBtn, &QPushButton::clicked, this, &CPlaybackDownLoad::OnDownLoad);
    connect(ui->m_pStopBtn, &QPushButton::clicked, this, &CPlaybackDownLoad::OnStopDonload);
    connect(ui->m_pCancelBtn, &QPushButton::clicked, this, &QDialog::close);

    BuildFileModel(m_pFileModel, {tr("Index"), tr("Start Time"), tr("End Time"), tr("Size"), tr("Status")},
                   ui->m_pFileView);
    connect(ui->m_pFileView, &CTableView::SignalHeaderCheckStateChanged, this,
            &CPlaybackDownLoad::OnUpdateDownloadBtnState);
    // The model exists from the BuildFileModel call above, so this connection has to follow it. A
    // changed cell recomputes the total size, whereas the header signal just updates the button.
    connect(m_pFileModel, &QStandardItemModel::itemChanged, this, &CPlaybackDownLoad::OnSelectFileSizeChanged);
    for (int period = 0; period < CPlaybackDownloadPlan::kPeriods; ++period) {
        connect(PeriodBox(period), &QCheckBox::stateChanged, this, &CPlaybackDownLoad::OnSelectFileSizeChanged);
        connect(BeginEdit(period), &QDateTimeEdit::dateTimeChanged, this, &CPlaybackDownLoad::OnSelectFileSizeChanged);
        connect(EndEdit(period), &QDateTimeEdit::dateTimeChanged, this, &CPlaybackDownLoad::OnSelectFileSizeChanged);
    }
    BuildFileModel(m_pTagModel, {tr("Index"), tr("Tag Name"), tr("Tag Time"), tr("Size"), tr("Status")},
                   ui->m_pTagsView);
    connect(m_pTagModel, &QStandardItemModel::itemChanged, this, &CPlaybackDownLoad::OnSelectFileSizeChanged);
    connect(ui->m_pTagsView, &CTableView::SignalHeaderCheckStateChanged, this,
            &CPlaybackDownLoad::OnUpdateDownloadBtnState);
    ui->m_pDownloadTabWidget->setCurrentIndex(0);
    connect(ui->m_pSetSpeedBtn, &QPushButton::clicked, this, &CPlaybackDownLoad::OnSetFlowControl);
}

// The index is zero-based and not checked against the table, so callers must keep to 0 to 3. The
// same holds for the three lookups that follow.
QCheckBox* CPlaybackDownLoad::PeriodBox(int period) const {
    QCheckBox* boxes[] = {ui->m_pFirstPeriodCheckBox, ui->m_pSecondPeriodCheckBox, ui->m_pThirdPeriodCheckBox,
                          ui->m_pFourPeriodCheckBox};
    return boxes[period];
}

CDateTimeEdit* CPlaybackDownLoad::BeginEdit(int period) const {
    CDateTimeEdit* edits[] = {ui->m_pFirstBeginTime, ui->m_pSecondBeginTime, ui->m_pThirdBeginTime,
                              ui->m_pFourBeginTime};
    return edits[period];
}

CDateTimeEdit* CPlaybackDownLoad::EndEdit(int period) const {
    CDateTimeEdit* edits[] = {ui->m_pFirstEndTime, ui->m_pSecondEndTime, ui->m_pThirdEndTime, ui->m_pFourEndTime};
    return edits[period];
}

QProgressBar* CPlaybackDownLoad::PeriodBar(int period) const {
    QProgressBar* bars[] = {ui->m_pFirstProgressBar, ui->m_pSecondProgressBar, ui->m_pThirdProgressBar,
                            ui->m_pFourProgressBar};
    return bars[period];
}

bool CPlaybackDownLoad::IsChecking() const { return m_pCheckTimer->IsActive(); }

// Looked up anew on each call and not stored, since the window's playback may be absent. Callers
// test the result for null before using it.
CPlaybackRemote* CPlaybackDownLoad::Remote() const {
    return m_pPlaybackPrivate->GetPlaybackRemote(static_cast<int>(m_nWndIndex));
}

// A window without a playback counts as not downloading.
bool CPlaybackDownLoad::IsDownloading() const {
    CPlaybackRemote* remote = Remote();
    return remote != nullptr && remote->GetDownloader().IsDownloading();
}

// Returns a copy of the list, but its pointers still refer to the shared file objects. A window
// with no entry gives an empty list.
std::vector<CPlaybackFile*> CPlaybackDownLoad::RecordFiles() const {
    return m_pPlaybackPrivate->m_mapRecordFiles.value(m_nWndIndex);
}

std::vector<CPlaybackFile*> CPlaybackDownLoad::TagFiles() const {
    return m_pPlaybackPrivate->m_mapTagFiles.value(m_nWndIndex);
}

// The bare name is kept as well, because the messages for a completed or broken download begin
// with it.
void CPlaybackDownLoad::SetDownLoadTitle(const QString& text) {
    m_strName = text;
    SetTitle(tr("Files download") + "(" + text + ")");
}

void CPlaybackDownLoad::Toast(const QString& text, bool link) {
    if (CBusinessInterfaceMgr* notices = CBusinessInterfaceMgr::Instance()) {
        notices->ShowInformationAtScreenRightBottom(text, this, link);
    }
}

void CPlaybackDownLoad::ToastAndEvent(const QString& text) {
    if (CBusinessInterfaceMgr* notices = CBusinessInterfaceMgr::Instance()) {
        notices->ShowInfoAtRightBottomANDAddEvent(text, this);
    }
}

// ---- filling ----

void CPlaybackDownLoad::InitDownloadFiles() {
    // Rows are not rebuilt under a running download: the mark stays for the
    // next opening once it has ended.
    if (!m_bNeedInit || IsDownloading()) {
        return;
    }
    m_bNeedInit = false;
    CPlaybackRemote* remote = Remote();
    if (remote == nullptr) {
        return;
    }
    const Kelo7310::CHandle<Kelo7310::CStream> camera = remote->GetStreamHandle();
    if (!camera.Empty()) {
        try {
            const int type = camera->GetChannelHandle()->GetHostDeviceData().DVRType;
            // One answer from the device decides both the speed controls and the tag tab, which is
            // tab 2. If the handle throws, they stay as they were.
            const bool tags = Kelo7310::CSingleton<Kelo7310::CDeviceAbilityMgr>::Instance()->IsSupportDownloadTag(type);
            ui->m_pFlowLabel->setVisible(tags);
            ui->m_pSpeedLineEdit->setVisible(tags);
            ui->m_pSetSpeedBtn->setVisible(tags);
            ui->m_pDownloadTabWidget->setTabEnabled(2, tags);
        } catch (const Kelo7310::CHandleException&) {
        }
    }
    long begin = 0;
    long end = 0;
    int recordType = 0;
    Kelo7310::LockedType::Type locked = Kelo7310::LockedType::All;
    std::string card;
    remote->GetFindRecordCondition(begin, end, recordType, locked, card);
    for (int period = 0; period < CPlaybackDownloadPlan::kPeriods; ++period) {
        // Every period starts out as the whole range of the last search. A changed edit also
        // triggers OnSelectFileSizeChanged, so the size label is recomputed along the way.
        BeginEdit(period)->setDateTime(QDateTime::fromSecsSinceEpoch(begin));
        EndEdit(period)->setDateTime(QDateTime::fromSecsSinceEpoch(end));
    }

    // The cells of an earlier download go with their rows.
    m_vecStatusItems.clear();
    m_pFileModel->removeRows(0, m_pFileModel->rowCount());
    CProgress progress(this);
    progress.SetShowCancelBtn(false);
    {
        CDataDistributionThread thread(RecordFiles(), this);
        connect(&thread, &CDataDistributionThread::SignalProgressChanged, &progress,
                qOverload<int, int>(&CProgress::OnProgressChanged), Qt::QueuedConnection);
        // This closes a loop with the thread: it sends a row's cells, OnRevItems appends them, and
        // SignalFinishedRev tells the thread that the row is in. All the connections are made
        // before the thread starts, so no row is missed.
        connect(this, &CPlaybackDownLoad::SignalFinishedRev, &thread, &CDataDistributionThread::OnStartNow);
        connect(&thread, &CDataDistributionThread::SendFinished, &progress, &CProgress::OnConfirmBtnClicked);
        connect(&thread, &CDataDistributionThread::SignalSendItems, this, &CPlaybackDownLoad::OnRevItems);
        thread.StartThread();
        // Keeps the event loop running behind a modal progress dialog, so the rows can arrive
        // while the operator can't touch the lists. The thread's SendFinished closes it.
        CModalSeam::ExecDialog(progress);
        disconnect(this, &CPlaybackDownLoad::SignalFinishedRev, &thread, &CDataDistributionThread::OnStartNow);
    }

    m_pTagModel->removeRows(0, m_pTagModel->rowCount());
    const std::vector<CPlaybackFile*> tags = TagFiles();
    // Tag rows are added in list order, because DownloadRows later uses the row number as the
    // position in the list.
    for (size_t n = 0; n < tags.size(); ++n) {
        InsertLabelFile(static_cast<int>(n), tags[n]);
    }
    OnUpdateDownloadBtnState();
}

// The model takes ownership of the cells. The signal must come after the append, since it reports
// the row as taken over.
void CPlaybackDownLoad::OnRevItems(const QList<QStandardItem*>& listItems) {
    m_pFileModel->appendRow(listItems);
    emit SignalFinishedRev();
}

// A hidden dialog just keeps the mark and rebuilds later. A visible one rebuilds at once, unless a
// download is running; then InitDownloadFiles returns with the mark still set.
void CPlaybackDownLoad::ListsReplaced() {
    m_bNeedInit = true;
    if (isVisible()) {
        InitDownloadFiles();
        OnSelectFileSizeChanged();
    }
}

// Clears the periods and the speed field but leaves the table rows alone; the mark has them
// rebuilt by the next InitDownloadFiles.
void CPlaybackDownLoad::Reset() {
    m_bNeedInit = true;
    const QDateTime now = QDateTime::fromMSecsSinceEpoch(static_cast<qint64>(ZUL_GetWallTime()));
    for (int period = 0; period < CPlaybackDownloadPlan::kPeriods; ++period) {
        PeriodBar(period)->setValue(0);
        PeriodBox(period)->setChecked(false);
        BeginEdit(period)->setDateTime(now);
        EndEdit(period)->setDateTime(DownloadTodayEnd());
    }
    ui->m_pSpeedLineEdit->clear();
}

// The file must already be in the tag list, as its position there becomes its row. A file that
// isn't found adds nothing.
void CPlaybackDownLoad::InsertLabelFile(CPlaybackFile* file) {
    const std::vector<CPlaybackFile*> tags = TagFiles();
    for (size_t n = 0; n < tags.size(); ++n) {
        if (tags[n] == file) {
            InsertLabelFile(static_cast<int>(n), file);
            return;
        }
    }
}

void CPlaybackDownLoad::InsertLabelFile(int nRow, CPlaybackFile* file) {
    CPlaybackRemote* remote = Remote();
    if (remote == nullptr || file == nullptr) {
        return;
    }
    // The size covers the span of the tag's stream, while the time column shows the tag's own
    // begin time.
    const uint64_t size = remote->CalculateTotalSize(file->GetStreamBegTime(), file->GetStreamEndTime());
    auto* number = DownloadCell(QString::number(nRow + 1));
    number->setCheckable(true);
    number->setCheckState(Qt::Unchecked);
    // The exact byte count is stored beside the text, because the size column holds a formatted
    // string that can't be added up. TickedSize sums this role.
    number->setData(static_cast<qulonglong>(size), kSizeRole);
    const QList<QStandardItem*> row{
        number, DownloadCell(qKelo7310::ConvertToUnicode(file->GetFileName().c_str(), false)),
        DownloadCell(QDateTime::fromSecsSinceEpoch(file->GetBegTime()).toString(kDownloadTimeFormat)),
        DownloadCell(qKelo7310::GetFileSize(size)), DownloadCell(CDownloadStatus::Text(CDownloadStatus::Wait))};
    // With 3 rows present and nRow 7, the row goes in at 3. Its number was first written as 8, and
    // UpdateTagIndex corrects it to 4 along with the numbers of the rows below.
    const int at = std::min(std::max(nRow, 0), m_pTagModel->rowCount());
    m_pTagModel->insertRow(at, row);
    UpdateTagIndex(at);
}

void CPlaybackDownLoad::DeleteLabelFiles(int nRow) {
    // A row outside the table is ignored, so a stale index does no harm to the other rows.
    if (nRow < 0 || nRow >= m_pTagModel->rowCount()) {
        return;
    }
    m_pTagModel->removeRow(nRow);
    UpdateTagIndex(0);
}

void CPlaybackDownLoad::UpdateTagIndex(int nFrom) {
    for (int row = std::max(nFrom, 0); row < m_pTagModel->rowCount(); ++row) {
        m_pTagModel->item(row, ColumnIndex)->setText(QString::number(row + 1));
    }
}

// ---- sizes, space and the button ----

uint64_t CPlaybackDownLoad::TickedSize(const CStandardItemModel* model) {
    uint64_t total = 0;
    for (int row = 0; row < model->rowCount(); ++row) {
        const QStandardItem* cell = model->item(row, ColumnIndex);
        // Anything but unchecked counts, which is the same test DownloadRows uses to pick its
        // rows. The size shown and the files fetched thus follow one rule.
        if (cell != nullptr && cell->checkState() != Qt::Unchecked) {
            total += cell->data(kSizeRole).toULongLong();
        }
    }
    return total;
}

uint64_t CPlaybackDownLoad::GetFileSizeByFile() const { return TickedSize(m_pFileModel); }

uint64_t CPlaybackDownLoad::GetFileSizeByTag() const { return TickedSize(m_pTagModel); }

uint64_t CPlaybackDownLoad::GetFileSizeByTime() const {
    CPlaybackRemote* remote = Remote();
    if (remote == nullptr) {
        return 0;
    }
    uint64_t total = 0;
    for (const CPlaybackDownloadPlan::Period& period : Periods()) {
        // A reversed period adds nothing. Periods are measured one by one, so 10:00 to 11:00 and
        // 10:30 to 11:30 count the shared half hour twice.
        if (period.checked && period.end >= period.begin) {
            total += remote->CalculateTotalSize(period.begin, period.end);
        }
    }
    return total;
}

// Takes a snapshot of the widgets with times in whole seconds since the epoch. Later changes to
// the boxes don't alter a result already taken.
CPlaybackDownloadPlan::Periods CPlaybackDownLoad::Periods() const {
    CPlaybackDownloadPlan::Periods periods;
    for (int i = 0; i < CPlaybackDownloadPlan::kPeriods; ++i) {
        CPlaybackDownloadPlan::Period& period = periods[static_cast<size_t>(i)];
        period.checked = PeriodBox(i)->isChecked();
        period.begin = static_cast<long>(BeginEdit(i)->dateTime().toSecsSinceEpoch());
        period.end = static_cast<long>(EndEdit(i)->dateTime().toSecsSinceEpoch());
    }
    return periods;
}

void CPlaybackDownLoad::OnSelectFileSizeChanged() {
    // The three kinds are summed because ticks in all of them are worked through in turn, not as
    // alternatives.
    const uint64_t total = GetFileSizeByFile() + GetFileSizeByTime() + GetFileSizeByTag();
    ui->m_pAllFileLabel->setText(qKelo7310::GetFileSize(total));
    CheckHDFreeSpace();
    OnUpdateDownloadBtnState();
}

void CPlaybackDownLoad::CheckHDFreeSpace() {
    unsigned long long total = 0;
    unsigned long long free = 0;
    // An unreadable volume says so rather than showing a size it does not
    // know.
    ui->m_pHardSpaceLabel->setText(GetHDSpace(GetRecordPath(), total, free)
                                       ? qKelo7310::GetFileSize(free)
                                       : Kelo7310::CSingleton<CErrorInfoMgr>::Instance()->GetUiErrorInfo(3));
}

bool CPlaybackDownLoad::HeaderTicked(const CStandardItemModel* model) {
    // A header without a check state converts to 0, which equals Qt::Unchecked, so it reads as not
    // ticked.
    return model->headerData(ColumnIndex, Qt::Horizontal, Qt::CheckStateRole).toInt() != Qt::Unchecked;
}

// FirstChecked gives the zero-based index of a period, or a negative number when none is checked.
bool CPlaybackDownLoad::AnyPeriodChecked() const { return CPlaybackDownloadPlan::FirstChecked(Periods()) >= 0; }

void CPlaybackDownLoad::OnUpdateDownloadBtnState() {
    if (Remote() == nullptr) {
        return;
    }
    // A running download overrides the ticks. The stop, finish and exception events call this
    // again to release the button.
    if (IsDownloading()) {
        ui->m_pDownloadBtn->setEnabled(false);
        return;
    }
    ui->m_pDownloadBtn->setEnabled(HeaderTicked(m_pFileModel) || HeaderTicked(m_pTagModel) || AnyPeriodChecked());
}

// ---- starting ----

void CPlaybackDownLoad::OnDownLoad() {
    // Returns true at once when idle. With a download already running it checks the disk space,
    // and may stop that download.
    if (!IsEnableDownLoad()) {
        return;
    }
    CPlaybackRemote* remote = Remote();
    if (remote == nullptr) {
        return;
    }
    // The key stays at the largest unsigned value and the name stays empty when the camera's
    // handle is empty or throws. The permission check is made in either case.
    unsigned key = static_cast<unsigned>(-1);
    QString name;
    try {
        const Kelo7310::CHandle<Kelo7310::CStream> camera = remote->GetStreamHandle();
        if (!camera.Empty()) {
            const Kelo7310::tagStreamData record = camera->GetStreamData();
            key = static_cast<unsigned>(record.LSH);
            name = qKelo7310::ConvertToUnicode(record.Name, false);
        }
    } catch (const Kelo7310::CHandleException&) {
    }
    if (!Kelo7310::CSingleton<Kelo7310::CUserMgr>::Instance()->VerifyCurUserPermis(
            Kelo7310::tagPermissionData::DownloadRemoteFile, key)) {
        Toast(name + " " + tr("No remote download privilege."));
        return;
    }
    if (IsDownloading()) {
        return;
    }
    emit SignalBeginDownLoad();
    // The bars are cleared here and not in DownloadByTime, so that periods completed earlier in
    // the same chain keep their full bars.
    for (int period = 0; period < CPlaybackDownloadPlan::kPeriods; ++period) {
        PeriodBar(period)->setValue(0);
    }
    // True means a problem was found and already shown to the operator, so nothing is started.
    // Periods are checked before downloads by file or tag too.
    if (!CheckTimeOverlap()) {
        DownloadSwitch();
    }
}

bool CPlaybackDownLoad::CheckTimeOverlap() {
    int reversed = -1;
    switch (CPlaybackDownloadPlan::CheckPeriods(Periods(), reversed)) {
        case CPlaybackDownloadPlan::PeriodReversed: {
            const char* pieces[] = {" 1 ", " 2 ", " 3 ", " 4 "};
            // The index is zero-based while the message counts from one: reversed 1 picks " 2 ".
            Toast(tr("The segment") + pieces[reversed] + tr("the start time should be earlier than end time."));
            return true;
        }
        case CPlaybackDownloadPlan::PeriodsCross:
            Toast(tr("The time cross."));
            return true;
        case CPlaybackDownloadPlan::PeriodsFine:
            break;
    }
    return false;
}

// Tests the same three conditions as DownloadSwitch. They must stay in step, or a chain could end
// early or call a switch that finds nothing to start.
bool CPlaybackDownLoad::IsHasFile() const {
    return HeaderTicked(m_pFileModel) || AnyPeriodChecked() || HeaderTicked(m_pTagModel);
}

// Starts one kind per call, with files first, then periods, then tags. With file rows and a period
// both ticked, the period waits until the finished event comes back here and the file header is no
// longer ticked.
void CPlaybackDownLoad::DownloadSwitch() {
    if (HeaderTicked(m_pFileModel)) {
        DownloadByFile();
    } else if (AnyPeriodChecked()) {
        DownloadByTime();
    } else if (HeaderTicked(m_pTagModel)) {
        DownloadByTag();
    }
}

// The type numbers are 0 for files, 1 for periods and 2 for tags. The event handler uses them to
// decide whether progress belongs to a status cell or to a period's bar.
void CPlaybackDownLoad::DownloadByFile() { DownloadRows(0, m_pFileModel, RecordFiles()); }

void CPlaybackDownLoad::DownloadByTag() { DownloadRows(2, m_pTagModel, TagFiles()); }

void CPlaybackDownLoad::DownloadRows(int type, CStandardItemModel* model, const std::vector<CPlaybackFile*>& list) {
    m_nDownloadType = type;
    // Emptied before anything can fail, so an event after a failed start finds no cell from the
    // previous download.
    m_vecStatusItems.clear();
    CPlaybackRemote* remote = Remote();
    if (remote == nullptr) {
        return;
    }
    std::vector<bool> ticked;
    for (int row = 0; row < model->rowCount(); ++row) {
        ticked.push_back(model->item(row, ColumnIndex)->checkState() != Qt::Unchecked);
    }
    const std::vector<int> rows = CPlaybackDownloadPlan::RowsToFetch(ticked, list.size());
    // Rows past the list stand for nothing any more; left ticked they would
    // keep the chain asking for them.
    for (int row = static_cast<int>(list.size()); row < model->rowCount(); ++row) {
        model->item(row, ColumnIndex)->setCheckState(Qt::Unchecked);
    }
    // No download starts here, so no event will follow and the chain ends.
    if (rows.empty()) {
        return;
    }
    std::vector<CPlaybackFile*> files;
    QList<QStandardItem*> cells;
    for (int row : rows) {
        // File and status cell are appended together, so both lists share one index. If rows holds
        // 0 and 3, download index 1 means table row 3, and StatusCell(1) finds its cell.
        files.push_back(list[static_cast<size_t>(row)]);
        QStandardItem* status = model->item(row, ColumnStatus);
        m_vecStatusItems.append(status);
        cells.append(status);
    }
    std::vector<unsigned long> resumePositions;
    std::vector<unsigned> resumeKeys;
    // The status cells also carry how far an earlier attempt got, so they have to be read before
    // the start events overwrite them.
    CDownloadStatus::ResumeLists(cells, resumePositions, resumeKeys);
    if (remote->StartDownload(files, resumePositions, resumeKeys)) {
        // The timer runs from a successful start. The stop, finish and exception events end it.
        m_pCheckTimer->Start(kCheckMs);
    } else if (CBusinessInterfaceMgr* notices = CBusinessInterfaceMgr::Instance()) {
        notices->ShowLastErrorInfo(remote, QString(), tr("Start remote download failed!"), this);
    }
}

// Starts the first checked period that has recordings and returns; the finished event unticks it
// and comes back for the next. Suppose periods 1 and 3 are checked and period 1 has no video: it
// is reported and unticked, and period 3 starts.
void CPlaybackDownLoad::DownloadByTime() {
    m_nDownloadType = 1;
    CPlaybackRemote* remote = Remote();
    if (remote == nullptr) {
        return;
    }
    const char* const noVideo[] = {
        QT_TR_NOOP("Duration 1 download failed, there is not videos to download."),
        QT_TR_NOOP("Duration 2 download failed, there is not videos to download."),
        QT_TR_NOOP("Duration 3 download failed, there is not videos to download."),
        QT_TR_NOOP("Duration 4 download failed, there is not videos to download."),
    };
    const CPlaybackDownloadPlan::Periods periods = Periods();
    const std::vector<CPlaybackFile*> files = RecordFiles();
    for (int i = 0; i < CPlaybackDownloadPlan::kPeriods; ++i) {
        const CPlaybackDownloadPlan::Period& period = periods[static_cast<size_t>(i)];
        if (!period.checked) {
            continue;
        }
        if (CPlaybackDownloadPlan::HasFile(files, period.begin, period.end)) {
            if (remote->StartDownloadByTime(period.begin, period.end)) {
                m_pCheckTimer->Start(kCheckMs);
            } else if (CBusinessInterfaceMgr* notices = CBusinessInterfaceMgr::Instance()) {
                notices->ShowLastErrorInfo(remote, QString(), tr("Start remote download failed!"), this);
            }
            // Leaves after one attempt, successful or not. After a failure the period stays
            // checked, so the operator can try again.
            return;
        }
        Toast(tr(noVideo[i]));
        // Needed for more than display: progress goes to the first checked period, so an empty one
        // left ticked would receive the next period's progress.
        PeriodBox(i)->setChecked(false);
    }
}

// ---- running ----

QStandardItem* CPlaybackDownLoad::StatusCell(int index) const {
    // Event indexes come from the remote playback and may not match the current list. An index
    // outside it gives null.
    return index >= 0 && index < m_vecStatusItems.size() ? m_vecStatusItems[index] : nullptr;
}

void CPlaybackDownLoad::WriteLog(const CPlaybackRemoteEvent& event, int type, const char* text) {
    const unsigned none = static_cast<unsigned>(-1);
    // The log takes seconds, hence the division of the millisecond clock by 1000. The text is
    // translated first and then converted from Unicode.
    Kelo7310::CSingleton<Kelo7310::CLocalLogMgr>::Instance()->AddOperationLog(
        none, event.m_nParam1, event.m_nParam2, static_cast<long>(ZUL_GetWallTime() / 1000),
        static_cast<Kelo7310::tagOperationLog::LogType>(type), qKelo7310::ConvertFromUnicodeQString(tr(text), false),
        g_LoggedInUserKey(), false, none, false, none);
}

// Passes true for the link argument, so the path of the finished clip is shown as a link.
void CPlaybackDownLoad::ShowLinkOfEvent(const CPlaybackRemoteEvent& event) {
    Toast(qKelo7310::ConvertToUnicode(event.m_downloadClip.FilePath, false), true);
}

void CPlaybackDownLoad::OnPlaybackRemoteEvent(CPlaybackRemoteEvent& event) {
    // Files and tags share all the row handling, because both fill m_vecStatusItems in
    // DownloadRows.
    const bool byRows = m_nDownloadType == 0 || m_nDownloadType == 2;
    const bool byTime = m_nDownloadType == 1;
    switch (event.m_nState) {
        case CObservablePlaybackRemote::StateDownloadStart:
            UpdateState(true);
            OnUpdateDownloadBtnState();
            WriteLog(event, Kelo7310::tagOperationLog::StartPlaybackDownload, "Start Remote Files Download");
            break;
        case CObservablePlaybackRemote::StateDownloadStop:
            // The timer stops first in each of the ending events, so no further check runs for a
            // download that is over.
            m_pCheckTimer->Stop();
            UpdateState(false);
            OnUpdateDownloadBtnState();
            if (byRows) {
                QStandardItem* cell = StatusCell(event.m_nFinishedIndex);
                if (cell == nullptr) {
                    return;
                }
                CDownloadStatus::ApplyState(cell, event.m_nState);
            } else if (byTime) {
                CheckTimeDownLoadProgress(static_cast<unsigned>(event.m_nTotalDownloadPos));
            } else {
                return;
            }
            ShowLinkOfEvent(event);
            WriteLog(event, Kelo7310::tagOperationLog::StopPlaybackDownload, "Stop Remote Files Download");
            if (m_nSpaceError != 0) {
                ToastAndEvent(Kelo7310::CSingleton<CErrorInfoMgr>::Instance()->GetUiErrorInfo(m_nSpaceError));
                m_nSpaceError = 0;
            }
            break;
        case CObservablePlaybackRemote::StateDownloadFinished:
            m_pCheckTimer->Stop();
            UpdateState(false);
            OnUpdateDownloadBtnState();
            WriteLog(event, Kelo7310::tagOperationLog::StopPlaybackDownload, "Stop Remote Files Download");
            if (byTime) {
                // The progress has to be written before the box is unticked below. Afterwards
                // FirstChecked would name the next period, and its bar would receive this one's
                // final value.
                CheckTimeDownLoadProgress(static_cast<unsigned>(event.m_nTotalDownloadPos));
                const int done = CPlaybackDownloadPlan::FirstChecked(Periods());
                if (done >= 0) {
                    PeriodBox(done)->setChecked(false);
                }
            }
            // Goes on with whatever is still ticked. The completion message thus appears once, at
            // the end of the whole chain, not after each part.
            if (IsHasFile()) {
                DownloadSwitch();
            } else {
                Toast(m_strName + tr("Download Completed."));
            }
            break;
        case CObservablePlaybackRemote::StateDownloadException:
            m_pCheckTimer->Stop();
            UpdateState(false);
            OnUpdateDownloadBtnState();
            // A broken download does not go on to the next item. The ticks stay, so the operator
            // can start the rest again.
            Toast(m_strName + tr("Download Exception."));
            if (byRows) {
                CDownloadStatus::ApplyState(StatusCell(event.m_nFinishedIndex), event.m_nState,
                                            static_cast<unsigned>(event.m_nNotifyValue));
            } else if (byTime) {
                CheckTimeDownLoadProgress(static_cast<unsigned>(event.m_nTotalDownloadPos));
            }
            break;
        case CObservablePlaybackRemote::StateDownloadFileStart:
            if (byRows) {
                CDownloadStatus::ApplyState(StatusCell(event.m_nDownloadIndex), event.m_nState);
            }
            break;
        case CObservablePlaybackRemote::StateDownloadFileFinished:
            if (byRows) {
                QStandardItem* cell = StatusCell(event.m_nDownloadIndex);
                if (cell == nullptr) {
                    return;
                }
                CDownloadStatus::ApplyState(cell, event.m_nState);
                // The cell leads to its own model, so the same lines serve the file table and the
                // tag table.
                if (QStandardItemModel* model = cell->model()) {
                    if (QStandardItem* number = model->item(cell->row(), ColumnIndex)) {
                        // Unticking marks the row as done. Otherwise the next DownloadSwitch in
                        // the chain would fetch the file again. It also lowers the total size,
                        // through itemChanged.
                        number->setCheckState(Qt::Unchecked);
                    }
                }
            }
            ShowLinkOfEvent(event);
            break;
        default:
            break;
    }
}

// Locks the lists and periods during a download, since the event indexes and FirstChecked rely on
// the ticks made at the start. Time fields come back just for periods that are checked.
void CPlaybackDownLoad::UpdateState(bool bDownloading) {
    ui->m_pFileView->setEnabled(!bDownloading);
    ui->m_pTagsView->setEnabled(!bDownloading);
    for (int period = 0; period < CPlaybackDownloadPlan::kPeriods; ++period) {
        QCheckBox* box = PeriodBox(period);
        box->setEnabled(!bDownloading);
        BeginEdit(period)->setEnabled(!bDownloading && box->isChecked());
        EndEdit(period)->setEnabled(!bDownloading && box->isChecked());
    }
    ui->m_pStopBtn->setEnabled(bDownloading);
    ui->m_pSetSpeedBtn->setEnabled(bDownloading);
}

void CPlaybackDownLoad::CheckTimeDownLoadProgress(unsigned int nPos) {
    if (m_nDownloadType != 1) {
        return;
    }
    // The timer passes kNoPos to ask for the current position. The ending events pass their own
    // value, because the download is no longer running by then and could not be asked.
    if (nPos == kNoPos) {
        if (!IsDownloading()) {
            return;
        }
        // No null test is needed: IsDownloading returned true just above, which requires a
        // playback.
        nPos = static_cast<unsigned>(Remote()->GetTotalDownloadPos());
    }
    const int period = CPlaybackDownloadPlan::FirstChecked(Periods());
    if (period >= 0) {
        PeriodBar(period)->setValue(static_cast<int>(nPos));
    }
}

void CPlaybackDownLoad::OnDownLoadCheck() {
    // Called for its effect, with the result ignored: it may stop the download when space runs
    // short. The progress check after it copes with that, as it returns when nothing is running.
    IsEnableDownLoad();
    CheckTimeDownLoadProgress(kNoPos);
    CheckHDFreeSpace();
}

bool CPlaybackDownLoad::IsEnableDownLoad() {
    if (Remote() == nullptr) {
        return false;
    }
    if (!IsDownloading()) {
        return true;
    }
    // A result other than 0 is an error number, which GetUiErrorInfo turns into the text shown.
    m_nSpaceError = static_cast<unsigned>(CheckVedioSpace(QString()));
    if (m_nSpaceError == 0) {
        return true;
    }
    OnStopDonload();
    ToastAndEvent(Kelo7310::CSingleton<CErrorInfoMgr>::Instance()->GetUiErrorInfo(m_nSpaceError));
    return false;
}

// Asks for the stop and ends the checks. The controls are unlocked by the StateDownloadStop event,
// not here.
void CPlaybackDownLoad::OnStopDonload() {
    CPlaybackRemote* remote = Remote();
    if (remote == nullptr) {
        return;
    }
    remote->StopDownload();
    m_pCheckTimer->Stop();
}

void CPlaybackDownLoad::OnSetFlowControl() {
    CPlaybackRemote* remote = Remote();
    // The speed applies to the running downloader, so there is nothing to set while idle. The
    // button can be reached before the first download, which makes this test necessary.
    if (remote == nullptr || !remote->GetDownloader().IsDownloading()) {
        Toast(tr("Flow control set when downloading."));
        return;
    }
    // An empty field converts to 0, and that value is passed on like a typed one.
    const unsigned speed = ui->m_pSpeedLineEdit->text().toUInt();
    Toast(remote->GetDownloader().SetDownloadSpeed(speed) ? tr("Flow control set successful.")
                                                          : tr("Flow control set failed."));
}
