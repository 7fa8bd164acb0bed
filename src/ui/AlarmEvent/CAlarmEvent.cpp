/*
 * Runs the panel that lists alarms and events in one table view, by swapping the alarm proxy or
 * the event proxy in as its model. New rows arrive through the proxies' rowsInserted signals and
 * set the title, while clicks and finished edits come back from the view as proxy indexes.
 * m_bAlarmList tells which list is shown; m_bRaise, m_bAutoHide and m_nMaxSize together decide the
 * panel's height and whether the pointer may raise or lower it. A notation written on a start row
 * waits in m_pBackup when its stop row is not listed yet.
 */
#include "AlarmEvent/CAlarmEvent.h"

#include "Alarm/Core/CAlarmMgr.h"
#include "AlarmEvent/CAlarmDataBackup.h"
#include "AlarmEvent/CAlarmModel.h"
#include "AlarmEvent/CAlarmPreview.h"
#include "BusinessRelated/OperationLog.h"
#include "BusinessRelated/SendEmail.h"
#include "BusinessRelated/CBusinessInterfaceMgr.h"
#include "ResourceModel/CModelManager.h"
#include "CViewStoregeManager.h"
#include "InfoMgr/LocalLogMgr/CLocalLogMgr.h"
#include "InfoMgr/SystemCfgMgr/CSystemCfgMgr.h"
#include "InfoMgr/UserMgr/CUser.h"
#include "InfoMgr/UserMgr/CUserMgr.h"
#include "Public/Base/CTimerFactory.h"
#include "Public/CModalSeam.h"
#include "Public/CSingleton.h"
#include "Public/Dialog/CWarningDlg.h"
#include "Public/GuiTextCodec.h"
#include "Public/Layout/CColumnFitter.h"
#include "Public/struFrameTypeData.h"
#include "ui_CAlarmEventClass.h"

#include <QBrush>
#include <QColor>
#include <QCursor>
#include <QHeaderView>
#include <QIcon>
#include <QMenu>
#include <QSortFilterProxyModel>
#include <QStandardItemModel>
#include <QStringList>

namespace {

// The alarm types of each filter box, in pattern order. Type 11 and the
// types outside these groups are never shown.
const int kPanelMotionTypes[] = {3, 901, 904, 1001};
const int kPanelVideoTypes[] = {2, 6, 9, 1101, 1102, 1201, 1202};
const int kPanelInputTypes[] = {0};
const int kPanelDeviceTypes[] = {1, 4, 5, 7, 8, 10, 12, 13};

// Joins the filter keys of one group into a regular-expression alternation. The array length is
// deduced, so a type added to a list is picked up without further change. The four motion types
// give four keys with three bars between them; the single input type gives its key with no bar.
template <size_t N>
QString PanelFilterPattern(const int (&types)[N]) {
    QStringList keys;
    for (int type : types) {
        keys << CAlarmModel::FilterKey(type);
    }
    return keys.join(QLatin1Char('|'));
}

QString PanelButtonSheet(const char* normal, const char* hover) {
    return QStringLiteral(
               "QPushButton{border-image: url(%1); border: none; margin: 0px;}"
               "QPushButton:hover{border-image: url(%2);}")
        .arg(QLatin1String(normal), QLatin1String(hover));
}

// arg() replaces every %1, so 118 gives rgb(118, 118, 118), an even grey.
QString PanelTabSheet(int grey) {
    return QStringLiteral("QToolButton{color: rgb(255, 255, 255); background-color: rgb(%1, %1, %1); border: none;}")
        .arg(grey);
}

const int kPanelActiveTabGrey = 118;
const int kPanelOtherTabGrey = 79;
// As unsigned int this becomes 4294967295, the value CAlarmData uses for no channel.
// OnEditingFinished() passes it for keys that do not apply.
const int kPanelNoKey = -1;

}  // namespace

