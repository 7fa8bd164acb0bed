#ifndef KELO_UI_CMAINVIEWSTARTBUTTON_H
#define KELO_UI_CMAINVIEWSTARTBUTTON_H

#include <QToolButton>

// The start/stop button of a live-view page, in its two looks.
class CMainviewStartButton : public QToolButton {
    Q_OBJECT

public:
    enum StateType {
        StateStart = 0,
        StateStop = 1,
    };

    explicit CMainviewStartButton(QWidget* parent = nullptr);

    // Any other value changes nothing.
    void SetState(StateType state);
    StateType GetState() const { return m_eState; }

private:
    StateType m_eState = StateStart;
};

#endif
