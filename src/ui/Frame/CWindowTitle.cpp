/*
 * Builds a window's title bar and carries out what its buttons and menu entries ask for. InitMenu
 * turns the rows of kMenuEntries into actions that carry a code as data; SelectMenu reads the code
 * back, emits ShowPage if it belongs to a page, and otherwise calls the matching handler. Size
 * commands end in the inherited CWidgetSizeFactory functions, which ask the overridden
 * AvailableAreaOf for the area. Import and export share one path: ChooseConfigFile checks the
 * permission and asks for a file, then RunConfigThread runs the worker, reports the outcome and
 * logs it. Modal dialogs run through CModalSeam.
 */
#include "Frame/CWindowTitle.h"

#include "BusinessRelated/OperationLog.h"
#include "BroadCast/CBroadCastWidget.h"
#include "BusinessRelated/CBusinessInterfaceMgr.h"
#include "DeviceManage/CDeviceSetalarm.h"
#include "DeviceManage/CGuideDialog.h"
#include "Users/CSystemOptionWidget.h"
#include "Frame/CUserLoginDialog.h"
#include "CViewStoregeManager.h"
#include "Public/ClientConfig.h"
#include "Public/ClientConfigMgr.h"
#include "InfoMgr/LocalLogMgr/CLocalLogMgr.h"
#include "InfoMgr/SystemCfgMgr/CSystemCfg.h"
#include "InfoMgr/SystemCfgMgr/CSystemCfgMgr.h"
#include "InfoMgr/UserMgr/CUserMgr.h"
#include "LocalLog/LoadLogFile.h"
#include "PreviewEx/CBroadcastCtrl.h"
#include "PreviewEx/CStreamVoiceIntercom.h"
#include "Public/Base/CWidgetProvider.h"
#include "Public/Button/CPushButton.h"
#include "Public/CCustomEvent.h"
#include "Public/CDBExportThread.h"
#include "Public/CDBImportThread.h"
#include "Public/CModalSeam.h"
#include "Public/CSingleton.h"
#include "Public/Dialog/ChaseDialog.h"
#include "Public/Dialog/SnapShotDialog.h"
#include "Public/GuiTextCodec.h"
#include "Public/GuiUtility.h"
#include "Public/KeloSharedUtility.h"
#include "Public/KeloUtility.h"
#include "Public/Overlay/CLabel.h"
#include "XRNetSDK.h"
#include "Zul.h"
#include "playback/CBasePlayWnd.h"
#include "ui_pAboutWnd.h"

#include <QActionGroup>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPointer>
#include <QScreen>
#include <QSpacerItem>
#include <QStyle>
#include <QUrl>

#include <climits>
#include <utility>

using Kelo7310::CSingleton;

