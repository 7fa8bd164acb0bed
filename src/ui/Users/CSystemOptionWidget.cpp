#include "Users/CSystemOptionWidget.h"

#include <QFileInfo>
#include <QKeyEvent>
#include <QTime>

#include <algorithm>
#include <iterator>
#include <string>

#include "AlarmEvent/CEventSearch.h"
#include "BusinessRelated/CSoundFilePlayer.h"
#include "BusinessRelated/DiskSpace.h"
#include "BusinessRelated/OperationLog.h"
#include "BusinessRelated/PostrelMail.h"
#include "BusinessRelated/CBusinessInterfaceMgr.h"
#include "BusinessRelated/CErrorInfoMgr.h"
#include "CViewStoregeManager.h"
#include "InfoMgr/SystemCfgMgr/CEmailCfg.h"
#include "InfoMgr/SystemCfgMgr/CSystemCfg.h"
#include "InfoMgr/SystemCfgMgr/CSystemCfgMgr.h"
#include "InfoMgr/UserMgr/CUser.h"
#include "InfoMgr/UserMgr/CUserMgr.h"
#include "MainView/CMainViewContainer.h"
#include "Public/CErrorMgr.h"
#include "Public/CSingleton.h"
#include "Public/AddressValidate.h"
#include "Public/Dialog/CWarningDlg.h"
#include "Public/GuiTextCodec.h"
#include "Public/GuiUtility.h"
#include "Public/ToolTip/CToolTip.h"
#include "Public/Validator/CIntValidator.h"
#include "Public/Validator/CRegExpValidator.h"
#include "SyncTimeMgr/CSyncTimeMgr.h"
#include "XRNetSDK.h"
#include "playback/CPlayBackWidget.h"
#include "Public/struFrameTypeData.h"

#include <openssl/crypto.h>

// What the form's generated header includes.
#include <QApplication>
#include <QCheckBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QStackedWidget>
#include <QTimeEdit>
#include <QVariant>

#include "Public/Button/CPushButton.h"
#include "Public/Button/CRankButton.h"
#include "Public/ComboBox/CComboBox.h"
#include "Public/ComboBox/CPathComboBox.h"
#include "Public/LineEdit/CPasswordLineEdit.h"
#include "ui_CSystemOptionWidget.h"

using Kelo7310::CEmailCfg;
using Kelo7310::CSystemCfg;
using Kelo7310::tagSystemParamData;

