/*
 * Runs registration of the first administrator, login, user switch and unlock in one dialog,
 * chosen by whether the store has users and by m_eLoginType. The constructor sets up the matching
 * fields; OnLogin then calls RegisterSuperAdmin or LoginUser, and saves the auto-login tick only
 * after success. LoginUser checks name and password before it touches pages, log or the stored
 * login, so a wrong entry leaves them as they were. Pages hear of a change of user twice, once
 * while the old user is current and once after the new one is.
 */
#include "Frame/CUserLoginDialog.h"

#include "CBaseFrame.h"
#include "MainView/CKBCmdReceverMgr.h"
#include "CViewStoregeManager.h"
#include "InfoMgr/LocalLogMgr/CLocalLogMgr.h"
#include "InfoMgr/SystemCfgMgr/CSystemCfg.h"
#include "InfoMgr/SystemCfgMgr/CSystemCfgMgr.h"
#include "InfoMgr/UserMgr/CUserMgr.h"
#include "Public/CSingleton.h"
#include "Public/Dialog/CWarningDlg.h"
#include "Public/GuiTextCodec.h"
#include "Public/ToolTip/CToolTip.h"
#include "Public/Validator/CRegExpValidator.h"
#include "ResourceModel/UserModel.h"
#include "Zul.h"
#include "ui_UserLoginWidget.h"

#include <QCloseEvent>
#include <QCompleter>
#include <QFont>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLineEdit>

#include <vector>

using Kelo7310::CSingleton;
using Kelo7310::CUser;
using Kelo7310::CUserMgr;

namespace {

// Bytes of text in the locale codec that each field takes: what the user
// store keeps of a name, and the devices of a password.
constexpr int kLoginFieldBytes = 16;
// RegisterSuperAdmin's hint spells this number out, so the two have to change together.
constexpr int kMinPasswordLength = 6;

CUserMgr* Users() { return CSingleton<CUserMgr>::Instance(); }

Kelo7310::CSystemCfg* SystemOptions() { return CSingleton<Kelo7310::CSystemCfgMgr>::Instance()->GetSystemCfg(); }

long Now() { return static_cast<long>(ZUL_GetWallTime() / 1000); }

// The text comes in untranslated, marked with QT_TRANSLATE_NOOP, and is translated here, so the
// entry keeps the language in use when it was written.
void AddSystemLog(Kelo7310::tagSystemLog::LogType type, const char* text, unsigned userKey) {
    CSingleton<Kelo7310::CLocalLogMgr>::Instance()->AddSystemLog(
        Now(), type, qKelo7310::ConvertFromUnicodeQString(CUserLoginDialog::tr(text), false), userKey);
}

// All bits set stands for nobody being logged in.
unsigned CurrentUserKey() {
    Kelo7310::tagUserData data;
    return Users()->GetCurrentUserData(data) ? data.LSH : 0xFFFFFFFFu;
}

QString CurrentUserName() {
    Kelo7310::tagUserData data;
    // With nobody logged in the name is empty, so LoginUser takes any typed name as a change of
    // user.
    if (!Users()->GetCurrentUserData(data)) {
        return QString();
    }
    return qKelo7310::ConvertToUnicode(data.Name, false);
}

QString NameOf(const CUser& user) { return qKelo7310::ConvertToUnicode(user.GetName().c_str(), false); }

std::vector<CUser*> AllUsers() {
    std::vector<CUser*> users;
    Users()->GetAllUsers(users);
    return users;
}

// Passwords reach the store as the program's C-string bytes.
std::string PasswordBytes(const QString& password) { return password.toUtf8().toStdString(); }

template <typename Call>
void ForEachPage(Call call) {
    for (CBaseFrame* page : CSingleton<CViewStoregeManager>::Instance()->Views()) {
        if (page != nullptr) {
            call(page);
        }
    }
}

}  // namespace

