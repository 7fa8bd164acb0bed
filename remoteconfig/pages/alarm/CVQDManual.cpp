#include "alarm/CVQDManual.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <new>
#include <vector>

#include <QKeyEvent>

#include "CDevConfigUnify.h"
#include "CWarnInfoDlg.h"
#include "Message/CBusinessInterfaceMgr.h"
#include "Public/CModalSeam.h"
#include "Public/Dialog/ChaseDialog.h"
#include "Public/Table/CTableView.h"
#include "YKConfigPageHelper.h"
#include "alarm/CVQDManualRules.h"
#include "alarm/CVQDThread.h"
#include "ui_VQDManual.h"

namespace YKConfig {

namespace {

using VqdRules = CVQDManualRules;

constexpr int kVqdDeviceId = 8;
constexpr int kVqdIpParamsId = 27;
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
}

}  // namespace

CVQDManual::CVQDManual(QWidget* parent)
    : CBaseDlgWithBusiness(parent, true, true, true, false, true), m_ui(std::make_unique<Ui_CVQDManual>()) {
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
    NET_DVR_DEVICECFG_V40 device;
    std::memset(&device, 0, sizeof(device));
    if (m_pDevConfigUnify->GetConfig(kVqdDeviceId, &device, 0) == 0) {
        // A device whose parameters cannot be read offers no camera.
        std::memset(&device, 0, sizeof(device));
    }
    CTableView* channels = m_ui->m_pVQDChannelTreeView;
    channels->Clear();
    m_ui->m_pVQDResultTreeView->Clear();
    for (const VqdRules::SChannelRow& entry : VqdRules::ChannelRows(device)) {
        const int row = channels->AddBottomLevelItem();
        channels->SetText(row, 0, entry.text);
        channels->SetCheckState(row, 0, true);
        channels->SetUserDefineData(row, 0, QVariant(entry.number), kVqdChannelRole);
    }
    return true;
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
    worker.start();
    CModalSeam::ExecDialog(busy);
    // Closed by the worker's end or by the operator's cancel: either way
    // the worker is through its last fetch soon, and must not outlive the
    // dialog or the page it reports to.
    worker.wait();
}

void CVQDManual::OnVQDResultShow(QString message, QStringList channels, QStringList types, QStringList times) {
    if (!message.isEmpty()) {
        if (CBusinessInterfaceMgr* service = CBusinessInterfaceMgr::Instance()) {
            service->ShowInformation(message, this);
        }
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
}

QString CVQDManual::GetVQDExceptionChannel(int channel) {
    // Without memory for the IP channel parameters every channel is a
    // camera, as when they cannot be read.
    std::unique_ptr<NET_DVR_IPPARACFG_V40> params(new (std::nothrow) NET_DVR_IPPARACFG_V40);
    bool read = false;
    if (params != nullptr && m_pDevConfigUnify != nullptr) {
        std::memset(params.get(), 0, sizeof(*params));
        read = m_pDevConfigUnify->GetConfig(kVqdIpParamsId, params.get(), 0) != 0;
    }
    return VqdRules::ChannelName(channel, read, read ? VqdRules::FirstIpChannel(*params) : 0);
}

QString CVQDManual::GetVQDExceptionType(int code) { return VqdRules::ExceptionTypeText(code); }

void CVQDManual::keyPressEvent(QKeyEvent* event) {
    if (IsSaveKey(event)) {
        OnDiagnoseClicked();
        event->accept();
        return;
    }
    CBaseDlgWithBusiness::keyPressEvent(event);
}

}  // namespace YKConfig
