#ifndef KELO_UI_PLAYBACK_CSMARTMENU_H
#define KELO_UI_PLAYBACK_CSMARTMENU_H

#include <QMenu>

class QActionGroup;

// "Smart Search" of a playback window's context menu: the area entries, the
// three sensitivities (exclusive, the values 0 to 2) and the search entries,
// each passed on as the menu's own signal.
class CSmartMenu : public QMenu {
    Q_OBJECT

public:
    explicit CSmartMenu(QWidget* parent);

    QActionGroup* SensitivityGroup() const { return m_pSensitivityGroup; }

signals:
    void SignalDrawArea();
    void SignalDrawAllArea();
    void SignalClearArea();
    void SignalSensitivityChanged(int value);
    void SignalStartSearch();
    void SignalPreEvent();
    void SignalNextEvent();

public slots:
    // Checks the entry of that value; other values change nothing.
    void OnSensitivity(int value);
    void OnSensitivity(QAction* action);

private:
    QActionGroup* m_pSensitivityGroup = nullptr;
};

#endif