CAlarmEvent::CAlarmEvent(QWidget* parent)
    : CBaseFrame(parent), m_ui(std::make_unique<KeloUiForMac::Ui_CAlarmEventClass>()) {
    m_ui->setupUi(this);
    InitAlarmTable();
    // This runs before m_pAutoHideTimer is created, so HideAlarmEventList() must not touch the
    // timer. Its Raise signal reaches nobody outside, as the panel is still being constructed.
    HideAlarmEventList();
    m_pBackup = new CAlarmDataBackup;

    connect(m_ui->m_pClearAlarmBtn, &QToolButton::clicked, this, &CAlarmEvent::OnClear);
    connect(m_ui->m_pVoiceBtn, &QToolButton::clicked, this, &CAlarmEvent::OnVoiceBtnClicked);
    connect(m_ui->m_pAlarmAutoPreviewBtn, &QToolButton::clicked, this, &CAlarmEvent::OnAutoPreviewBtnClicked);
    connect(m_ui->m_pBtnAlarm, &QToolButton::clicked, this, &CAlarmEvent::OnAlarmbtnClicked);
    connect(m_ui->m_pBtnEvents, &QToolButton::clicked, this, &CAlarmEvent::OnEventBtnClicked);
    for (QCheckBox* box : {m_ui->pMotionChBox, m_ui->pVideoChBox, m_ui->pInputChBox, m_ui->pDeviceChBox}) {
        connect(box, &QCheckBox::stateChanged, this, &CAlarmEvent::OnStateChanged);
    }
    connect(m_ui->pAlarmView, &CTableView::ClickedBtn, this, &CAlarmEvent::OnClickAction);
    connect(m_ui->pAlarmView, &CTableView::SignalEditingFinished, this, &CAlarmEvent::OnEditingFinished);
    connect(m_ui->m_pLockBtn, &QPushButton::clicked, this, &CAlarmEvent::OnLock);

    m_pAutoHideTimer = CTimerFactory::Create(this);
    connect(m_pAutoHideTimer, &CWidgetTimer::SignalTimeout, this, &CAlarmEvent::OnAutoHide);
    connect(m_ui->pAlarmView->header(), &QHeaderView::sectionClicked, this, &CAlarmEvent::OnSortTable);

    // Checked only after stateChanged is connected and the alarm proxy exists: each box that
    // changes here runs OnStateChanged(), which writes the filter into that proxy.
    for (QCheckBox* box : {m_ui->pMotionChBox, m_ui->pVideoChBox, m_ui->pInputChBox, m_ui->pDeviceChBox}) {
        box->setChecked(true);
    }
}

CAlarmEvent::~CAlarmEvent() {
    // A plain pointer with no Qt parent, so it has to be freed by hand.
    delete m_pBackup;
    m_pBackup = nullptr;
}

int CAlarmEvent::GetType() { return qKelo7310::struFrameTypeData::AlarmEvent; }

void CAlarmEvent::InitAlarmTable() {
    CTableView* view = m_ui->pAlarmView;
    view->SetOpenMouseState(true);
    view->setSortingEnabled(true);
    view->setAutoScroll(false);

    m_pAlarmModel = new CAlarmModel(this);
    view->setSelectionMode(QAbstractItemView::ContiguousSelection);
    m_pAlarmProxy = new QSortFilterProxyModel(this);
    m_pAlarmProxy->setSourceModel(m_pAlarmModel);
    // The filter tests kFilterKeyRole of the content column, not the text shown there, so the
    // wording of an alarm does not decide which box shows it.
    m_pAlarmProxy->setFilterKeyColumn(CAlarmModel::ColumnContent);
    m_pAlarmProxy->setFilterRole(CAlarmModel::kFilterKeyRole);
    view->sortByColumn(0, view->header()->sortIndicatorOrder());

    // The event model comes from CModelManager and is not created here. The cast gives null for
    // anything but a QStandardItemModel, which is why OnClear() tests the pointer and
    // OnSelectionChanged() tests the proxy's source model.
    m_pEventModel = qobject_cast<QStandardItemModel*>(
        Kelo7310::CSingleton<CModelManager>::Instance()->GetModel(CModelManager::kEventModel));
    m_pEventProxy = new QSortFilterProxyModel(this);
    m_pEventProxy->setSourceModel(m_pEventModel);

    view->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(view, &QWidget::customContextMenuRequested, this, &CAlarmEvent::RightMouseResponse);
    // Has to follow the creation of m_pAlarmProxy, which it puts into the view.
    SetListStyle(true);

    connect(m_pAlarmModel, &CAlarmModel::SignalOutoPreview, this, &CAlarmEvent::OnAutoPreview);
    // Listening to the proxies, not the models, makes iStart a proxy row, and an alarm that the
    // filter holds back on arrival does not change the title.
    connect(m_pAlarmProxy, &QAbstractItemModel::rowsInserted, this, &CAlarmEvent::OnAlarmRowInserted);
    connect(m_pEventProxy, &QAbstractItemModel::rowsInserted, this, &CAlarmEvent::OnEventRowInserted);

    m_ui->m_pAlarmAutoPreviewBtn->setToolTip(tr("Open AutoPreview"));
    m_ui->m_pClearAlarmBtn->setToolTip(tr("Clear Info"));
    m_ui->m_pVoiceBtn->setToolTip(tr("Open Sound"));
    m_ui->m_pLockBtn->setToolTip(tr("Auto Hide"));
    m_ui->btnMaxsize->setToolTip(tr("Maximize"));
    m_ui->btnShowHideContent->setToolTip(tr("Show"));
}

