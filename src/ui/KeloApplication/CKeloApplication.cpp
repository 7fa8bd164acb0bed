/*
 * Carries the client from start to end: look and settings, database and core, login, page
 * creation, fatal errors and shutdown. The constructor prepares the interface only; LoadDataBase
 * then has to succeed before the core's listeners are registered, and ShowLogin and ShowSplash
 * work on what it has loaded. Errors may arrive on any thread through Receive and are passed by a
 * queued signal to OnExitMessage, which shows one message and asks for the main window to close.
 * The destructor takes things down in an order that keeps the database usable until the logout is
 * logged.
 */
#include "KeloApplication/CKeloApplication.h"

#include "Alarm/Core/CAlarmMgr.h"
#include "BusinessRelated/RemoteConfigErrors.h"
#include "BusinessRelated/CBusinessInterfaceMgr.h"
#include "BusinessRelated/CErrorNoticeReceiver.h"
#include "ResourceModel/CModelManager.h"
#include "ResourceModel/UserModel.h"
#include "Keyboard/CSerialKB.h"
#include "Frame/CSplashScreen.h"
#include "Frame/CUserLoginDialog.h"
#include "Public/CUiSingleton.h"
#include "CViewStoregeManager.h"
#include "Public/ClientConfig.h"
#include "Public/ClientConfigMgr.h"
#include "Public/ClientLanguageProperty.h"
#include "Public/ClientPropertyMgr.h"
#include "Public/ClientRestoreMgr.h"
#include "Public/ProgramFont.h"
#include "InfoMgr/DataProcess/CDBApp.h"
#include "InfoMgr/LocalLogMgr/CLocalLogMgr.h"
#include "InfoMgr/SystemCfgMgr/CSystemCfg.h"
#include "InfoMgr/SystemCfgMgr/CSystemCfgMgr.h"
#include "InfoMgr/UserMgr/CUserMgr.h"
#include "InitModule.h"
#include "Log/logmodule.h"
#include "Public/CError.h"
#include "Public/CErrorImplMgr.h"
#include "Public/CSingleton.h"
#include "Public/CTemporaryMgr.h"
#include "Public/CUpdateNeySysThread.h"
#include "Public/DerUzeProcess.h"
#include "Public/Dialog/ChaseDialog.h"
#include "Public/Dialog/CWarningDlg.h"
#include "Public/GuiTextCodec.h"
#include "Public/GuiUtility.h"
#include "Public/KeloUtility.h"
#include "Public/ResourceProcess.h"
#include "Public/StringResource.h"
#include "Public/ToolTip/CToolTip.h"
#include "Public/Style/CKeloStyle.h"
#include "Public/Validator/RefusedKeyTip.h"
#include "Public/CModalSeam.h"
#include "XRNetSDK.h"
#include "Zul.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFont>
#include <QMetaMethod>
#include <QScreen>
#include <QTranslator>

#include <exception>

using Kelo7310::CSingleton;

namespace {

constexpr unsigned int kAppAllFilter = 0xFFFFFFFFu;
const QColor kAppSplashColour(66, 2, 2, 255);

QString AppWindowTitle() { return qKelo7310::GetWindowTitle(); }

// The application folder with one trailing separator.
QString AppFolderWithSeparator() {
    QString folder = qKelo7310::GetTargetPath();
    if (!folder.endsWith(QLatin1Char('/'))) {
        folder += QLatin1Char('/');
    }
    return folder;
}

}  // namespace

CKeloApplication::CKeloApplication(const QString& appId, int& argc, char** argv)
    : SharedTools::QtSingleApplication(appId, argc, argv), m_alarmLog(kAppAllFilter, kAppAllFilter) {
    QApplication::setEffectEnabled(Qt::UI_AnimateMenu, false);
    // Messages, the login dialog and the splash open and close before a main window exists; the
    // closing of the last one must not end the event loop.
    setQuitOnLastWindowClosed(false);
    // Has to precede InitGuiModel, whose LoadTranslator replaces this font for some languages.
    LoadFont();
    SetStyle();
    InitGuiModel();
    // Every field that refuses a key says what it takes, in every window.
    ExplainRefusedKeysEverywhere();
    // Receive runs with the error registry locked, on any thread: the
    // message must wait for the GUI thread's event loop.
    connect(this, &CKeloApplication::SignalExitMessage, this, &CKeloApplication::OnExitMessage, Qt::QueuedConnection);
}

