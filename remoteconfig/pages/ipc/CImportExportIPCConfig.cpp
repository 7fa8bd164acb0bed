#include "ipc/CImportExportIPCConfig.h"

#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

#include "CDevConfigUnify.h"
#include "CLabelLeft.h"
#include "Public/Base/CTimerFactory.h"
#include "Public/CModalSeam.h"
#include "Public/ComboBox/CPathComboBox.h"
#include "Public/Dialog/ChaseDialog.h"
#include "Public/GuiTextCodec.h"
#include "Public/Layout/FixedTextFit.h"
#include "Public/Overlay/CLabel.h"
#include "Public/ToolTip/CToolTip.h"
#include "XRNetSDK.h"
#include "YKConfigPageHelper.h"
#include "YKRemOutputDebug.h"
#include "ipc/IpcListTransferRules.h"
#include "ipc/RemoteConfigSession.h"
#include "xrnetsdk/NetSdkIpcList.h"
#include "ui_CImportExportIPCConfig.h"

namespace YKConfig {

namespace {

using TransferRules = IpcListTransferRules;

// The fixed dialog leaves a state label less room than its longer states
// need at the program's font: the style draws them elided, the tooltip
// names them whole.
void ShowTransferState(QLabel* label, const QString& state) {
    label->setText(state);
    label->setToolTip(state);
}

constexpr int kExportPollMs = 500;
constexpr int kErrorCollectionMs = 2000;
const char* const kBusyAnimation = ":/images/Loading.gif";

static_assert(TransferRules::kRequestSize == sizeof(NET_DVR_IPC_CFG_FILE_IMPORT_COND), "the request the SDK takes");
static_assert(TransferRules::kErrorRecordSize == sizeof(NET_DVR_IPC_CFG_FILE_ERR_INFO), "the record the SDK reports");

// The path box's text, trimmed and encoded, or the tooltip at the box.
bool ImportExportPath(CPathComboBox* box, bool import, std::string* encoded) {
    const QString path = box->currentText().trimmed();
    *encoded = ConvertFromUnicodeQString(path, true);
    const TransferRules::Path verdict = TransferRules::CheckPath(path, *encoded);
    if (verdict == TransferRules::Path::Ok) {
        return true;
    }
    box->setFocus();
    CToolTip::showText(box->mapToGlobal(QPoint(0, 0)), TransferRules::PathTip(import, verdict), box);
    return false;
}

}  // namespace

CImportExportIPCConfig::CImportExportIPCConfig(QWidget* parent)
    : CIpcDialog(parent, true, true, false, false, true),
      m_ui(std::make_unique<Ui_CImportExportIPCConfig>()),
      m_pImport(new RemoteConfigSession(TransferRules::kErrorRecordSize, this)),
      m_pExportTimer(CTimerFactory::Create(this)),
      m_pErrorTimer(CTimerFactory::Create(this)) {
    m_ui->setupUi(GetSetUpUiWidget());
    SetFixedSizeWithMargin(700, 191);
    SetShowCloseBtn(false);

    const QString filter = tr("Files") + QStringLiteral("(*.xls)");
    m_ui->m_pcomboBox_Import->SetFileMode(CPathComboBox::ExistingFile);
    m_ui->m_pcomboBox_Import->SetPathTitle(tr("Open Import File"));
    m_ui->m_pcomboBox_Import->SetFilter(filter);
    m_ui->m_pcomboBox_Export->SetFileMode(CPathComboBox::SaveFile);
    m_ui->m_pcomboBox_Export->SetPathTitle(tr("Open Export File"));
    m_ui->m_pcomboBox_Export->SetFilter(filter);
    // The fixed dialog's path boxes are narrower than most paths: each names
    // the path it holds whole in its tooltip.
    ShowCombosWhole(GetSetUpUiWidget());
    // The section captions' 180 px would leave the state labels less than
    // "Import succeed." needs at the program's font; the captions take their
    // texts' width and the column the file captions', the rest goes to the
    // states.
    for (QLabel* caption : {m_ui->plabelIPCUpgrade, m_ui->plabelIPCUpgrade_2}) {
        caption->setMinimumWidth(caption->fontMetrics().horizontalAdvance(caption->text()));
    }

    connect(m_pExportTimer, &CWidgetTimer::SignalTimeout, this, &CImportExportIPCConfig::OnExportTimer);
    connect(m_pErrorTimer, &CWidgetTimer::SignalTimeout, this, &CImportExportIPCConfig::OnErrorTimer);
    if (QPushButton* confirm = ConfirmButtonOf(this)) {
        disconnect(confirm, &QPushButton::clicked, nullptr, nullptr);
        connect(confirm, &QPushButton::clicked, this, &CImportExportIPCConfig::OnClickClose);
    }
    connect(m_ui->m_ppushButton_Import, &QPushButton::clicked, this, &CImportExportIPCConfig::OnImportIPCCfg);
    connect(m_ui->m_ppushButton_Export, &QPushButton::clicked, this, &CImportExportIPCConfig::OnExportIPCCfg);
    connect(m_pImport, &RemoteConfigSession::SignalReport, this, &CImportExportIPCConfig::SignalImportState);
    connect(this, &CImportExportIPCConfig::SignalImportState, this, &CImportExportIPCConfig::OnShowImportState);
}

CImportExportIPCConfig::~CImportExportIPCConfig() {
    m_pExportTimer->Stop();
    m_pErrorTimer->Stop();
    // Before any member goes: the session's stop returns only after a
    // callback in flight.
    m_pImport->Stop();
    if (m_lDownloadHandle >= 0) {
        Context().Services().StopDownload(m_lDownloadHandle);
        m_lDownloadHandle = -1;
    }
}

void CImportExportIPCConfig::IPCCfgImportCallback(unsigned int iState, void* pData, unsigned int uLength, void* pUser) {
    // States the dialog has no use for never cross to the GUI thread.
    if (!TransferRules::IsImportState(iState)) {
        return;
    }
    RemoteConfigSession::Relay(iState, pData, uLength, pUser);
}

int CImportExportIPCConfig::Run() { return CModalSeam::ExecDialog(*this); }

int CImportExportIPCConfig::ImportHandle() const { return m_pImport->Handle(); }

int CImportExportIPCConfig::UserID() const { return Context().Hub() != nullptr ? Context().Hub()->GetUserID() : -1; }

void CImportExportIPCConfig::RunBusy(const QString& caption, void (CImportExportIPCConfig::*stop)()) {
    // Cancellable: a device that never reports an end would otherwise hold
    // the operator behind the busy dialog for good.
    ChaseDialog busy(this, QString::fromLatin1(kBusyAnimation), caption, true);
    connect(this, &CImportExportIPCConfig::SignalStopChase, &busy, &ChaseDialog::OnImmediatelyStopChase);
    connect(&busy, &ChaseDialog::SignalCancel, this, stop);
    CModalSeam::ExecDialog(busy);
}

void CImportExportIPCConfig::OnImportIPCCfg() {
    ShowTransferState(m_ui->label_ImportState, QString());
    std::string encoded;
    if (!ImportExportPath(m_ui->m_pcomboBox_Import, true, &encoded)) {
        return;
    }
    const QByteArray request = TransferRules::ImportRequest(encoded);
    // A new import drops what an earlier one still had to report.
    m_pErrorTimer->Stop();
    if (!m_pImport->Start(Context().Services(), UserID(), NET_DVR_IPC_CFG_FILE_IMPORT, request.constData(),
                          static_cast<unsigned int>(request.size()), &CImportExportIPCConfig::IPCCfgImportCallback)) {
        Context().Inform(this, tr("Import Remote config file failed!"));
        return;
    }
    m_strErrorInfo.clear();
    RunBusy(tr("Importing..."), &CImportExportIPCConfig::OnStopImport);
}

void CImportExportIPCConfig::OnShowImportState(unsigned int iState, const QByteArray& record) {
    const TransferRules::ImportStep step = TransferRules::ForImportState(iState);
    if (step.collectErrors) {
        m_pErrorTimer->Stop();
        m_pErrorTimer->Start(kErrorCollectionMs);
        GetImportErrorInfo(record);
        return;
    }
    if (step.ends) {
        emit SignalStopChase();
        OnStopImport();
    }
    if (step.setLabel) {
        ShowTransferState(m_ui->label_ImportState, step.label);
    }
}

void CImportExportIPCConfig::GetImportErrorInfo(const QByteArray& record) {
    m_strErrorInfo += TransferRules::ErrorLines(record);
}

void CImportExportIPCConfig::OnErrorTimer() {
    emit SignalStopChase();
    m_pErrorTimer->Stop();
    if (m_strErrorInfo.isEmpty()) {
        m_strErrorInfo = TransferRules::GetErrorReason(-1);
    }
    Context().Inform(nullptr, m_strErrorInfo);
    OnStopImport();
    ShowTransferState(m_ui->label_ImportState, tr("Import failed."));
}

void CImportExportIPCConfig::OnStopImport() {
    m_pImport->Stop();
    ShowTransferState(m_ui->label_ImportState, tr("Manual Stop."));
}

void CImportExportIPCConfig::OnExportIPCCfg() {
    ShowTransferState(m_ui->label_ExportState, QString());
    std::string encoded;
    if (!ImportExportPath(m_ui->m_pcomboBox_Export, false, &encoded)) {
        return;
    }
    QByteArray path = TransferRules::ExportPath(encoded);
    // One download at a time: a handle still held is given back first.
    IPageServices& sdk = Context().Services();
    if (m_lDownloadHandle >= 0) {
        m_pExportTimer->Stop();
        sdk.StopDownload(m_lDownloadHandle);
        m_lDownloadHandle = -1;
    }
    m_lDownloadHandle = sdk.StartDownload(UserID(), NET_DVR_DOWNLOAD_IPC_CFG_FILE, nullptr, 0, path.data());
    if (m_lDownloadHandle < 0) {
        m_lDownloadHandle = -1;
        YK_REM_OutputDebug(YK_REM_LOG_ERROR, "NET_DVR_StartDownload failed, error %u", sdk.SdkLastError());
        Context().Inform(this, tr("Export IPC config file failed!"));
        return;
    }
    m_exportPath = path.constData();
    m_exportPoll.Restart();
    ShowTransferState(m_ui->label_ExportState, tr("Exporting..."));
    m_pExportTimer->Start(kExportPollMs);
    RunBusy(tr("Exporting..."), &CImportExportIPCConfig::OnStopExport);
}

void CImportExportIPCConfig::OnExportTimer() {
    if (m_lDownloadHandle < 0) {
        m_pExportTimer->Stop();
        return;
    }
    unsigned progress = 0;
    const int state = Context().Services().GetDownloadState(m_lDownloadHandle, &progress);
    const ETransferEnd end = m_exportPoll.Poll(state, progress);
    // An export that stood still ended without a state of its own: failed.
    const TransferRules::ExportStep step =
        TransferRules::ForDownloadState(end == ETransferEnd::Stalled ? NET_DVR_TRANSFER_FAILED : state);
    if (step.ends) {
        emit SignalStopChase();
        OnStopExport();
        // A failed end only: the operator's stop keeps what was written, as
        // it always did.
        CTransferPoll::DropUnlessDone(end, m_exportPath.c_str());
    }
    if (step.setLabel) {
        ShowTransferState(m_ui->label_ExportState, step.label);
    }
    if (!step.box.isEmpty()) {
        Context().Inform(this, step.box);
    }
}

void CImportExportIPCConfig::OnStopExport() {
    m_pExportTimer->Stop();
    if (m_lDownloadHandle >= 0) {
        Context().Services().StopDownload(m_lDownloadHandle);
    }
    m_lDownloadHandle = -1;
    ShowTransferState(m_ui->label_ExportState, tr("Manual Stop."));
}

void CImportExportIPCConfig::OnClickClose() { accept(); }

}  // namespace YKConfig
