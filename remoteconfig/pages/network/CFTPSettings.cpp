#include "network/CFTPSettings.h"

#include <QComboBox>
#include <QCursor>
#include <QValidator>

#include "CDevConfigUnify.h"
#include "Public/ToolTip/CToolTip.h"
#include "Public/Validator/CIntValidator.h"
#include "Public/Validator/CRegExpValidator.h"
#include "YKConfigPageHelper.h"
#include "ui_DlgFTPSettings.h"

namespace YKConfig {

namespace {

using FtpRules = CFTPSettingsRules;

// The password goes to the device as UTF-8, so its limit counts UTF-8
// bytes: a limit in characters would let a non-ASCII password past the
// field and have it cut inside a character.
class FtpUtf8LimitValidator : public QValidator {
public:
    FtpUtf8LimitValidator(int bytes, QObject* parent) : QValidator(parent), m_bytes(bytes) {}
    State validate(QString& text, int&) const override {
        return text.toUtf8().size() <= m_bytes ? Acceptable : Invalid;
    }

private:
    int m_bytes;
};

void FtpSetEnabled(std::initializer_list<QWidget*> widgets, bool on) {
    for (QWidget* widget : widgets) {
        widget->setEnabled(on);
    }
}

int FtpCode(const QComboBox* combo) {
    const QVariant data = combo->currentData();
    return combo->currentIndex() >= 0 && data.isValid() ? data.toInt() : -1;
}

}  // namespace

CFTPSettings::CFTPSettings(QWidget* parent)
    : CRecordPage(parent, true, true, true, false, true),
      m_ui(std::make_unique<Ui_DlgFTPSettings>()),
      m_main(AddSlot<FTPV40Config>()) {
    m_ui->setupUi(GetSetUpUiWidget());
    SetShowCloseBtn(true);
    SetShowCancelBtn(false);
    RemoveMargin();
    SetConfirmBtnText(tr("Apply"));
    SetBottomFixLocation(false);
    RouteConfirmToSave<CRecordPage>(this, &CRecordPage::Save);

    for (QComboBox* mode : {m_ui->m_pModeCBox, m_ui->m_pModeCBox_SecondMode}) {
        mode->addItem(tr("IP Address"), 0);
        mode->addItem(tr("Domain Name"), 1);
    }
    for (QLineEdit* edit : {m_ui->m_plineEdit_Server, m_ui->m_plineEdit_SecondServer}) {
        edit->setValidator(new CRegExpValidator(FtpRules::kServerBytes, this));
    }
    for (QLineEdit* edit : {m_ui->m_plineEdit_Port, m_ui->m_plineEdit_SecondPort}) {
        edit->setValidator(new CIntValidator(1, 65535, this));
        edit->setToolTip(tr("FTP port ranges from 1 to 65535."));
    }
    for (QLineEdit* edit : {m_ui->m_plineEdit_Username, m_ui->m_plineEdit_SecondUsername}) {
        edit->setValidator(new CRegExpValidator(FtpRules::kUserNameBytes, this));
    }
    for (QLineEdit* edit : {m_ui->m_plineEdit_Password, m_ui->m_plineEdit_SecondPassword}) {
        edit->setMaxLength(FtpRules::kPasswordBytes);
        edit->setValidator(new FtpUtf8LimitValidator(FtpRules::kPasswordBytes, this));
        // A password is never offered for copying out of the page.
        edit->setContextMenuPolicy(Qt::NoContextMenu);
    }
    for (QLineEdit* edit : {m_ui->m_plineEdit_CustomTop, m_ui->m_plineEdit_CustomSub, m_ui->m_plineEdit_SecondCustomTop,
                            m_ui->m_plineEdit_SecondCustomSub}) {
        edit->setValidator(new CRegExpValidator(FtpRules::kCustomBytes, this));
    }

    connect(m_ui->m_pcheckBox_Enable, &QCheckBox::stateChanged, this, &CFTPSettings::SetAllState);
    connect(m_ui->m_pCBEnableAnony, &QCheckBox::stateChanged, this, &CFTPSettings::OnSetAnonyState);
    connect(m_ui->m_pcheckBox_SecondEnable, &QCheckBox::stateChanged, this, &CFTPSettings::OnSetSecondState);
    const auto indexChanged = QOverload<int>::of(&QComboBox::currentIndexChanged);
    connect(m_ui->m_pRootCBox, indexChanged, this, &CFTPSettings::OnSlotCurrentIndexChanged);
    connect(m_ui->m_pSecondRootCBox, indexChanged, this, &CFTPSettings::OnSlotSecondIndexChanged);
    for (QComboBox* level :
         {m_ui->m_pLevelOneCBox, m_ui->m_pLevelTwoCBox, m_ui->m_pSecondLevelOneCBox, m_ui->m_pSecondLevelTwoCBox}) {
        connect(level, indexChanged, this, &CFTPSettings::OnDirIndexChanged);
    }
    const auto highlighted = QOverload<int>::of(&QComboBox::highlighted);
    connect(m_ui->m_pRootCBox, highlighted, this, &CFTPSettings::OnShowCBoxTip);
    connect(m_ui->m_pSecondRootCBox, highlighted, this, &CFTPSettings::OnShowCBoxTip);
    if (QPushButton* confirm = ConfirmButtonOf(this)) {
        setTabOrder(m_ui->m_plineEdit_SecondCustomSub, confirm);
    }
}

CFTPSettings::~CFTPSettings() = default;

CFTPSettings::SServerWidgets CFTPSettings::MainWidgets() const {
    return {m_ui->m_pcheckBox_Enable,   m_ui->m_pModeCBox,           m_ui->m_plineEdit_Server,
            m_ui->m_plineEdit_Port,     m_ui->m_pProtocolCBox,       m_ui->m_plineEdit_Username,
            m_ui->m_plineEdit_Password, m_ui->m_pRootCBox,           m_ui->m_pLevelOneCBox,
            m_ui->m_pLevelTwoCBox,      m_ui->m_plineEdit_CustomTop, m_ui->m_plineEdit_CustomSub};
}

CFTPSettings::SServerWidgets CFTPSettings::SecondWidgets() const {
    return {m_ui->m_pcheckBox_SecondEnable,   m_ui->m_pModeCBox_SecondMode,      m_ui->m_plineEdit_SecondServer,
            m_ui->m_plineEdit_SecondPort,     m_ui->m_pSecondProtocolCBox,       m_ui->m_plineEdit_SecondUsername,
            m_ui->m_plineEdit_SecondPassword, m_ui->m_pSecondRootCBox,           m_ui->m_pSecondLevelOneCBox,
            m_ui->m_pSecondLevelTwoCBox,      m_ui->m_plineEdit_SecondCustomTop, m_ui->m_plineEdit_SecondCustomSub};
}

void CFTPSettings::SetAbility(bool ftp, bool sftp, const QStringList& topTokens, const QStringList& subTokens) {
    m_bFtp = ftp;
    m_bSftp = sftp;
    m_topTokens = topTokens;
    m_subTokens = subTokens;
}

void CFTPSettings::FillCombo(QComboBox* combo, const std::vector<SFtpItem>& items) {
    for (const SFtpItem& item : items) {
        combo->addItem(item.text, item.value);
    }
}

void CFTPSettings::ReadSecondServer() {
    m_second.Bind(Context().Hub());
    // Cleared first: a server this visit could not read is never sent.
    m_second.Clear();
    const SSlotReadResult read = m_second.Read();
    if (read.ok()) {
        m_struSecondFtpCfg = m_second.Get();
        return;
    }
    // Said once, here, by the server's name: it stays on show as it was, but
    // unread it is never written, so zeros cannot replace the device's
    // settings. A read that never asked the device has no error to name.
    if (read.errorless) {
        Context().InformFailureOf(this, SecondServerName(), true);
    } else {
        Context().ShowLastErrorOf(this, SecondServerName(), true);
    }
}

QString CFTPSettings::SecondServerName() const { return tr("Second FTP Server"); }

QString CFTPSettings::ReadFailureName() const { return tr("FTP Settings"); }

bool CFTPSettings::ShowWnd() {
    const NetAppAbility* ability = Context().NetApp();
    m_netAbility = ability != nullptr ? *ability : NetAppAbility();
    CDevConfigUnify* hub = Context().Hub();
    const int deviceType = hub != nullptr ? hub->GetDeviceType() : -1;
    m_bSecondSupported = FtpRules::SecondServerSupported(deviceType, m_netAbility);
    m_second.Clear();
    return CRecordPage::ShowWnd();
}

void CFTPSettings::ShowForm() {
    m_struFtpCfg = m_main.Get();
    if (m_bSecondSupported) {
        ReadSecondServer();
    }

    const SFtpAbility ability = FtpRules::AbilityOf(m_netAbility);
    SetAbility(ability.ftp, ability.sftp, ability.topTokens, ability.subTokens);
    m_bAnonyOffered = ability.anonymous;

    for (QComboBox* combo : {m_ui->m_pProtocolCBox, m_ui->m_pSecondProtocolCBox, m_ui->m_pLevelOneCBox,
                             m_ui->m_pLevelTwoCBox, m_ui->m_pSecondLevelOneCBox, m_ui->m_pSecondLevelTwoCBox}) {
        combo->clear();
    }
    const bool protocols = m_bFtp || m_bSftp;
    for (QWidget* row : std::initializer_list<QWidget*>{m_ui->m_pLblProtocolType, m_ui->m_pProtocolCBox,
                                                        m_ui->m_pLblSecondPro, m_ui->m_pSecondProtocolCBox}) {
        row->setVisible(protocols);
    }
    const std::vector<SFtpItem> protocolItems = FtpRules::ProtocolItems(ability);
    for (QComboBox* combo : {m_ui->m_pProtocolCBox, m_ui->m_pSecondProtocolCBox}) {
        FillCombo(combo, protocolItems);
        combo->setCurrentIndex(combo->count() > 0 ? 0 : -1);
    }
    FillCombo(m_ui->m_pLevelOneCBox, FtpRules::TopItems(m_topTokens));
    FillCombo(m_ui->m_pSecondLevelOneCBox, FtpRules::TopItems(m_topTokens));
    FillCombo(m_ui->m_pLevelTwoCBox, FtpRules::SubItems(m_subTokens));
    FillCombo(m_ui->m_pSecondLevelTwoCBox, FtpRules::SubItems(m_subTokens));
    for (QLineEdit* custom : {m_ui->m_plineEdit_CustomTop, m_ui->m_plineEdit_CustomSub,
                              m_ui->m_plineEdit_SecondCustomTop, m_ui->m_plineEdit_SecondCustomSub}) {
        custom->hide();
    }

    const SFtpServerForm main = FtpRules::FormOf(m_struFtpCfg);
    m_ui->m_pcheckBox_Enable->setChecked(main.enabled);
    m_ui->m_pCBEnableAnony->setVisible(m_bAnonyOffered);
    m_ui->m_pLabelEnableAnony->setVisible(m_bAnonyOffered);
    if (m_bAnonyOffered) {
        m_ui->m_pCBEnableAnony->setChecked(main.anonymous);
    }
    ShowServer(MainWidgets(), m_struFtpCfg);

    if (m_bSecondSupported) {
        SetSecondShow(true);
        m_ui->m_pcheckBox_SecondEnable->setEnabled(true);
        m_ui->m_pcheckBox_SecondEnable->setChecked(m_struSecondFtpCfg.enable != 0);
        ShowServer(SecondWidgets(), m_struSecondFtpCfg);
        OnSetSecondState();
        if (!m_second.WasRead()) {
            const SServerWidgets second = SecondWidgets();
            FtpSetEnabled({second.enable, second.mode, second.server, second.port, second.protocol, second.userName,
                           second.password, second.root, second.top, second.sub, second.topCustom, second.subCustom},
                          false);
        }
    } else {
        SetSecondShow(false);
    }
    m_shownMain = InputOf(MainWidgets());
    m_shownSecond = InputOf(SecondWidgets());
}

void CFTPSettings::ShowServer(const SServerWidgets& widgets, const NET_DVR_FTPCFG_V40& record) {
    const SFtpServerForm form = FtpRules::FormOf(record);
    const bool mainServer = widgets.enable == m_ui->m_pcheckBox_Enable;
    widgets.mode->setCurrentIndex(form.mode);
    ShowDeviceText(widgets.server, form.server);
    ShowDeviceText(widgets.userName, form.userName);
    ShowDeviceText(widgets.password, form.password);
    ShowDeviceText(widgets.port, form.port);
    SetComboxByUserData(widgets.protocol, form.protocol);
    if (mainServer) {
        ShowAllState(form.enabled);
    } else {
        ShowSecondState(form.enabled);
    }
    widgets.root->setCurrentIndex(form.level);
    SetComboxByUserData(widgets.top, form.topRule);
    if (form.topRule == FtpRules::kTopCustom) {
        ShowDeviceText(widgets.topCustom, form.topCustom);
        widgets.topCustom->show();
    }
    SetComboxByUserData(widgets.sub, form.subRule);
    if (form.subRule == FtpRules::kSubCustom) {
        ShowDeviceText(widgets.subCustom, form.subCustom);
        widgets.subCustom->show();
    }
}

void CFTPSettings::ShowAllState(bool on) {
    FtpSetEnabled({m_ui->m_pModeCBox, m_ui->m_plineEdit_Server, m_ui->m_plineEdit_Port, m_ui->m_pProtocolCBox,
                   m_ui->m_plineEdit_Username, m_ui->m_plineEdit_Password, m_ui->m_pRootCBox, m_ui->m_pCBEnableAnony,
                   m_ui->m_plineEdit_CustomTop, m_ui->m_plineEdit_CustomSub},
                  on);
    if (on) {
        OnSetAnonyState();
    }
    OnSlotCurrentIndexChanged(m_ui->m_pRootCBox->currentIndex());
}

void CFTPSettings::ShowSecondState(bool on) {
    FtpSetEnabled({m_ui->m_pModeCBox_SecondMode, m_ui->m_plineEdit_SecondServer, m_ui->m_plineEdit_SecondPort,
                   m_ui->m_pSecondProtocolCBox, m_ui->m_plineEdit_SecondUsername, m_ui->m_plineEdit_SecondPassword,
                   m_ui->m_pSecondRootCBox, m_ui->m_plineEdit_SecondCustomTop, m_ui->m_plineEdit_SecondCustomSub},
                  on);
    OnSlotSecondIndexChanged(m_ui->m_pSecondRootCBox->currentIndex());
}

void CFTPSettings::SetSecondShow(bool show) {
    for (QWidget* widget : std::initializer_list<QWidget*>{
             m_ui->m_pLblSecondMode, m_ui->m_pModeCBox_SecondMode, m_ui->m_pcheckBox_SecondEnable,
             m_ui->m_pLabelFTPServer, m_ui->m_plineEdit_SecondServer, m_ui->m_pLabelFTPPort,
             m_ui->m_plineEdit_SecondPort, m_ui->m_pLabelUserName, m_ui->m_plineEdit_SecondUsername,
             m_ui->m_pLabelPassword, m_ui->m_plineEdit_SecondPassword, m_ui->m_pLabelDirectory, m_ui->m_pSecondRootCBox,
             m_ui->m_pLabelTopDirectory, m_ui->m_pSecondLevelOneCBox, m_ui->m_pLabelSubDirectory,
             m_ui->m_pSecondLevelTwoCBox, m_ui->m_pLineSecondFTP}) {
        widget->setVisible(show);
    }
    const bool protocols = show && m_ui->m_pSecondProtocolCBox->count() > 0;
    m_ui->m_pLblSecondPro->setVisible(protocols);
    m_ui->m_pSecondProtocolCBox->setVisible(protocols);
    if (!show) {
        m_ui->m_plineEdit_SecondCustomTop->hide();
        m_ui->m_plineEdit_SecondCustomSub->hide();
    }
}

void CFTPSettings::SetComboxByUserData(QComboBox* combo, int value) { combo->setCurrentIndex(combo->findData(value)); }

bool CFTPSettings::IsFTPPathValid(QLineEdit* edit) {
    if (FtpRules::CustomNameValid(!edit->isHidden(), edit->text())) {
        return true;
    }
    RefuseField(this, edit, tr("FTP path cannot be empty."));
    return false;
}

void CFTPSettings::SetAllState() {
    const bool on = m_ui->m_pcheckBox_Enable->isChecked();
    ShowAllState(on);
    m_ui->m_pRootCBox->setEnabled(on);
    for (QComboBox* level : {m_ui->m_pLevelOneCBox, m_ui->m_pLevelTwoCBox}) {
        if (level->isEnabled()) {
            level->setEnabled(on);
        }
    }
}

void CFTPSettings::OnSetSecondState() {
    const bool on = m_ui->m_pcheckBox_SecondEnable->isChecked();
    ShowSecondState(on);
    m_ui->m_pSecondRootCBox->setEnabled(on);
    for (QComboBox* level : {m_ui->m_pSecondLevelOneCBox, m_ui->m_pSecondLevelTwoCBox}) {
        if (level->isEnabled()) {
            level->setEnabled(on);
        }
    }
}

void CFTPSettings::OnSetAnonyState() {
    const bool anonymous = m_ui->m_pCBEnableAnony->isChecked();
    m_ui->m_plineEdit_Username->setEnabled(!anonymous);
    m_ui->m_plineEdit_Password->setEnabled(!anonymous);
}

void CFTPSettings::LevelChanged(const SServerWidgets& widgets, int level) {
    if (!widgets.enable->isChecked()) {
        widgets.top->setEnabled(false);
        widgets.sub->setEnabled(false);
        return;
    }
    switch (level) {
        case 0:
            widgets.top->setCurrentIndex(0);
            widgets.sub->setCurrentIndex(0);
            widgets.top->setEnabled(false);
            widgets.sub->setEnabled(false);
            break;
        case 1:
            widgets.sub->setCurrentIndex(0);
            widgets.top->setEnabled(true);
            widgets.sub->setEnabled(false);
            break;
        case 2:
            widgets.top->setEnabled(true);
            widgets.sub->setEnabled(true);
            break;
        default:
            break;
    }
    widgets.topCustom->setEnabled(widgets.top->isEnabled());
    widgets.subCustom->setEnabled(widgets.sub->isEnabled());
}

void CFTPSettings::OnSlotCurrentIndexChanged(int level) { LevelChanged(MainWidgets(), level); }

void CFTPSettings::OnSlotSecondIndexChanged(int iIndex) { LevelChanged(SecondWidgets(), iIndex); }

void CFTPSettings::OnDirIndexChanged(int index) {
    auto* combo = qobject_cast<QComboBox*>(sender());
    if (combo == nullptr) {
        return;
    }
    QLineEdit* custom = nullptr;
    int customValue = FtpRules::kTopCustom;
    if (combo == m_ui->m_pLevelOneCBox) {
        custom = m_ui->m_plineEdit_CustomTop;
    } else if (combo == m_ui->m_pSecondLevelOneCBox) {
        custom = m_ui->m_plineEdit_SecondCustomTop;
    } else if (combo == m_ui->m_pLevelTwoCBox) {
        custom = m_ui->m_plineEdit_CustomSub;
        customValue = FtpRules::kSubCustom;
    } else if (combo == m_ui->m_pSecondLevelTwoCBox) {
        custom = m_ui->m_plineEdit_SecondCustomSub;
        customValue = FtpRules::kSubCustom;
    } else {
        return;
    }
    const QVariant data = combo->itemData(index);
    custom->setVisible(index >= 0 && data.isValid() && data.toInt() == customValue);
}

void CFTPSettings::OnShowCBoxTip(int index) {
    auto* combo = qobject_cast<QComboBox*>(sender());
    if (combo == nullptr || index < 0 || index >= combo->count()) {
        return;
    }
    CToolTip::showText(QCursor::pos(), combo->itemText(index), nullptr);
}

SFtpServerInput CFTPSettings::InputOf(const SServerWidgets& widgets) const {
    SFtpServerInput input;
    input.enabled = widgets.enable->isChecked();
    input.mode = widgets.mode->currentIndex();
    input.server = widgets.server->text();
    input.port = widgets.port->text();
    input.protocol = FtpCode(widgets.protocol);
    if (widgets.enable == m_ui->m_pcheckBox_Enable) {
        input.anonymous = m_ui->m_pCBEnableAnony->isChecked();
        input.anonymousShownAndChecked = !m_ui->m_pCBEnableAnony->isHidden() && input.anonymous;
    }
    input.userName = widgets.userName->text();
    input.password = widgets.password->text();
    input.level = widgets.root->currentIndex();
    input.topRule = FtpCode(widgets.top);
    input.subRule = FtpCode(widgets.sub);
    input.topCustom = widgets.topCustom->text();
    input.subCustom = widgets.subCustom->text();
    input.topCustomShown = !widgets.topCustom->isHidden();
    input.subCustomShown = !widgets.subCustom->isHidden();
    return input;
}

SPageRefusal CFTPSettings::Refuse(const SServerWidgets& widgets, const SFtpRefusal& refusal) const {
    QWidget* field = nullptr;
    switch (refusal.field) {
        case EFtpField::None:
            return {};
        case EFtpField::Server:
            field = widgets.server;
            break;
        case EFtpField::UserName:
            field = widgets.userName;
            break;
        case EFtpField::Password:
            field = widgets.password;
            break;
        case EFtpField::Port:
            field = widgets.port;
            break;
        case EFtpField::CustomTop:
            field = widgets.topCustom;
            break;
        case EFtpField::CustomSub:
            field = widgets.subCustom;
            break;
    }
    return {field, refusal.message, refusal.focus};
}

SPageRefusal CFTPSettings::FormFromWidgets() {
    const SServerWidgets main = MainWidgets();
    const SFtpServerInput mainInput = InputOf(main);
    const SPageRefusal mainRefusal = Refuse(main, FtpRules::Check(mainInput));
    if (mainRefusal.Refused()) {
        return mainRefusal;
    }
    tagNET_DVR_FTPCFG_V40 record = m_main.Get();
    FtpRules::Fill(mainInput, m_shownMain, true, record);

    tagNET_DVR_FTPCFG_V40 secondRecord = m_struSecondFtpCfg;
    const bool second = m_bSecondSupported && m_second.WasRead();
    if (second) {
        const SServerWidgets widgets = SecondWidgets();
        const SFtpServerInput secondInput = InputOf(widgets);
        const SPageRefusal secondRefusal = Refuse(widgets, FtpRules::Check(secondInput));
        if (secondRefusal.Refused()) {
            return secondRefusal;
        }
        FtpRules::Fill(secondInput, m_shownSecond, false, secondRecord);
        m_second.Put(secondRecord);
        m_struSecondFtpCfg = secondRecord;
        m_shownSecond = secondInput;
    }
    m_main.Put(record);
    m_struFtpCfg = record;
    // The slots now hold these values: the next Apply measures against them.
    m_shownMain = mainInput;
    return {};
}

// The main server went out: the second follows. A main server that failed
// keeps the second back, so the two never disagree by the page's doing.
bool CFTPSettings::AfterSend(bool) {
    if (m_bSecondSupported && m_second.WasRead() && m_second.Send().state == ESlotSend::Failed) {
        Context().ShowLastErrorOf(this, SecondServerName(), false);
    }
    return true;
}

}  // namespace YKConfig
