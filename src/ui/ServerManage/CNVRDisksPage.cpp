/*
 * Lists the server's disks and formats the checked ones one after another. Format gathers the disk
 * numbers, FormatNext starts one and arms the timer, Poll asks for its progress at each timeout,
 * and FinishDisk moves on to the next until EndRun reports the result. The cursor, the handle and
 * the failure list carry the run from one timeout to the next, and at most one format handle is
 * held at a time.
 */
#include "ServerManage/CNVRDisksPage.h"

#include <QCoreApplication>
#include <QLabel>
#include <QList>
#include <QProgressBar>
#include <QPushButton>

#include <cstring>

#include "DeviceConfig/CDeviceCfgBusiness.h"
#include "Public/Base/CTimerFactory.h"
#include "Public/Base/CWidgetTimer.h"
#include "Public/Dialog/CWarningDlg.h"
#include "Public/Table/CTableView.h"
#include "ServerManage/CNVRConfigNotices.h"
#include "ServerManage/CNVRConfigPages.h"
#include "ServerManage/CNVRConfigRules.h"
#include "ServerManage/CNVRConfigSession.h"
#include "Zul.h"
#include "ui_NVRWndConfig.h"

using Kelo7310::CDeviceCfgBusiness;

namespace {
QString NvrDisksText(const char* text) { return QCoreApplication::translate("CNVRConfig", text); }
}  // namespace

CNVRDisksPage::CNVRDisksPage(KeloUiForMac::Ui_NVRWndConfig& ui, CNVRConfigSession& session,
                             const CNVRConfigNotices& notices, QWidget* window)
    : m_ui(ui), m_session(session), m_notices(notices), m_window(window) {}

CNVRDisksPage::~CNVRDisksPage() { CloseHandle(); }

void CNVRDisksPage::Visit() {
    if (m_session.IsFirstVisit(CNVRConfigPages::PageHDD)) {
        Read();
        m_session.MarkVisited(CNVRConfigPages::PageHDD);
    }
}

void CNVRDisksPage::Read() {
    CDeviceCfgBusiness business;
    // These reads report success as 0, whereas RebootDevice further down reports it with a value
    // above 0.
    m_session.hdCfg.read = business.GetHDParameters(m_session.loginId, &m_session.hdCfg.working) == 0;
    m_session.hdGroupCfg.read = business.GetHDGroupParameters(m_session.loginId, &m_session.hdGroupCfg.working) == 0;
    m_session.hdCfg.Commit();
    m_session.hdGroupCfg.Commit();
    Show();
    if (!m_session.hdCfg.read) {
        m_ui.m_pHDDFromatBtn->setEnabled(false);
        m_notices.ServerFailure(QCoreApplication::translate("CNVRConfig", "Failed to read the HDD settings."));
    }
}

void CNVRDisksPage::Show() {
    const NET_DVR_HDCFG& record = m_session.hdCfg.working;
    // The row count is checked before Clear, so a record with no disks leaves the rows already
    // shown in place.
    const int rows = CNVRConfigRules::DiskRows(record);
    if (rows == 0) {
        return;
    }
    CTableView* view = m_ui.m_pHDDTreeView;
    view->Clear();
    for (int i = 0; i < rows; ++i) {
        const NET_DVR_SINGLE_HD& disk = record.struHDInfo[i];
        // In the server's order: the operator finds disk 1 first.
        const int row = view->AddBottomLevelItem();
        view->SetCheckState(row, 0, false);
        // Column 0 is also where Format gets the disk number back from, by subtracting 1, so both
        // places must change together: dwHDNo 0 is shown as "1" and read back as 0. The sum is
        // done in 64 bits so that the largest DWORD does not wrap to 0.
        view->SetText(row, 0, QString::number(static_cast<qint64>(disk.dwHDNo) + 1));
        // The byte is taken as a Latin-1 character code, so 67 is shown as "C".
        view->SetText(row, 1, QString(QChar::fromLatin1(static_cast<char>(disk.byDiskDriver))));
        view->SetText(row, 2, QString::number(disk.dwCapacity));
        view->SetText(row, 3, QString::number(disk.dwFreeSpace));
        view->SetText(row, 4, NvrDisksText(CNVRConfigRules::DiskStatusText(disk.dwHdStatus)));
        view->SetText(row, 5, NvrDisksText(CNVRConfigRules::DiskTypeText(disk.byHDType)));
    }
}

