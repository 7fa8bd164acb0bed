#include "HistorySearchThread.h"

#include <cstring>

#include "CDevConfigUnify.h"
#include "CPageContext.h"
#include "HubErrorStore.h"
#include "IPageServices.h"
#include "YKRemOutputDebug.h"
#include "Public/Table/CTreeViewItem.h"
#include "Zul.h"

namespace YKConfig {

namespace {

constexpr unsigned int kHistoryBusyPollMs = 5;
constexpr int kHistoryInvalidParameter = 2;

}  // namespace

HistorySearchThread::HistorySearchThread() : CCountedThread(nullptr) { RegisterTypes(); }

HistorySearchThread::HistorySearchThread(const NET_DVR_SEARCH_CONDITION& condition) : CCountedThread(nullptr) {
    RegisterTypes();
    std::memcpy(&m_struCondition, &condition, sizeof(m_struCondition));
}

HistorySearchThread::~HistorySearchThread() {
    m_bLeaving = true;
    wait();
    CloseSession();
}

void HistorySearchThread::RegisterTypes() {
    qRegisterMetaType<QList<CTreeViewItem*>>("QList<CTreeViewItem*>");
    qRegisterMetaType<NET_DVR_HISTORY_DATA>("NET_DVR_HISTORY_DATA");
}

void HistorySearchThread::SetCondition(CDevConfigUnify* hub, const NET_DVR_SEARCH_CONDITION& condition) {
    std::memset(&m_struCondition, 0, sizeof(m_struCondition));
    std::memcpy(&m_struCondition, &condition, sizeof(m_struCondition));
    m_pHub = hub;
}

IPageServices& HistorySearchThread::Sdk() const {
    return m_pServices != nullptr ? *m_pServices : CPageContext().Services();
}

bool HistorySearchThread::Prepare() {
    // Cleared here and not as the run begins: a stop given before the new
    // thread got to run must hold.
    m_bStop = false;
    if (m_pHub == nullptr) {
        CPageContext().SetLastError(0, kHistoryInvalidParameter);
        return false;
    }
    m_lSession = Sdk().StartRemoteConfig(m_pHub->GetUserID(), NET_DVR_SEARCH_ALARMHOST_HISTORY_DATA, &m_struCondition,
                                         sizeof(m_struCondition), nullptr, nullptr);
    if (m_lSession < 0) {
        const unsigned int error = Sdk().SdkLastError();
        YK_REM_OutputDebug(YK_REM_LOG_ERROR, "AlarmDevice: Call NET_DVR_StartRemoteConfig failed. Last Error: %d",
                           static_cast<int>(error));
        RecordHubError(1, static_cast<int>(error));
        return false;
    }
    return true;
}

void HistorySearchThread::OnStop() { m_bStop = true; }

void HistorySearchThread::CloseSession() {
    if (m_lSession >= 0) {
        Sdk().StopRemoteConfig(m_lSession);
        m_lSession = -1;
    }
}

void HistorySearchThread::run() {
    const CountedRun counted(*this);
    m_bFailed = false;
    m_failures.Clear();
    if (m_lSession < 0) {
        return;
    }
    for (;;) {
        NET_DVR_HISTORY_DATA record;
        std::memset(&record, 0, sizeof(record));
        const LONG status = Sdk().GetNextRemoteConfig(static_cast<int>(m_lSession), &record, sizeof(record));
        if (status == NET_SDK_GET_NEXT_STATUS_SUCCESS) {
            emit signalItem(record);
        } else if (status == NET_SDK_GET_NEXT_STATUS_NEED_WAIT) {
            ZUL_Sleep(kHistoryBusyPollMs);
        } else if (status == NET_SDK_GET_NEXT_STATUS_FINISH) {
            emit signalSuccess();
            CloseSession();
            return;
        } else {
            // 1003 is the panel's failure; any other answer is no status of
            // a search at all (a fetch the SDK failed), and asking again at
            // once would spin on a session that gives nothing more. What the
            // fetch met is this thread's to keep: the page tells it on its own.
            const unsigned int error = Sdk().SdkLastError();
            if (error != 0) {
                RecordHubError(1, static_cast<int>(error));
            }
            m_failures.Keep(0);
            m_bFailed = true;
            emit signalFailed();
            CloseSession();
            return;
        }
        if (m_bStop || m_bLeaving) {
            CloseSession();
            return;
        }
    }
}

QString HistorySearchThread::ChannelType(int type) {
    switch (type) {
        case 1:
            return tr("Sensor");
        case 2:
            return tr("Switch");
        case 3:
            return tr("485 Channel");
        default:
            return QStringLiteral("N/A");
    }
}

QString HistorySearchThread::ChannelNumer(int number) {
    return number == -1 ? QStringLiteral("N/A") : QString::number(number);
}

}  // namespace YKConfig
