/*
 * Drives the HTTPS settings page: one record is shown as a check box and a port and written back
 * through its slot, while two certificate entries are read, made, removed and transferred beside
 * it. A visit reaches ShowForm, which hands the record to ShowHttpsInfo; that fills the widgets
 * first and then reads the certificates if they are offered. Offered derives the buttons from the
 * entry states, the HTTPS flag and the transfer handles, so SetHTTPSState has to run after one of
 * these changes. A transfer is started by its button, polled by its timer until CTransferPoll
 * reports an end, and then closed; a handle of -1 means none is running.
 */
#include "network/CHTTPSCfg.h"

#include <cstring>
#include <new>

#include "CDevConfigUnify.h"
#include "CYKRemErrorCode.h"
#include "Message/CBusinessInterfaceMgr.h"
#include "Public/Base/CTimerFactory.h"
#include "Public/CModalSeam.h"
#include "Public/ComboBox/CPathComboBox.h"
#include "Public/ToolTip/CToolTip.h"
#include "Public/Validator/CIntValidator.h"
#include "YKConfigPageHelper.h"
#include "YKRemOutputDebug.h"
#include "network/CCreateCertificateDlg.h"
#include "network/CHTTPSCfgRules.h"
#include "ui_CHTTPSCfg.h"
#include "xrnetsdk/NetSdkTransfer.h"

namespace YKConfig {

namespace {

const int kHttpsPageWidth = 600;
const int kHttpsPageHeight = 500;
const int kHttpsPollMs = 500;
// Positions in m_certList. ReadCertificates pushes the installed certificate first and the request
// second, so these two values must follow the order of its loop.
const size_t kHttpsInstalledEntry = 0;
const size_t kHttpsRequestEntry = 1;

// Turns a failed allocation into a null pointer, which is why the timers are checked before each
// use. The page still opens without them.
CWidgetTimer* HttpsNewTimer(QObject* owner) {
    try {
        return CTimerFactory::Create(owner);
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}

}  // namespace

CHTTPSCfg::CHTTPSCfg(QWidget* parent)
    : CRecordPage(parent, true, true, true, false, true),
      m_ui(std::make_unique<Ui_CHTTPSCfg>()),
      m_https(AddSlot<HttpsConfig>()) {
    // The widgets behind m_ui exist only once setupUi has run, so every line that touches them has
    // to come after it.
    m_ui->setupUi(GetSetUpUiWidget());
    setFixedSize(kHttpsPageWidth, kHttpsPageHeight);
    SetShowCloseBtn(true);
    SetConfirmBtnText(tr("Apply"));
    SetShowCancelBtn(false);
    RemoveMargin();
    SetBottomFixLocation(false);
    SetOKBtnPos(m_ui->m_plineEdit_HTTPSPort);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Minimum);
    RouteConfirmToSave<CRecordPage>(this, &CRecordPage::Save);

    // Both pickers start with this filter and keep it until UpdateUIByAbility finds filters of the
    // device's own.
    const QString filter = CHTTPSCfgRules::DefaultFilter();
    m_ui->m_pCertificatePath_Upload->SetFileMode(CPathComboBox::ExistingFile);
    m_ui->m_pCertificatePath_Upload->SetPathTitle(tr("Open Certificate File"));
    m_ui->m_pCertificatePath_Upload->SetFilter(filter);
    m_ui->m_pCertificatePath_Download->SetFileMode(CPathComboBox::SaveFile);
    m_ui->m_pCertificatePath_Download->SetPathTitle(tr("Save Certificate File"));
    m_ui->m_pCertificatePath_Download->SetFilter(filter);