namespace {

const unsigned int uTVWallTimes[] = {5, 10, 20, 30, 60, 120, 180, 300};
const unsigned int uInstantPlaybackTimes[] = {180, 300, 600};
const unsigned int uLogRemainDays[] = {7, 15, 30};
const Kelo7310::tagOperationLog::LogType kSysOptLog = Kelo7310::tagOperationLog::LogType(1800);
const int kSysOptEmailPage = 4;
const char kSysOptTimeFormat[] = "HH:mm:ss";

CSystemCfg* SysOptCfg() { return Kelo7310::CSingleton<Kelo7310::CSystemCfgMgr>::Instance()->GetSystemCfg(); }
CEmailCfg* SysOptEmail() { return Kelo7310::CSingleton<Kelo7310::CSystemCfgMgr>::Instance()->GetEmailCfg(); }
// Both option sets live from the start of the core to its end; before, the
// dialog has nothing to show or change.
bool SysOptLoaded() { return SysOptCfg() != nullptr && SysOptEmail() != nullptr; }

bool SysOptMay(Kelo7310::tagPermissionData::PermissionType type) {
    return Kelo7310::CSingleton<Kelo7310::CUserMgr>::Instance()->VerifyCurUserPermis(type,
                                                                                     Kelo7310::CUser::s_uNoneParam);
}

// The table's items carrying their values; the current one is the first
// entry not below the stored value. A value above the table gets an item of
// its own, so that it is shown and saved as it is rather than as nothing.
template <size_t N>
void SysOptFill(QComboBox* box, const QStringList& texts, const unsigned int (&values)[N], unsigned int stored,
                const QString& extraText) {
    box->clear();
    for (size_t i = 0; i < N; ++i) {
        box->addItem(texts.value(static_cast<int>(i)), values[i]);
    }
    const unsigned int* found = std::lower_bound(std::begin(values), std::end(values), stored);
    if (found != std::end(values)) {
        box->setCurrentIndex(static_cast<int>(found - std::begin(values)));
    } else {
        box->addItem(extraText, stored);
        box->setCurrentIndex(static_cast<int>(N));
    }
}

QString SysOptSeconds(unsigned int seconds) {
    return seconds % 60 == 0 ? QString("%1m").arg(seconds / 60) : QString("%1s").arg(seconds);
}

// Stored 0, 1, 2 show as ranks 3, 2, 1; 0 for a value outside.
unsigned int SysOptRankOf(int value) { return value >= 0 && value <= 2 ? static_cast<unsigned int>(3 - value) : 0; }
// -1 for a rank outside 1 to 3.
int SysOptValueOf(unsigned int rank) { return rank >= 1 && rank <= 3 ? 3 - static_cast<int>(rank) : -1; }

void SysOptSetPath(CPathComboBox* box, const std::string& path, int mode) {
    box->ClearAll();
    box->addItem(qKelo7310::ConvertToUnicode(path.c_str(), false));
    box->SetFileMode(mode);
}

std::string SysOptPathOf(const QComboBox* box) {
    return qKelo7310::ConvertFromUnicodeQString(box->currentText(), false);
}

bool SysOptSamePath(const QComboBox* box, const std::string& stored) {
    return SysOptPathOf(box).substr(0, 256) == stored.substr(0, 256);
}

std::string SysOptText(const QLineEdit* edit) { return edit->text().toUtf8().toStdString(); }

// A stored text shown whole: the field's byte limit is for typing, and a
// limit that cut a stored address would send to someone else.
void SysOptShow(QLineEdit* edit, const std::string& text) {
    const QValidator* validator = edit->validator();
    edit->setValidator(nullptr);
    edit->setText(qKelo7310::ConvertToUnicode(text.c_str(), false));
    edit->setValidator(validator);
}

void SysOptTip(QWidget* field, const QString& text) {
    CToolTip::showText(field->mapToGlobal(QPoint(0, 0)), text, field);
}

void SysOptToast(const QString& text, QWidget* parent) {
    if (CBusinessInterfaceMgr* service = CBusinessInterfaceMgr::Instance()) {
        service->ShowInformationAtScreenRightBottom(text, parent, false);
    }
}

void SysOptReport(const QString& text, QWidget* parent) {
    if (CBusinessInterfaceMgr* service = CBusinessInterfaceMgr::Instance()) {
        service->ShowInfoAtRightBottomANDAddEvent(text, parent);
    }
}

QString SysOptInfo(const QString& first, const QString& second) {
    const QString span = "<span style=\" font-family:'Arial'; font-size:13pt; font-weight:400; color:#467735;\">";
    QString html =
        "<html><head><meta name=\"qrichtext\" content=\"1\" /></head>"
        "<body style=\" font-family:'Arial'; font-size:9pt;\">"
        "<p style=\" margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px;\">" +
        span + first.toHtmlEscaped() + " </span></p>";
    if (!second.isEmpty()) {
        html += "<p style=\" margin-top:6px; margin-bottom:6px; margin-left:0px; margin-right:0px;\">" + span +
                second.toHtmlEscaped() + "</span></p>";
    }
    return html + "</body></html>";
}

// What a save or a reset changed that the operator must act on.
QString SysOptChangeTexts(bool video, bool play, bool network) {
    QString text;
    if (video) {
        text += CSystemOptionWidget::tr("The video file path modified, please reboot the client.");
    }
    if (play) {
        text += CSystemOptionWidget::tr("The CPU performance modified, please replay the videos.");
    }
    if (network) {
        text += CSystemOptionWidget::tr("The network performance modified, please re-preview.");
    }
    return text;
}

void SysOptSwitchSync(bool on) {
    if (on) {
        Kelo7310::CSingleton<Kelo7310::CSyncTimeMgr>::Instance()->StartSyncTime();
    } else {
        Kelo7310::CSingleton<Kelo7310::CSyncTimeMgr>::Instance()->StopSyncTime();
    }
}

}  // namespace