namespace {

// A parentless menu bar is the application's menu bar only where the
// desktop has one at the top of the screen; elsewhere it must sit in the
// title bar or nobody would see it.
#ifdef Q_OS_MACOS
constexpr bool kGlobalMenuBar = true;
#else
constexpr bool kGlobalMenuBar = false;
#endif

constexpr int kMinMaximiseWidth = 1024;
constexpr int kMinMaximiseHeight = 768;
// Type of the custom event that showSmall sends to the window just before minimising it.
constexpr int kMinimiseEvent = 1105;
constexpr unsigned kNoKey = 0xFFFFFFFFu;

// One row of the menu table. The menu number indexes both kMenuTitles and the array of menus in
// InitMenu, so it must stay within 0 to 4; the code is what SelectMenu later acts on.
struct MenuEntry {
    int menu;          // File 0 .. Help 4
    // The size rows hold an empty string and not null, because InitMenu tests for null first and
    // would turn them into separators before looking at their code.
    const char* text;  // null: a separator
    const char* icon;  // null: none
    int code;
};

// The menus in order; the size entries of the View menu are the size
// actions themselves and are placed where their code stands.
const MenuEntry kMenuEntries[] = {
    {0, QT_TRANSLATE_NOOP("CWindowTitle", "Open Snapshot File"), "SnapShot.png", CWindowTitle::OpenSnapshotFile},
    {0, QT_TRANSLATE_NOOP("CWindowTitle", "Open Video File"), "Video.png", CWindowTitle::OpenVideoFile},
    {0, QT_TRANSLATE_NOOP("CWindowTitle", "Open Log File"), "Log.png", CWindowTitle::OpenLogFile},
    {0, nullptr, nullptr, 0},
    {0, QT_TRANSLATE_NOOP("CWindowTitle", "Exit"), "Exit.png", CWindowTitle::Exit},
    {1, QT_TRANSLATE_NOOP("CWindowTitle", "Lock"), "LockUser.png", CWindowTitle::Lock},
    {1, QT_TRANSLATE_NOOP("CWindowTitle", "Switch User"), "SwitchUser.png", CWindowTitle::SwitchUserCode},
    {1, nullptr, nullptr, 0},
    {1, QT_TRANSLATE_NOOP("CWindowTitle", "System Option"), "ico_System-Option.png", CWindowTitle::SystemOption},
    {1, nullptr, nullptr, 0},
    {1, QT_TRANSLATE_NOOP("CWindowTitle", "Import Client Config File"), "ImportSql.png", CWindowTitle::ImportConfig},
    {1, QT_TRANSLATE_NOOP("CWindowTitle", "Export Client Config File"), "ExportSql.png", CWindowTitle::ExportConfig},
    {2, "", nullptr, CWindowTitle::Size1024},
    {2, "", nullptr, CWindowTitle::Size1280},
    {2, "", nullptr, CWindowTitle::SizeFull},
    {2, nullptr, nullptr, 0},
    {2, QT_TRANSLATE_NOOP("CWindowTitle", "Control Panel"), "ico_Control-Panel.png", CWindowTitle::ControlPanel},
    {2, QT_TRANSLATE_NOOP("CWindowTitle", "Main View"), "ico_Main-View.png", CWindowTitle::MainView},
    {2, QT_TRANSLATE_NOOP("CWindowTitle", "Emap View"), "ico_Map-View.png", CWindowTitle::EmapView},
    {2, QT_TRANSLATE_NOOP("CWindowTitle", "Event Search"), "ico_Event-Search.png", CWindowTitle::EventSearch},
    {2, QT_TRANSLATE_NOOP("CWindowTitle", "Playback"), "PlayBackTab.png", CWindowTitle::Playback},
    {3, QT_TRANSLATE_NOOP("CWindowTitle", "Camera Import"), "ico_Stream-Import.png", CWindowTitle::CameraImport},
    {3, QT_TRANSLATE_NOOP("CWindowTitle", "Camera Config"), "ico_Stream-Config.png", CWindowTitle::CameraConfig},
    {3, nullptr, nullptr, 0},
    {3, QT_TRANSLATE_NOOP("CWindowTitle", "User Management"), "ico_User-Management.png", CWindowTitle::UserManagement},
    {3, QT_TRANSLATE_NOOP("CWindowTitle", "DVR Management"), "ico_DVR-Management.png", CWindowTitle::DVRManagement},
    {3, QT_TRANSLATE_NOOP("CWindowTitle", "NVR Management"), "ico_NVR-Management.png", CWindowTitle::NVRManagement},
    {3, QT_TRANSLATE_NOOP("CWindowTitle", "Stream Media Server"), "ico_Stream-media-servers.png",
     CWindowTitle::StreamMediaServer},
    {3, nullptr, nullptr, 0},
    {3, QT_TRANSLATE_NOOP("CWindowTitle", "Device Setalarm"), "Alarm.png", CWindowTitle::DeviceSetalarm},
    // Without an entry the broadcast window could not be reached at all.
    {3, QT_TRANSLATE_NOOP("CWindowTitle", "Broadcast"), "Broadcast.png", CWindowTitle::Broadcast},
    {4, QT_TRANSLATE_NOOP("CWindowTitle", "Open Guide"), "Guide.png", CWindowTitle::OpenGuide},
    {4, QT_TRANSLATE_NOOP("CWindowTitle", "User Manual"), "Help.png", CWindowTitle::UserManual},
    {4, QT_TRANSLATE_NOOP("CWindowTitle", "About"), "About.png", CWindowTitle::About},
};

// Indexed by MenuEntry::menu, so the order here must match the numbers in the table, and InitMenu
// reads exactly five titles. The ampersand marks the mnemonic letter.
const char* const kMenuTitles[] = {
    QT_TRANSLATE_NOOP("CWindowTitle", "&File"), QT_TRANSLATE_NOOP("CWindowTitle", "&System"),
    QT_TRANSLATE_NOOP("CWindowTitle", "&View"), QT_TRANSLATE_NOOP("CWindowTitle", "&Tools"),
    QT_TRANSLATE_NOOP("CWindowTitle", "&Help"),
};

// Codes that open a page, paired with the number ShowPage sends. The numbers do not follow the
// order of the rows: CameraConfig gives 13, the next row 8. No page may be numbered 0, which
// PageTypeOfCode returns for "not a page".
const std::pair<int, int> kPageCodes[] = {
    {CWindowTitle::ControlPanel, 1},   {CWindowTitle::MainView, 2},           {CWindowTitle::EmapView, 3},
    {CWindowTitle::EventSearch, 4},    {CWindowTitle::Playback, 5},           {CWindowTitle::CameraImport, 6},
    {CWindowTitle::CameraConfig, 13},  {CWindowTitle::UserManagement, 8},     {CWindowTitle::DVRManagement, 9},
    {CWindowTitle::NVRManagement, 10}, {CWindowTitle::StreamMediaServer, 11},
};

// Holds the replacement for the real screens, shared by all title bars. It starts out empty, and
// an empty source means that Qt is asked for the geometry.
CWindowTitle::ScreenGeometrySource& ScreenSource() {
    static CWindowTitle::ScreenGeometrySource source;
    return source;
}

// The installation's "VersionType"; 0 when absent or not a number.
int VersionType() {
    const ClientConfig* config = CSingleton<ClientConfigMgr>::Instance()->GetClientConfig(2);
    return config != nullptr ? config->GetValue().toInt() : 0;
}

// Does nothing when there is no CBusinessInterfaceMgr instance, so callers need no check of their
// own.
void ShowToast(const QString& text, QWidget* parent) {
    if (CBusinessInterfaceMgr* service = CBusinessInterfaceMgr::Instance()) {
        service->ShowInformationAtScreenRightBottom(text, parent, false);
    }
}

// The record is entered under the user who is logged in at the moment of this call.
void AddConfigLog(int type, const QString& content) {
    CSingleton<Kelo7310::CLocalLogMgr>::Instance()->AddOperationLog(
        kNoKey, kNoKey, kNoKey, static_cast<long>(ZUL_GetWallTime() / 1000),
        static_cast<Kelo7310::tagOperationLog::LogType>(type), qKelo7310::ConvertFromUnicodeQString(content, false),
        g_LoggedInUserKey(), false, kNoKey, false, kNoKey);
}

// Whether the chosen file is one of the databases the running client has
// open. Spellings are many (letter case, "..", "./", links): the canonical
// path catches every spelling of an existing file, the text comparison
// without case the program folder's own names.
bool IsLiveDatabase(const QString& chosen) {
    const QString folder = qKelo7310::GetTargetPath();
    const QString canonical = QFileInfo(chosen).canonicalFilePath();
    const QString cleaned = QDir::cleanPath(QFileInfo(chosen).absoluteFilePath());
    for (const char* name : {"DerUze.db", "ResourceSys.db"}) {
        // The name is appended without a separator, so this relies on GetTargetPath ending in one.
        const QString live = folder + QLatin1String(name);
        const QString liveCanonical = QFileInfo(live).canonicalFilePath();
        // canonicalFilePath gives an empty string for a file that does not exist. Without the
        // isEmpty test, a missing chosen file and a missing database would compare equal.
        if (!canonical.isEmpty() && canonical == liveCanonical) {
            return true;
        }
        // With the program folder /app/, a choice of /app/./deruze.db is cleaned to /app/deruze.db
        // and matches /app/DerUze.db here, even on a file system where the two spellings are
        // different files.
        if (cleaned.compare(QDir::cleanPath(live), Qt::CaseInsensitive) == 0) {
            return true;
        }
    }
    return false;
}

// One viewer is shared by all title bars. The QPointer turns null when the dialog is destroyed,
// for instance together with the title bar that is its parent, so the next opening makes a new one
// and does not follow a dangling pointer. VideoPlayer and LogFileViewer work the same way.
QPointer<SnapShotDialog>& SnapshotViewer() {
    static QPointer<SnapShotDialog> pDlgSnapShot;
    return pDlgSnapShot;
}
QPointer<CBasePlayWnd>& VideoPlayer() {
    static QPointer<CBasePlayWnd> pDlgPlay;
    return pDlgPlay;
}
QPointer<LoadLogFile>& LogFileViewer() {
    static QPointer<LoadLogFile> pdlgLogFile;
    return pdlgLogFile;
}

}  // namespace