CKeloApplication::~CKeloApplication() {
    Kelo7310::tagUserData user;
    // The logout is written while the core is still loaded, since ShowCloseSplash below unloads
    // it. Nothing is logged when nobody is logged in or the user number is the all-ones value.
    if (CSingleton<Kelo7310::CUserMgr>::Instance()->GetCurrentUserData(user) && user.LSH != 0xFFFFFFFFu) {
        WriteSystemLog(Kelo7310::tagSystemLog::UserLogout, tr("User Logout"), user.LSH);
    }
    CSingleton<Kelo7310::CAlarmMgr>::Instance()->UnregisterListener(&m_alarmLog);
    UnInitGuiModel();
    ShowCloseSplash();
    // The error registry holds a plain pointer to this object, so the entry must be gone before
    // the object is.
    CSingleton<Kelo7310::CErrorImplMgr>::Instance()->DelErrorImpl(this);
    m_notices.reset();
}

void CKeloApplication::LoadFont() { setFont(KeloProgramFont()); }

void CKeloApplication::SetStyle() {
    // QApplication takes ownership of the style.
    setStyle(new CKeloStyle);
    QFile sheet(QStringLiteral(":/qss/Kelo-7310.qss"));
    QString text;
    // If the sheet cannot be opened, the text stays empty and the application runs with just the
    // rule appended below.
    if (sheet.open(QIODevice::ReadOnly)) {
        text = QString::fromLatin1(sheet.readAll());
    }
    text += QStringLiteral("CPushButton \n{ \noutline:none;\n}");
    setStyleSheet(text);
}

void CKeloApplication::InitGuiModel() {
    // Owned by this object as its child; the static pointer merely lets other code, such as the
    // status panel, reach it.
    auto* service = new CBusinessInterfaceMgr(this);
    CBusinessInterfaceMgr::m_sInstance = service;
    g_InstallRemoteConfigErrorReporter();
    // Notices of the core (passwords this computer cannot reveal) are shown,
    // not fatal; the receiver takes them before this object sees them.
    m_notices = std::make_unique<CErrorNoticeReceiver>();
    // The configuration is loaded first because the text codec set up below is chosen from it.
    auto* config = CSingleton<ClientConfigMgr>::Instance();
    config->LoadConfigXml(qKelo7310::GetTargetPathFile(QStringLiteral("Setup.xml")));
    CUiSingleton<ClientRestoreMgr>::Instance()->LoadXml(
        qKelo7310::GetTargetPathFile(QStringLiteral("ClientRestore.xml")));
    qKelo7310::InitGuiTextCodec(config->GetLocaleCodec());
    LoadTranslator();
    // A default QFont copies the application font, so creating it after LoadTranslator gives the
    // tips the family chosen for the language, at 13 points.
    QFont tipFont;
    tipFont.setPointSize(13);
    CToolTip::setFont(tipFont);
}

void CKeloApplication::LoadTranslator() {
    // Without a current language the program keeps its built-in texts and the font set by
    // LoadFont.
    ClientLanguageProperty* language = CSingleton<ClientPropertyMgr>::Instance()->GetClientCurLanguageProperty();
    if (language == nullptr) {
        return;
    }
    // Either translator may be absent. Qt searches the one installed last first, so the Qt
    // translator is asked before the client's own.
    if (language->GetTranslator() != nullptr) {
        installTranslator(language->GetTranslator());
    }
    if (language->GetQtTranslator() != nullptr) {
        installTranslator(language->GetQtTranslator());
    }
    QString family;
    // Only these four keys change the font. The default returns instead of breaking, because the
    // code below would otherwise build a font from an empty family name.
    switch (language->GetKey()) {
        case 9:
        case 21:
            family = QStringLiteral("Batang");
            break;
        case 10:
        case 22:
            family = QStringLiteral("Tahoma");
            break;
        default:
            return;
    }
    QFont font(family, 12);
    font.setStyleHint(QFont::SansSerif, QFont::PreferAntialias);
    setFont(font);
}