CSystemOptionWidget::CSystemOptionWidget(QWidget* parent)
    : CBaseDialog(parent, false, false, false, false, true),
      m_ui(std::make_unique<KeloUiForMac::Ui_CSystemOptionWidget>()) {
    m_ui->setupUi(GetSetUpUiWidget());
    SetShowCloseBtn(true);
    SetTitle(tr("System Option"));
    setWindowTitle(GetTitle());
    SetCloseBtnBehavior(false);

    m_ui->m_pEditSmtpServer->setValidator(new CRegExpValidator(32, m_ui->m_pEditSmtpServer));
    m_ui->m_pEditSmtpPort->setValidator(new CIntValidator(1, 65535, m_ui->m_pEditSmtpPort));
    m_ui->m_pEditUserName->setValidator(new CRegExpValidator(32, m_ui->m_pEditUserName));
    m_ui->m_pEditPassword->setValidator(new CRegExpValidator(32, m_ui->m_pEditPassword));
    m_ui->m_pEditEmailFrom->setValidator(new CRegExpValidator(48, m_ui->m_pEditEmailFrom));
    m_ui->m_pEditEmailTo->setValidator(new CRegExpValidator(48, m_ui->m_pEditEmailTo));

    connect(m_ui->m_pListWidget, &QListWidget::currentRowChanged, this, &CSystemOptionWidget::OnClickSytemOption);
    connect(m_ui->m_pSaveBtn, &QPushButton::clicked, this, &CSystemOptionWidget::OnSave);
    connect(m_ui->m_pDefaultBtn, &QPushButton::clicked, this, &CSystemOptionWidget::OnDefault);
    connect(this, &CBaseDialog::ClickedCloseBtnSig, this, &CSystemOptionWidget::OnClose);
    connect(m_ui->pBtnMotion, &QPushButton::clicked, this, &CSystemOptionWidget::OnBtnMotionClicked);
    connect(m_ui->pBtnVideo, &QPushButton::clicked, this, &CSystemOptionWidget::OnBtnVideoClicked);
    connect(m_ui->pBtnAlarm, &QPushButton::clicked, this, &CSystemOptionWidget::OnBtnAlarmClicked);
    connect(m_ui->pBtnDevice, &QPushButton::clicked, this, &CSystemOptionWidget::OnBtnDeviceClicked);
    connect(m_ui->pTestEmailBtn, &QPushButton::clicked, this, &CSystemOptionWidget::OnBtnTestEmailClicked);
    connect(m_ui->m_pChkAutoSyncTime, &QCheckBox::clicked, this, &CSystemOptionWidget::OnChkAutoSyncTime);
    connect(this, &CSystemOptionWidget::SignalDisplayScaleChanged, this, &CSystemOptionWidget::OnDisplayScaleChanged);
    // Only pages that exist now; a page made later reads the scale itself.
    if (auto* playback =
            qobject_cast<CPlayBackWidget*>(Kelo7310::CSingleton<CViewStoregeManager>::Instance()->GetViewByType(
                qKelo7310::struFrameTypeData::Playback))) {
        connect(this, &CSystemOptionWidget::SignalDisplayScaleChanged, playback,
                &CPlayBackWidget::OnDisplayScaleChanged);
    }
    if (auto* events = qobject_cast<CEventSearch*>(Kelo7310::CSingleton<CViewStoregeManager>::Instance()->GetViewByType(
            qKelo7310::struFrameTypeData::EventSearch))) {
        connect(this, &CSystemOptionWidget::SignalDisplayScaleChanged, events, &CEventSearch::OnDisplayScaleChanged);
    }

    m_ui->m_pChkAutoStart->hide();
    m_ui->m_pLabelPicQuality->hide();
    m_ui->m_pRankBtnPicQuality->hide();

    LoadSystemCfg();
    LoadEmailCfg();

    m_bCanEdit = SysOptMay(Kelo7310::tagPermissionData::LocalParametersSettings);
    OnClickSytemOption(0);
    {
        const bool blocked = m_ui->m_pListWidget->blockSignals(true);
        m_ui->m_pListWidget->setCurrentRow(0);
        m_ui->m_pListWidget->blockSignals(blocked);
    }
    m_ui->m_pSaveBtn->setEnabled(m_bCanEdit);
    m_ui->m_pDefaultBtn->setEnabled(m_bCanEdit);

    setFixedSize(800, 600);
    SetInfoTexts();
    m_ui->m_pChkEnableToolbar->hide();
    m_ui->m_pLabelTvwallCycleTime->hide();
    m_ui->m_pCmbTvwallCycleTime->hide();
}

CSystemOptionWidget::~CSystemOptionWidget() = default;

int CSystemOptionWidget::CurrentPage() const { return m_ui->m_pStackedWidget->currentIndex(); }

void CSystemOptionWidget::SetInfoTexts() {
    m_ui->m_pGeneralInfoLabel->setText(SysOptInfo(tr("Configure general settings of ") + qKelo7310::GetWindowTitle(),
                                                  tr("(Log expired time, image quality, etc.).")));
    m_ui->m_pImageInfoLabel->setText(
        SysOptInfo(tr("Configure image settings"), tr("(display scale, play performance, etc.).")));
    m_ui->m_pFileInfoLabel->setText(SysOptInfo(tr("Configure the saving path for record files, captured images,"),
                                               tr("remote configuration files, etc.")));
    m_ui->m_pAlarmSoundInfoLabel->setText(SysOptInfo(tr("Configure alarm sound for motion detection, video abnormal,"),
                                                     tr("alarm input and device abnormal.")));
    m_ui->m_pEmailInfoLabel->setText(SysOptInfo(tr("Configure Email sending/receiving parameters."), QString()));
}