CUserLoginDialog::CUserLoginDialog(LoginType eType, QWidget* parent)
    : CBaseDialog(parent, false, false, false, false, true),
      m_ui(std::make_unique<KeloUiForMac::Ui_UserLoginWidget>()),
      m_eLoginType(eType) {
    SetShowCloseBtn(false);
    m_ui->setupUi(GetSetUpUiWidget());
    QFont tipFont = m_ui->m_pLabelTip->font();
    tipFont.setPixelSize(13);
    m_ui->m_pLabelTip->setFont(tipFont);

    m_ui->pUserComboBox->lineEdit()->setValidator(new CRegExpValidator(kLoginFieldBytes, this));
    m_ui->m_pEditUserName->setValidator(new CRegExpValidator(kLoginFieldBytes, this));
    m_ui->pPassword->setValidator(new CRegExpValidator(kLoginFieldBytes, this));
    m_ui->pVerPassword->setValidator(new CRegExpValidator(kLoginFieldBytes, this));

    connect(m_ui->pLoginBtn, &QPushButton::clicked, this, &CUserLoginDialog::OnLogin);
    connect(m_ui->pCacelBtn, &QPushButton::clicked, this, &CUserLoginDialog::OnCancle);
    connect(m_ui->pUserComboBox, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &CUserLoginDialog::OnCurrentUserChanged);

    // Read before the form is filled: selecting the last user resets the
    // tick from it.
    if (Kelo7310::CSystemCfg* options = SystemOptions()) {
        m_bAutoLogin = options->GetIsAutoLogin();
    }
    // An empty store calls for registration whatever the login type is.
    if (AllUsers().empty()) {
        InitSuperAdmin();
    } else {
        InitAdminOrOperator();
    }
    // Set here too because the registration form selects no user, and a selection that does not
    // change the index sends no signal.
    m_ui->m_pChkAutoLogin->setChecked(m_bAutoLogin);
}

CUserLoginDialog::~CUserLoginDialog() = default;

// One form serves both uses: here the box for picking a user gives its place to a plain edit
// field.
void CUserLoginDialog::InitSuperAdmin() {
    const QString title = tr("Register Administrator");
    SetTitle(title);
    setWindowTitle(title);
    setFixedSize(350, 240);
    // The form's grid is nested: the widgets' own layout is the inner grid.
    m_ui->gridLayout->removeWidget(m_ui->m_pLabelName);
    m_ui->gridLayout->removeWidget(m_ui->pUserComboBox);
    m_ui->m_pLabelName->hide();
    m_ui->pUserComboBox->hide();
    m_ui->m_pEditUserName->raise();
    m_ui->pLoginBtn->setText(tr("Register"));
}

void CUserLoginDialog::InitAdminOrOperator() {
    setWindowTitle(tr("Login"));
    SetTitle(tr("Login"));
    setFixedSize(350, 230);
    m_ui->pUserComboBox->clear();
    m_ui->pUserComboBox->setFocus();
    m_ui->m_pLabelTip->clear();
    for (QWidget* hidden :
         {static_cast<QWidget*>(m_ui->pVerPasswordLabel), static_cast<QWidget*>(m_ui->pVerPassword),
          static_cast<QWidget*>(m_ui->m_pLabelAdminName), static_cast<QWidget*>(m_ui->m_pEditUserName)}) {
        m_ui->gridLayout->removeWidget(hidden);
        hidden->hide();
    }

    // The lock begins when the dialog is built: the entry goes under the current user's key, and
    // m_bLocked stays set until LoginUser succeeds.
    if (m_eLoginType == LockUser) {
        m_ui->m_pChkAutoLogin->hide();
        SetTitle(tr("Unlock"));
        m_ui->pCacelBtn->hide();
        setFixedHeight(210);
        AddSystemLog(Kelo7310::tagSystemLog::Lock, QT_TRANSLATE_NOOP("CUserLoginDialog", "User Lock"),
                     CurrentUserKey());
        m_ui->pUserComboBox->setEditable(false);
        FillLockUsers();
        CSingleton<CKBCmdReceverMgr>::Instance()->m_bLocked = true;
    } else {
        m_ui->m_pChkAutoLogin->show();
        m_ui->pCacelBtn->show();
        SetTitle(m_eLoginType == SwitchUser ? tr("User Switch") : tr("Login"));
        FillUsers();
    }

    // -1 leaves no user selected, when there is no last login or the list, shorter for a lock,
    // does not hold that name.
    int last = -1;
    if (CUser* user = Users()->FindLastLogin()) {
        last = m_ui->pUserComboBox->findText(NameOf(*user), Qt::MatchExactly | Qt::MatchCaseSensitive);
    }
    m_ui->pUserComboBox->setCurrentIndex(last);
}

