#include "ipc/CIPCUpgrade.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <string>
#include <utility>
#include <vector>

#include "CLabelLeft.h"
#include "Public/CModalSeam.h"
#include "Public/ComboBox/CPathComboBox.h"
#include "Public/Dialog/ChaseDialog.h"
#include "Public/Layout/CColumnFitter.h"
#include "Public/Layout/FixedTextFit.h"
#include "Public/GuiTextCodec.h"
#include "Public/Table/CTableView.h"
#include "Public/ToolTip/CToolTip.h"
#include "YKConfigPageHelper.h"
#include "ipc/IpcUpgradeRules.h"
#include "ipc/RemoteConfigSession.h"
#include "xrnetsdk/NetSdkIpcList.h"
#include "ui_CIPCUpgrade.h"

namespace YKConfig {

namespace {

using UpgradeRules = IpcUpgradeRules;

const char* const kUpgradeBusyAnimation = ":/images/Loading.gif";
constexpr int kUpgradeChannelRole = 32;

static_assert(UpgradeRules::kRequestSize == sizeof(NET_DVR_IPC_UPGRADE_COND), "the request the SDK takes");
static_assert(UpgradeRules::kRecordSize == sizeof(NET_DVR_UPGRADE_IPC_ERR_INFO), "the record the SDK reports");
static_assert(UpgradeRules::kPathOffset == offsetof(NET_DVR_IPC_UPGRADE_COND, szFileName), "the request's path");

void UpgradeTip(QWidget* at, const QString& text) { CToolTip::showText(at->mapToGlobal(QPoint(0, 0)), text, at); }

}  // namespace

CIPCUpgrade::CIPCUpgrade(QWidget* parent)
    : CIpcDialog(parent, true, true, false, false, true),
      m_ui(std::make_unique<Ui_CIPCUpgrade>()),
      m_request(UpgradeRules::kRequestSize, '\0'),
      m_pUpgrade(new RemoteConfigSession(UpgradeRules::kRecordSize, this)) {
    m_ui->setupUi(GetSetUpUiWidget());
    SetFixedSizeWithMargin(700, 320);
    SetShowCloseBtn(false);
    if (QPushButton* confirm = ConfirmButtonOf(this)) {
        disconnect(confirm, &QPushButton::clicked, nullptr, nullptr);
        connect(confirm, &QPushButton::clicked, this, &CIPCUpgrade::accept);
    }
    connect(m_ui->m_ppushButton_Update, &QPushButton::clicked, this, &CIPCUpgrade::OnClickUpgrade);
    connect(m_pUpgrade, &RemoteConfigSession::SignalReport, this, &CIPCUpgrade::SignalUpgradeState);
    connect(this, &CIPCUpgrade::SignalUpgradeState, this, &CIPCUpgrade::OnShowUpgradeState);
}

CIPCUpgrade::~CIPCUpgrade() {
    // Before any member goes: the session's stop returns only after a
    // callback in flight.
    m_pUpgrade->Stop();
}

void CIPCUpgrade::SetUpgradeInfo(int userID, std::map<int, NET_DVR_IPPARACFG_V40> groups) {
    m_lUserID = userID;
    m_groups = std::move(groups);
}

int CIPCUpgrade::Run() { return CModalSeam::ExecDialog(*this); }

int CIPCUpgrade::UpgradeHandle() const { return m_pUpgrade->Handle(); }

void CIPCUpgrade::IPCUpGradeCallback(unsigned int iState, void* pData, unsigned int uLength, void* pUser) {
    RemoteConfigSession::Relay(iState, pData, uLength, pUser);
}

QString CIPCUpgrade::GetUpgradeErrorInfo(int code) { return UpgradeRules::GetUpgradeErrorInfo(code); }

void CIPCUpgrade::InitWindow() {
    CTableView* channels = m_ui->m_pIPChannelTreeView;
    channels->SetHeaderLabels({tr("ALL Channels")});
    channels->SetHeaderCheckState(0, false);
    channels->setColumnWidth(0, 180);
    CTableView* results = m_ui->m_pErrorInfoTreeView;
    results->SetHeaderLabels({tr("Channel No."), tr("Result")});
    results->setColumnWidth(0, 100);
    results->setColumnWidth(1, 300);
    // At the program's font the channel names and their header outgrow the
    // first column's 100 px; the columns grow to them.
    new CColumnFitter(results);

    CPathComboBox* file = m_ui->m_pcomboBox_Updatefile;
    file->SetFileMode(CPathComboBox::ExistingFile);
    file->SetPathTitle(tr("Open Upgrade File"));
    file->SetFilter(tr("Upgrade Files") + QStringLiteral(" (*.*)") + QStringLiteral(";;") + tr("Upgrade Files") +
                    QStringLiteral(" (*.mav *.dav)"));
    // The fixed dialog's box is narrower than most paths: it names the path
    // it holds whole in its tooltip.
    ShowCombosWhole(GetSetUpUiWidget());

    m_iCheckCount = 0;
    const std::vector<UpgradeRules::Row> rows = UpgradeRules::ListedRows(m_groups);
    const UpgradeRules::Ticks ticks = UpgradeRules::Listed(static_cast<int>(rows.size()));
    for (size_t i = 0; i < rows.size(); ++i) {
        const int row = channels->AddBottomLevelItem();
        channels->SetText(row, 0, UpgradeRules::ListName(rows[i].ordinal));
        channels->SetUserDefineData(row, 0, rows[i].channel, kUpgradeChannelRole);
        channels->SetCheckState(row, 0, ticks.ticked[i]);
    }
    m_iCheckCount = ticks.count;
    // Fewer rows than the limit: the table's own check handling is enough.
    if (UpgradeRules::LimitApplies(ticks)) {
        ConnectLimit(true, true);
    }
}

void CIPCUpgrade::ConnectLimit(bool header, bool rows) {
    CTableView* channels = m_ui->m_pIPChannelTreeView;
    if (header) {
        connect(channels, &CTableView::SignalHeaderCheckStateChanged, this, &CIPCUpgrade::OnHeaderDataChanged,
                Qt::UniqueConnection);
    }
    if (rows) {
        connect(channels, &CTableView::SignalRowHeaderCheckStateChanged, this, &CIPCUpgrade::OnCheckedDataChanged,
                Qt::UniqueConnection);
    }
    m_bLimitConnected = true;
}

void CIPCUpgrade::DisconnectLimit(bool header, bool rows) {
    CTableView* channels = m_ui->m_pIPChannelTreeView;
    if (header) {
        disconnect(channels, &CTableView::SignalHeaderCheckStateChanged, this, &CIPCUpgrade::OnHeaderDataChanged);
    }
    if (rows) {
        disconnect(channels, &CTableView::SignalRowHeaderCheckStateChanged, this, &CIPCUpgrade::OnCheckedDataChanged);
    }
    m_bLimitConnected = false;
}

void CIPCUpgrade::OnHeaderDataChanged(int iState) {
    DisconnectLimit(true, true);
    CTableView* channels = m_ui->m_pIPChannelTreeView;
    UpgradeRules::Ticks ticks;
    ticks.ticked.assign(static_cast<size_t>(channels->GetRowCount()), false);
    for (int row = 0; row < channels->GetRowCount(); ++row) {
        ticks.ticked[static_cast<size_t>(row)] = channels->GetCheckState(row, 0) == Qt::Checked;
    }
    ticks.count = m_iCheckCount;
    UpgradeRules::Header(ticks, iState);
    if (iState == Qt::Checked) {
        for (int row = 0; row < channels->GetRowCount(); ++row) {
            channels->SetCheckState(row, 0, ticks.ticked[static_cast<size_t>(row)]);
        }
    }
    m_iCheckCount = ticks.count;
    ConnectLimit(true, true);
}

void CIPCUpgrade::OnCheckedDataChanged(const QModelIndex& index) {
    CTableView* channels = m_ui->m_pIPChannelTreeView;
    if (!index.isValid() || index.column() != 0 || index.parent().isValid()) {
        return;
    }
    UpgradeRules::Ticks ticks;
    ticks.ticked.assign(static_cast<size_t>(channels->GetRowCount()), false);
    for (int row = 0; row < channels->GetRowCount(); ++row) {
        ticks.ticked[static_cast<size_t>(row)] = channels->GetCheckState(row, 0) == Qt::Checked;
    }
    ticks.count = m_iCheckCount;
    const bool ticked = index.data(Qt::CheckStateRole).toInt() == Qt::Checked;
    const int untick = UpgradeRules::RowChanged(ticks, index.row(), ticked);
    m_iCheckCount = ticks.count;
    if (untick >= 0) {
        DisconnectLimit(false, true);
        channels->SetCheckState(untick, 0, false);
        ConnectLimit(false, true);
    }
}

bool CIPCUpgrade::GetUpgradeChannel() {
    CTableView* channels = m_ui->m_pIPChannelTreeView;
    std::vector<int> ticked;
    for (int row = 0; row < channels->GetRowCount() && static_cast<int>(ticked.size()) < UpgradeRules::kMaxTicked;
         ++row) {
        if (channels->GetCheckState(row, 0) != Qt::Unchecked) {
            ticked.push_back(channels->GetUserDefineData(row, 0, kUpgradeChannelRole).toInt());
        }
    }
    const QByteArray path = m_request.mid(UpgradeRules::kPathOffset);
    m_request = UpgradeRules::Request(
        std::string(path.constData(), qstrnlen(path.constData(), UpgradeRules::kPathBytes)), ticked);
    return !ticked.empty();
}

void CIPCUpgrade::OnClickUpgrade() {
    m_ui->m_pLabelResult->setText(UpgradeRules::StartCaption());
    m_ui->m_pErrorInfoTreeView->Clear();
    CPathComboBox* file = m_ui->m_pcomboBox_Updatefile;
    const QString path = file->currentText().trimmed();
    const std::string encoded = ConvertFromUnicodeQString(path, false);
    const UpgradeRules::Path verdict = UpgradeRules::CheckPath(path, encoded);
    if (verdict != UpgradeRules::Path::Ok) {
        file->setFocus();
        UpgradeTip(file, UpgradeRules::PathTip(verdict));
        return;
    }
    m_request = UpgradeRules::Request(encoded, {});
    if (!GetUpgradeChannel()) {
        UpgradeTip(m_ui->m_pLabelChannel, UpgradeRules::NoChannelTip());
        return;
    }
    IPageServices& sdk = Context().Services();
    if (!m_pUpgrade->Start(sdk, m_lUserID, NET_DVR_IPC_UPGRADE, m_request.constData(),
                           static_cast<unsigned int>(m_request.size()), &CIPCUpgrade::IPCUpGradeCallback)) {
        const unsigned int error = sdk.SdkLastError();
        m_ui->m_pLabelResult->setText(UpgradeRules::RefusedCaption(error));
        Context().Inform(this, UpgradeRules::RefusedBox(error));
        return;
    }
    m_bStop = false;
    // Cancellable: a recorder that never reports an end would otherwise hold
    // the operator behind the busy dialog for good.
    ChaseDialog busy(this, QString::fromLatin1(kUpgradeBusyAnimation), tr("Upgrading..."), true);
    connect(this, &CIPCUpgrade::SignalStopChase, &busy, &ChaseDialog::OnImmediatelyStopChase);
    connect(&busy, &ChaseDialog::SignalCancel, this, &CIPCUpgrade::OnStopUpgrade);
    CModalSeam::ExecDialog(busy);
}

void CIPCUpgrade::OnShowUpgradeState(unsigned int iState, const QByteArray& record) {
    if (m_bStop) {
        return;
    }
    if (iState == UpgradeRules::kStateRunning) {
        m_ui->m_pLabelResult->setText(UpgradeRules::StateCaption(iState));
        return;
    }
    if (!UpgradeRules::IsFinal(iState)) {
        return;
    }
    emit SignalStopChase();
    SetUpgradeResultInfo(iState, record);
    OnStopUpgrade();
    m_ui->m_pLabelResult->setText(UpgradeRules::StateCaption(iState));
}

void CIPCUpgrade::SetUpgradeResultInfo(unsigned int iState, const QByteArray& record) {
    CTableView* results = m_ui->m_pErrorInfoTreeView;
    for (const UpgradeRules::ResultLine& line :
         UpgradeRules::ResultLines(iState, m_request, record, UpgradeRules::StartChannel(m_groups))) {
        const int row = results->AddBottomLevelItem();
        results->SetText(row, 0, line.name);
        results->SetText(row, 1, line.text);
    }
    CColumnFitter::FitArrivedRows(results);
}

void CIPCUpgrade::OnStopUpgrade() {
    m_pUpgrade->Stop();
    m_bStop = true;
    m_ui->m_pLabelResult->setText(UpgradeRules::StopCaption());
}

}  // namespace YKConfig
