#ifndef KELO_UI_ALARMEVENT_CALARMEVENT_H
#define KELO_UI_ALARMEVENT_CALARMEVENT_H

#include <QItemSelection>
#include <QModelIndex>
#include <QRegularExpression>
#include <QString>

#include <memory>

#include "CBaseFrame.h"

class CAlarmDataBackup;
class CColumnFitter;
class CAlarmModel;
class CAlarmPreview;
class CWidgetTimer;
class QSortFilterProxyModel;
class QStandardItemModel;

namespace KeloUiForMac {
class Ui_CAlarmEventClass;
}

// The alarm and event panel at the bottom of the main window (page type 15):
// a header bar, and under it, while raised, the alarm list or the client
// event list with the alarm type filter. Lowered it is the 30-pixel header
// bar; raised, 215 pixels floating over the main window's bottom edge;
// maximised, a page of its own in a tab. The alarm list mails rows, keeps
// notations (in the alarm log and, for a start whose stop is still to come,
// in the notation backup) and opens the pop-up live view of an alarm's
// camera. Everything here runs on the GUI thread.
class CAlarmEvent : public CBaseFrame {
    Q_OBJECT

public:
    static constexpr int kDockedHeight = 30;
    static constexpr int kRaisedHeight = 215;
    static constexpr int kAutoHideDelayMs = 1000;

    explicit CAlarmEvent(QWidget* parent = nullptr);
    ~CAlarmEvent() override;

    int GetType() override;
    // Closes the alarm preview window.
    void OnUpdate() override;
    bool IsRaise() const { return m_bRaise; }
    // Back to the docked form after its tab was closed: lowered and pinned.
    void OnCloseTab();
    void SetTitle(const QString& title);

    // For the tests and the pictures.
    KeloUiForMac::Ui_CAlarmEventClass* GetForm() const { return m_ui.get(); }
    CAlarmModel* GetAlarmModel() const { return m_pAlarmModel; }
    QSortFilterProxyModel* GetAlarmProxy() const { return m_pAlarmProxy; }
    QSortFilterProxyModel* GetEventProxy() const { return m_pEventProxy; }
    CAlarmDataBackup* GetBackup() const { return m_pBackup; }
    // The open preview window, null when none.
    CAlarmPreview* GetPreview() const;
    bool IsAutoHide() const { return m_bAutoHide; }
    bool IsMaximised() const { return m_nMaxSize == 1; }
    bool IsAlarmListShown() const { return m_bAlarmList; }

signals:
    void Raise(bool bRaised);
    void ShowMaxSize();
    void ShowAlarmToTab(int iType);

public slots:
    // The page form: no fixed height, no tab asked for.
    void OnMaxsizeState();
    void on_btnShowHideContent_clicked();
    void OnVoiceBtnClicked();
    void on_btnMaxsize_clicked();
    void OnStateChanged(int state);
    void OnClickAction(const QModelIndex& index);
    void RightMouseResponse(const QPoint& pos);
    void OnClear();
    void OnSelectionChanged(const QItemSelection& selected, const QItemSelection& deselected);
    void OnAlarmRowInserted(const QModelIndex& miIndex, int iStart, int iEnd);
    void OnEventRowInserted(const QModelIndex& miIndex, int iStart, int iEnd);
    void OnEditingFinished(const QModelIndex& miIndex);
    void OnAutoPreviewBtnClicked();
    void OnAutoPreview();
    void OnSortTable(int section);
    void OnLock();
    void OnAutoHide();
    void OnEventBtnClicked();
    void OnAlarmbtnClicked();
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    void InitAlarmTable();
    void ShowAlarmEventList();
    void HideAlarmEventList();
    void SetListStyle(bool alarm);
    // The header bar without pin, maximise and show/hide, over the list.
    void EnterMaximised();
    void SendAlarmEmail(int proxyRow);
    void OpenPreview(unsigned int alarmId);
    // Whether the e-mail settings are as CEmailCfg::Clear leaves them.
    static bool IsEmailCleared();

    std::unique_ptr<KeloUiForMac::Ui_CAlarmEventClass> m_ui;
    bool m_bRaise = false;
    bool m_bAlarmList = true;
    int m_nMaxSize = 0;
    CAlarmModel* m_pAlarmModel = nullptr;
    QStandardItemModel* m_pEventModel = nullptr;
    QSortFilterProxyModel* m_pAlarmProxy = nullptr;
    QSortFilterProxyModel* m_pEventProxy = nullptr;
    QRegularExpression m_filterRegExp;
    QString m_strAlarmInfo;
    QString m_strEventInfo;
    bool m_bAutoHide = false;
    CWidgetTimer* m_pAutoHideTimer = nullptr;
    CAlarmDataBackup* m_pBackup = nullptr;
    // Widens the list's columns to its texts at the program's font.
    CColumnFitter* m_columnFitter = nullptr;
};

#endif
