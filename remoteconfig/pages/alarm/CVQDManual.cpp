#include "alarm/CVQDManual.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <new>
#include <vector>

#include <QCoreApplication>
#include <QKeyEvent>

#include "CDevConfigUnify.h"
#include "CWarnInfoDlg.h"
#include "CWindowWorkerSeat.h"
#include "Public/CModalSeam.h"
#include "Public/Dialog/ChaseDialog.h"
#include "Public/Layout/CColumnFitter.h"
#include "Public/Table/CTableView.h"
#include "RecordSlot.h"
#include "YKConfigPageHelper.h"
#include "alarm/CVQDManualRules.h"
#include "alarm/CVQDThread.h"
#include "ui_VQDManual.h"

namespace YKConfig {

namespace {

using VqdRules = CVQDManualRules;

constexpr int kVqdChannelRole = Qt::UserRole;
constexpr int kVqdChannelColumnWidth = 180;

void VqdSetUpTables(Ui_CVQDManual& ui) {
    CTableView* channels = ui.m_pVQDChannelTreeView;
    channels->SetColumnCount(1);
    channels->SetHeaderLabel(0, CVQDManual::tr("ALL Channels"));
    channels->SetHeaderCheckState(0, false);
    channels->setColumnWidth(0, kVqdChannelColumnWidth);

    CTableView* results = ui.m_pVQDResultTreeView;
    const struct {
        const char* header;
        int width;
    } columns[] = {{QT_TRANSLATE_NOOP("YKConfig::CVQDManual", "Channel No."), 80},
                   {QT_TRANSLATE_NOOP("YKConfig::CVQDManual", "Exception Type"), 180},
                   {QT_TRANSLATE_NOOP("YKConfig::CVQDManual", "Diagnose Time"), 130}};
    results->SetColumnCount(3);
    for (int column = 0; column < 3; ++column) {
        results->SetHeaderLabel(column, CVQDManual::tr(columns[column].header));
        results->setColumnWidth(column, columns[column].width);
    }
    // The diagnosis time is read whole, even where the view must scroll.
    CColumnFitter::GrowLastToCells(results);
}

}  // namespace

CVQDManual::CVQDManual(QWidget* parent)
    : CRecordPage(parent, true, true, true, false, true),
      m_ui(std::make_unique<Ui_CVQDManual>()),
      m_device(AddSlot<SoftHardwareConfig>()) {
    m_ui->setupUi(GetSetUpUiWidget());
    SetConfirmBtnText(tr("Diagnosis"));
    RouteConfirmToSave(this, &CVQDManual::OnDiagnoseClicked);
    SetShowCancelBtn(false);
    SetBottomFixLocation(true);
    VqdSetUpTables(*m_ui);
}

CVQDManual::~CVQDManual() = default;

bool CVQDManual::ShowWnd() {
    if (m_pDevConfigUnify == nullptr) {
        return false;
    }
    // A device whose parameters cannot be read offers no camera.
    m_ui->m_pVQDChannelTreeView->Clear();
    m_ui->m_pVQDResultTreeView->Clear();
    CRecordPage::ShowWnd();
    return true;
}

void CVQDManual::ShowForm() {
    CTableView* channels = m_ui->m_pVQDChannelTreeView;
    for (const VqdRules::SChannelRow& entry : VqdRules::ChannelRows(m_device.Get())) {
        const int row = channels->AddBottomLevelItem();
        channels->SetText(row, 0, entry.text);
        channels->SetCheckState(row, 0, true);
        channels->SetUserDefineData(row, 0, QVariant(entry.number), kVqdChannelRole);
    }
}

void CVQDManual::OnDiagnoseClicked() {
    CTableView* table = m_ui->m_pVQDChannelTreeView;
    std::vector<unsigned int> channels;
    for (int row = 0; row < table->GetRowCount(); ++row) {
        if (table->GetCheckState(row, 0) != Qt::Unchecked) {
            channels.push_back(table->GetUserDefineData(row, 0, kVqdChannelRole).toUInt());
        }
    }
    if (channels.empty()) {
        CWarnInfoDlg::CheckMessageInfo(tr("Information"), VqdRules::NoChannelText(), this);
        return;
    }
    m_ui->m_pVQDResultTreeView->Clear();

    CVQDThread worker(this);
    worker.SetParams(m_pDevConfigUnify != nullptr ? m_pDevConfigUnify->GetRaidOperatorPtr() : nullptr, channels,
                     static_cast<int>(channels.size()));
    ChaseDialog busy(this, QStringLiteral(":/images/Loading.gif"), tr("Diagnosing..."), true);
    connect(&worker, &CVQDThread::SignalStop, &busy, &ChaseDialog::OnImmediatelyStopChase, Qt::QueuedConnection);
    connect(&busy, &ChaseDialog::SignalCancel, &worker, &CVQDThread::OnStopVQD);
    connect(&worker, &CVQDThread::SignalVQDResult, this, &CVQDManual::OnVQDResultShow, Qt::QueuedConnection);
    // The window's close ends the diagnosis and the dialog; a result the
    // worker had queued for the page is dropped.
    CWindowWorkerSeat seat([this, &worker, &busy] {
        worker.OnStopVQD();
        busy.reject();
        worker.wait();
        QCoreApplication::removePostedEvents(this, QEvent::MetaCall);
    });
    seat.Join(m_pDevConfigUnify != nullptr ? m_pDevConfigUnify->Workers() : nullptr);
    worker.start();
    CModalSeam::ExecDialog(busy);
    // Closed by the worker's end or by the operator's cancel: either way
    // the worker is through its last fetch soon, and must not outlive the
    // dialog or the page it reports to.
    worker.wait();
}

void CVQDManual::OnVQDResultShow(QString message, QStringList channels, QStringList types, QStringList times) {
    if (!message.isEmpty()) {
        Context().Inform(this, message);
    }
    CTableView* table = m_ui->m_pVQDResultTreeView;
    const int count = std::min({channels.size(), types.size(), times.size()});
    for (int i = 0; i < count; ++i) {
        const int row = table->AddBottomLevelItem();
        // Both are unsigned on the device: a code past the int range stays
        // an unknown code instead of reading as 0, "Normal Status".
        table->SetText(row, 0, GetVQDExceptionChannel(static_cast<int>(channels.at(i).toUInt())));
        table->SetText(row, 1, GetVQDExceptionType(static_cast<int>(types.at(i).toUInt())));
        table->SetText(row, 2, times.at(i));
    }
    CColumnFitter::FitArrivedRows(table);
}

QString CVQDManual::GetVQDExceptionChannel(int channel) {
    // Without memory for the IP channel parameters every channel is a
    // camera, as when they cannot be read.
    std::unique_ptr<CRecordSlot<IPParamConfig>> params(new (std::nothrow)
                                                           CRecordSlot<IPParamConfig>(m_pDevConfigUnify, -1));
    const bool read = params != nullptr && m_pDevConfigUnify != nullptr && params->Read().ok();
    return VqdRules::ChannelName(channel, read, read ? VqdRules::FirstIpChannel(params->Get()) : 0);
}

QString CVQDManual::GetVQDExceptionType(int code) { return VqdRules::ExceptionTypeText(code); }

void CVQDManual::keyPressEvent(QKeyEvent* event) {
    if (IsSaveKey(event)) {
        OnDiagnoseClicked();
        event->accept();
        return;
    }
    CRecordPage::keyPressEvent(event);
}

}  // namespace YKConfig
