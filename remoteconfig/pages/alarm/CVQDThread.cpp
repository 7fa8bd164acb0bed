#include "alarm/CVQDThread.h"

#include <algorithm>
#include <cstring>

#include "RaidOperator.h"
#include "Zul.h"
#include "alarm/CVQDManualRules.h"

namespace YKConfig {

CVQDThread::CVQDThread(QObject* parent) : CCountedThread(parent) {}

CVQDThread::~CVQDThread() { wait(); }

void CVQDThread::SetParams(RaidOperator* raidOperator, std::vector<unsigned int> channels, int count) {
    m_pRaidOperator = raidOperator;
    m_iCount = std::max(0, std::min(count, static_cast<int>(channels.size())));
    m_pChannels.reset(new unsigned int[static_cast<size_t>(std::max(m_iCount, 1))]());
    std::copy(channels.begin(), channels.begin() + m_iCount, m_pChannels.get());
}

void CVQDThread::OnStopVQD() { m_bStop = true; }

void CVQDThread::run() {
    const CountedRun counted(*this);
    if (m_pRaidOperator == nullptr) {
        return;
    }
    const LONG handle = m_pRaidOperator->StartManualVQD(m_pChannels.get(), m_iCount);
    if (handle == -1) {
        emit SignalVQDResult(CVQDManualRules::FailedText(), QStringList(), QStringList(), QStringList());
        emit SignalStop();
        return;
    }
    QString message;
    QStringList channels;
    QStringList types;
    QStringList times;
    while (!m_bStop) {
        NET_DVR_VQD_DIAGNOSE_INFO info;
        std::memset(&info, 0, sizeof(info));
        const CVQDManualRules::SFetchStep step =
            CVQDManualRules::StepOf(m_pRaidOperator->ManualVQDInfoNext(handle, &info));
        if (step.action == CVQDManualRules::EFetch::Record) {
            const CVQDManualRules::SResult result = CVQDManualRules::ResultOf(info);
            channels.append(result.channel);
            types.append(result.type);
            times.append(result.time);
            continue;
        }
        if (step.action == CVQDManualRules::EFetch::AskAgain) {
            ZUL_Sleep(CVQDManualRules::kAskAgainPauseMs);
            continue;
        }
        message = step.message;
        break;
    }
    m_pRaidOperator->StopManualVQD(handle);
    if (m_bStop) {
        // The busy dialog closed itself on the operator's cancel.
        message = CVQDManualRules::StoppedText();
    } else {
        emit SignalStop();
    }
    emit SignalVQDResult(message, channels, types, times);
}

}  // namespace YKConfig
