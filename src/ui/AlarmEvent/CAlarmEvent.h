#ifndef KELO_UI_ALARMEVENT_CALARMEVENT_H
#define KELO_UI_ALARMEVENT_CALARMEVENT_H

#include "CBaseFrame.h"

// The alarm and event panel: docked at the bottom of the main window as a
// 30-pixel band, or shown as a page of its own (type 15). So far only the
// switching between the two forms; the event list comes with the panel
// itself.
class CAlarmEvent : public CBaseFrame {
    Q_OBJECT

public:
    static constexpr int kDockedHeight = 30;

    explicit CAlarmEvent(QWidget* parent = nullptr);

    int GetType() override;
    // Whether the panel is pinned open.
    bool IsRaise() const { return m_raised; }
    // Back to the docked form after its tab was closed.
    void OnCloseTab();

signals:
    void Raise(bool raised);
    // Followed by ShowMaxSize(): the operator asks for the panel as a page.
    void ShowAlarmToTab(int type);
    void ShowMaxSize();

public slots:
    // The page form: no fixed height.
    void OnMaxsizeState();

private:
    void Dock();

    bool m_raised = false;
};

#endif
