#ifndef YK_CONFIG_PAGES_SYSTEM_CRESOURCEUSAGEPAGE_H
#define YK_CONFIG_PAGES_SYSTEM_CRESOURCEUSAGEPAGE_H

#include "CContextPage.h"

class QLabel;
class QWidget;

namespace YKConfig {

class Ui_DeviceWndConfig;

class CWidgetTimer;

// The device window's resource usage page: the network bandwidth the
// device spends on preview, playback and its IP cameras, read at once on
// the first visit of a login and then once a second. It keeps no record:
// each tick is one operation of the hub. It stands in the window's stack in
// place of the form's page, whose texts and layout it keeps.
class CResourceUsagePage : public CContextPage {
    Q_OBJECT

public:
    struct SWidgets {
        QWidget* page = nullptr;
        QLabel* preview = nullptr;
        QLabel* playback = nullptr;
        QLabel* ipcModule = nullptr;
        // The network disk row, which the page never fills.
        QWidget* netDiskCaption = nullptr;
        QWidget* netDiskValue = nullptr;
    };
    // The page's widgets in the device window's form.
    static SWidgets WidgetsOf(const Ui_DeviceWndConfig& ui);
    // The timer runs on the page's clock.
    explicit CResourceUsagePage(const SWidgets& widgets);
    // The first visit of a login reads at once and starts the clock.
    void Visit();
    // One read of the usage record into the three figures.
    void Update();
    // A new login starts again; a close or the window's end stops the clock.
    void Reset();
    void Stop();

    bool Started() const { return m_started; }
    CWidgetTimer* Timer() const { return m_timer; }

private:
    SWidgets m_widgets;
    CWidgetTimer* m_timer;
    bool m_started = false;
    bool m_told = false;
};

}  // namespace YKConfig

#endif
