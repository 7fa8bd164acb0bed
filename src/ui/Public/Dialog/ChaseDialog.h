#ifndef KELO_UI_PUBLIC_DIALOG_CHASEDIALOG_H
#define KELO_UI_PUBLIC_DIALOG_CHASEDIALOG_H

#include "Public/Dialog/CBaseDialog.h"

class QLabel;
class QMovie;

KELO_WIDGET_NS_BEGIN

class CWidgetTimer;

// The modal busy dialog: an animation while a worker runs. The worker ends
// it through a queued signal: SetStopChase() is seen at the next 500 ms
// period, OnImmediatelyStopChase() at once. Return does not end it: its
// hidden Confirm is disabled, so only the stop request or Cancel does.
class ChaseDialog : public CBaseDialog {
    Q_OBJECT

public:
    // Callers pass ":/images/Loading.gif" and a title such as "Processing...".
    ChaseDialog(QWidget* parent, const QString& animationPath, const QString& title, bool canCancel);
    ~ChaseDialog() override;

    // The library's line of text above the animation, hidden at first.
    void ShowLableInfo(bool show);
    void SetLableInfo(const QString& text);

signals:
    // Cancel or the close button.
    void SignalCancel();

public slots:
    void SetStopChase();
    void OnSlotRejectChase();
    void OnImmediatelyStopChase();
    void UpdateInfo();
    void OnSetLableInfo(QString text);

private:
    enum StopRequest { NoRequest = -1, RejectRequest = 0, AcceptRequest = 1 };

    int m_stopRequest = NoRequest;
    CWidgetTimer* m_timer;
    QLabel* m_pAnimationLabel;
    QMovie* m_pMovie;
    QLabel* m_pInfoLabel = nullptr;
};

KELO_WIDGET_NS_END

#endif