std::string CKeloApplication::LocalTextCut(const QString& text, std::size_t limit) {
    std::string whole = qKelo7310::ConvertFromUnicodeQString(text, false);
    // The limit counts bytes in the local encoding, not characters, and leaves no room for a
    // terminator; the caller has to subtract that.
    if (whole.size() <= limit) {
        return whole;
    }
    // Grows the prefix a character at a time (a surrogate pair is one), so
    // that a multi-byte character that does not fit is left out whole.
    std::string cut;
    for (int i = 0; i < text.size();) {
        // A high surrogate at the very end has no partner and is taken alone, so the index never
        // runs past the text.
        const int length = text.at(i).isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
        const std::string bytes = qKelo7310::ConvertFromUnicodeQString(text.mid(i, length), false);
        // With a limit of 5 and characters of two bytes each, the first two make 4 bytes; the
        // third would make 6, so the loop stops and returns 4 bytes.
        if (cut.size() + bytes.size() > limit) {
            break;
        }
        cut += bytes;
        i += length;
    }
    return cut;
}

void CKeloApplication::FillStringResource() {
    // The texts are translated once, at this call, so the translators must already be installed;
    // one installed later does not change what is stored here.
    Kelo7310::StringResource& r = Kelo7310::g_struStrResource;
    // The field is taken by reference so that sizeof gives the field's own size. One byte is kept
    // for the terminator: a field of 64 bytes receives at most 63.
    auto put = [](auto& field, const QString& text) {
        Kelo7310::StringResource::Assign(field, LocalTextCut(text, sizeof(field) - 1));
    };
    put(r.szNotSameTable, tr("Not the same table: "));
    put(r.szNoTable, tr("No table: "));
    put(r.szCamera, tr("Camera"));
    put(r.szIPCamera, tr("IPCamera"));
    put(r.szZeroCamera, tr("ZeroCamera"));
    put(r.szSensorAlarm, tr("Sensor Alarm"));
    put(r.szHDDFullAlarm, tr("HDD Full Alarm"));
    put(r.szVideoLostAlarm, tr("Video Lost Alarm"));
    put(r.szMotionDetectionAlarm, tr("Motion Detection Alarm"));
    put(r.szVCATraversePlaneAlarm, tr("VCA traverse plane Alarm"));
    put(r.szVCAIntrusionAlarm, tr("VCA intrusion Alarm"));
    put(r.szDefocusAlarm, tr("Defocus Alarm"));
    put(r.szFaceDetectionAlarm, tr("Face Detection Alarm"));
    put(r.szSceneChangeAlarm, tr("Scence Change Alarm"));
    put(r.szAudioExceptionAlarm, tr("Audio Exception Alarm"));
    put(r.szAudioMutationAlarm, tr("Audio Mutation Alarm"));
    put(r.szHDDUnformattedAlarm, tr("HDD Unformatted Alarm"));
    put(r.szHDDReadWriteErrorAlarm, tr("HDD Read/Write Error Alarm"));
    put(r.szVideoTamperingAlarm, tr("Video Tampering Alarm"));
    put(r.szVideoStandardMismatchAlarm, tr("Video Standard Mismatch Alarm"));
    put(r.szIllegalAccessAlarm, tr("Illegal Access Alarm"));
    put(r.szVideoSignalException, tr("Video Signal Exception"));
    put(r.szRecordErrorAlarm, tr("Alarm For Record Error"));
    put(r.szArrayException, tr("Array Exception"));
    put(r.szResolutionMismatchAlarm, tr("Input/recording resolution mismatch"));
    // The alarm core checks a format's "%s" then "%d" before it uses one,
    // so a translation that lost them cannot make it read past its values.
    put(r.szDeviceAlarmSetupFailed, tr("Failed to setup alarm, device name: %s, error code: %d."));
    put(r.szNVRAlarmSetupFailed, tr("Failed to setup alarm, NVR name: %s, error code: %d."));
    put(r.szDecoderAlarmSetupFailed, tr("Failed to setup alarm, decoder name: %s, error code: %d."));
    Kelo7310::StoreAppPath();
    put(r.szSwitchAlarms, tr("Switch Alarms"));
    put(r.szAnalogAlarms, tr("Analog Alarms"));
    put(r.szFaultAlarms, tr("Fault Alarms"));
    put(r.szPullOutSubBoard, tr("Pull Out Sub Board"));
    put(r.szInsertSubBoard, tr("Insert Sub Board"));
    put(r.szOverTemperatureMaxLimits, tr("Over temperature Max limits"));
    put(r.szOverTemperatureMinLimits, tr("Over Temperature Min Limits"));
    put(r.szFanStateException, tr("Fan State Exception"));
    put(r.szSubSystemException, tr("Sub System Exception"));
    put(r.szOpticalException, tr("Optical Excption"));
    put(r.szFrontPanelException, tr("Front Panel Excption"));
}