void CUserLoginDialog::FillUsers() {
    QStringList names;
    for (CUser* user : AllUsers()) {
        const QString name = NameOf(*user);
        names << name;
        // The right to change local parameters goes with the entry; it decides in
        // OnCurrentUserChanged whether the tick may be changed.
        m_ui->pUserComboBox->AddItem(
            name, QString(),
            user->VerifyPermis(Kelo7310::tagPermissionData::LocalParametersSettings, CUser::s_uNoneParam));
    }
    // The completer holds its own copy of the names, so refilling needs a new one.
    delete m_pUserCompleter;
    m_pUserCompleter = new QCompleter(names, this);
    m_pUserCompleter->setCaseSensitivity(Qt::CaseInsensitive);
    m_ui->pUserComboBox->setCompleter(m_pUserCompleter);
}

// Lists only the locked user and super administrators. With super administrator S and users A and
// B, a lock by A lists S and A, and a lock by S lists S alone.
void CUserLoginDialog::FillLockUsers() {
    Kelo7310::tagUserData current;
    const bool loggedIn = Users()->GetCurrentUserData(current);
    if (loggedIn && current.Type == Kelo7310::tagUserData::SuperAdmin) {
        m_ui->pUserComboBox->AddItem(qKelo7310::ConvertToUnicode(current.Name, false), QString());
        return;
    }
    for (CUser* user : AllUsers()) {
        if (user->GetUserLevel() == Kelo7310::tagUserData::SuperAdmin || user->GetLSH() == current.LSH) {
            m_ui->pUserComboBox->AddItem(NameOf(*user), QString());
        }
    }
}

void CUserLoginDialog::OnCurrentUserChanged(int iIndex) {
    // For index -1 the item data is invalid and reads as false, so the tick is disabled.
    m_ui->m_pChkAutoLogin->setEnabled(m_ui->pUserComboBox->itemData(iIndex).toBool());
    m_ui->m_pChkAutoLogin->setChecked(m_bAutoLogin);
}

void CUserLoginDialog::OnLogin() {
    const bool done = AllUsers().empty() ? RegisterSuperAdmin() : LoginUser();
    if (!done) {
        return;
    }
    const bool tick = m_ui->m_pChkAutoLogin->isChecked();
    Kelo7310::CSystemCfg* options = SystemOptions();
    // Settings are written only when the tick differs from the stored one.
    if (options != nullptr && tick != options->GetIsAutoLogin()) {
        options->SetIsAutoLogin(tick);
        options->Save();
    }
}

void CUserLoginDialog::OnCancle() { reject(); }

void CUserLoginDialog::ShowHint(QWidget* field, const QString& text) {
    CToolTip::showText(field->mapToGlobal(QPoint(0, 0)), text, field);
}

// Checks the fields from name to repeated password and stops at the first that fails, with a hint
// on it. The minimum length counts characters, so six pass and five do not, while the validator's
// limit counts bytes.
bool CUserLoginDialog::RegisterSuperAdmin() {
    const QString name = m_ui->m_pEditUserName->text().trimmed();
    if (name.isEmpty()) {
        m_ui->m_pEditUserName->setFocus();
        ShowHint(m_ui->m_pEditUserName, tr("Please register super user."));
        return false;
    }
    m_ui->pPassword->setFocus();
    const QString password = m_ui->pPassword->text();
    if (password.isEmpty()) {
        ShowHint(m_ui->pPassword, tr("Password cannot be empty."));
        return false;
    }
    if (password.length() < kMinPasswordLength) {
        ShowHint(m_ui->pPassword, tr("The length of password cannot be less than 6."));
        return false;
    }
    if (m_ui->pVerPassword->text() != password) {
        m_ui->pVerPassword->setFocus();
        ShowHint(m_ui->pVerPassword, tr("Password you typed do not match."));
        return false;
    }
    // Name and password are converted just as LoginUser converts them, so the same input matches
    // at the next login.
    if (Users()->RegisterSuperAdmin(qKelo7310::ConvertFromUnicodeQString(name, false), PasswordBytes(password)) ==
        nullptr) {
        // The store refused (it cannot write): nobody is logged in, so the
        // dialog must not report a registration.
        ShowHint(m_ui->m_pEditUserName, tr("Failed to register the super user."));
        return false;
    }
    // The key is read only after registration, so that it can be the new user's.
    AddSystemLog(Kelo7310::tagSystemLog::UserLogin, QT_TRANSLATE_NOOP("CUserLoginDialog", "User Login"),
                 CurrentUserKey());
    accept();
    return true;
}

