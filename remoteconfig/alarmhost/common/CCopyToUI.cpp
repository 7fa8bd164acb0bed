#include "common/CCopyToUI.h"

#include <QApplication>
#include <QFile>
#include <QPushButton>
#include <QVBoxLayout>
#include <QVariant>
#include <QWidget>

#include <map>
#include <new>
#include <vector>

#include "CDevConfigUnify.h"
#include "CLabelLeft.h"
#include "CPageContext.h"
#include "Public/CModalSeam.h"
#include "Public/Dialog/CProgress.h"
#include "Public/Table/CTableView.h"
#include "RecordSlot.h"
#include "YKConfigUtility.h"
#include "common/AlarmHostPageHelper.h"
#include "common/CAlarmDeviceAbilityHelper.h"
#include "CWindowWorkerSeat.h"
#include "common/CAlarmInCopyToThread.h"
#include "common/CAlarmOutCopyToThread.h"
#include "common/CCopyToRules.h"

// The form's widgets are the library's classes: its header is read inside
// the library's namespace, after what it includes.
namespace YKConfig {
#include "ui_LinkCopyUI.h"
}  // namespace YKConfig

namespace YKConfig {

namespace {

constexpr int kCopyToWidth = 340;
constexpr int kCopyToHeight = 400;

}  // namespace

CCopyToUI::CCopyToUI(CDevConfigUnify* hub, QWidget* parent)
    : CBaseDialog(parent, true, true, true, false, true),
      m_ui(std::make_unique<Ui_LinkCopyUI>()),
      m_pAbilityHelper(hub != nullptr ? hub->GetAlarmDevAbilityHepler() : nullptr),
      m_pHub(hub) {
    m_ui->setupUi(GetSetUpUiWidget());
    // The label names the source in full ("Defence Area 16 copy to..."): the
    // form labels' width cap would clip it.
    m_ui->m_pLabelInfo->setMaximumWidth(QWIDGETSIZE_MAX);
    SetShowCancelBtn(true);
    SetBottomFixLocation(true);
    SetConfirmBtnText(tr("Apply"));
    SetFixedSizeWithMargin(kCopyToWidth, kCopyToHeight);
    SetTitle(tr("Copy to..."));
    SetWndStytle();
    // The frame's own handling accepts on the same click, so the copy runs
    // once and the dialog closes behind the progress.
    if (auto* confirm = findChild<QPushButton*>(QStringLiteral("m_pConfirmBtn"))) {
        disconnect(confirm, &QPushButton::clicked, this, &CCopyToUI::OnSlotApply);
        connect(confirm, &QPushButton::clicked, this, &CCopyToUI::OnSlotApply);
    }
    m_ui->m_pTableView->SetHeaderLabel(0, tr("Select All"));
    m_ui->m_pTableView->SetHeaderCheckState(0, false);
}

CCopyToUI::~CCopyToUI() = default;

void CCopyToUI::SetWndStytle() {
    QFile file(GetAvailablePath(QStringLiteral("/qss/YKRemConfig.qss")));
    setStyleSheet(file.open(QIODevice::ReadOnly) ? QString::fromLatin1(file.readAll()) : QString());
}

void CCopyToUI::SetCopyParams(EnumCopyToType type, int source) {
    m_eCopyType = type;
    m_iSource = source;
    InitUIControl();
}

void CCopyToUI::InitUIControl() {
    int count = 0;
    if (m_pAbilityHelper != nullptr) {
        switch (m_eCopyType) {
            case COPY_TO_ANALOG_SENSOR:
                count = m_pAbilityHelper->GetTotalSensorNum();
                m_strTypeText = tr("Analog");
                break;
            case COPY_TO_DEFENCE_AREA:
                count = m_pAbilityHelper->GetTotalDefenceAreaNum();
                m_strTypeText = tr("Defence Area");
                break;
            case COPY_TO_TRIGGER:
                count = m_pAbilityHelper->GetTotalTriggerNum();
                m_strTypeText = tr("Trigger");
                break;
        }
    }
    m_ui->m_pLabelInfo->setText(tr("%1 %2 copy to...").arg(m_strTypeText).arg(m_iSource + 1));
    std::vector<QString> texts;
    std::vector<QVariant> datas;
    for (int i = 0; i < count; ++i) {
        if (i == m_iSource) {
            continue;
        }
        texts.push_back(m_strTypeText + QLatin1Char(' ') + QString::number(i + 1));
        datas.emplace_back(i);
    }
    InitLinkageTableView(m_ui->m_pTableView, texts, datas);
}

void CCopyToUI::OnSlotApply() {
    CTableView* table = m_ui->m_pTableView;
    std::vector<int> targets;
    for (int row = 0; row < table->GetRowCount(); ++row) {
        if (table->GetCheckState(row, 0) == Qt::Checked) {
            targets.push_back(table->GetUserDefineData(row, 0, Qt::UserRole).toInt());
        }
    }
    if (targets.empty() || m_pHub == nullptr) {
        return;
    }
    if (m_eCopyType == COPY_TO_ANALOG_SENSOR) {
        CopySensors(targets);
    } else {
        CopyOnWorker(targets);
    }
}

void CCopyToUI::CopySensors(const std::vector<int>& targets) {
    // The panel numbers its sensors from 1 in the two sensor settings.
    std::vector<int> numbers;
    for (const int target : targets) {
        numbers.push_back(target + 1);
    }
    const std::map<int, int> infoErrors = CRecordSlot<SensorConfig>(m_pHub, m_iSource + 1).CopyToWithError(numbers);
    const std::map<int, int> jointErrors =
        CRecordSlot<SensorJointConfig>(m_pHub, m_iSource + 1).CopyToWithError(numbers);
    // A sensor whose copy was refused must not pass for copied.
    const std::map<int, int> failures = CCopyToRules::SensorFailures(infoErrors, jointErrors);
    if (failures.empty()) {
        return;
    }
    CPageContext(m_pHub).InformAll(this, CCopyToRules::FailureLines(m_strTypeText, failures), QString());
}

void CCopyToUI::CopyOnWorker(const std::vector<int>& targets) {
    CCopyToBaseThread* thread = nullptr;
    if (m_eCopyType == COPY_TO_DEFENCE_AREA) {
        thread = new (std::nothrow) CAlarmInCopyToThread(this);
    } else if (m_eCopyType == COPY_TO_TRIGGER) {
        thread = new (std::nothrow) CAlarmOutCopyToThread(this);
    }
    if (thread == nullptr) {
        return;
    }
    thread->SetCopyParam(m_pHub, m_iSource, targets);
    connect(thread, &CCopyToBaseThread::Copyed, this, &CCopyToUI::CopyTo, Qt::DirectConnection);

    CProgress progress(this);
    progress.SetCancelBtnText(tr("Stop"));
    progress.SetProgressText(tr("Copying.Please wait..."));
    connect(thread, &CCopyToBaseThread::CopyProgressChanged, &progress,
            QOverload<int, int>::of(&CProgress::OnProgressChanged));
    connect(thread, &QThread::finished, &progress, &QDialog::accept);
    connect(&progress, &CProgress::SignalCancel, thread, &CCopyToBaseThread::OnStopCopy);
    // The window's close stops the copy after the target under way and ends
    // the progress (this list closed as the copy began), telling nothing of
    // the targets.
    CWindowWorkerSeat seat([thread, &progress] {
        thread->OnStopCopy();
        progress.reject();
    });
    seat.Join(m_pHub->Workers());

    if (!thread->StartCopy()) {
        // Only the source is read before the thread starts: name it.
        CPageContext(m_pHub).ShowLastErrorOf(this, m_strTypeText + QLatin1Char(' ') + QString::number(m_iSource + 1),
                                             true);
    } else {
        CModalSeam::ExecDialog(progress);
        std::map<int, int> errors;
        thread->GetErrorCodes(errors);
        if (!errors.empty() && !seat.StoppedWithWindow()) {
            CPageContext(m_pHub).InformAll(this, CCopyToRules::FailureLines(m_strTypeText, errors), QString());
        }
    }
    thread->wait();
    delete thread;
}

}  // namespace YKConfig