void CKeloApplication::ShowStartupMessage(const QString& text) {
    // There is no parent, as these messages appear before a main window exists.
    CWarningDlg::ShowMessageInfo(AppWindowTitle(), text, nullptr);
}

bool CKeloApplication::RunDatabaseUpgrade() {
    ChaseDialog busy(nullptr, QStringLiteral(":/images/Loading.gif"), tr("Database is being upgraded."), false);
    busy.setWindowFlags(busy.windowFlags() | Qt::SplashScreen);
    CUpdateNeySysThread upgrade;
    // Connected before the thread starts, so that even a very short upgrade cannot end unnoticed
    // and leave the dialog open.
    connect(&upgrade, &CBaseProcessThread::SignalStopThread, &busy, &ChaseDialog::OnImmediatelyStopChase);
    upgrade.start(QThread::InheritPriority);
    CModalSeam::ExecDialog(busy);
    // The stop signal may arrive before the thread has fully returned. Waiting makes its result
    // complete to read and lets the thread object on this stack be destroyed after the thread has
    // ended.
    upgrade.wait();
    if (!upgrade.m_bResult) {
        KELO_LOG(ERR, "[tq][CKeloApplication::LoadDataBase]Update db error, [%s]",
                 upgrade.m_strError.toLatin1().constData());
        ShowStartupMessage(upgrade.m_strError);
        return false;
    }
    return true;
}

// Returns true when start-up may go on with a usable database. Each path that returns false has
// already shown a message, so the caller need not show another.
bool CKeloApplication::PrepareConfigDatabase() {
    const std::string live = Kelo7310::GetCurExeDir() + "DerUze.db";
    QString error;
    switch (DerUzeProcess::PrepareOnStartup(error)) {
        case DerUzeProcess::StartupReady:
            return true;
        case DerUzeProcess::StartupUpgrade:
            return RunDatabaseUpgrade();
        case DerUzeProcess::StartupRepaired:
        case DerUzeProcess::StartupReplaced:
            // The operator must learn that a file was set aside; start-up
            // goes on with the usable database.
            ShowStartupMessage(error);
            return true;
        case DerUzeProcess::StartupFailed:
            break;
    }
    // A database that is there but cannot be written gets a more exact message, with its path, in
    // place of the one the preparation gave.
    if (QFileInfo::exists(QString::fromLocal8Bit(live.c_str())) && !DerUzeProcess::IsDBWriteable()) {
        error = tr("Database is not existed or read only.") + qKelo7310::ConvertToUnicode(live.c_str(), false);
    }
    ShowStartupMessage(error);
    return false;
}