void CNVRDisksPage::Format() {
    // Both lists belong to a single run, so they are emptied before anything is gathered for the
    // next.
    m_disks.clear();
    m_failures.clear();
    CTableView* view = m_ui.m_pHDDTreeView;
    QList<int> checkedRows;
    for (int row = 0; row < view->GetRowCount(); ++row) {
        if (view->model()->index(row, 0).data(Qt::CheckStateRole).toInt() == Qt::Checked) {
            checkedRows << row;
        }
    }
    if (checkedRows.isEmpty()) {
        CWarningDlg::CheckMessageInfo(QCoreApplication::translate("CNVRConfig", "Information"),
                                      QCoreApplication::translate("CNVRConfig", "Please select one disk at least."),
                                      m_window);
        return;
    }
    // The erase is what the operator consents to here, so the question says
    // so plainly.
    if (CWarningDlg::CheckMessageInfo(QCoreApplication::translate("CNVRConfig", "Format HDD"),
                                      QCoreApplication::translate("CNVRConfig",
                                                                  "Formatting erases all data on the selected disks. "
                                                                  "Are you sure you want to format selected HDD?"),
                                      m_window) != 1) {
        return;
    }
    for (int row : checkedRows) {
        // Text that is not a number converts to 0 and gives -1, which the check below drops; "3"
        // gives disk 2.
        const int disk = view->GetText(row, 0).toInt() - 1;
        if (disk >= 0) {
            m_disks.push_back(disk);
        }
    }
    m_cursor = 0;
    m_running = true;
    FormatNext();
}

QString CNVRDisksPage::FailureText(int disk) {
    return QCoreApplication::translate("CNVRConfig", "Hard disk ") + QString::number(disk + 1) + QLatin1Char(' ');
}

// Control comes here from Format for the first disk and from FinishDisk for later ones. A start
// that fails for a reason other than missing rights is noted and still arms the timer, so the run
// moves on at the next timeout through Poll.
void CNVRDisksPage::FormatNext() {
    if (m_cursor >= m_disks.size()) {
        EndRun();
        return;
    }
    const int disk = m_disks[m_cursor];
    m_handle = NET_DVR_FormatDisk(m_session.loginId, disk);
    if (m_handle >= 0) {
        m_ui.m_pHDDProgressBar->setValue(0);
    } else if (CNVRConfigNotices::IsNoRightError(NET_DVR_GetLastError())) {
        // A missing right ends the whole run instead of just this disk. The timer may not exist
        // yet, since the first disk can be refused before it is created.
        m_notices.ServerFailure(QCoreApplication::translate("CNVRConfig", "No privilege to format HDD."));
        if (m_timer != nullptr) {
            m_timer->Stop();
        }
        m_running = false;
        emit BusyChanged(false);
        m_ui.m_pHDDFromatBtn->setEnabled(true);
        return;
    } else {
        m_failures << FailureText(disk);
    }
    m_ui.m_pHDDFromatBtn->setEnabled(false);
    emit BusyChanged(true);
    // Created and connected once, then reused for later disks; connecting again for each disk
    // would make one timeout call Poll several times.
    if (m_timer == nullptr) {
        m_timer = CTimerFactory::Create(m_window);
        connect(m_timer, &CWidgetTimer::SignalTimeout, this, &CNVRDisksPage::Poll);
    }
    // Restarted for each disk, so the time allowed without an answer does not include what earlier
    // disks used.
    m_lastAnswer = ZUL_GetTimeTick64();
    m_timer->Start(kFormatPollMs);
}