void CSystemOptionWidget::LoadSystemCfg() {
    if (!SysOptLoaded()) {
        return;
    }
    const tagSystemParamData data = SysOptCfg()->GetSystemParamData();
    SysOptFill(m_ui->m_pCmbTvwallCycleTime, {"5s", "10s", "20s", "30s", "1m", "2m", "3m", "5m"}, uTVWallTimes,
               data.TVWallCycleTime, SysOptSeconds(data.TVWallCycleTime));
    SysOptFill(m_ui->m_pCmbLogRemainTime, {tr("A Week"), tr("Hafe A Month"), tr("A Month")}, uLogRemainDays,
               data.LogRetentionTime, tr("%1 Days").arg(data.LogRetentionTime));
    m_ui->m_pCmbDisplayScale->clear();
    m_ui->m_pCmbDisplayScale->addItems({tr("Full Screen"), "4:3", "16:9"});
    m_ui->m_pCmbDisplayScale->setCurrentIndex(static_cast<int>(data.enumDisplayScale));
    SysOptFill(m_ui->m_pCmbInstantPlaybackTime, {"3m", "5m", "10m"}, uInstantPlaybackTimes, data.InstantPlaybackTime,
               SysOptSeconds(data.InstantPlaybackTime));
    m_ui->m_pLabelCOMJoystick->hide();
    m_ui->m_pCmbCOMJoystick->hide();

    if (const unsigned int rank = SysOptRankOf(static_cast<int>(data.NetworkPerformance))) {
        m_ui->m_pRankBtnNetworkPerformance->SetRank(rank);
    }
    if (const unsigned int rank = SysOptRankOf(static_cast<int>(data.PlayPerformance))) {
        m_ui->m_pRankBtnPlayPerformance->SetRank(rank);
    }

    m_ui->m_pChkEnableToolbar->setChecked(data.IsEnableToolBar != 0);
    m_ui->m_pChkAutoStart->setChecked(data.IsAutoStart != 0);
    m_ui->m_pChkAutoLogin->setChecked(data.IsAutoLogin != 0);
    m_ui->m_pChkPlaybackPriority->setChecked(data.enumPlaybackPriority == tagSystemParamData::PlaybackFromNVR);
    m_ui->m_pChkResumePreview->setChecked(data.IsResumePreview != 0);
    m_ui->m_pChkAutoSyncTime->setChecked(data.IsAutoSyncTime != 0);
    m_ui->m_pEditSyncTime->setTime(QTime::fromString(QString::fromLatin1(data.SyncTime), kSysOptTimeFormat));
    m_ui->m_pEditSyncTime->setEnabled(m_ui->m_pChkAutoSyncTime->isChecked());
    m_ui->m_pChkboxHighlight->setChecked(data.EnableHighlight != 0);
    m_ui->m_pChkboxVCARule->setChecked(data.EnableRuleShow != 0);

    SysOptSetPath(m_ui->m_pCmbVideoSavePath, data.VideoFile, CPathComboBox::Directory);
    SysOptSetPath(m_ui->m_pCmbPicSavePath, data.CaptureFile, CPathComboBox::Directory);
    SysOptSetPath(m_ui->m_pCmbConfigFileSavePath, data.DeviceConfigFile, CPathComboBox::Directory);
    const QString filter = tr("Audio Files") + " (*.wav)";
    const std::pair<CPathComboBox*, const char*> sounds[] = {
        {m_ui->m_pCmbMotionSound, data.MotionSoundFile},
        {m_ui->m_pCmbVideoAbnormalSound, data.VideoAbnormalSoundFile},
        {m_ui->m_pCmbAlarmInputSound, data.AlarmInputSoundFile},
        {m_ui->m_pCmbDveAbnormalSound, data.DeviceAbnormalSoundFile},
    };
    for (const auto& sound : sounds) {
        SysOptSetPath(sound.first, sound.second, CPathComboBox::ExistingFile);
        sound.first->SetPathTitle(tr("Open Audio File"));
        sound.first->SetFilter(filter);
    }
}

void CSystemOptionWidget::LoadEmailCfg() {
    if (!SysOptLoaded()) {
        return;
    }
    const CEmailCfg* mail = SysOptEmail();
    SysOptShow(m_ui->m_pEditSmtpServer, mail->GetSMTPAddr());
    m_ui->m_pEditSmtpPort->setText(QString::number(mail->GetSMTPPort()));
    SysOptShow(m_ui->m_pEditUserName, mail->GetSMTPUserName());
    std::string password = mail->GetSMTPPwd();
    SysOptShow(m_ui->m_pEditPassword, password);
    OPENSSL_cleanse(&password[0], password.size());
    SysOptShow(m_ui->m_pEditEmailFrom, mail->GetEmailFrom());
    SysOptShow(m_ui->m_pEditEmailTo, mail->GetEmailTo());
    m_ui->m_pSslCbox->setChecked(mail->GetSSL());
}