    m_certList.clear();
    // Checked before the signal is connected, so this first tick does not run OnHTTPSStateChanged.
    m_ui->m_pcheckBox_HTTPS->setChecked(true);
    connect(m_ui->m_pcheckBox_HTTPS, &QCheckBox::stateChanged, this, &CHTTPSCfg::OnHTTPSStateChanged);
    connect(m_ui->m_pbtnCreateSelfSigned, &QPushButton::clicked, this, &CHTTPSCfg::OnCreateSelfSignedClicked);
    connect(m_ui->m_pbtnCreateRequest, &QPushButton::clicked, this, &CHTTPSCfg::OnCreateCertRequestClicked);
    connect(m_ui->m_pbtnRemoveSelfSigned, &QPushButton::clicked, this, &CHTTPSCfg::OnRemoveSelfSignedClicked);
    connect(m_ui->m_pbtnRemoveRequest, &QPushButton::clicked, this, &CHTTPSCfg::OnRemoveCertRequestClicked);
    connect(m_ui->m_pBtnCertificateDownload, &QPushButton::clicked, this, &CHTTPSCfg::OnDownloadCertificateClicked);
    connect(m_ui->m_pBtnCertificateUpload, &QPushButton::clicked, this, &CHTTPSCfg::OnUploadCertificateClicked);

    m_pDownloadTimer = HttpsNewTimer(this);
    m_pUploadTimer = HttpsNewTimer(this);
    // Either timer may be missing on its own, so the error is recorded once and each connection
    // below has its own check.
    if (m_pDownloadTimer == nullptr || m_pUploadTimer == nullptr) {
        Context().SetLastError(0, CYKRemErrorCode::NoMemory);
    }
    if (m_pDownloadTimer != nullptr) {
        connect(m_pDownloadTimer, &CWidgetTimer::SignalTimeout, this, &CHTTPSCfg::OnDownloadTimer);
    }
    if (m_pUploadTimer != nullptr) {
        connect(m_pUploadTimer, &CWidgetTimer::SignalTimeout, this, &CHTTPSCfg::OnUploadTimer);
    }

