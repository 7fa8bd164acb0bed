#ifndef KELO_UI_PUBLIC_DIALOG_CPROGRESS_H
#define KELO_UI_PUBLIC_DIALOG_CPROGRESS_H

#include "Public/Dialog/CBaseDialog.h"
#include "Public/Dialog/ProgressInfo.h"

#include <memory>

KELO_WIDGET_NS_BEGIN

class CWidgetTimer;

namespace KeloUiForMac {
class Ui_ProgressUi;
}

// The modal progress dialog, fed by a worker over queued connections; it
// accepts itself at 100%. Return does not end it: its hidden Confirm is
// disabled, so only 100% or Cancel does.
class CProgress : public CBaseDialog {
    Q_OBJECT

public:
    explicit CProgress(QWidget* parent);
    ~CProgress() override;

    void SetProgressText(const QString& text);
    int Percent() const { return m_percent; }

signals:
    void SignalCancel();

public slots:
    void OnProgressChanged(ProgressInfo info);
    void OnProgressChanged(int done, int total);
    // The library's pages report a percentage.
    void OnProgressChanged(int percent);
    void OnUpdateBar();

protected:
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void ShowPercent(int percent);

    std::unique_ptr<KeloUiForMac::Ui_ProgressUi> m_ui;
    int m_percent = 0;
    CWidgetTimer* m_timer;
};

KELO_WIDGET_NS_END

#endif