bool CSystemOptionWidget::IsChanged() {
    if (!SysOptLoaded()) {
        return false;
    }
    const tagSystemParamData data = SysOptCfg()->GetSystemParamData();
    if (m_ui->m_pCmbTvwallCycleTime->currentData().toUInt() != data.TVWallCycleTime ||
        m_ui->m_pCmbLogRemainTime->currentData().toUInt() != data.LogRetentionTime ||
        m_ui->m_pCmbDisplayScale->currentIndex() != static_cast<int>(data.enumDisplayScale) ||
        m_ui->m_pCmbInstantPlaybackTime->currentData().toUInt() != data.InstantPlaybackTime) {
        return true;
    }
    const int network = SysOptValueOf(m_ui->m_pRankBtnNetworkPerformance->GetRank());
    if (network >= 0 && network != static_cast<int>(data.NetworkPerformance)) {
        return true;
    }
    const int play = SysOptValueOf(m_ui->m_pRankBtnPlayPerformance->GetRank());
    if (play >= 0 && play != static_cast<int>(data.PlayPerformance)) {
        return true;
    }
    if (m_ui->m_pChkEnableToolbar->isChecked() != (data.IsEnableToolBar != 0) ||
        m_ui->m_pChkAutoStart->isChecked() != (data.IsAutoStart != 0) ||
        m_ui->m_pChkAutoLogin->isChecked() != (data.IsAutoLogin != 0) ||
        m_ui->m_pChkPlaybackPriority->isChecked() !=
            (data.enumPlaybackPriority == tagSystemParamData::PlaybackFromNVR) ||
        m_ui->m_pChkResumePreview->isChecked() != (data.IsResumePreview != 0) ||
        m_ui->m_pChkAutoSyncTime->isChecked() != (data.IsAutoSyncTime != 0)) {
        return true;
    }
    if (data.IsAutoSyncTime != 0 && m_ui->m_pChkAutoSyncTime->isChecked() &&
        m_ui->m_pEditSyncTime->time().toString(kSysOptTimeFormat).toStdString() !=
            std::string(data.SyncTime).substr(0, 8)) {
        return true;
    }
    if (m_ui->m_pChkboxHighlight->isChecked() != (data.EnableHighlight != 0) ||
        m_ui->m_pChkboxVCARule->isChecked() != (data.EnableRuleShow != 0)) {
        return true;
    }
    if (!SysOptSamePath(m_ui->m_pCmbVideoSavePath, data.VideoFile) ||
        !SysOptSamePath(m_ui->m_pCmbPicSavePath, data.CaptureFile) ||
        !SysOptSamePath(m_ui->m_pCmbConfigFileSavePath, data.DeviceConfigFile) ||
        !SysOptSamePath(m_ui->m_pCmbMotionSound, data.MotionSoundFile) ||
        !SysOptSamePath(m_ui->m_pCmbVideoAbnormalSound, data.VideoAbnormalSoundFile) ||
        !SysOptSamePath(m_ui->m_pCmbAlarmInputSound, data.AlarmInputSoundFile) ||
        !SysOptSamePath(m_ui->m_pCmbDveAbnormalSound, data.DeviceAbnormalSoundFile)) {
        return true;
    }
    return IsEmailChanged();
}

bool CSystemOptionWidget::IsEmailChanged() {
    const CEmailCfg* mail = SysOptEmail();
    std::string password = mail->GetSMTPPwd();
    const bool samePassword = SysOptText(m_ui->m_pEditPassword) == password;
    OPENSSL_cleanse(&password[0], password.size());
    return SysOptText(m_ui->m_pEditSmtpServer) != mail->GetSMTPAddr() || TypedPort() != mail->GetSMTPPort() ||
           SysOptText(m_ui->m_pEditUserName) != mail->GetSMTPUserName() || !samePassword ||
           SysOptText(m_ui->m_pEditEmailFrom) != mail->GetEmailFrom() ||
           SysOptText(m_ui->m_pEditEmailTo) != mail->GetEmailTo() || m_ui->m_pSslCbox->isChecked() != mail->GetSSL();
}

unsigned int CSystemOptionWidget::TypedPort() const {
    bool ok = false;
    const unsigned int port = m_ui->m_pEditSmtpPort->text().toUInt(&ok, 10);
    return ok && port <= 65535 ? port : 0;
}

bool CSystemOptionWidget::CheckPort() {
    if (TypedPort() != 0) {
        return true;
    }
    m_ui->m_pListWidget->setCurrentRow(kSysOptEmailPage);
    m_ui->m_pEditSmtpPort->setFocus();
    SysOptTip(m_ui->m_pEditSmtpPort, tr("SMTP port No. ranges from 1 to 65535."));
    return false;
}

bool CSystemOptionWidget::IsInputWright() {
    const struct {
        QLineEdit* field;
        bool valid;
        QString text;
    } checks[] = {
        {m_ui->m_pEditSmtpServer, qKelo7310::IsInputValid(m_ui->m_pEditSmtpServer->text()),
         tr("SMTP cannot contain the following symbol (').")},
        {m_ui->m_pEditUserName, qKelo7310::IsInputValid(m_ui->m_pEditUserName->text()),
         tr("Name cannot contain the following symbol (').")},
        {m_ui->m_pEditPassword, !m_ui->m_pEditPassword->text().contains('\''),
         tr("Password contain the following symbol (').")},
        {m_ui->m_pEditEmailFrom, qKelo7310::IsInputValid(m_ui->m_pEditEmailFrom->text()),
         tr("Address cannot contain the following symbol (').")},
        {m_ui->m_pEditEmailTo, qKelo7310::IsInputValid(m_ui->m_pEditEmailTo->text()),
         tr("Address cannot contain the following symbol (').")},
    };
    for (const auto& check : checks) {
        if (!check.valid) {
            m_ui->m_pListWidget->setCurrentRow(kSysOptEmailPage);
            SysOptTip(check.field, check.text);
            return false;
        }
    }
    return true;
}