// The order is fixed: CreateSubWidget reads m_bHasMenu, and UpdateSizeBtn styles the button that
// CreateSubWidget makes.
CWindowTitle::CWindowTitle(QWidget* window, bool hasMenu)
    : CTitleWidget(window), m_pWindow(window), m_bHasMenu(hasMenu) {
    CreateSubWidget();
    UpdateSizeBtn();
}

CWindowTitle::~CWindowTitle() = default;

// Gives 0 for a code without a page, which SelectMenu takes as false: Playback gives 5, About
// gives 0.
int CWindowTitle::PageTypeOfCode(int code) {
    for (const auto& page : kPageCodes) {
        if (page.first == code) {
            return page.second;
        }
    }
    return 0;
}

// Both sides must reach the minimum: 1366 by 768 passes, 1280 by 720 fails on its height. The
// callers pass the geometry of the whole screen, so on a real 1024 by 768 screen a task bar does
// not rule out maximising.
bool CWindowTitle::MaximiseAllowed(const QRect& screenGeometry) {
    return screenGeometry.width() >= kMinMaximiseWidth && screenGeometry.height() >= kMinMaximiseHeight;
}

// Where the window's corner goes during a drag. The pointer is first held inside an available
// area, then the grab offset is taken off. Take one screen of 1920 by 1080 whose available area
// starts at y 25, a pointer at (500, 10) and an offset of (100, 12): the point becomes (500, 25)
// and the result (400, 13). What is kept in the area is the grabbed point, not the whole window,
// so the window can still hang over an edge.
QPoint CWindowTitle::DragTopLeft(const QPoint& globalPointer, const QPoint& grabOffset,
                                 const QVector<ScreenArea>& screens) {
    QPoint point = globalPointer;
    // With no screens the point counts as inside. This skips the search below, where nearest would
    // stay null and then be dereferenced.
    bool inside = screens.isEmpty();
    for (const ScreenArea& screen : screens) {
        // A point in the available area of one screen is enough, so a window can be dragged from
        // screen to screen without being held back.
        inside = inside || screen.available.contains(point);
    }
    if (!inside) {
        // The screen under the pointer, else the one nearest to it.
        const ScreenArea* nearest = nullptr;
        qint64 best = LLONG_MAX;
        for (const ScreenArea& screen : screens) {
            // The search uses the full geometry and the clamping the available area: a pointer
            // over a task bar is at distance 0 from its own screen, yet still has to be moved off
            // the bar.
            const QRect& g = screen.geometry;
            // The distance on an axis is 0 while the pointer is within the screen's span.
            // QRect::right() is the last column inside, so for a screen of width 1920 starting at
            // 0 a pointer at x 2000 gives 2000 - 1919 = 81.
            const qint64 dx = point.x() < g.left() ? g.left() - point.x() : qMax(0, point.x() - g.right());
            const qint64 dy = point.y() < g.top() ? g.top() - point.y() : qMax(0, point.y() - g.bottom());
            // The square is enough for finding the nearest screen, so no root is taken; qint64
            // keeps the products from overflowing an int.
            const qint64 distance = dx * dx + dy * dy;
            // On a tie the earlier screen in the list stays. As best starts at LLONG_MAX, the
            // first screen is taken whatever its distance, and nearest is set once the loop ends.
            if (distance < best) {
                best = distance;
                nearest = &screen;
            }
        }
        const QRect& area = nearest->available;
        point = QPoint(qBound(area.left(), point.x(), area.right()), qBound(area.top(), point.y(), area.bottom()));
    }
    return point - grabOffset;
}