void CNVRDisksPage::Poll() {
    // The start itself failed and FormatNext has already noted the disk, so it must not be added
    // to the failures again.
    if (m_handle < 0) {
        FinishDisk();
        return;
    }
    const int disk = m_disks[m_cursor];
    LONG current = 0;
    LONG percent = 0;
    LONG status = 0;
    if (!NET_DVR_GetFormatProgress(m_handle, &current, &percent, &status)) {
        // A server that stopped answering would otherwise keep the whole
        // window disabled for good.
        if (ZUL_GetTimeTick64() - m_lastAnswer >= static_cast<uint64_t>(kFormatGiveUpMs)) {
            CloseHandle();
            m_failures << FailureText(disk);
            FinishDisk();
        }
        return;
    }
    m_lastAnswer = ZUL_GetTimeTick64();
    m_ui.m_pLabelFormatHDDNo->setText(QCoreApplication::translate("CNVRConfig", "Formatting HDD ") +
                                      QString::asprintf("%d", disk + 1));
    // Only status 0 returns and leaves the timer running. The other cases give the handle back
    // before FinishDisk, because FormatNext overwrites m_handle with that of the next disk.
    switch (status) {
        case 0:
            m_ui.m_pHDDProgressBar->setValue(percent);
            return;
        case 1:
            CloseHandle();
            m_ui.m_pHDDProgressBar->setValue(100);
            break;
        case 2:
            CloseHandle();
            m_ui.m_pHDDProgressBar->setValue(percent);
            m_failures << FailureText(disk);
            break;
        default:
            // An end the page does not know still ends the disk's format, and
            // its handle goes back like any other.
            CloseHandle();
            m_failures << FailureText(disk);
            break;
    }
    FinishDisk();
}

// The timer is stopped first because FormatNext starts it again only if a disk is left; after the
// last one it stays stopped.
void CNVRDisksPage::FinishDisk() {
    m_timer->Stop();
    ++m_cursor;
    FormatNext();
}

// The run is marked as over before a message is shown, so IsFormatting is already false while the
// reboot question is open.
void CNVRDisksPage::EndRun() {
    m_running = false;
    emit BusyChanged(false);
    m_ui.m_pHDDFromatBtn->setEnabled(true);
    if (m_failures.isEmpty()) {
        m_ui.m_pLabelFormatHDDNo->setText(QCoreApplication::translate("CNVRConfig", "Format Completed"));
        if (CWarningDlg::CheckMessageInfo(
                QCoreApplication::translate("CNVRConfig", "Information"),
                QCoreApplication::translate(
                    "CNVRConfig", "Format HDD successful, you need to reboot the NVR. Do you want to reboot it now?"),
                m_window) == 1) {
            CDeviceCfgBusiness business;
            if (business.RebootDevice(m_session.loginId) > 0) {
                m_notices.Success(QObject::tr("Reboot successful."));
                RereadAfterFormat(m_disks);
            } else {
                m_notices.ServerFailure(QCoreApplication::translate("CNVRConfig", "Reboot failed!"));
            }
        }
    } else {
        RereadAfterFormat(m_disks);
        // The pieces join without a separator because each ends in a space: disks 0 and 2 give
        // "Hard disk 1 Hard disk 3 " in untranslated form.
        m_notices.ServerFailure(m_failures.join(QString()) +
                                QCoreApplication::translate("CNVRConfig", " HDD formatting failed!"));
    }
    m_ui.m_pLabelFormatHDDNo->setText(QString());
}

void CNVRDisksPage::RereadAfterFormat(std::vector<int>& disks) {
    if (disks.empty()) {
        return;
    }
    NET_DVR_HDCFG record;
    // Zeroed first so that no indeterminate bytes can reach the session's record.
    std::memset(&record, 0, sizeof(record));
    CDeviceCfgBusiness business;
    business.GetHDParameters(m_session.loginId, &record);
    m_session.hdCfg.working = record;
    m_session.hdCfg.Commit();
    Show();
}

// Can be called repeatedly, since the handle is set to -1 once given back; 0 counts as a valid
// handle.
void CNVRDisksPage::CloseHandle() {
    if (m_handle >= 0) {
        NET_DVR_CloseFormatHandle(m_handle);
        m_handle = -1;
    }
}
