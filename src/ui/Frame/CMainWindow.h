#ifndef KELO_UI_CMAINWINDOW_H
#define KELO_UI_CMAINWINDOW_H

#include <QMainWindow>
#include <QPoint>
#include <QRect>

class CAlarmEvent;
class CBaseDragFrame;
class QFrame;
class QVBoxLayout;

// The client's top-level window: the main page frame (window number 0) over
// a 30-pixel strip on which the alarm panel lies while it is no tab. It
// rebuilds the windows and tabs of the last run, and owns the program's
// close: the operator's close needs right 400 and a confirmation, the close
// after a fatal core error neither. GUI thread only.
class CMainWindow : public QMainWindow {
    Q_OBJECT

public:
    explicit CMainWindow(QWidget* parent = nullptr);
    ~CMainWindow() override;

    CBaseDragFrame* GetMainFrame() const { return m_pMainFrame; }
    CAlarmEvent* GetAlarmPanel() const { return m_pAlarmEvent; }
    QFrame* GetAlarmStrip() const { return m_pAlarmStrip; }

    // Where a first start puts the window on the screen that shows it: the
    // screen's origin is not added, as the window manager of a single screen
    // reads it.
    static QPoint FirstStartPos(const QRect& screen);
    // The add-device wizard is offered while no group holds a camera.
    static bool IsGuideNeeded();

    void StopVoiceTalk();

public slots:
    void OnRaiseAlarm(bool raise);
    void OnHideAlarmErea();
    void OnCloseAlarmFromTab();
    void OnOpenGuide();
    void OnCloseWindow();

protected:
    bool event(QEvent* e) override;
    void showEvent(QShowEvent* e) override;
    void moveEvent(QMoveEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    void RestoreWindows();
    void ShowFirstStart();
    // Saves the window layout and tells every page; both closes do this.
    void ClosePages();
    int ExecGuideDialog();

    CBaseDragFrame* m_pMainFrame = nullptr;
    CAlarmEvent* m_pAlarmEvent = nullptr;
    QFrame* m_pAlarmStrip = nullptr;
    QVBoxLayout* m_pCentralLayout = nullptr;
};

#endif