// Swaps the view's model and what depends on it: tab colours, column widths and the selection
// connection. The tab slots set m_bAlarmList just before the call; flag and argument must agree,
// since OnClear() and OnSortTable() go by the flag.
void CAlarmEvent::SetListStyle(bool alarm) {
    CTableView* view = m_ui->pAlarmView;
    m_ui->m_pBtnAlarm->setStyleSheet(PanelTabSheet(alarm ? kPanelActiveTabGrey : kPanelOtherTabGrey));
    m_ui->m_pBtnEvents->setStyleSheet(PanelTabSheet(alarm ? kPanelOtherTabGrey : kPanelActiveTabGrey));
    if (alarm) {
        view->setModel(m_pAlarmProxy);
        const int widths[] = {30, 140, 60, 200, 200, 60, 60};
        for (int column = 0; column < 7; ++column) {
            view->setColumnWidth(column, widths[column]);
        }
    } else {
        view->setModel(m_pEventProxy);
        view->setColumnWidth(0, 120);
    }
    // Made at the first call and kept for both models. FitAll() comes after the widths above, so
    // that it works on the columns of the model just installed.
    if (m_columnFitter == nullptr) {
        m_columnFitter = new CColumnFitter(view);
    }
    m_columnFitter->FitAll();
    // Each model comes with a selection model of its own.
    if (view->selectionModel() != nullptr) {
        // UniqueConnection keeps a repeated call with the same selection model from running the
        // slot twice for one change.
        connect(view->selectionModel(), &QItemSelectionModel::selectionChanged, this, &CAlarmEvent::OnSelectionChanged,
                Qt::UniqueConnection);
    }
}

// The model is swapped only when the other list is showing, so a click on the active tab does not
// reset the column widths. A maximised panel is not raised, because ShowAlarmEventList() would fix
// its height at kRaisedHeight.
void CAlarmEvent::OnAlarmbtnClicked() {
    if (!m_bAlarmList) {
        m_bAlarmList = true;
        SetListStyle(true);
    }
    if (m_nMaxSize == 0) {
        ShowAlarmEventList();
    }
}

void CAlarmEvent::OnEventBtnClicked() {
    if (m_bAlarmList) {
        m_bAlarmList = false;
        SetListStyle(false);
    }
    if (m_nMaxSize == 0) {
        ShowAlarmEventList();
    }
}

void CAlarmEvent::ShowAlarmEventList() {
    m_bRaise = true;
    // setFixedHeight() sets the minimum and the maximum alike, so EnterMaximised() has to reset
    // both.
    setFixedHeight(kRaisedHeight);
    m_ui->pAlarmView->show();
    m_ui->pFrameDown->show();
    m_ui->btnShowHideContent->setStyleSheet(
        PanelButtonSheet(":/images/AlarmEvent/hide.png", ":/images/AlarmEvent/HideOn.png"));
    m_ui->btnShowHideContent->setToolTip(tr("Hide"));
    emit Raise(true);
}

