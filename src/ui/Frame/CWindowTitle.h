#ifndef KELO_UI_CWINDOWTITLE_H
#define KELO_UI_CWINDOWTITLE_H

#include "Frame/CWidgetSizeFactory.h"
#include "Public/Dialog/CTitleWidget.h"

#include <QPoint>
#include <QRect>
#include <QVector>

#include <functional>

class CBaseProcessThread;
class CPushButton;
class QAction;
class QMenu;
class QMenuBar;

// The title bar of every top-level window of the client: caption, lock,
// minimise, size and close buttons, and dragging of the frameless window.
// The main window's title bar also carries the program's only menu bar and
// dispatches its entries by menu code (menu number * 256 + entry number).
//
// The size rules are pure functions of rectangles (MaximiseAllowed,
// DragTopLeft) so they hold on any screen layout; the controlled window's
// screen is read through one replaceable source.
class CWindowTitle : public CTitleWidget, public CWidgetSizeFactory {
    Q_OBJECT

public:
    // Menu codes of the entries the title bar dispatches.
    enum MenuCode {
        OpenSnapshotFile = 1,
        OpenVideoFile = 2,
        OpenLogFile = 3,
        Exit = 4,
        Lock = 257,
        SwitchUserCode = 259,
        SystemOption = 261,
        ImportConfig = 262,
        ExportConfig = 263,
        Size1024 = 513,
        Size1280 = 514,
        SizeFull = 515,
        ControlPanel = 516,
        MainView = 517,
        EventSearch = 518,
        Playback = 519,
        EmapView = 520,
        UserManagement = 769,
        DVRManagement = 770,
        StreamMediaServer = 771,
        NVRManagement = 772,
        CameraConfig = 774,
        Broadcast = 777,
        CameraImport = 778,
        DeviceSetalarm = 779,
        OpenGuide = 1025,
        About = 1027,
        UserManual = 1028,
    };

    // A screen as the drag sees it.
    struct ScreenArea {
        QRect geometry;
        QRect available;
    };
    // The geometry of the screen that holds a window.
    using ScreenGeometrySource = std::function<QRect(const QWidget* window)>;

    CWindowTitle(QWidget* window, bool hasMenu);
    ~CWindowTitle() override;

    // The page type a menu code opens as a page; 0 for codes of other
    // entries.
    static int PageTypeOfCode(int code);
    // Maximising needs a screen of at least 1024 x 768.
    static bool MaximiseAllowed(const QRect& screenGeometry);
    // Where the dragged window's top-left corner goes: the pointer is first
    // pulled into the available area of the screen that holds it (else the
    // nearest screen), so the grab point never leaves the usable desktop.
    static QPoint DragTopLeft(const QPoint& globalPointer, const QPoint& grabOffset,
                              const QVector<ScreenArea>& screens);
    // An empty source puts the window's own QScreen back.
    static void SetScreenGeometrySource(ScreenGeometrySource source);
    static QRect ScreenGeometryOf(const QWidget* window);
    // The manual beside the executable, named after the customised title
    // when the installation asks for it.
    static QString UserManualPath();

    void SetSmallBtnVisible(bool visible);
    QWidget* ControlledWindow() const { return m_pWindow; }
    QMenuBar* MenuBar() const { return m_pMenuBar; }
    int RememberedSizeCode() const { return m_iSizeCode; }
    QAction* SizeAction(int code) const;

signals:
    void ShowPage(int iPageID);

public slots:
    void showSmall();
    void ShowSizeMenu();
    void OnShowSize(int width, int height);
    void OnMenuShowPage(int iPageID);
    void ChangSizeTo1024();
    void ChangSizeTo1280();
    void ChangSizeToFull();
    void SelectMenu(QAction* action);
    void ChaneMaxSizeOrRestore();
    void OnOpenSnapshotFile();
    void OnOpenVideoFile();
    void OnOpenLogFile();
    void OnLockUser();
    void OnSwitchUser();
    void OnImportConfigFile();
    void OnExportConfigFile();
    void OnBroadCast();
    void OnMenuDeviceSetalarm();
    void OnAbout();
    void OnOpenGuide();
    void OnCloseWindow();
    void OnOpenSystemOption(int iIndex);
    void OnOpenUserManual();
    void OnDoubleClickedAboutLogo();

protected:
    // A screen given in place of the window's own (SetScreenGeometrySource)
    // is the area it is maximised to as well.
    QRect AvailableAreaOf(const QWidget* window) const override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    void InitMenu();
    void CreateSubWidget();
    void CreateSizeButtonAction();
    void CreateSizeMenu();
    void UpdateSizeBtn();
    void ShowNormalSize(int width, int height, QAction* action, int code);
    // The chosen file, empty when the user lacks the right (told so) or
    // cancelled; `save` asks for a file to write.
    QString ChooseConfigFile(const QString& refusal, bool save, const QString& caption, const QString& filter);
    // Runs the database thread behind the busy dialog and reports its end.
    void RunConfigThread(CBaseProcessThread& thread, const QString& busyTitle, const QString& successText, int logType,
                         const char* logContent);

    QWidget* m_pWindow;
    bool m_bHasMenu;
    QMenuBar* m_pMenuBar = nullptr;
    CPushButton* m_pMinimizeBtn = nullptr;
    CPushButton* m_pSizeBtn = nullptr;
    QAction* m_pAction1024 = nullptr;
    QAction* m_pAction1280 = nullptr;
    QAction* m_pActionFull = nullptr;
    QMenu* m_pSizeMenu = nullptr;
    int m_iSizeCode = Size1024;
    bool m_bDragging = false;
    QPoint m_grabOffset;
};

#endif