bool CKeloApplication::LoadDataBase() {
    // Comes before InitModule, so the core's texts are already in the chosen language when it
    // starts.
    FillStringResource();
    // Stays 0 when entry 1 is missing or its value is not a decimal number.
    int sdkLogLevel = 0;
    if (ClientConfig* level = CSingleton<ClientConfigMgr>::Instance()->GetClientConfig(1)) {
        bool ok = false;
        const int value = level->GetValue().toInt(&ok, 10);
        sdkLogLevel = ok ? value : 0;
    }
    // Leaving here or at the next check means that InitModule has not run, neither listener is
    // registered and m_coreListening is not set.
    if (!PrepareConfigDatabase()) {
        return false;
    }
    QString error;
    if (!TransportResource::ResourceProcess::PrepareOnStartup(error)) {
        ShowStartupMessage(error);
        return false;
    }
    // The default folders lie in the program's own folder, which the
    // operator may write; the options offer the same default.
    const std::string appPath = Kelo7310::GetAppPath();
    Kelo7310::CDBApp().ChangeDefaultSysPath(appPath + "DerUze.db", appPath + "File/");
    // Folders and language are handed over ahead of InitModule, so that they are in place when it
    // runs.
    Kelo7310::SetClientLanguageType(CSingleton<ClientPropertyMgr>::Instance()->GetClientCurLanguageKey());
    Kelo7310::InitModule(sdkLogLevel);

    // The plug-ins lie beside the program's folder, not in it: a program in /a/MacOS looks in
    // /a/MacOS/../Plugins/.
    const QString plugins = AppFolderWithSeparator() + QStringLiteral("../Plugins/");
    const struct {
        int type;
        const char* file;
    } libraries[] = {
        {NET_SDK_ADDITIONAL_LIB_FORMAT_CONVERT, "libQorvel.dylib"},
        {NET_SDK_ADDITIONAL_LIB_STREAM_CLIENT, "libLumbrix.dylib"},
        {NET_SDK_ADDITIONAL_LIB_PLAYER, "libMovra.dylib"},
    };
    for (const auto& library : libraries) {
        // Kept in a named variable so that the pointer passed to the library stays valid during
        // the call.
        const QByteArray path = (plugins + QLatin1String(library.file)).toLocal8Bit();
        NET_DVR_LoadAdditionalLib(library.type, path.constData());
    }

    // Both registrations pass plain pointers, which the destructor takes back. Once the second is
    // made, Receive may be called from any thread.
    CSingleton<Kelo7310::CAlarmMgr>::Instance()->RegisterListener(&m_alarmLog);
    CSingleton<Kelo7310::CErrorImplMgr>::Instance()->AddErrorImpl(this);
    m_coreListening = true;
    return true;
}

void CKeloApplication::WriteSystemLog(int type, const QString& text, unsigned int user) {
    CSingleton<Kelo7310::CLocalLogMgr>::Instance()->AddSystemLog(
        static_cast<long>(ZUL_GetWallTime() / 1000), static_cast<Kelo7310::tagSystemLog::LogType>(type),
        qKelo7310::ConvertFromUnicodeQString(text, false), user);
}

bool CKeloApplication::ShowLogin() {
    auto* users = CSingleton<Kelo7310::CUserMgr>::Instance();
    Kelo7310::CSystemCfg* options = CSingleton<Kelo7310::CSystemCfgMgr>::Instance()->GetSystemCfg();
    // The login dialog is the fallback for each way this can fail: no options, automatic login
    // switched off, no last user, or a refused login.
    if (options != nullptr && options->GetIsAutoLogin()) {
        // The stored password is a hash; the automatic login names the user
        // and asks no password.
        if (Kelo7310::CUser* last = users->FindLastLogin()) {
            if (users->AutoLogin(last)) {
                // The shared user model is reloaded once a user is logged in, before the caller
                // goes on to build pages.
                UserModel::ReloadShared();
                Kelo7310::tagUserData user;
                users->GetCurrentUserData(user);
                WriteSystemLog(Kelo7310::tagSystemLog::UserLogin, tr("User Login"), user.LSH);
                return true;
            }
        }
    }
    return ExecLoginDialog();
}