void CAlarmEvent::HideAlarmEventList() {
    m_bRaise = false;
    m_ui->pAlarmView->hide();
    m_ui->pFrameDown->hide();
    // Lowered, the panel is its header bar.
    setFixedHeight(kDockedHeight);
    m_ui->btnShowHideContent->setStyleSheet(
        PanelButtonSheet(":/images/AlarmEvent/show.png", ":/images/AlarmEvent/ShowOn.png"));
    m_ui->btnShowHideContent->setToolTip(tr("Show"));
    emit Raise(false);
}

// No connect() in the constructor names this slot. It follows Qt's on_object_signal naming, which
// connectSlotsByName() relies on, so renaming the slot or the button would cut the link. The same
// goes for on_btnMaxsize_clicked().
void CAlarmEvent::on_btnShowHideContent_clicked() {
    show();
    m_ui->btnMaxsize->show();
    m_ui->btnShowHideContent->show();
    if (m_bRaise) {
        HideAlarmEventList();
    } else {
        ShowAlarmEventList();
    }
}

// Shared by both ways into the maximised state. The timer is stopped so that a pending auto-hide
// cannot lower the panel, and while m_nMaxSize is 1 the enter, leave and auto-hide handlers return
// early. OnCloseTab() leads back to the docked state.
void CAlarmEvent::EnterMaximised() {
    m_pAutoHideTimer->Stop();
    m_ui->btnMaxsize->hide();
    m_ui->btnShowHideContent->hide();
    m_ui->pAlarmView->show();
    m_ui->pFrameDown->show();
    // A page of its own: as high as its tab lets it be.
    setMinimumHeight(0);
    setMaximumHeight(QWIDGETSIZE_MAX);
    m_ui->m_pLockBtn->hide();
    m_bAutoHide = false;
    m_nMaxSize = 1;
}

void CAlarmEvent::OnMaxsizeState() {
    EnterMaximised();
    emit ShowMaxSize();
}

// Unlike OnMaxsizeState(), this also asks for a tab, sending the same frame type that GetType()
// returns.
void CAlarmEvent::on_btnMaxsize_clicked() {
    m_bRaise = false;
    EnterMaximised();
    emit ShowAlarmToTab(qKelo7310::struFrameTypeData::AlarmEvent);
    emit ShowMaxSize();
}

// Shows the buttons that EnterMaximised() hid and lowers the panel to its header bar. The lock
// button gets the icon for auto-hide off, because EnterMaximised() cleared m_bAutoHide. With
// m_nMaxSize back at 0, a click on either tab raises the panel again.
void CAlarmEvent::OnCloseTab() {
    show();
    m_ui->btnMaxsize->show();
    m_ui->btnShowHideContent->show();
    m_ui->m_pLockBtn->show();
    HideAlarmEventList();
    m_ui->m_pLockBtn->setStyleSheet(
        PanelButtonSheet(":/images/AlarmEvent/ding.png", ":/images/AlarmEvent/ding_hover.png"));
    m_nMaxSize = 0;
}

// Toggles auto-hide. The icon shows the present state, while the tool tip names what the next
// click does. Switching it on moves nothing at once: the panel is lowered only after the pointer
// leaves it. While maximised, auto-hide is held off.
void CAlarmEvent::OnLock() {
    if (m_nMaxSize == 1) {
        m_bAutoHide = false;
        return;
    }
    m_bAutoHide = !m_bAutoHide;
    if (m_bAutoHide) {
        m_ui->m_pLockBtn->setStyleSheet(
            PanelButtonSheet(":/images/AlarmEvent/ding_release.png", ":/images/AlarmEvent/ding_release_hover.png"));
        m_ui->m_pLockBtn->setToolTip(tr("Lock"));
    } else {
        m_ui->m_pLockBtn->setStyleSheet(
            PanelButtonSheet(":/images/AlarmEvent/ding.png", ":/images/AlarmEvent/ding_hover.png"));
        m_ui->m_pLockBtn->setToolTip(tr("Auto Hide"));
    }
}