    // The validator limits what is typed, but the field can still be left empty, so
    // FormFromWidgets checks the port again at a save.
    m_ui->m_plineEdit_HTTPSPort->setValidator(new CIntValidator(1, 65535, this));
    m_ui->m_plineEdit_HTTPSPort->setToolTip(tr("Port ranges from 1 to 65535."));
    if (QPushButton* confirm = ConfirmButtonOf(this)) {
        setTabOrder(m_ui->m_pBtnCertificateDownload, confirm);
        // Apply stays off until ShowHttpsInfo has shown a record, so a form that was never filled
        // cannot be saved by the button.
        confirm->setEnabled(false);
    }
    // Nothing is known of the certificates until they are read.
    SetHTTPSState();
}

// The timers stop before the handles are closed, so no later tick can poll a handle the SDK has
// already released.
CHTTPSCfg::~CHTTPSCfg() {
    if (m_pDownloadTimer != nullptr) {
        m_pDownloadTimer->Stop();
    }
    if (m_pUploadTimer != nullptr) {
        m_pUploadTimer->Stop();
    }
    if (m_lDownloadHandle != -1) {
        NET_DVR_StopDownload(m_lDownloadHandle);
        m_lDownloadHandle = -1;
    }
    if (m_lUploadHandle != -1) {
        NET_DVR_UploadClose(m_lUploadHandle);
        m_lUploadHandle = -1;
    }
}

QString CHTTPSCfg::ReadFailureName() const { return tr("HTTPS Settings"); }

bool CHTTPSCfg::ShowWnd() {
    // The base visit comes first because it settles what LastVisitRead reports; its result is
    // passed on unchanged.
    const bool read = CRecordPage::ShowWnd();
    // The certificates are read, and offered, only with the settings: a
    // visit that could not read them (the window's new login among them)
    // offers nothing a list from an earlier visit would allow.
    if (!LastVisitRead()) {
        ForgetCertificates();
    }
    return read;
}

void CHTTPSCfg::ForgetCertificates() {
    // With the list empty StateOf answers Unread for both entries, and the refresh that follows
    // turns that into button states.
    m_certList.clear();
    SetHTTPSState();
}

// Works on a copy of the slot's record. Without a hub the login id is -1, which the create and
// remove paths take as no call possible; without a capability record the certificate part is not
// offered.
void CHTTPSCfg::ShowForm() {
    tagNET_DVR_HTTPS_CFG record = m_https.Get();
    const NetAppAbility* ability = Context().NetApp();
    CDevConfigUnify* hub = Context().Hub();
    ShowHttpsInfo(hub != nullptr ? hub->GetUserID() : -1, &record,
                  ability != nullptr && ability->https.certificate.m_bCapable);
}

// The order matters: the login id and the HTTPS flag are stored before the certificates are read
// and shown, because ReadCertificates uses the one and Offered the other. A null record leaves the
// page as it was.
void CHTTPSCfg::ShowHttpsInfo(int loginUserId, tagNET_DVR_HTTPS_CFG* cfg, bool certificates) {
    if (cfg == nullptr) {
        YK_REM_OutputDebug(YK_REM_LOG_ERROR, "--GX-- Get HTTPS Info failed!");
        return;
    }
    UpdateUIByAbility();
    m_struHttpsCfg = *cfg;
    m_iUserID = loginUserId;
    m_bCertificates = certificates;
    const int state = CHTTPSCfgRules::EnabledState(m_struHttpsCfg);
    // A negative state leaves both the flag and the box alone. Otherwise 1 means on and any other
    // value off, so a state of 0 clears the tick.
    if (state >= 0) {
        m_bHttpsOn = state == 1;
        // A change of the tick runs OnHTTPSStateChanged at once, which sets the port field and the
        // remove button. The remove button is set again further down by SetHTTPSState.
        m_ui->m_pcheckBox_HTTPS->setChecked(m_bHttpsOn);
    }
    m_ui->m_plineEdit_HTTPSPort->setText(CHTTPSCfgRules::Port(m_struHttpsCfg));
    m_ui->m_pCertificatePath_Upload->ClearAll();
    m_ui->m_pCertificatePath_Download->ClearAll();
    if (QPushButton* confirm = ConfirmButtonOf(this)) {
        confirm->setEnabled(true);
    }
    m_ui->m_pwidget_Certificate->setEnabled(certificates);
    if (certificates) {
        GetCertInfo();
        ShowCertInfo();
    } else {
        ForgetCertificates();
    }
    // Taken from the widgets and not from the record, so a later save is compared with what the
    // user was really shown, including a tick that a negative state left in place.
    m_shownEnabled = m_ui->m_pcheckBox_HTTPS->isChecked();
    m_shownPort = m_ui->m_plineEdit_HTTPSPort->text();
}

void CHTTPSCfg::UpdateUIByAbility() {
    const NetAppAbility* ability = Context().NetApp();
    if (ability == nullptr) {
        // Without a capability record the earlier copy and the current filters stay in force.
        return;
    }
    m_netAbility = *ability;
    QString upload;
    QString download;
    if (CHTTPSCfgRules::Filters(m_netAbility, &upload, &download)) {
        m_ui->m_pCertificatePath_Upload->SetFilter(upload);
        m_ui->m_pCertificatePath_Download->SetFilter(download);
    }
}

// Reads and reports in one step. Callers that must not open a second box use ReadCertificates
// directly.
void CHTTPSCfg::GetCertInfo() { TellUnread(ReadCertificates()); }

void CHTTPSCfg::TellUnread(const QStringList& unread) {
    Context().InformAll(this, unread, CBusinessInterfaceMgr::tr("Error"));
}

// Rebuilds the list from nothing and pushes an entry for each kind even when its read failed, so
// afterwards both positions exist and the request never slips into the installed certificate's
// place.
QStringList CHTTPSCfg::ReadCertificates() {
    m_certList.clear();
    QStringList unread;
    for (const int kind : {CHTTPSCfgRules::kInstalled, CHTTPSCfgRules::kRequest}) {
        NET_DVR_CERT_PARAM param = CHTTPSCfgRules::Param(kind);
        CertEntry entry;
        // Stays 0 when there is no interface to ask. The read then counts as -1, and the text
        // below is built without a device error.
        DWORD failure = 0;
        const int read = m_pDevConfigUnify != nullptr
                             ? m_pDevConfigUnify->GetCertInfo(m_iUserID, &param, &entry.info, &failure)
                             : -1;
        // The result and the error code are judged together; only an entry that ends up Unread
        // adds a text to the list.
        entry.state = CHTTPSCfgRules::ReadState(read, failure);
        if (entry.state == ECertState::Unread) {
            const QString name =
                kind == CHTTPSCfgRules::kInstalled ? tr("Installed Certificate") : tr("Certificate Request");
            // A read never asked of the device has no error of its own.
            unread << (failure != 0 ? Context().LastErrorTextOf(this, name, true) : FailureTextOf(name, true));
        }
        m_certList.push_back(entry);
    }
    return unread;
}

ECertState CHTTPSCfg::StateOf(size_t entry) const {
    return m_certList.size() > entry ? m_certList[entry].state : ECertState::Unread;
}

SHttpsButtons CHTTPSCfg::Offered() const {
    // m_bHttpsOn holds the state of the record last shown, not the current tick, so ticking the
    // box without saving does not change what is offered here.
    SHttpsButtons buttons =
        CHTTPSCfgRules::Buttons(StateOf(kHttpsInstalledEntry), StateOf(kHttpsRequestEntry), m_bHttpsOn);
    // A running transfer keeps its button: a second start would lose the
    // first one's handle.
    buttons.download = buttons.download && m_lDownloadHandle == -1;
    buttons.upload = buttons.upload && m_lUploadHandle == -1;
    return buttons;
}

void CHTTPSCfg::TellFailed(const QString& text, bool called) {
    if (called) {
        Context().ShowLastError(this, text);
    } else {
        // The thread's error is another call's: the operation alone is named.
        Context().Inform(this, text, CBusinessInterfaceMgr::tr("Error"));
    }
}

void CHTTPSCfg::ShowCertInfo() {
    // StateOf also checks the list's length, so an entry found Present can be indexed without a
    // further check.
    if (StateOf(kHttpsInstalledEntry) == ECertState::Present) {
        m_ui->m_ptextEdit_SelfSigned->setPlainText(
            CHTTPSCfgRules::InstalledText(m_certList[kHttpsInstalledEntry].info));
        m_ui->m_pcheckBox_HTTPS->setEnabled(true);
    } else {
        m_ui->m_ptextEdit_SelfSigned->clear();
        // Without an installed certificate the HTTPS switch is locked, though its tick keeps its
        // value.
        m_ui->m_pcheckBox_HTTPS->setEnabled(false);
    }
    if (StateOf(kHttpsRequestEntry) == ECertState::Present) {
        m_ui->m_ptextEdit_Request->setPlainText(CHTTPSCfgRules::SubjectLine(m_certList[kHttpsRequestEntry].info));
    } else {
        m_ui->m_ptextEdit_Request->clear();
    }
    SetHTTPSState();
}

void CHTTPSCfg::SetHTTPSState() {
    const SHttpsButtons buttons = Offered();
    m_ui->m_pbtnCreateSelfSigned->setEnabled(buttons.createSelfSigned);
    m_ui->m_pbtnRemoveSelfSigned->setEnabled(buttons.removeSelfSigned);
    m_ui->m_pbtnCreateRequest->setEnabled(buttons.createRequest);
    m_ui->m_pbtnRemoveRequest->setEnabled(buttons.removeRequest);
    m_ui->m_pBtnCertificateDownload->setEnabled(buttons.download);
    m_ui->m_pBtnCertificateUpload->setEnabled(buttons.upload);
    // Each path picker follows its button, so the path cannot be edited while its transfer runs.
    m_ui->m_pCertificatePath_Upload->setEnabled(buttons.upload);
    m_ui->m_pCertificatePath_Download->setEnabled(buttons.download);
}

void CHTTPSCfg::UpdateCertInfo() {
    GetCertInfo();
    ShowCertInfo();
}

SPageRefusal CHTTPSCfg::FormFromWidgets() {
    const QString port = m_ui->m_plineEdit_HTTPSPort->text();
    const QString refusal = CHTTPSCfgRules::CheckPort(port);
    if (!refusal.isEmpty()) {
        return {m_ui->m_plineEdit_HTTPSPort, refusal};
    }
    const bool enabled = m_ui->m_pcheckBox_HTTPS->isChecked();
    // Starts from the slot's record, so fields the form does not show go back with the values they
    // were read with.
    tagNET_DVR_HTTPS_CFG record = m_https.Get();
    // Store gets the shown values beside the current ones, so it can tell an edit from an
    // untouched field. If 443 was shown and 8443 typed, the two ports differ; after this save 8443
    // counts as shown, and pressing Apply again finds no difference.
    CHTTPSCfgRules::Store(enabled, port, m_shownEnabled, m_shownPort, record);
    m_https.Put(record);
    m_struHttpsCfg = record;
    // The slot now holds these values: the next Apply measures against them.
    m_shownEnabled = enabled;
    m_shownPort = port;
    return {};
}

// Follows the tick as it changes, before anything is saved: the port can be edited only while the
// box is checked, and the installed certificate removed only while it is not.
void CHTTPSCfg::OnHTTPSStateChanged(int state) {
    if (state == Qt::Unchecked) {
        m_ui->m_plineEdit_HTTPSPort->setEnabled(false);
        // Only a certificate the device was read to hold can be removed.
        m_ui->m_pbtnRemoveSelfSigned->setEnabled(StateOf(kHttpsInstalledEntry) == ECertState::Present);
    } else if (state == Qt::Checked) {
        m_ui->m_plineEdit_HTTPSPort->setEnabled(true);
        m_ui->m_pbtnRemoveSelfSigned->setEnabled(false);
    }
}

void CHTTPSCfg::OnCreateSelfSignedClicked() { CreateCertificate(true); }

void CHTTPSCfg::OnCreateCertRequestClicked() { CreateCertificate(false); }

void CHTTPSCfg::CreateCertificate(bool selfSigned) {
    // Asked again at the press, because the dialog must not open for an action the present state
    // does not allow.
    const SHttpsButtons offered = Offered();
    if (!(selfSigned ? offered.createSelfSigned : offered.createRequest)) {
        return;
    }
    CCreateCertificateDlg dialog(selfSigned, this);
    dialog.SetTitle(selfSigned ? tr("Create Certificate") : tr("Certificate Request"));
    if (CModalSeam::ExecDialog(dialog) != QDialog::Accepted) {
        return;
    }
    tagNET_DVR_CERT_INFO info{};
    dialog.GetCreateCertInfo(&info);
    // Kept apart from the result so that TellFailed adds a device error only when a request was
    // really sent.
    const bool called = m_pDevConfigUnify != nullptr && m_iUserID >= 0;
    const bool made = called && m_pDevConfigUnify->CreateCert(m_iUserID, &info) == 0;
    // The password went to the device; the page keeps no copy of it.
    std::memset(info.byPassword, 0, sizeof(info.byPassword));
    if (!made) {
        TellFailed(selfSigned ? tr("Create Certificate failed.") : tr("Create Certificate Request failed."), called);
    } else {
        // For a request this is the only update of the entry, since no re-read follows. For a
        // self-signed certificate the re-read below replaces it with the device's own answer.
        m_certList[selfSigned ? kHttpsInstalledEntry : kHttpsRequestEntry] = CertEntry{ECertState::Present, info};
    }
    if (selfSigned) {
        // One box for the press: a failed creation was told, and its re-read
        // shows the certificates it could not read as unread, without a word.
        const QStringList unread = ReadCertificates();
        if (made) {
            TellUnread(unread);
        }
    }
    ShowCertInfo();
}

void CHTTPSCfg::OnRemoveSelfSignedClicked() { RemoveCertificate(kHttpsInstalledEntry); }

void CHTTPSCfg::OnRemoveCertRequestClicked() { RemoveCertificate(kHttpsRequestEntry); }

void CHTTPSCfg::RemoveCertificate(size_t entry) {
    if (StateOf(entry) != ECertState::Present) {
        return;
    }
    // The device is told which certificate to remove by the parameters stored in the entry itself.
    NET_DVR_CERT_PARAM param = m_certList[entry].info.struCertParam;
    const bool called = m_pDevConfigUnify != nullptr && m_iUserID >= 0;
    if (!called || m_pDevConfigUnify->RemoveCert(m_iUserID, &param) != 0) {
        TellFailed(entry == kHttpsInstalledEntry ? tr("Remove Installed Certificate failed.")
                                                 : tr("Remove Certificate Request failed."),
                   called);
    } else {
        // Only the state changes. The old details stay in the entry but are not shown, because
        // ShowCertInfo looks at the state first.
        m_certList[entry].state = ECertState::Absent;
    }
    ShowCertInfo();
}

bool CHTTPSCfg::TransferPath(QWidget* picker, const QString& text, std::string* path) {
    const QString refusal = CHTTPSCfgRules::CheckPath(text, path);
    if (refusal.isEmpty()) {
        return true;
    }
    RefuseField(this, picker, refusal);
    return false;
}

void CHTTPSCfg::OnDownloadCertificateClicked() {
    if (!Offered().download) {
        return;
    }
    std::string path;
    if (!TransferPath(m_ui->m_pCertificatePath_Download, m_ui->m_pCertificatePath_Download->currentText(), &path)) {
        return;
    }
    NET_DVR_CERT_PARAM param = CHTTPSCfgRules::Param(CHTTPSCfgRules::kRequest);
    // The SDK call takes a writable character pointer, hence the address of the first character
    // instead of c_str().
    const int handle = NET_DVR_StartDownload(m_iUserID, NET_DVR_DOWNLOAD_CERT_REQUEST, &param, sizeof(param), &path[0]);
    if (handle == -1) {
        // The error is taken straight after the failed call, before another SDK call can replace
        // it.
        Context().TakeSdkError();
        TellFailed(DownloadFailedText(), true);
        return;
    }
    m_lDownloadHandle = handle;
    // Kept because OnDownloadTimer needs the name at the end, to drop a file that was not
    // completed.
    m_downloadPath = path;
    // Clears what the poll remembers of an earlier transfer, so its progress does not count
    // towards this one's stall limit.
    m_downloadPoll.Restart();
    // Must follow the storing of the handle: Offered then sees a running download and withholds
    // its button and picker.
    SetHTTPSState();
    m_ui->m_plabel_Info->setText(tr("Downloading..."));
    if (m_pDownloadTimer != nullptr) {
        m_pDownloadTimer->Start(kHttpsPollMs);
    }
}

void CHTTPSCfg::OnDownloadTimer() {
    if (m_lDownloadHandle == -1) {
        if (m_pDownloadTimer != nullptr) {
            m_pDownloadTimer->Stop();
        }
        return;
    }
    DWORD progress = 0;
    const LONG state = NET_DVR_GetDownloadState(m_lDownloadHandle, &progress);
    // The poll gets both state and progress, so it can also end a transfer whose progress has
    // stood still too long.
    const ETransferEnd end = m_downloadPoll.Poll(state, progress);
    if (end == ETransferEnd::Running) {
        return;
    }
    // The SDK's error is shown only for a failure whose state says the SDK has one to tell. Any
    // other unsuccessful end is reported by the operation's name alone.
    const bool sdkTells = end == ETransferEnd::Failed && CTransferPoll::SdkErrorTells(state);
    if (sdkTells) {
        Context().TakeSdkError();
    }
    // Comes after the error was taken, since this call may set an error of its own, and before the
    // file is dropped, since the SDK holds the file open until it is stopped.
    NET_DVR_StopDownload(m_lDownloadHandle);
    m_lDownloadHandle = -1;
    CTransferPoll::DropUnlessDone(end, m_downloadPath.c_str());
    if (m_pDownloadTimer != nullptr) {
        m_pDownloadTimer->Stop();
    }
    m_ui->m_plabel_Info->clear();
    SetHTTPSState();
    // The message comes last. A box can run its own event loop, and by now the handle is -1 and
    // the timer stopped, so no tick can end the same transfer twice.
    if (end == ETransferEnd::Done) {
        Context().Inform(this, tr("The certificate is downloaded."));
    } else {
        TellFailed(DownloadFailedText(), sdkTells);
    }
}

void CHTTPSCfg::OnUploadCertificateClicked() {
    if (!Offered().upload) {
        return;
    }
    std::string path;
    if (!TransferPath(m_ui->m_pCertificatePath_Upload, m_ui->m_pCertificatePath_Upload->currentText(), &path)) {
        return;
    }
    // The signed certificate is sent with the request's parameters, the same kind the download
    // uses.
    NET_DVR_CERT_PARAM param = CHTTPSCfgRules::Param(CHTTPSCfgRules::kRequest);
    const int handle = NET_DVR_UploadFile(m_iUserID, NET_DVR_UPLOAD_SIGNED_CERT, &param, sizeof(param), &path[0]);
    if (handle == -1) {
        Context().TakeSdkError();
        TellFailed(UploadFailedText(), true);
        return;
    }
    // No path is kept here, unlike for a download: the file is the user's own and is only read, so
    // nothing has to be removed afterwards.
    m_lUploadHandle = handle;
    m_uploadPoll.Restart();
    SetHTTPSState();
    m_ui->m_plabel_Info->setText(tr("Uploading..."));
    if (m_pUploadTimer != nullptr) {
        m_pUploadTimer->Start(kHttpsPollMs);
    }
}

// Runs the same steps as OnDownloadTimer, but a finished upload changes the device's certificates
// and so leads to a new read of the list.
void CHTTPSCfg::OnUploadTimer() {
    if (m_lUploadHandle == -1) {
        if (m_pUploadTimer != nullptr) {
            m_pUploadTimer->Stop();
        }
        return;
    }
    DWORD progress = 0;
    const LONG state = NET_DVR_GetUploadState(m_lUploadHandle, &progress);
    const ETransferEnd end = m_uploadPoll.Poll(state, progress);
    if (end == ETransferEnd::Running) {
        // Repeated on each tick, so the button and the text stay right even if a refresh in
        // between changed them.
        m_ui->m_pBtnCertificateUpload->setEnabled(false);
        m_ui->m_plabel_Info->setText(tr("Uploading..."));
        return;
    }
    const bool sdkTells = end == ETransferEnd::Failed && CTransferPoll::SdkErrorTells(state);
    if (sdkTells) {
        Context().TakeSdkError();
    }
    NET_DVR_UploadClose(m_lUploadHandle);
    // Cleared before the buttons are refreshed and the certificates re-read, because Offered would
    // otherwise still count the upload as running.
    m_lUploadHandle = -1;
    if (m_pUploadTimer != nullptr) {
        m_pUploadTimer->Stop();
    }
    m_ui->m_plabel_Info->clear();
    SetHTTPSState();
    if (end == ETransferEnd::Done) {
        // A successful upload goes through the telling read, so a certificate that cannot be read
        // back is reported to the user.
        UpdateCertInfo();
    } else {
        TellFailed(UploadFailedText(), sdkTells);
    }
    if (CHTTPSCfgRules::RereadAfterUpload(end)) {
        // One box for the upload: a certificate the re-read could not read
        // stays unread, offered for nothing, without a word of its own.
        ReadCertificates();
        ShowCertInfo();
    }
}

// Used both when the start is refused and when a running transfer fails, so the user reads the
// same words in either case.
QString CHTTPSCfg::DownloadFailedText() const { return tr("Download Certificate Request failed."); }

QString CHTTPSCfg::UploadFailedText() const { return tr("Upload Signed Certificate failed."); }

}  // namespace YKConfig