bool CKeloApplication::ExecLoginDialog() {
    CUserLoginDialog login(CUserLoginDialog::Normal, nullptr);
    return CModalSeam::ExecDialog(login) == QDialog::Accepted;
}

CSplashScreen* CKeloApplication::ShowSplash() {
    // The splash has no parent. It is only hidden after loading, because ShowCloseSplash shows it
    // again at exit and then deletes it; a caller must not delete the returned pointer.
    m_pSplash = new CSplashScreen(CSingleton<ClientPropertyMgr>::Instance()->GetClientCurSplashPixmap());
    m_pSplash->show();
    m_pSplash->SetMessageInfo(tr("Initializing parameters,Please wait..."), Qt::AlignCenter, kAppSplashColour);
    LoadAllFrame();
    m_pSplash->hide();
    return m_pSplash;
}

QString CKeloApplication::FrameLoadText(int index, int count) {
    // Counts the page about to be made as done, in whole percent: index 2 of 7 gives 300 / 7 = 42
    // and the last index gives 100. The count must not be 0; RunFrameLoad keeps to this because
    // its loop does not run then.
    return tr("Init Client...") + QStringLiteral("(%1%)").arg((index + 1) * 100 / count);
}

void CKeloApplication::RunFrameLoad(int count, const std::function<void(const QString&)>& showMessage,
                                    const std::function<void(int)>& makePage) {
    for (int i = 0; i < count; ++i) {
        // The text is set before the page is made, so that it stands on the splash while the slow
        // step runs.
        showMessage(FrameLoadText(i, count));
        makePage(i);
    }
}

void CKeloApplication::LoadAllFrame() {
    CViewStoregeManager* registry = CSingleton<CViewStoregeManager>::Instance();
    RunFrameLoad(
        registry->GetInitViewNum(),
        [this](const QString& text) {
            // Pages can be loaded without a splash; then only the progress text is dropped.
            if (m_pSplash != nullptr) {
                m_pSplash->SetMessageInfo(text, Qt::AlignCenter, kAppSplashColour);
            }
        },
        [registry](int index) { registry->InitAView(index); });
}

bool CKeloApplication::IsAvailableDesktop(const QVector<QRect>& screens) {
    bool wide = false;
    bool high = false;
    for (const QRect& screen : screens) {
        // Edges are measured from the desktop's origin, not per screen: two screens 800 wide side
        // by side reach 1600 and pass. Width and height may be met by different screens, and an
        // empty list fails.
        wide = wide || screen.right() + 1 >= 1024;
        high = high || screen.bottom() + 1 >= 768;
    }
    return wide && high;
}

bool CKeloApplication::IsAvailableDesktop() const {
    QVector<QRect> screens;
    for (QScreen* screen : QGuiApplication::screens()) {
        screens.append(screen->geometry());
    }
    return IsAvailableDesktop(screens);
}

void CKeloApplication::InitSerialKB() {
    Kelo7310::CSystemCfg* options = CSingleton<Kelo7310::CSystemCfgMgr>::Instance()->GetSystemCfg();
    // Without system options there is no port to open and the keyboard stays closed.
    if (options != nullptr) {
        CSingleton<CSerialKB>::Instance()->OpenSerialKB(options->GetCOMJoystick());
    }
}

QString CKeloApplication::ErrorText(int firstLevel, int secondLevel) {
    // Only the database and unknown cases carry numbers. First level 7 with second level 12 gives
    // the last text, with 7 for %1 and 12 for %2.
    switch (firstLevel) {
        case 6:
            return tr("Failed to allocate memory, please restart the program.");
        case 3:
            return tr("Capture a database exception, please restart the program. Error code: %1.").arg(secondLevel);
        default:
            return tr("Capture to an unknown error, please restart the program. The first level error code: %1. "
                      "The second level error code: %2.")
                .arg(firstLevel)
                .arg(secondLevel);
    }
}