// With auto-hide on, the pointer raises a lowered panel, and coming back before kAutoHideDelayMs
// has run out cancels the pending hide.
void CAlarmEvent::enterEvent(QEvent* event) {
    CBaseFrame::enterEvent(event);
    if (m_nMaxSize == 1 || !m_bAutoHide) {
        return;
    }
    if (m_pAutoHideTimer->IsActive()) {
        m_pAutoHideTimer->Stop();
    }
    if (!m_bRaise) {
        ShowAlarmEventList();
    }
}

void CAlarmEvent::leaveEvent(QEvent* event) {
    CBaseFrame::leaveEvent(event);
    if (m_nMaxSize == 1 || !m_bAutoHide) {
        return;
    }
    // A lowered panel has nothing to hide, so only a raised one starts the delay.
    if (m_bRaise) {
        m_pAutoHideTimer->Start(kAutoHideDelayMs);
    }
}

void CAlarmEvent::OnAutoHide() {
    if (m_nMaxSize == 1) {
        return;
    }
    // Stopping the timer here makes one leave lead to one hide, even if the timer repeats.
    m_pAutoHideTimer->Stop();
    HideAlarmEventList();
}

// The model holds the sound state, and the button only mirrors it: the icon shows the state, the
// tool tip the next action. OnAutoPreviewBtnClicked() works the same way.
void CAlarmEvent::OnVoiceBtnClicked() {
    if (m_pAlarmModel->IsVoiceOpened()) {
        m_pAlarmModel->SetOpenVoice(false);
        m_ui->m_pVoiceBtn->setIcon(QIcon(QStringLiteral(":/images/public/Volume/CloseSound.png")));
        m_ui->m_pVoiceBtn->setToolTip(tr("Open Sound"));
    } else {
        m_pAlarmModel->SetOpenVoice(true);
        m_ui->m_pVoiceBtn->setIcon(QIcon(QStringLiteral(":/images/public/Volume/OpenSound.png")));
        m_ui->m_pVoiceBtn->setToolTip(tr("Close Sound"));
    }
}

void CAlarmEvent::OnAutoPreviewBtnClicked() {
    if (m_pAlarmModel->IsAutoPreview()) {
        m_pAlarmModel->SetAutoPreview(false);
        m_ui->m_pAlarmAutoPreviewBtn->setIcon(QIcon(QStringLiteral(":/images/AlarmEvent/Alarm.png")));
        m_ui->m_pAlarmAutoPreviewBtn->setToolTip(tr("Open AutoPreview"));
    } else {
        m_pAlarmModel->SetAutoPreview(true);
        m_ui->m_pAlarmAutoPreviewBtn->setIcon(QIcon(QStringLiteral(":/images/AlarmEvent/AlarmPreview.png")));
        m_ui->m_pAlarmAutoPreviewBtn->setToolTip(tr("Close AutoPreview"));
    }
}

// Looks the preview up among the panel's direct children instead of storing a pointer, so there is
// none to go stale once the window is deleted. Previews must therefore be created with this panel
// as parent. Gives null when none is open.
CAlarmPreview* CAlarmEvent::GetPreview() const {
    // A closed window waits for its deferred deletion; it counts as gone.
    for (CAlarmPreview* preview : findChildren<CAlarmPreview*>(QString(), Qt::FindDirectChildrenOnly)) {
        if (!preview->IsClosed()) {
            return preview;
        }
    }
    return nullptr;
}

// An open window is switched to the new alarm, so clicking through several alarms does not pile up
// windows.
void CAlarmEvent::OpenPreview(unsigned int alarmId) {
    CAlarmPreview* preview = GetPreview();
    if (preview != nullptr) {
        preview->SetAlarmId(alarmId);
    } else {
        preview = new CAlarmPreview(alarmId, m_pAlarmModel, this);
    }
    preview->show();
}

// Unlike OpenPreview(), this leaves an open preview on its alarm, so a new alarm does not replace
// the one being watched. Otherwise it opens the first alarm the model lists as valid for preview.
void CAlarmEvent::OnAutoPreview() {
    if (GetPreview() != nullptr) {
        return;
    }
    const QList<QModelIndex> listed = m_pAlarmModel->GetValidPreviewIndexs();
    if (listed.isEmpty()) {
        return;
    }
    auto* preview = new CAlarmPreview(listed.first().data(CAlarmModel::kIdRole).toUInt(), m_pAlarmModel, this);
    preview->show();
}

