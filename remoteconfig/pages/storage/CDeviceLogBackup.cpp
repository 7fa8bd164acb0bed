#include "storage/CDeviceLogBackup.h"

#include <cstring>
#include <new>

#include <QCloseEvent>
#include <QComboBox>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>

#include "IStorageSdkCalls.h"
#include "Public/CModalSeam.h"
#include "Public/Layout/CPageStackFitter.h"
#include "Public/Base/CTimerFactory.h"
#include "Public/Base/CWidgetTimer.h"
#include "Public/GuiTextCodec.h"
#include "YKRemOutputDebug.h"
#include "Zul.h"
#include "storage/CDeviceLogBackupRules.h"
#include "ui_CDeviceLogBackup.h"

namespace YKConfig {

namespace {

using LogBackupRules = CDeviceLogBackupRules;

// The combo box keeps each item's entry of the list under the user role.
constexpr int kBackupEntryRole = Qt::UserRole;

}  // namespace

CDeviceLogBackup::CDeviceLogBackup(QWidget* parent)
    : CBaseDialog(parent, false, true, false, false, true),
      m_ui(std::make_unique<Ui_CDeviceLogBackup>()),
      m_pDiskList(new (std::nothrow) NET_DVR_DISKABILITY_LIST) {
    std::memset(&m_struParam, 0, sizeof(m_struParam));
    if (m_pDiskList) {
        std::memset(m_pDiskList.get(), 0, sizeof(NET_DVR_DISKABILITY_LIST));
    }
    m_ui->setupUi(GetSetUpUiWidget());
    SetFixedSizeWithMargin(423, 155);
    SetShowCloseBtn(true);
    SetCloseBtnBehavior(false);
    // Return clicks the hidden Confirm: it must not end a running backup's
    // dialog either.
    SetOKBtnBehavior(false);
    SetConfirmBtnText(tr("Apply"));
    SetBottomVisible(false);
    m_ui->m_pprogressBarBackup->setRange(0, 100);
    m_ui->m_pprogressBarBackup->setValue(0);
    m_ui->m_pprogressBarBackup->setTextVisible(false);
    connect(m_ui->m_ppushButtonStart, &QPushButton::clicked, this, &CDeviceLogBackup::OnStartBackup);
    connect(m_ui->m_ppushButtonStop, &QPushButton::clicked, this, &CDeviceLogBackup::OnStopBackup);
    connect(m_ui->m_pGetInfoBtn, &QPushButton::clicked, this, &CDeviceLogBackup::OnGetDiskInfo);
    connect(m_ui->m_pcomboBoxDisk, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &CDeviceLogBackup::OnDiskChange);
    connect(this, &CBaseDialog::ClickedCloseBtnSig, this, &CDeviceLogBackup::OnClose);
    connect(this, &CBaseDialog::ClickedOKBtnSig, this, &CDeviceLogBackup::OnSlotSettings);
    EnableUiOps(false);
    // The form is laid out for a smaller font than the program's; the style
    // sheet's buttons would draw the refresh text within less than it needs.
    CPageStackFitter::FitPage(this);
}

CDeviceLogBackup::~CDeviceLogBackup() {
    if (m_lBackupHandle >= 0) {
        Sdk().StopBackup(m_lBackupHandle);
        m_lBackupHandle = -1;
    }
}

void CDeviceLogBackup::SetPageContext(const CPageContext& context) { m_context = context; }

IStorageSdkCalls& CDeviceLogBackup::Sdk() const { return m_context.Services().StorageSdk(); }

// The SDK's error of the call that just failed, as the library's.
void CDeviceLogBackup::TakeSdkError() const { m_context.SetLastError(1, static_cast<int>(Sdk().LastError())); }

// A box of the library's look under a title of the dialog's own.
void CDeviceLogBackup::ShowTitled(const QString& title, const QString& text) {
    if (!text.isEmpty()) {
        CModalSeam::ShowMessage(this, CModalSeam::Information, title, text, QMessageBox::Ok, QMessageBox::NoButton);
    }
}

void CDeviceLogBackup::SetBackupLogInfo(int userId, NET_DVR_BACKUP_LOG_PARAM& param) {
    m_lUserID = userId;
    std::memcpy(&m_struParam, &param, sizeof(m_struParam));
}

bool CDeviceLogBackup::ShowBackup() {
    m_bBackuping = false;
    m_lBackupHandle = -1;
    if (m_pDiskList) {
        std::memset(m_pDiskList.get(), 0, sizeof(NET_DVR_DISKABILITY_LIST));
    }
    return GetDiskInfo();
}

void CDeviceLogBackup::EnableUiOps(bool running) {
    m_ui->m_ppushButtonStart->setEnabled(!running);
    m_ui->m_pGetInfoBtn->setEnabled(!running);
    m_ui->m_pcomboBoxDisk->setEnabled(!running);
    m_ui->m_ppushButtonStop->setEnabled(running);
}

bool CDeviceLogBackup::GetDiskInfo() {
    {
        // The combo's own change signal would read the list being emptied.
        const QSignalBlocker quiet(m_ui->m_pcomboBoxDisk);
        m_ui->m_pcomboBoxDisk->clear();
    }
    if (!m_pDiskList) {
        return false;
    }
    std::memset(m_pDiskList.get(), 0, sizeof(NET_DVR_DISKABILITY_LIST));
    if (m_lUserID < 0) {
        ShowTitled(tr("Error"), tr("Failed to get available backup disk information!"));
        return false;
    }
    if (!Sdk().GetDiskList(m_lUserID, m_pDiskList.get())) {
        TakeSdkError();
        std::memset(m_pDiskList.get(), 0, sizeof(NET_DVR_DISKABILITY_LIST));
        m_context.ShowLastErrorOf(this, tr("disk list"), true);
        return false;
    }
    const int listed = LogBackupRules::Listed(*m_pDiskList);
    if (listed == 0) {
        ShowTitled(tr("Error"), tr("Failed to get available backup disk information!"));
        return false;
    }
    {
        const QSignalBlocker quiet(m_ui->m_pcomboBoxDisk);
        for (int i = 0; i < listed; ++i) {
            const QByteArray description = LogBackupRules::Description(m_pDiskList->struDescNode[i]);
            m_ui->m_pcomboBoxDisk->addItem(ConvertToUnicode(description.constData(), true), i);
        }
    }
    m_ui->m_pcomboBoxDisk->setCurrentIndex(0);
    OnDiskChange();
    return true;
}

void CDeviceLogBackup::ShowFreeSpace(const NET_DVR_DESC_NODE& node) {
    m_ui->m_plabelFreeSpace->setText(LogBackupRules::FreeSpaceText(node));
    m_ui->m_plabelFreeSpace->setVisible(true);
    m_iFreeSpace = static_cast<int>(node.dwFreeSpace);
}

void CDeviceLogBackup::OnDiskChange() {
    const int row = m_ui->m_pcomboBoxDisk->currentIndex();
    const int entry = row >= 0 ? m_ui->m_pcomboBoxDisk->itemData(row, kBackupEntryRole).toInt() : -1;
    if (entry < 0 || !m_pDiskList || entry >= LogBackupRules::Listed(*m_pDiskList)) {
        m_ui->m_plabelFreeSpace->setVisible(false);
        return;
    }
    ShowFreeSpace(m_pDiskList->struDescNode[entry]);
}

bool CDeviceLogBackup::GetDisSpace() {
    const int row = m_ui->m_pcomboBoxDisk->currentIndex();
    if (row < 0) {
        m_ui->m_plabelFreeSpace->setVisible(false);
        return false;
    }
    const int entry = m_ui->m_pcomboBoxDisk->itemData(row, kBackupEntryRole).toInt();
    std::unique_ptr<NET_DVR_DISKABILITY_LIST> fresh(new (std::nothrow) NET_DVR_DISKABILITY_LIST);
    if (fresh) {
        std::memset(fresh.get(), 0, sizeof(NET_DVR_DISKABILITY_LIST));
        if (Sdk().GetDiskList(m_lUserID, fresh.get())) {
            const int listed = LogBackupRules::Listed(*fresh);
            if (entry >= 0 && entry < listed) {
                ShowFreeSpace(fresh->struDescNode[entry]);
                return true;
            }
        } else {
            TakeSdkError();
        }
    }
    GetDiskInfo();
    return false;
}

void CDeviceLogBackup::OnStartBackup() {
    if (m_bBackuping) {
        return;
    }
    const int row = m_ui->m_pcomboBoxDisk->currentIndex();
    if (row < 0) {
        m_context.Inform(this, tr("Please select backup device."));
        return;
    }
    if (!GetDisSpace()) {
        return;
    }
    const int entry = m_ui->m_pcomboBoxDisk->itemData(m_ui->m_pcomboBoxDisk->currentIndex(), kBackupEntryRole).toInt();
    if (!m_pDiskList || entry < 0 || entry >= LogBackupRules::Listed(*m_pDiskList)) {
        return;
    }
    LogBackupRules::SetTarget(m_struParam, m_pDiskList->struDescNode[entry]);
    const LONG handle = Sdk().Backup(m_lUserID, LogBackupRules::kBackupType, &m_struParam, sizeof(m_struParam));
    if (handle < 0) {
        TakeSdkError();
        m_context.ShowLastError(this, tr("Start log backup failed."));
        return;
    }
    m_lBackupHandle = handle;
    m_bBackuping = true;
    m_iLastAnswer = static_cast<int64_t>(ZUL_GetTimeTick64());
    m_ui->m_pprogressBarBackup->setValue(0);
    delete m_pTimer;
    m_pTimer = CTimerFactory::Create(this);
    connect(m_pTimer, &CWidgetTimer::SignalTimeout, this, &CDeviceLogBackup::OnBackupOnTimer);
    m_pTimer->Start(LogBackupRules::kPollMs);
    EnableUiOps(true);
}

void CDeviceLogBackup::OnBackupOnTimer() {
    if (m_lBackupHandle < 0) {
        return;
    }
    DWORD state = 0;
    const bool answered = Sdk().GetBackupProgress(m_lBackupHandle, &state);
    YK_REM_OutputDebug(YK_REM_LOG_INFO, "==pmvarn== BackupOnTimer ----------dwstate = %d", static_cast<int>(state));
    if (!answered) {
        TakeSdkError();
    }
    const LogBackupRules::SPoll poll =
        LogBackupRules::Poll(answered, state, static_cast<int64_t>(ZUL_GetTimeTick64()), m_iLastAnswer);
    switch (poll.step) {
        case LogBackupRules::EPoll::Progress:
            m_ui->m_pprogressBarBackup->setValue(poll.percent);
            break;
        case LogBackupRules::EPoll::Complete:
            GetDisSpace();
            m_bBackuping = false;
            m_ui->m_pprogressBarBackup->setValue(100);
            m_context.Inform(this, tr("Backup is complete."));
            break;
        case LogBackupRules::EPoll::Abnormal:
            GetDisSpace();
            m_bBackuping = false;
            ShowTitled(tr("Error"), tr("File backup abnormal!"));
            break;
        case LogBackupRules::EPoll::GoesOn:
            break;
    }
    if (!m_bBackuping) {
        EndBackup();
    }
}

void CDeviceLogBackup::EndBackup() {
    m_ui->m_pprogressBarBackup->setValue(0);
    if (m_lBackupHandle >= 0) {
        Sdk().StopBackup(m_lBackupHandle);
    }
    m_lBackupHandle = -1;
    if (m_pTimer != nullptr && m_pTimer->IsActive()) {
        m_pTimer->Stop();
    }
    EnableUiOps(false);
}

void CDeviceLogBackup::OnStopBackup() {
    if (m_bBackuping) {
        Sdk().StopBackup(m_lBackupHandle);
        YK_REM_OutputDebug(YK_REM_LOG_INFO, "---------close handle");
        m_lBackupHandle = -1;
        if (m_pTimer != nullptr && m_pTimer->IsActive()) {
            m_pTimer->Stop();
        }
        m_bBackuping = false;
        m_ui->m_pprogressBarBackup->setValue(0);
    }
    EnableUiOps(false);
}

void CDeviceLogBackup::OnGetDiskInfo() { GetDiskInfo(); }

void CDeviceLogBackup::OnSlotSettings() {
    if (m_lBackupHandle < 0) {
        accept();
    }
}

void CDeviceLogBackup::OnClose() {
    if (m_lBackupHandle < 0) {
        close();
    }
}

void CDeviceLogBackup::closeEvent(QCloseEvent* event) {
    // However the window is asked to close, a running backup keeps it.
    if (m_lBackupHandle >= 0) {
        event->ignore();
        return;
    }
    CBaseDialog::closeEvent(event);
}

}  // namespace YKConfig