// Applies to all title bars at once, those already open included. Setting an empty source goes
// back to the real screens.
void CWindowTitle::SetScreenGeometrySource(ScreenGeometrySource source) { ScreenSource() = std::move(source); }

// A source that is set answers first, even for a null window. Otherwise a null window means the
// primary screen, and no screen at all gives a null rectangle, whose zero width makes
// MaximiseAllowed refuse.
QRect CWindowTitle::ScreenGeometryOf(const QWidget* window) {
    if (ScreenSource()) {
        return ScreenSource()(window);
    }
    const QScreen* screen = window != nullptr ? window->screen() : QGuiApplication::primaryScreen();
    return screen != nullptr ? screen->geometry() : QRect();
}

// Keeps IsMaximized and ShowMaximized, which call this virtual function from the base class, in
// step with a source that is set. Its one rectangle then serves both as the screen and as its
// available area.
QRect CWindowTitle::AvailableAreaOf(const QWidget* window) const {
    return ScreenSource() ? ScreenSource()(window) : CWidgetSizeFactory::AvailableAreaOf(window);
}

QString CWindowTitle::UserManualPath() {
    const QString name = VersionType() == 1 ? qKelo7310::GetWindowTitle() + QStringLiteral(" User Manual.pdf")
                                            : QStringLiteral("Kelo-7310 User Manual.pdf");
    return qKelo7310::GetTargetPathFile(name);
}

void CWindowTitle::CreateSubWidget() {
    setFixedHeight(30);
    SetBackgroundPixmap(QPixmap(QStringLiteral(":/images/title/title_bg.png")));
    SetTitle(qKelo7310::GetWindowTitle());
    SetTitlePixmap(QPixmap(QStringLiteral(":/images/title/Eye.png")));

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(38, 1, 4, 1);
    layout->setSpacing(1);

    // Has to come before InitMenu and CreateSizeMenu, which both put these three actions into a
    // menu.
    CreateSizeButtonAction();
    if (m_bHasMenu) {
        // Made without a parent, which the global menu bar requires. Where the bar belongs in the
        // title bar, addWidget below makes it a child of this widget.
        m_pMenuBar = new QMenuBar(nullptr);
        m_pMenuBar->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Preferred);
        // One connection serves the whole bar, because QMenuBar emits triggered for the actions in
        // its menus. A new table row therefore needs a case in SelectMenu or a row in kPageCodes,
        // but no connect call.
        connect(m_pMenuBar, &QMenuBar::triggered, this, &CWindowTitle::SelectMenu);
        InitMenu();
        if constexpr (!kGlobalMenuBar) {
            layout->addWidget(m_pMenuBar);
        }
    }

    layout->addItem(new QSpacerItem(0, 0, QSizePolicy::Expanding, QSizePolicy::Minimum));
    auto* lockBtn = new CPushButton(this);
    lockBtn->setObjectName(QStringLiteral("m_pLockBtn"));
    lockBtn->setFixedSize(20, 20);
    m_pMinimizeBtn = new CPushButton(this);
    m_pMinimizeBtn->setObjectName(QStringLiteral("m_pMinimizeBtn"));
    m_pMinimizeBtn->setFixedSize(20, 20);
    m_pSizeBtn = new CPushButton(this);
    m_pSizeBtn->setFixedSize(18, 20);
    auto* closeBtn = new CPushButton(this);
    closeBtn->setObjectName(QStringLiteral("m_pCloseBtn"));
    closeBtn->setFixedSize(20, 20);
    // ClickFocus takes these three buttons out of the Tab order; the policy of the lock button is
    // not touched.
    for (CPushButton* button : {m_pMinimizeBtn, m_pSizeBtn, closeBtn}) {
        button->setFocusPolicy(Qt::ClickFocus);
    }
    for (CPushButton* button : {lockBtn, m_pMinimizeBtn, m_pSizeBtn, closeBtn}) {
        layout->addWidget(button);
    }

    // With a menu bar the sizes are listed in the View menu, so the button can simply toggle.
    // Without one, the button itself has to offer the list.
    if (m_bHasMenu) {
        connect(m_pSizeBtn, &QPushButton::clicked, this, &CWindowTitle::ChaneMaxSizeOrRestore);
    } else {
        CreateSizeMenu();
    }
    connect(closeBtn, &QPushButton::clicked, this, &CWindowTitle::OnCloseWindow);
    connect(m_pMinimizeBtn, &QPushButton::clicked, this, &CWindowTitle::showSmall);
    connect(lockBtn, &QPushButton::clicked, this, &CWindowTitle::OnLockUser);
}