bool CSystemOptionWidget::SaveEmailCfg(bool& passwordStored) {
    CEmailCfg* mail = SysOptEmail();
    mail->SetSMTPAddr(SysOptText(m_ui->m_pEditSmtpServer));
    mail->SetSMTPPort(static_cast<unsigned short>(TypedPort()));
    mail->SetSMTPUserName(SysOptText(m_ui->m_pEditUserName));
    std::string password = SysOptText(m_ui->m_pEditPassword);
    mail->SetSMTPPwd(password);
    OPENSSL_cleanse(&password[0], password.size());
    mail->SetEmailFrom(SysOptText(m_ui->m_pEditEmailFrom));
    mail->SetEmailTo(SysOptText(m_ui->m_pEditEmailTo));
    mail->SetSSL(m_ui->m_pSslCbox->isChecked());
    const bool changed = mail->IsChanged();
    passwordStored = mail->Save();
    return changed;
}

void CSystemOptionWidget::ApplyConnectTime() {
    static const DWORD waits[] = {3000, 15000, 30000};
    const int value = static_cast<int>(SysOptCfg()->GetNetworkPerformance());
    if (value >= 0 && value <= 2) {
        NET_DVR_SetConnectTime(waits[value], 0);
    }
}

void CSystemOptionWidget::OnSave() {
    // Without the right the dialog only shows; nothing may reach the store.
    if (!m_bCanEdit || !SysOptLoaded() || !CheckPort() || !IsInputWright()) {
        return;
    }
    CSystemCfg* cfg = SysOptCfg();
    const tagSystemParamData before = cfg->GetSystemParamData();
    cfg->SetTVWallCycleTime(m_ui->m_pCmbTvwallCycleTime->currentData().toUInt());
    cfg->SetLogRetentionTime(m_ui->m_pCmbLogRemainTime->currentData().toUInt());
    bool scaleChanged = false;
    if (m_ui->m_pCmbDisplayScale->currentIndex() != static_cast<int>(before.enumDisplayScale)) {
        cfg->SetDisplayScale(static_cast<tagSystemParamData::DisplayScale>(m_ui->m_pCmbDisplayScale->currentIndex()));
        scaleChanged = true;
    }
    cfg->SetInstantPlaybackTime(m_ui->m_pCmbInstantPlaybackTime->currentData().toUInt());
    const int network = SysOptValueOf(m_ui->m_pRankBtnNetworkPerformance->GetRank());
    if (network >= 0) {
        cfg->SetNetworkPerformance(static_cast<tagSystemParamData::PicQualityType>(network));
    }
    const int play = SysOptValueOf(m_ui->m_pRankBtnPlayPerformance->GetRank());
    if (play >= 0) {
        cfg->SetPlayPerformance(static_cast<tagSystemParamData::PicQualityType>(play));
    }
    cfg->SetIsEnableToolBar(m_ui->m_pChkEnableToolbar->isChecked());
    cfg->SetIsAutoStart(m_ui->m_pChkAutoStart->isChecked());
    cfg->SetIsAutoLogin(m_ui->m_pChkAutoLogin->isChecked());
    cfg->SetPlaybackPriority(m_ui->m_pChkPlaybackPriority->isChecked() ? tagSystemParamData::PlaybackFromNVR
                                                                       : tagSystemParamData::PlaybackFromDevice);
    cfg->SetIsResumePreview(m_ui->m_pChkResumePreview->isChecked());
    bool syncSwitched = false;
    if (m_ui->m_pChkAutoSyncTime->isChecked() != (before.IsAutoSyncTime != 0)) {
        cfg->SetIsAutoSyncTime(m_ui->m_pChkAutoSyncTime->isChecked());
        syncSwitched = true;
    }
    if (m_ui->m_pChkAutoSyncTime->isChecked()) {
        cfg->SetSyncTime(m_ui->m_pEditSyncTime->time().toString(kSysOptTimeFormat).toStdString());
    }
    cfg->SetEnableHighlight(m_ui->m_pChkboxHighlight->isChecked());
    cfg->SetEnableVCARule(m_ui->m_pChkboxVCARule->isChecked());

    const tagSystemParamData copy = cfg->GetSystemParamData();
    QString warning;
    bool videoHeld = false;
    bool pictureHeld = false;
    const std::string video = SysOptPathOf(m_ui->m_pCmbVideoSavePath);
    if (!SysOptSamePath(m_ui->m_pCmbVideoSavePath, copy.VideoFile)) {
        if (CheckVedioSpace(m_ui->m_pCmbVideoSavePath->currentText()) == 0) {
            cfg->SetVideoFile(video);
        } else {
            videoHeld = true;
            warning += tr("Video files directory space is not enough.") + " ";
        }
    }
    const std::string picture = SysOptPathOf(m_ui->m_pCmbPicSavePath);
    if (!SysOptSamePath(m_ui->m_pCmbPicSavePath, copy.CaptureFile)) {
        if (CheckSnapshotSpace(m_ui->m_pCmbPicSavePath->currentText()) == 0) {
            cfg->SetCaptureFile(picture);
        } else {
            pictureHeld = true;
            warning += tr("Picture files directory space is not enough.") + " ";
        }
    }
    if (videoHeld || pictureHeld) {
        if (CWarningDlg::CheckMessageInfo(tr("Information"), warning + tr("Do you still want to save the path(s)?"),
                                          this) == 1) {
            if (videoHeld) {
                cfg->SetVideoFile(video);
            }
            if (pictureHeld) {
                cfg->SetCaptureFile(picture);
            }
        } else {
            if (videoHeld) {
                SysOptSetPath(m_ui->m_pCmbVideoSavePath, copy.VideoFile, CPathComboBox::Directory);
            }
            if (pictureHeld) {
                SysOptSetPath(m_ui->m_pCmbPicSavePath, copy.CaptureFile, CPathComboBox::Directory);
            }
        }
    }
    cfg->SetDeviceConfigFile(SysOptPathOf(m_ui->m_pCmbConfigFileSavePath));
    cfg->SetMotionSoundFile(SysOptPathOf(m_ui->m_pCmbMotionSound));
    cfg->SetVideoAbnormalSoundFile(SysOptPathOf(m_ui->m_pCmbVideoAbnormalSound));
    cfg->SetAlarmInputSoundFile(SysOptPathOf(m_ui->m_pCmbAlarmInputSound));
    cfg->SetDeviceAbnormalSoundFile(SysOptPathOf(m_ui->m_pCmbDveAbnormalSound));

    const bool optionsChanged = cfg->IsChanged();
    const bool videoChanged = cfg->IsVideoFileChanged();
    const bool playChanged = cfg->IsPlayPerformanceChanged();
    const bool networkChanged = cfg->IsNetworkPerformanceChanged();
    const bool highlightChanged = cfg->IsHighlightChanged();
    cfg->Save();
    bool passwordStored = true;
    const bool emailChanged = SaveEmailCfg(passwordStored);
    // The key may refuse the SMTP password while everything else is stored;
    // it is judged once a run, so its mend takes a restart.
    const QString saved = passwordStored ? tr("Save successful.")
                                         : tr("Saved, but the SMTP password was not stored: it serves until the "
                                              "program ends. Make the key file of the stored passwords usable, "
                                              "restart the program, then enter the password again.");

    if (!optionsChanged && !emailChanged) {
        if (!m_bClosing) {
            SysOptToast(saved, this);
        }
        return;
    }
    QString message = saved + SysOptChangeTexts(videoChanged, playChanged, networkChanged);
    if (networkChanged) {
        ApplyConnectTime();
    }
    if (highlightChanged) {
        message +=
            tr("Disconnect Background Videos in Single Live View has been changed, The new settings take "
               "effect after reconnection.");
    }
    g_WriteLocalOperationLog(kSysOptLog, tr("Local Parameters Settings"));
    if (!m_bClosing) {
        SysOptToast(message, this);
    }
    if (syncSwitched) {
        SysOptSwitchSync(cfg->GetIsAutoSyncTime());
    }
    if (scaleChanged) {
        emit SignalDisplayScaleChanged();
    }
}

