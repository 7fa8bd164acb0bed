#ifndef KELO_UI_CCYCLEPREVIEWPARAMS_H
#define KELO_UI_CCYCLEPREVIEWPARAMS_H

#include <QFrame>

namespace KeloUiForMac {
class Ui_CyclePreviewCtrl;
}

// The cycle settings pop-up of a live-view page: one window or all shown
// windows, and the dwell time (20 s, 40 s, 1 min, 3 min or 5 min). Kept
// only for the life of the page.
class CCyclePreviewParams : public QFrame {
    Q_OBJECT

public:
    explicit CCyclePreviewParams(QWidget* parent = nullptr);
    ~CCyclePreviewParams() override;

    bool IsMultiWindowCycle() const;
    // Seconds.
    unsigned int GetCycleTime() const;
    void SetCycleType(bool multi);
    // The longest dwell time not above `seconds`, at least 20 s.
    void SetCycleTime(unsigned int seconds);
    // The running cycle's settings are shown but not changeable.
    void SetEnableConfig(bool enable);

    KeloUiForMac::Ui_CyclePreviewCtrl* Form() const { return ui; }

protected:
    bool event(QEvent* event) override;

private:
    KeloUiForMac::Ui_CyclePreviewCtrl* ui;
};

#endif