void CWindowTitle::CreateSizeButtonAction() {
    auto* group = new QActionGroup(this);
    // Checking one size unchecks the other two, so the size functions just set their own check
    // mark.
    group->setExclusive(true);
    m_pAction1024 = group->addAction(tr("1024*768"));
    m_pAction1280 = group->addAction(tr("1280*1024"));
    m_pActionFull = group->addAction(tr("Maximum Screen"));
    // The codes are stored as plain int because SelectMenu reads them back with toInt.
    m_pAction1024->setData(int(Size1024));
    m_pAction1280->setData(int(Size1280));
    m_pActionFull->setData(int(SizeFull));
    // These connections are what makes the sizes work in a title bar without a menu bar, where
    // nothing is connected to SelectMenu.
    connect(m_pAction1024, &QAction::triggered, this, &CWindowTitle::ChangSizeTo1024);
    connect(m_pAction1280, &QAction::triggered, this, &CWindowTitle::ChangSizeTo1280);
    connect(m_pActionFull, &QAction::triggered, this, &CWindowTitle::ChangSizeToFull);
}

void CWindowTitle::CreateSizeMenu() {
    m_pSizeMenu = new QMenu(this);
    for (QAction* action : {m_pAction1024, m_pAction1280, m_pActionFull}) {
        action->setCheckable(true);
        m_pSizeMenu->addAction(action);
    }
    // A push button that has a menu opens it when pressed, so the button gets no clicked
    // connection in this case.
    m_pSizeBtn->setMenu(m_pSizeMenu);
}

// Null means that the code is not a size; InitMenu uses this to tell the size rows from ordinary
// ones.
QAction* CWindowTitle::SizeAction(int code) const {
    switch (code) {
        case Size1024:
            return m_pAction1024;
        case Size1280:
            return m_pAction1280;
        case SizeFull:
            return m_pActionFull;
        default:
            return nullptr;
    }
}

void CWindowTitle::InitMenu() {
    QMenu* menus[5] = {};
    for (int i = 0; i < 5; ++i) {
        menus[i] = m_pMenuBar->addMenu(tr(kMenuTitles[i]));
    }
    for (const MenuEntry& entry : kMenuEntries) {
        QMenu* menu = menus[entry.menu];
        // Tested before anything else, since a separator row has neither an icon nor a code to
        // work with.
        if (entry.text == nullptr) {
            menu->addSeparator();
            continue;
        }
        // The existing action is placed in the menu, not a copy, so the check mark set by the size
        // functions shows here.
        if (QAction* size = SizeAction(entry.code)) {
            size->setCheckable(true);
            menu->addAction(size);
            continue;
        }
        // The table holds texts that are merely marked for translation. They are translated here,
        // so the menu has the language in force when the title bar is built.
        QAction* action = menu->addAction(qKelo7310::CreateIconSet(QLatin1String(entry.icon)), tr(entry.text));
        action->setData(entry.code);
        if (entry.code == UserManual) {
            action->setShortcut(QKeySequence(Qt::Key_F1));
        }
    }
}

void CWindowTitle::UpdateSizeBtn() {
    if (m_pWindow == nullptr) {
        return;
    }
    m_pSizeBtn->setObjectName(QStringLiteral("m_pFullSizeBtn"));
    // Qt does not apply style sheet rules that select by object name again when the name changes.
    // Taking the style off and putting it back makes the new name count.
    m_pSizeBtn->style()->unpolish(m_pSizeBtn);
    m_pSizeBtn->style()->polish(m_pSizeBtn);
    m_pSizeBtn->update();
}

void CWindowTitle::SetSmallBtnVisible(bool visible) { m_pMinimizeBtn->setVisible(visible); }

void CWindowTitle::showSmall() {
    if (m_pWindow == nullptr) {
        return;
    }
    qKelo7310::CCustomEvent event(kMinimiseEvent);
    // sendEvent returns after the window has handled the event, so the window learns of it while
    // it is not yet minimised. It also leaves ownership with the caller, which is why the event
    // can live on the stack; postEvent would need one from the heap.
    QCoreApplication::sendEvent(m_pWindow, &event);
    m_pWindow->showMinimized();
}

// QPushButton::showMenu does nothing on a button without a menu, which is the case when the title
// bar has a menu bar. With a menu, it returns after the menu has been closed.
void CWindowTitle::ShowSizeMenu() { m_pSizeBtn->showMenu(); }

// Gives the window one of the two fixed sizes. ShowNormal goes first because it may put back the
// remembered geometry, which would undo an earlier resize; the position is thus the restored one
// and the size comes from the arguments. The code is kept in m_iSizeCode for
// ChaneMaxSizeOrRestore.
void CWindowTitle::ShowNormalSize(int width, int height, QAction* action, int code) {
    ShowNormal(m_pWindow);
    m_pWindow->resize(width, height);
    // setChecked emits toggled and not triggered, so the size slot is not called again from here.
    action->setChecked(true);
    UpdateSizeBtn();
    m_iSizeCode = code;
}