void CAlarmEvent::OnUpdate() {
    if (CAlarmPreview* preview = GetPreview()) {
        preview->close();
    }
}

// Rebuilds the filter from the checked boxes. The fixed text at the start keeps the pattern from
// being empty: an empty pattern would match every row, so unchecking all the boxes would show
// everything. With only the input box checked, the pattern is that text, a bar and the key of type
// 0.
void CAlarmEvent::OnStateChanged(int) {
    QString pattern = QStringLiteral("Filter All Alarm.");
    const struct {
        QCheckBox* box;
        QString keys;
    } groups[] = {{m_ui->pMotionChBox, PanelFilterPattern(kPanelMotionTypes)},
                  {m_ui->pVideoChBox, PanelFilterPattern(kPanelVideoTypes)},
                  {m_ui->pInputChBox, PanelFilterPattern(kPanelInputTypes)},
                  {m_ui->pDeviceChBox, PanelFilterPattern(kPanelDeviceTypes)}};
    for (const auto& group : groups) {
        if (group.box->isChecked()) {
            pattern += QLatin1Char('|') + group.keys;
        }
    }
    m_filterRegExp.setPattern(pattern);
    m_pAlarmProxy->setFilterRegularExpression(m_filterRegExp);
}

// Column 0 of the alarm list sorts by kSortKeyRole, its other columns by the text shown. As text,
// 10 comes before 9.
void CAlarmEvent::OnSortTable(int section) {
    if (m_bAlarmList) {
        m_pAlarmProxy->setSortRole(section == 0 ? CAlarmModel::kSortKeyRole : int(Qt::DisplayRole));
    }
    m_pEventProxy->setSortRole(Qt::DisplayRole);
}

void CAlarmEvent::SetTitle(const QString& title) {
    m_ui->m_pInformationLabel->setText(title);
    m_ui->m_pInformationLabel->setToolTip(title);
}

void CAlarmEvent::OnAlarmRowInserted(const QModelIndex&, int iStart, int) {
    // The proxy reports where the new row stands, whatever the sorting; a
    // row taken by position (row 0, the last) would be another alarm's
    // while the IDs sort as text.
    const QModelIndex keys = m_pAlarmProxy->index(iStart, CAlarmModel::ColumnPreview);
    if (!keys.isValid()) {
        return;
    }
    // A stop row asks for the notation left by its start row. The key must be built from the same
    // roles and detail text as in OnEditingFinished(), or nothing matches. If a start row with
    // type 3, source 0, device 7, channel 2 and time 1000 was given "checked", the stop row with
    // the same keys and detail receives "checked", and the backup forgets it.
    if (!keys.data(CAlarmModel::kIsStartRole).toBool()) {
        const QString notation = m_pBackup->FindAlarmComment(
            keys.data(CAlarmModel::kTypeRole).toInt(), keys.data(CAlarmModel::kSourceRole).toInt(),
            keys.data(CAlarmModel::kDeviceRole).toUInt(), keys.data(CAlarmModel::kChannelRole).toUInt(),
            keys.data(CAlarmModel::kTimeRole).toInt(),
            m_pAlarmProxy->index(iStart, CAlarmModel::ColumnDetail).data().toString());
        if (!notation.isEmpty()) {
            // Sorting and filtering shift the rows: proxy row 0 may be source row 5. Writing to
            // the model with the proxy's row number would put the notation on another alarm.
            const QModelIndex source = m_pAlarmProxy->mapToSource(keys);
            m_pAlarmModel->setData(m_pAlarmModel->index(source.row(), CAlarmModel::ColumnNotation), notation);
        }
    }
    m_strAlarmInfo = m_pAlarmProxy->index(iStart, CAlarmModel::ColumnContent).data().toString();
    SetTitle(m_strAlarmInfo);
}

void CAlarmEvent::OnEventRowInserted(const QModelIndex&, int iStart, int) {
    m_strEventInfo = m_pEventProxy->index(iStart, 1).data().toString();
    SetTitle(m_strEventInfo);
}