void CSystemOptionWidget::OnDefault() {
    if (!m_bCanEdit || !SysOptLoaded()) {
        return;
    }
    CSystemCfg* cfg = SysOptCfg();
    const tagSystemParamData::DisplayScale scale = cfg->GetDisplayScale();
    const bool sync = cfg->GetIsAutoSyncTime();
    bool videoChanged = false;
    bool playChanged = false;
    bool networkChanged = false;
    if (!cfg->IsDefault() || cfg->IsChanged()) {
        const std::string video = cfg->GetVideoFile();
        const auto network = cfg->GetNetworkPerformance();
        const auto play = cfg->GetPlayPerformance();
        cfg->ResetDefault();
        videoChanged = video.substr(0, 256) != cfg->GetVideoFile().substr(0, 256);
        networkChanged = network != cfg->GetNetworkPerformance();
        playChanged = play != cfg->GetPlayPerformance();
        // The SDK must wait by the performance now stored, whatever the
        // pages show afterwards.
        if (networkChanged) {
            ApplyConnectTime();
        }
        if (cfg->GetDisplayScale() != scale) {
            emit SignalDisplayScaleChanged();
        }
        if (cfg->GetIsAutoSyncTime() != sync) {
            SysOptSwitchSync(cfg->GetIsAutoSyncTime());
        }
    }
    SysOptEmail()->Clear();
    if (!IsChanged()) {
        return;
    }
    LoadSystemCfg();
    LoadEmailCfg();
    SysOptToast(tr("System configuration restore the default configuration.") +
                    SysOptChangeTexts(videoChanged, playChanged, networkChanged),
                this);
    g_WriteLocalOperationLog(kSysOptLog, tr("Local Parameters Settings"));
}

void CSystemOptionWidget::OnClose() {
    m_bClosing = true;
    // Without the right nothing could be saved, so nothing is asked.
    if (m_bCanEdit && IsChanged() &&
        CWarningDlg::CheckMessageInfo(tr("Information"), tr("Do you want to save the modified system settings?"),
                                      this) == 1) {
        OnSave();
    }
    done(QDialog::Rejected);
}

