#ifndef KELO_UI_KELOAPPLICATION_CKELOAPPLICATION_H
#define KELO_UI_KELOAPPLICATION_CKELOAPPLICATION_H

#include "Alarm/Core/CAlarmAppLog.h"
#include "Public/CErrorImpl.h"
#include "QtSingleApplication/QtSingleApplication.h"

#include <QRect>
#include <QString>
#include <QVector>

#include <atomic>
#include <functional>
#include <memory>

class CErrorNoticeReceiver;
class QWidget;
class CSplashScreen;

namespace Kelo7310 {
class CError;
}

// The one application object: it loads what the program needs before the
// login (fonts, style, settings, translations, the database and the core),
// runs the start-up login and the splash screen while every page is made,
// and stops it all in its destructor. It is also the receiver of the core's
// fatal errors: each becomes one message for the operator and the close of
// the main window.
//
// Everything runs on the GUI thread but Receive, which runs on the thread
// that met the error while the core's error registry is locked.
class CKeloApplication : public SharedTools::QtSingleApplication, public Kelo7310::CErrorImpl {
    Q_OBJECT

public:
    static constexpr const char* kAppId = "Kelo-7310 Application";

    CKeloApplication(const QString& appId, int& argc, char** argv);
    ~CKeloApplication() override;

    void LoadFont();
    void SetStyle();
    void InitGuiModel();
    void LoadTranslator();
    bool LoadDataBase();
    bool ShowLogin();
    CSplashScreen* ShowSplash();
    void LoadAllFrame();
    bool IsAvailableDesktop() const;
    void InitSerialKB();
    void ShowCloseSplash();
    void UnInitGuiModel();
    void UnLoadDataBase();

    bool Receive(const Kelo7310::CError* error) override;
    bool notify(QObject* receiver, QEvent* event) override;

    // A fatal error has been reported: the program must not go on starting.
    bool IsFatal() const { return m_fatal.load(); }
    // Shows a fatal error's message now, when it waits for the event loop.
    void FlushExitMessage();
    // The close that a fatal error asked for before any window listened.
    void DeliverPendingClose();
    // The notices of the start-up (stored passwords that must be entered
    // again) over the main window, once it stands.
    void ShowStartupNotices(QWidget* window);

    // The desktop is big enough when some screen reaches 1024 to the right
    // and some screen 768 down, in desktop coordinates.
    static bool IsAvailableDesktop(const QVector<QRect>& screens);
    // The operator's text for an error of the core.
    static QString ErrorText(int firstLevel, int secondLevel);
    // The splash's text while page `index` of `count` is made.
    static QString FrameLoadText(int index, int count);
    // Makes `count` pages: the message is shown first, so it is on screen
    // while its page is made.
    static void RunFrameLoad(int count, const std::function<void(const QString&)>& showMessage,
                             const std::function<void(int)>& makePage);
    // At most `limit` bytes of the text in the local 8-bit code page, never
    // a character cut in half.
    static std::string LocalTextCut(const QString& text, std::size_t limit);

signals:
    void SignalExitMessage(QString qstrErrMessage);
    void SignalCloseWindow();

public slots:
    void OnExitMessage(QString text);

private:
    void FillStringResource();
    bool PrepareConfigDatabase();
    bool RunDatabaseUpgrade();
    void ShowStartupMessage(const QString& text);
    void WriteSystemLog(int type, const QString& text, unsigned int user);
    // The start-up login dialog, run modally; whether a user logged in.
    bool ExecLoginDialog();

    Kelo7310::CAlarmAppLog m_alarmLog;
    CSplashScreen* m_pSplash = nullptr;
    std::unique_ptr<CErrorNoticeReceiver> m_notices;
    bool m_coreListening = false;
    std::atomic<bool> m_fatal{false};
    bool m_closePending = false;
};

#endif