bool CUserLoginDialog::StopPagesForSwitch() {
    std::vector<CBaseFrame*> busy;
    // Busy pages are first collected and none is stopped yet, so one question covers them all and
    // a refusal leaves every page running.
    ForEachPage([&busy](CBaseFrame* page) {
        if (!page->IsEnableSwitch()) {
            busy.push_back(page);
        }
    });
    if (busy.empty()) {
        return true;
    }
    if (CWarningDlg::CheckMessageInfo(
            tr("Information"), tr("There is some camera at preview or playback, do you want to stop it."), this) != 1) {
        return false;
    }
    for (CBaseFrame* page : busy) {
        page->StopWorking();
    }
    return true;
}

bool CUserLoginDialog::LoginUser() {
    const QString name = m_ui->pUserComboBox->currentText().trimmed();
    const QString password = m_ui->pPassword->text();
    if (name.isEmpty()) {
        m_ui->pUserComboBox->setFocus();
        ShowHint(m_ui->pUserComboBox, tr("User name cannot be empty."));
        return false;
    }
    const std::string name8 = qKelo7310::ConvertFromUnicodeQString(name, false);
    CUser* user = Users()->FindUserByName(name8);
    if (user == nullptr) {
        ShowHint(m_ui->pUserComboBox, tr("User does not exist."));
        return false;
    }
    if (password.isEmpty()) {
        m_ui->pPassword->setFocus();
        ShowHint(m_ui->pPassword, tr("Password cannot be empty."));
        return false;
    }
    // Checked ahead of Login so that the pages can be stopped and told while the old user is still
    // current.
    if (!Users()->CheckPassword(name8, PasswordBytes(password))) {
        m_ui->pPassword->clear();
        m_ui->pPassword->setFocus();
        ShowHint(m_ui->pPassword, tr("Password is incorrect."));
        return false;
    }

    const QString currentName = CurrentUserName();
    // Unlocking as the locked user is no change and leaves the pages alone; a super administrator
    // unlocking for someone else is one.
    const bool changes = name != currentName;
    switch (m_eLoginType) {
        case LockUser:
            AddSystemLog(Kelo7310::tagSystemLog::UnLock, QT_TRANSLATE_NOOP("CUserLoginDialog", "User Unlock"),
                         user->GetLSH());
            break;
        case SwitchUser:
            // Switching to oneself needs the password but causes no new login, log entry or page
            // update.
            if (!changes) {
                accept();
                return true;
            }
            if (!StopPagesForSwitch()) {
                return false;
            }
            // Both entries precede Login: CurrentUserKey must still give the user who is leaving.
            AddSystemLog(Kelo7310::tagSystemLog::UserLogout, QT_TRANSLATE_NOOP("CUserLoginDialog", "User Logout"),
                         CurrentUserKey());
            AddSystemLog(Kelo7310::tagSystemLog::UserLogin, QT_TRANSLATE_NOOP("CUserLoginDialog", "User Login"),
                         user->GetLSH());
            break;
        case Normal:
            AddSystemLog(Kelo7310::tagSystemLog::UserLogin, QT_TRANSLATE_NOOP("CUserLoginDialog", "User Login"),
                         user->GetLSH());
            break;
    }
    // Pages are told before Login, while the current user is still the old one, and again by
    // OnUpdate below, when the new one holds.
    if (changes) {
        ForEachPage([](CBaseFrame* page) { page->OnUpdateBeforeSwitchUser(); });
    }
    if (!Users()->Login(name8, PasswordBytes(password))) {
        // The password was right a moment ago; a store that cannot record
        // the login leaves nobody new logged in, which must not pass as one.
        ShowHint(m_ui->pPassword, tr("Password is incorrect."));
        return false;
    }
    // Comes before OnUpdate, so a page that reads the shared model there finds it reloaded.
    UserModel::ReloadShared();
    if (changes) {
        ForEachPage([](CBaseFrame* page) { page->OnUpdate(); });
    }
    // Reached only after a successful Login, so a failed unlock keeps the lock flag.
    if (m_eLoginType == LockUser) {
        CSingleton<CKBCmdReceverMgr>::Instance()->m_bLocked = false;
    }
    accept();
    return true;
}

void CUserLoginDialog::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Select:
            // Enter starts the login directly and does not reach the base class.
            OnLogin();
            event->accept();
            return;
        default:
            CBaseDialog::keyPressEvent(event);
    }
}

void CUserLoginDialog::closeEvent(QCloseEvent* event) {
    if (m_eLoginType == Normal) {
        CBaseDialog::closeEvent(event);
        return;
    }
    // A close request is refused for a switch or an unlock; a switch can still be left through
    // OnCancle, while the lock hides that button.
    event->ignore();
}
