#ifndef KELO_UI_CFULLSCREENWIDGET_H
#define KELO_UI_CFULLSCREENWIDGET_H

#include <QWidget>

// A widget that turns from an embedded child into a full-screen window of
// its own and back into what it was. Escape without modifiers leaves full
// screen.
class CFullScreenWidget : public QWidget {
    Q_OBJECT

public:
    explicit CFullScreenWidget(QWidget* parent = nullptr);

    void SetFullScreen(bool on);
    void EnterFullScreen();
    void ExitFullScreen();

public slots:
    // Toggles full screen.
    void OnChangeScreen();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    // The window-kind bits (Qt::Window, Qt::SubWindow) the widget had before
    // it went full screen.
    static constexpr int kWindowKindBits = 0x13;
    int m_windowKind;
};

#endif
