#ifndef KELO_UI_STATUSWIDGET_H
#define KELO_UI_STATUSWIDGET_H

#include <QDate>
#include <QFrame>
#include <QRect>

#include <cstdint>
#include <functional>
#include <memory>

class QGridLayout;
class QLabel;
class QSpacerItem;
class QVBoxLayout;
class StatusMoreWidget;
class SystemStatusOpr;
class CWidgetTimer;

// The main page frame's status panel: clock, date, processor and network
// meters, and the low-memory guard, refreshed on a 500 ms tick of the
// widget library's timers from the system status watcher's latest figures.
// GUI thread only.
class StatusWidget : public QFrame {
    Q_OBJECT

public:
    // One reading of the watcher; each figure is read whole.
    struct Figures {
        int cpuPercent = 0;
        int netPercent = 0;
        int64_t memoryBytes = 0;
    };
    using FigureSource = std::function<Figures()>;

    static constexpr int kTickMs = 500;
    static constexpr int kSegments = 10;
    // 1382 MiB: from here on the live views are stopped.
    static constexpr int64_t kMemoryLimitBytes = 0x565FFFFFLL + 1;

    explicit StatusWidget(QWidget* parent);
    ~StatusWidget() override;

    // The panel's size where a frame places it: its design's 186 by 36,
    // grown to what its clock and captions need at their fonts, which the
    // design's size does not hold.
    QSize PanelSize() const;

    void SetMainWindow(QWidget* mainWindow) { m_mainWindow = mainWindow; }
    void StopGetStatus();

    // The lit segments of a meter for a load in percent: 1 to 10 lights
    // one, 81 and more nine; never all ten.
    static int LitSegments(int loadPercent);
    static bool IsMemoryLow(int64_t memoryBytes) { return memoryBytes >= kMemoryLimitBytes; }

    // Where the tick reads its figures; the watcher by default. The watcher
    // has no memory figure on this platform, so the guard is proved through
    // here.
    void SetFigureSource(FigureSource source);

    int LitCpuSegments() const { return m_cpuSegments; }
    int LitNetSegments() const { return m_netSegments; }
    QString TimeText() const;
    QString DateText() const;
    StatusMoreWidget* MoreWidget() const { return m_more; }

signals:
    void SignalCurrentDateChange(QDate dateCurrent);
    void SignalMemNotEnough();

public slots:
    void ShowStatus();
    void OnBtnDetailClick();

protected:
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void ShowMore();
    Figures ReadWatcher() const;

    QLabel* m_timeLabel = nullptr;
    QLabel* m_dateLabel = nullptr;
    QLabel* m_cpuCaption = nullptr;
    QLabel* m_netCaption = nullptr;
    QGridLayout* m_grid = nullptr;
    QVBoxLayout* m_clockLayout = nullptr;
    QSpacerItem* m_meterSpace = nullptr;
    StatusMoreWidget* m_more = nullptr;
    int m_cpuSegments = 0;
    int m_netSegments = 0;
    QRect m_cpuMeter;
    QRect m_netMeter;
    QRect m_cpuCaptionRect;
    QRect m_netCaptionRect;
    std::unique_ptr<SystemStatusOpr> m_watcher;
    FigureSource m_source;
    CWidgetTimer* m_timer = nullptr;
    QWidget* m_mainWindow = nullptr;
    QDate m_lastDate;
};

#endif