void CSystemOptionWidget::OnShowSystemOption(int page) { m_ui->m_pListWidget->setCurrentRow(page); }

void CSystemOptionWidget::OnClickSytemOption(int page) {
    if (page < 0 || page >= m_ui->m_pStackedWidget->count()) {
        return;
    }
    const bool may = SysOptMay(Kelo7310::tagPermissionData::LocalParametersSettings);
    if (m_ui->m_pStackedWidget->currentIndex() != page) {
        m_ui->m_pStackedWidget->setCurrentIndex(page);
    }
    QWidget* shown = m_ui->m_pStackedWidget->widget(page);
    if (page != kSysOptEmailPage) {
        shown->setEnabled(may);
        return;
    }
    // Field by field: the test button follows its own right.
    shown->setEnabled(true);
    for (QWidget* child : shown->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
        child->setEnabled(may);
    }
    m_ui->pTestEmailBtn->setEnabled(SysOptMay(Kelo7310::tagPermissionData::SendEmail));
    m_ui->m_pEditSmtpServer->setFocus();
}

void CSystemOptionWidget::OnDisplayScaleChanged() {
    if (!SysOptLoaded()) {
        return;
    }
    Kelo7310::CSingleton<CMainViewContainer>::Instance()->SetPlayWndScale(
        static_cast<int>(SysOptCfg()->GetDisplayScale()));
}

void CSystemOptionWidget::OnChkAutoSyncTime() {
    m_ui->m_pEditSyncTime->setEnabled(m_ui->m_pChkAutoSyncTime->isChecked());
}

void CSystemOptionWidget::PlaySound(QComboBox* combo) {
    const QString path = qKelo7310::GetTargetPathFile(combo->currentText());
    if (QFileInfo(path).isFile()) {
        CSoundFilePlayer::Play(path);
        return;
    }
    SysOptReport(tr("Local Parameters Settings") + " " + tr("File does not exist."), this);
}

void CSystemOptionWidget::OnBtnMotionClicked() { PlaySound(m_ui->m_pCmbMotionSound); }
void CSystemOptionWidget::OnBtnVideoClicked() { PlaySound(m_ui->m_pCmbVideoAbnormalSound); }
void CSystemOptionWidget::OnBtnAlarmClicked() { PlaySound(m_ui->m_pCmbAlarmInputSound); }
void CSystemOptionWidget::OnBtnDeviceClicked() { PlaySound(m_ui->m_pCmbDveAbnormalSound); }

void CSystemOptionWidget::OnBtnTestEmailClicked() {
    const unsigned int port = TypedPort();
    if (port == 0) {
        m_ui->m_pListWidget->setCurrentRow(kSysOptEmailPage);
        SysOptTip(m_ui->m_pEditSmtpPort, tr("SMTP port No. ranges from 1 to 65535."));
        return;
    }
    tagPostrelAccount account;
    account.server = qKelo7310::ConvertFromUnicodeByteArray(m_ui->m_pEditSmtpServer->text(), false).toStdString();
    account.port = static_cast<unsigned short>(port);
    account.userName = qKelo7310::ConvertFromUnicodeByteArray(m_ui->m_pEditUserName->text(), false).toStdString();
    account.password = qKelo7310::ConvertFromUnicodeByteArray(m_ui->m_pEditPassword->text(), false).toStdString();
    account.from = qKelo7310::ConvertFromUnicodeByteArray(m_ui->m_pEditEmailFrom->text(), false).toStdString();
    account.to = qKelo7310::ConvertFromUnicodeByteArray(m_ui->m_pEditEmailTo->text(), false).toStdString();
    account.ssl = m_ui->m_pSslCbox->isChecked();
    const PostrelMailStep step =
        SendPostrelMail(account, qKelo7310::ConvertFromUnicodeByteArray(tr("Email Test"), false),
                        qKelo7310::ConvertFromUnicodeByteArray(tr("Email test send successful."), false), {}, true);
    OPENSSL_cleanse(&account.password[0], account.password.size());
    if (step == PostrelMailStep::Sent) {
        SysOptToast(tr("Email test send successful."), this);
        return;
    }
    // The test knows two failures: the mail could not be built, or not sent.
    const unsigned int code = step == PostrelMailStep::Construct ? 1 : 3;
    const QString error = Kelo7310::CSingleton<CErrorInfoMgr>::Instance()->GetErrorInfo(
        Kelo7310::CErrorMgr::CreateModuleCode(Kelo7310::CErrorMgr::EMM_EMAIL, Kelo7310::CErrorMgr::EMS_CLIENT), code);
    SysOptReport(tr("Local Parameters Settings") + " " + error, this);
}

void CSystemOptionWidget::keyPressEvent(QKeyEvent* event) {
    const int key = event->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Select) {
        event->accept();
        return;
    }
    CBaseDialog::keyPressEvent(event);
}