// The pair -1, -1 asks for the maximum size. A pair that matches no menu entry, say 1600 by 900,
// is applied directly and leaves m_iSizeCode at the last fixed size chosen.
void CWindowTitle::OnShowSize(int width, int height) {
    if (width == 1024 && height == 768) {
        ChangSizeTo1024();
    } else if (width == 1280 && height == 1024) {
        ChangSizeTo1280();
    } else if (width == -1 && height == -1) {
        ChangSizeToFull();
    } else {
        m_pWindow->resize(width, height);
        UpdateSizeBtn();
        m_pActionFull->setChecked(true);
    }
}

void CWindowTitle::OnMenuShowPage(int iPageID) { emit ShowPage(iPageID); }

void CWindowTitle::ChangSizeTo1024() { ShowNormalSize(1024, 768, m_pAction1024, Size1024); }

void CWindowTitle::ChangSizeTo1280() { ShowNormalSize(1280, 1024, m_pAction1280, Size1280); }

// Leaves m_iSizeCode alone, so that a later restore still knows the fixed size in use before.
void CWindowTitle::ChangSizeToFull() {
    if (!MaximiseAllowed(ScreenGeometryOf(m_pWindow))) {
        return;
    }
    m_pActionFull->setChecked(true);
    ShowMaximized(m_pWindow);
    UpdateSizeBtn();
}

// Toggles between maximised and the last fixed size. What it goes back to is decided by
// m_iSizeCode and not by the size of the remembered rectangle: after choosing 1280*1024 and
// maximising, the next click gives 1280 by 1024 at the remembered position.
void CWindowTitle::ChaneMaxSizeOrRestore() {
    if (!MaximiseAllowed(ScreenGeometryOf(m_pWindow))) {
        return;
    }
    if (!IsMaximized(m_pWindow)) {
        ChangSizeToFull();
    } else if (m_iSizeCode == Size1280) {
        ChangSizeTo1280();
    } else if (m_iSizeCode == Size1024) {
        ChangSizeTo1024();
    }
}

void CWindowTitle::SelectMenu(QAction* action) {
    if (action == nullptr) {
        return;
    }
    const int code = action->data().toInt();
    // Pages are looked up first, so their codes do not reach the switch: Playback emits
    // ShowPage(5) and returns. A new page needs a row in kPageCodes, not a case below.
    if (const int page = PageTypeOfCode(code)) {
        emit ShowPage(page);
        return;
    }
    switch (code) {
        case OpenSnapshotFile:
            OnOpenSnapshotFile();
            break;
        case OpenVideoFile:
            OnOpenVideoFile();
            break;
        case OpenLogFile:
            OnOpenLogFile();
            break;
        case Exit:
            OnCloseWindow();
            break;
        case Lock:
            OnLockUser();
            break;
        case SwitchUserCode:
            OnSwitchUser();
            break;
        case SystemOption:
            OnOpenSystemOption(0);
            break;
        case ImportConfig:
            OnImportConfigFile();
            break;
        case ExportConfig:
            OnExportConfigFile();
            break;
        case Size1024:
            ChangSizeTo1024();
            break;
        case Size1280:
            ChangSizeTo1280();
            break;
        case SizeFull:
            ChangSizeToFull();
            break;
        case Broadcast:
            OnBroadCast();
            break;
        case DeviceSetalarm:
            OnMenuDeviceSetalarm();
            break;
        case OpenGuide:
            OnOpenGuide();
            break;
        case About:
            OnAbout();
            break;
        case UserManual:
            OnOpenUserManual();
            break;
        default:
            break;
    }
}

void CWindowTitle::OnOpenSnapshotFile() {
    QPointer<SnapShotDialog>& viewer = SnapshotViewer();
    if (viewer.isNull()) {
        viewer = new SnapShotDialog(this);
    }
    // Read again at each opening, so a viewer that already exists follows a changed capture
    // folder. Without a system configuration it stays empty and is passed on like that.
    std::string folder;
    if (Kelo7310::CSystemCfg* options = CSingleton<Kelo7310::CSystemCfgMgr>::Instance()->GetSystemCfg()) {
        folder = options->GetCaptureFile();
    }
    viewer->SetSnapFile(qKelo7310::ConvertToUnicode(folder.c_str(), false));
    viewer->setVisible(true);
}

void CWindowTitle::OnOpenVideoFile() {
    QPointer<CBasePlayWnd>& player = VideoPlayer();
    // A player that was hidden but not destroyed is shown again as it is; a new one is made when
    // none exists.
    if (player.isNull()) {
        player = new CBasePlayWnd(this, true);
    }
    player->setVisible(true);
}

void CWindowTitle::OnOpenLogFile() {
    QPointer<LoadLogFile>& viewer = LogFileViewer();
    if (viewer.isNull()) {
        viewer = new LoadLogFile(this);
    }
    viewer->setVisible(true);
}

void CWindowTitle::OnLockUser() {
    CUserLoginDialog dialog(CUserLoginDialog::LockUser, this);
    // Blocks until the dialog ends. The result is not needed, as nothing in the title bar depends
    // on who lifted the lock.
    CModalSeam::ExecDialog(dialog);
}