// Turns the text of the selected rows black in every column. It takes the proxy from the view, so
// it serves both lists. The colour is written to the source model, so it stays after the selection
// moves on.
void CAlarmEvent::OnSelectionChanged(const QItemSelection&, const QItemSelection&) {
    QItemSelectionModel* selection = m_ui->pAlarmView->selectionModel();
    auto* proxy = qobject_cast<QSortFilterProxyModel*>(m_ui->pAlarmView->model());
    if (selection == nullptr || proxy == nullptr || proxy->sourceModel() == nullptr) {
        return;
    }
    QAbstractItemModel* source = proxy->sourceModel();
    for (const QModelIndex& row : selection->selectedRows(0)) {
        const int sourceRow = proxy->mapToSource(row).row();
        for (int column = 0; column < source->columnCount(); ++column) {
            source->setData(source->index(sourceRow, column), QBrush(QColor(0, 0, 0)), Qt::ForegroundRole);
        }
    }
}

// The mail settings count as cleared when every text is empty, the port is 25, the usual SMTP
// port, and SSL is off; no settings at all count too. One difference is enough to count as
// configured, such as port 465 with all texts empty.
bool CAlarmEvent::IsEmailCleared() {
    const Kelo7310::CEmailCfg* mail = Kelo7310::CSingleton<Kelo7310::CSystemCfgMgr>::Instance()->GetEmailCfg();
    if (mail == nullptr) {
        return true;
    }
    return mail->GetSMTPAddr().empty() && mail->GetSMTPPort() == 25 && mail->GetSMTPUserName().empty() &&
           mail->GetSMTPPwd().empty() && mail->GetEmailFrom().empty() && mail->GetEmailTo().empty() && !mail->GetSSL();
}

// The privilege is tested first, so a user who may not send mail is not asked to configure it.
// Accepting that question opens the options and ends the call: the alarm is not mailed afterwards
// by itself.
void CAlarmEvent::SendAlarmEmail(int proxyRow) {
    if (!Kelo7310::CSingleton<Kelo7310::CUserMgr>::Instance()->VerifyCurUserPermis(
            Kelo7310::tagPermissionData::SendEmail, Kelo7310::CUser::s_uNoneParam)) {
        if (CBusinessInterfaceMgr* service = CBusinessInterfaceMgr::Instance()) {
            service->ShowInfoAtRightBottomANDAddEvent(QObject::tr("No email privilege."), this);
        }
        return;
    }
    if (IsEmailCleared()) {
        if (CWarningDlg::CheckMessageInfo(tr("Information"), tr("Do you want to configure email?"), this) == 1) {
            Kelo7310::CSingleton<CViewStoregeManager>::Instance()->ShowSystemOptionWidget(4);
        }
        return;
    }
    // Reads the row through the proxy, as proxyRow counts the rows on show. Two spaces follow each
    // cell, so cells A and B give "A  B  ".
    QString body;
    for (int column = 0; column < m_pAlarmProxy->columnCount(); ++column) {
        body += m_pAlarmProxy->index(proxyRow, column).data().toString() + QStringLiteral("  ");
    }
    SendEmail(tr("Alarm"), body, QStringList(), this);
}

void CAlarmEvent::OnClickAction(const QModelIndex& index) {
    // The view also shows events, and their columns mean something else; comparing the model drops
    // those clicks.
    if (!index.isValid() || index.model() != m_pAlarmProxy) {
        return;
    }
    if (index.column() == CAlarmModel::ColumnEmail) {
        SendAlarmEmail(index.row());
    } else if (index.column() == CAlarmModel::ColumnPreview) {
        OpenPreview(index.data(CAlarmModel::kIdRole).toUInt());
    }
}