// Returns true only for an error it treats as fatal; null and notices are declined without
// changing any state.
bool CKeloApplication::Receive(const Kelo7310::CError* error) {
    if (error == nullptr) {
        return false;
    }
    // A notice tells the operator something to do; it is not the end.
    if (!CErrorNoticeReceiver::NoticeText(*error).isEmpty()) {
        return false;
    }
    // Set at once, on the calling thread, so the failure is on record while the message still
    // waits in the queue.
    m_fatal = true;
    // The text is built now and travels by value, so the queued call does not need the error
    // object later.
    emit SignalExitMessage(ErrorText(error->GetFirstLevelCode(), error->GetSecondLevelCode()));
    return true;
}

void CKeloApplication::OnExitMessage(QString text) {
    static bool s_shown = false;
    if (s_shown) {
        return;
    }
    // Set before the message opens. Its event loop can deliver further queued errors, which come
    // back into this method and must return without a second message.
    s_shown = true;
    m_fatal = true;
    CWarningDlg::ShowMessageInfo(AppWindowTitle(), text, nullptr);
    // Before the main window exists nobody listens; the entry hands the
    // close on once it has connected the window.
    m_closePending = !isSignalConnected(QMetaMethod::fromSignal(&CKeloApplication::SignalCloseWindow));
    emit SignalCloseWindow();
}

// Runs the queued calls to this object at once, which also delivers a waiting OnExitMessage while
// no event loop is running. To be called on the GUI thread, where this object lives.
void CKeloApplication::FlushExitMessage() { QCoreApplication::sendPostedEvents(this, QEvent::MetaCall); }

void CKeloApplication::DeliverPendingClose() {
    // The flush comes first because a message still in the queue may itself leave a close pending.
    FlushExitMessage();
    if (m_closePending) {
        // Cleared before the signal goes out, so that a nested call cannot send the close twice.
        // If the window is connected by the time OnExitMessage runs, that method has sent the
        // close itself and nothing is pending here.
        m_closePending = false;
        emit SignalCloseWindow();
    }
}

void CKeloApplication::ShowStartupNotices(QWidget* window) {
    if (m_notices != nullptr) {
        m_notices->ShowKeptNotices(window);
    }
}

bool CKeloApplication::notify(QObject* receiver, QEvent* event) {
    // Reported as handled but passed to nobody, so a change of the application font, such as the
    // one in LoadTranslator, does not reach any object through this event.
    if (event->type() == QEvent::ApplicationFontChange) {
        return true;
    }
    // An exception from an event handler must not travel through Qt's event loop. It is logged
    // with the event's type, the event counts as not handled, and the program goes on.
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception& e) {
        KELO_LOG(ERR, "[CKeloApplication::notify]event %d lost: %s", static_cast<int>(event->type()), e.what());
    } catch (...) {
        KELO_LOG(ERR, "[CKeloApplication::notify]event %d lost to an unknown exception",
                 static_cast<int>(event->type()));
    }
    return false;
}

void CKeloApplication::UnInitGuiModel() {
    // The destructor calls this before the core is unloaded, so the models and settings are
    // emptied while the core is still there.
    CSingleton<CModelManager>::Instance()->Clear();
    CUiSingleton<ClientRestoreMgr>::Instance()->Clear();
    CSingleton<ClientConfigMgr>::Instance()->Clear();
    CSingleton<CViewStoregeManager>::Instance()->Clear();
    CSingleton<CTemporaryMgr>::Instance()->Clear();
    CSingleton<CSerialKB>::Instance()->CloseSerialKB();
}

void CKeloApplication::UnLoadDataBase() { Kelo7310::UninitModule(); }

void CKeloApplication::ShowCloseSplash() {
    if (m_pSplash != nullptr) {
        m_pSplash->show();
        m_pSplash->SetMessageInfo(tr("Restore State..."), Qt::AlignCenter, kAppSplashColour);
        // Deleted by hand because it has no parent, and the pointer is reset so that a second call
        // skips this block.
        delete m_pSplash;
        m_pSplash = nullptr;
    }
    // Outside the test on purpose of order: the core is unloaded even when start-up ended before a
    // splash was made.
    UnLoadDataBase();
}