void CWindowTitle::OnSwitchUser() {
    auto* intercom = CSingleton<Kelo7310::CStreamVoiceIntercom>::Instance();
    // Tested before the login dialog opens, so that nobody is asked for a login while a talk or
    // broadcast still stands in the way of the switch.
    const bool talking = intercom->IsVoice(intercom->CurrentStream());
    if (talking || CSingleton<Kelo7310::CBroadcastCtrl>::Instance()->IsRunning()) {
        ShowToast(tr("Some device is proceeding voice talk broadcast or voice talk, please stop first."), this);
        return;
    }
    CUserLoginDialog dialog(CUserLoginDialog::SwitchUser, this);
    // A cancelled or failed switch leaves the open viewers as they are.
    if (CModalSeam::ExecDialog(dialog) != QDialog::Accepted) {
        return;
    }
    // What the previous user had open is not for the next one.
    if (auto* logs = findChild<LoadLogFile*>()) {
        logs->close();
    }
    if (auto* player = findChild<CBasePlayWnd*>()) {
        player->close();
    }
    if (auto* snapshots = findChild<SnapShotDialog*>()) {
        snapshots->close();
    }
}

// Runs an import or export behind a busy dialog, shows the outcome and logs it. The callers keep
// the thread object on their stack, and a QThread must not be destroyed while running, so this
// function has to wait for its end before it returns.
void CWindowTitle::RunConfigThread(CBaseProcessThread& thread, const QString& busyTitle, const QString& successText,
                                   int logType, const char* logContent) {
    {
        ChaseDialog busy(nullptr, QStringLiteral(":/images/Loading.gif"), busyTitle, false);
        busy.setWindowFlags(Qt::SplashScreen);
        // Connected before the start, so a thread that finishes at once does not lose its signal.
        // The signal can come from the worker thread while the dialog belongs to this one; the
        // queued call is delivered here, once the dialog's event loop runs.
        connect(&thread, &CBaseProcessThread::SignalStopThread, &busy, &ChaseDialog::OnImmediatelyStopChase,
                Qt::QueuedConnection);
        thread.start(QThread::currentThread()->priority());
        CModalSeam::ExecDialog(busy);
    }
    // The dialog may end before the thread (a test answering it): the
    // result is read only once the thread has finished with it.
    thread.wait();
    if (thread.m_bResult) {
        ShowToast(successText, this);
    } else {
        ShowToast(thread.m_strError, nullptr);
    }
    // Written after a failure as well as after a success. The callers just mark the text for
    // translation; it is translated here.
    AddConfigLog(logType, tr(logContent));
}

// An empty result means refused, cancelled or nothing chosen, and the callers return on it without
// a message, because a refusal has already been shown here. The permission is checked before the
// file dialog opens.
QString CWindowTitle::ChooseConfigFile(const QString& refusal, bool save, const QString& caption,
                                       const QString& filter) {
    if (!CSingleton<Kelo7310::CUserMgr>::Instance()->VerifyCurUserPermis(
            Kelo7310::tagPermissionData::ImportExportConfiguration, Kelo7310::CUser::s_uNoneParam)) {
        ShowToast(refusal, CSingleton<CViewStoregeManager>::Instance()->GetMainWindow());
        return QString();
    }
    const QStringList chosen = CWidgetProvider::Get().ChooseFiles(
        save ? CWidgetProvider::FileChoice::SaveFile : CWidgetProvider::FileChoice::OpenFile, this, caption,
        QStringLiteral("."), filter, QString(), QFileDialog::Options());
    return chosen.isEmpty() ? QString() : chosen.first();
}

void CWindowTitle::OnImportConfigFile() {
    const QString file =
        ChooseConfigFile(tr("No import Configuration File privilege."), false, tr("Please Select A Database File"),
                         tr("Database Files") + QStringLiteral("(*.zip *.db)"));
    if (file.isEmpty()) {
        return;
    }
    const QString success = tr("Import databases successful. Please restart the software.");
    if (file.endsWith(QLatin1String(".zip"))) {
        // An archive is handed over as a single string, a database file further down as a list
        // with one entry; the type of the argument selects the constructor.
        CDBImportThread thread(file);
        RunConfigThread(thread, tr("Being Imported Into The Database"), success, 1103,
                        QT_TR_NOOP("Import Client Config File"));
        return;
    }
    // Refused before a thread exists, so this case neither shows the busy dialog nor writes the
    // log record of RunConfigThread.
    if (IsLiveDatabase(file)) {
        if (CBusinessInterfaceMgr* service = CBusinessInterfaceMgr::Instance()) {
            service->ShowInfoAtRightBottomANDAddEvent(
                tr("Filed to Import the database, not allowed to import this file. ") + file, this);
        }
        return;
    }
    CDBImportThread thread(QVector<QString>{file});
    RunConfigThread(thread, tr("Being imported into the database."), success, 1103,
                    QT_TR_NOOP("Import Client Config File"));
}

void CWindowTitle::OnExportConfigFile() {
    QString file = ChooseConfigFile(tr("No Export Configuration File privilege."), true, tr("Export Database File"),
                                    tr("Config Files") + QStringLiteral("(*.zip)"));
    if (file.isEmpty()) {
        return;
    }
    // The name typed may lack the ending: "backup" becomes "backup.zip", and "backup.db" becomes
    // "backup.db.zip".
    if (!file.endsWith(QLatin1String(".zip"))) {
        file += QLatin1String(".zip");
    }
    CDBExportThread thread(file);
    RunConfigThread(thread, tr("Being Exported Database"), tr("Export databases successful."), 1102,
                    QT_TR_NOOP("Export Client Config File"));
}