// Carries a finished notation to the other row with the same ID, to the backup and to the alarm
// log. The index comes from the proxy, but from the search on, rows are source rows.
void CAlarmEvent::OnEditingFinished(const QModelIndex& miIndex) {
    if (!miIndex.isValid() || miIndex.model() != m_pAlarmProxy) {
        return;
    }
    const QString notation = miIndex.data().toString();
    const unsigned int id = m_pAlarmProxy->index(miIndex.row(), CAlarmModel::ColumnId).data().toString().toUInt();
    const int edited = m_pAlarmProxy->mapToSource(miIndex).row();

    bool twin = false;
    // Searching the source model also finds a twin that the filter hides. The edited row is
    // skipped, as it would match itself, and the first match ends the search. If source rows 4 and
    // 9 both have ID 12, editing row 9 copies the text to row 4.
    for (int row = 0; row < m_pAlarmModel->rowCount(); ++row) {
        if (row != edited && m_pAlarmModel->item(row, CAlarmModel::ColumnId)->text().toUInt() == id) {
            m_pAlarmModel->item(row, CAlarmModel::ColumnNotation)->setText(notation);
            twin = true;
            break;
        }
    }

    const QStandardItem* keys = m_pAlarmModel->item(edited, CAlarmModel::ColumnPreview);
    const int type = keys->data(CAlarmModel::kTypeRole).toInt();
    const int source = keys->data(CAlarmModel::kSourceRole).toInt();
    const unsigned int device = keys->data(CAlarmModel::kDeviceRole).toUInt();
    const unsigned int channel = keys->data(CAlarmModel::kChannelRole).toUInt();
    const long time = keys->data(CAlarmModel::kTimeRole).toInt();
    const QString detail = m_pAlarmModel->item(edited, CAlarmModel::ColumnDetail)->text();
    // A start row without a twin still waits for its stop row, so its notation is stored, or
    // forgotten if it was emptied. With a twin, the text has just been copied and needs no backup.
    // Editing a stop row drops any entry still held for that alarm.
    if (keys->data(CAlarmModel::kIsStartRole).toBool()) {
        if (!twin) {
            m_pBackup->BackupAlarmData(type, source, device, channel, time, detail, notation);
        }
    } else {
        m_pBackup->RemoveBackup(type, source, device, channel, time, detail);
    }

    const unsigned int none = static_cast<unsigned int>(kPanelNoKey);
    // The one device key goes into one of two places, chosen by source, and the other gets none.
    // With source 0 and device 7 the arguments are 7, channel, none; with source 1 they are none,
    // channel, 7. This runs for start and stop rows alike, and for an emptied notation too.
    Kelo7310::CSingleton<Kelo7310::CLocalLogMgr>::Instance()->SetAlarmLogComment(
        qKelo7310::ConvertFromUnicodeQString(notation, false), source == 0 ? device : none, channel,
        source == 1 ? device : none, none, time, static_cast<Kelo7310::tagALarmLog::LogType>(type),
        qKelo7310::ConvertFromUnicodeQString(detail, false), g_LoggedInUserKey());
}

// Clears only the list on show. An empty list returns before the question is asked. The count is
// taken from the source model, so alarms hidden by the filter are counted and cleared as well.
void CAlarmEvent::OnClear() {
    if (m_bAlarmList) {
        if (m_pAlarmModel->rowCount() == 0 ||
            CWarningDlg::CheckMessageInfo(tr("Information"), tr("Are you sure you want to clear alarm information?"),
                                          this) != 1) {
            return;
        }
        // The preview works with the model and an alarm ID from it, so it is closed before the
        // rows go. m_pBackup is left alone, so a stop row that arrives later can still receive its
        // notation.
        OnUpdate();
        m_pAlarmModel->ClearAlarm();
        Kelo7310::CSingleton<Kelo7310::CAlarmMgr>::Instance()->ClearAlarms();
        SetTitle(QString());
        return;
    }
    if (m_pEventModel == nullptr || m_pEventModel->rowCount() == 0 ||
        CWarningDlg::CheckMessageInfo(tr("Information"), tr("Are you sure you want to clear event information?"),
                                      this) != 1) {
        return;
    }
    m_pEventModel->removeRows(0, m_pEventModel->rowCount());
    SetTitle(QString());
}

// The position passed in is not used, as the menu opens at the cursor. One entry serves both
// lists, because OnClear() picks the list by m_bAlarmList.
void CAlarmEvent::RightMouseResponse(const QPoint&) {
    QMenu menu(this);
    QAction* clear = menu.addAction(tr("Clear"));
    connect(clear, &QAction::triggered, this, &CAlarmEvent::OnClear);
    CModalSeam::ExecMenu(menu, QCursor::pos());
}