void CWindowTitle::OnBroadCast() {
    // On the heap because show returns at once, unlike the modal dialogs, which can live on the
    // stack while they run.
    auto* window = new CBroadCastWidget(this);
    // Each entry makes a window of its own; a closed one is done with.
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->show();
}

void CWindowTitle::OnMenuDeviceSetalarm() {
    CDeviceSetalarm dialog(this);
    CModalSeam::ExecDialog(dialog);
}

void CWindowTitle::OnAbout() {
    CBaseDialog dialog(this, false, true, true, false, true);
    dialog.SetTitle(tr("About"));
    dialog.SetShowCloseBtn(true);
    int height = 200;
    // Holds just pointers. setupUi creates the widgets under the content widget, so they are
    // destroyed with the dialog and not with this object.
    KeloUiForMac::Ui_pAboutWnd form;
    if (QWidget* content = dialog.GetSetUpUiWidget()) {
        form.setupUi(content);
        if (VersionType() == 1) {
            form.m_pRightsLabel->hide();
            // The dialog gets 20 pixels lower, as the rights label is hidden in this case.
            height = 180;
        }
        form.label_8->setText(qKelo7310::GetSoftwareVersion());
        form.label_6->setText(qKelo7310::GetWindowTitle());
        connect(form.m_pOkBtn, &QPushButton::clicked, &dialog, &QDialog::accept);
        connect(form.label, &CLabel::SignalDoubleClicked, this, &CWindowTitle::OnDoubleClickedAboutLogo);
    }
    dialog.resize(520, height);
    CModalSeam::ExecDialog(dialog);
}

void CWindowTitle::OnOpenGuide() {
    CGuideDialog dialog(this);
    // A guide that is cancelled leaves the current view as it is.
    if (CModalSeam::ExecDialog(dialog) == QDialog::Accepted) {
        CSingleton<CViewStoregeManager>::Instance()->ShowView(1);
    }
}

// Serves both the close button and the Exit entry. QWidget::close sends a close event, so the
// window can still refuse.
void CWindowTitle::OnCloseWindow() {
    if (m_pWindow != nullptr) {
        m_pWindow->close();
    }
}

void CWindowTitle::OnOpenSystemOption(int iIndex) {
    CSystemOptionWidget dialog(this);
    // Comes before the dialog runs, because ExecDialog does not return until the dialog has ended.
    dialog.OnShowSystemOption(iIndex);
    CModalSeam::ExecDialog(dialog);
}

void CWindowTitle::OnOpenUserManual() {
    const QString path = UserManualPath();
    // A missing file and a desktop that cannot open it lead to the same message. fromLocalFile
    // builds a proper file URL from the path, which matters here because the manual's name
    // contains spaces.
    if (!QFileInfo::exists(path) || !QDesktopServices::openUrl(QUrl::fromLocalFile(path))) {
        ShowToast(tr("Cannot find the user manual."), this);
    }
}

// Switches the SDK log on and off in turn. The static flag outlives the About dialog and is shared
// by all title bars: the first double click passes 3, the second 0, even when the dialog was
// closed in between.
void CWindowTitle::OnDoubleClickedAboutLogo() {
    static bool bCliced = false;
    bCliced = !bCliced;
    const std::string folder = Kelo7310::GetCurExeDir() + "log/xrnetsdk/";
    // Done before the SDK is given the folder, so that it exists when logging starts.
    Kelo7310::MakeFullPathDir(folder.c_str());
    // 3 is the SDK's most detailed log; it deletes its old files itself.
    NET_DVR_SetLogToFile(bCliced ? 3 : 0, folder.c_str(), TRUE);
}

void CWindowTitle::mousePressEvent(QMouseEvent* event) {
    // A full screen window is not to be dragged. m_bDragging stays false, so the moves that follow
    // are ignored too.
    if (m_pWindow == nullptr || IsFullScreen(m_pWindow)) {
        return;
    }
    m_bDragging = true;
    // Measured in the parent's coordinates, so the title bar's own place in the window is
    // included. In a window where the bar sits at (1, 1), a press at (100, 10) gives (101, 11);
    // without that, the window would jump by the difference at the first move.
    m_grabOffset = mapToParent(event->pos());
}

void CWindowTitle::mouseMoveEvent(QMouseEvent* event) {
    if (!m_bDragging || m_pWindow == nullptr) {
        return;
    }
    QVector<ScreenArea> screens;
    // Read afresh at each move, so a screen added or changed during the drag is taken into
    // account.
    for (QScreen* screen : QGuiApplication::screens()) {
        screens.push_back({screen->geometry(), screen->availableGeometry()});
    }
    m_pWindow->move(DragTopLeft(event->globalPos(), m_grabOffset, screens));
}

void CWindowTitle::mouseReleaseEvent(QMouseEvent*) { m_bDragging = false; }

// Qt delivers a double click in place of the second press, so mousePressEvent is not called for it
// and no drag starts while the window is being minimised.
void CWindowTitle::mouseDoubleClickEvent(QMouseEvent*) { showSmall(); }
