#ifndef KELO_UI_CBUSINESSINTERFACEMGR_H
#define KELO_UI_CBUSINESSINTERFACEMGR_H

#include <QObject>
#include <QString>

#include "Public/CObjectSingleton.h"

class QDateTime;
class QWidget;

// The program's one notification service: toasts, event rows, error texts
// and message boxes. Callable from any thread; every window is made on the
// GUI thread, where the instance lives, through its own queued signals.
class CBusinessInterfaceMgr : public QObject, public CObjectSingleton<CBusinessInterfaceMgr> {
    Q_OBJECT

public:
    explicit CBusinessInterfaceMgr(QObject* parent);
    ~CBusinessInterfaceMgr() override;

    // The running service, or null before it is made and after it is gone.
    static CBusinessInterfaceMgr* Instance() { return m_sInstance.load(); }

    // Where event texts become rows: the shared event model, which sits
    // above this service (CModelManager::AddEventRow, installed once at
    // start). Until one is installed an event text makes no row.
    using EventRowAdder = void (*)(const QString& text, const QDateTime& time);
    static void SetEventRowAdder(EventRowAdder adder);

    void ShowEventInformation(const QString& text);
    void ShowInfoAtRightBottomANDAddEvent(const QString& text, QWidget* parent);
    void ShowInformationAtScreenRightBottom(const QString& text, QWidget* parent, bool linkFlag);
    void HideInformation();
    void ShowSnapshotAtScreenRightBottom(const QString& path, QWidget* parent);
    void ShowMessageInfo(const QString& title, const QString& text, QWidget* parent);

    QString GetLastErrorInfo(unsigned int kind, unsigned int code, const QString& prefix1,
                             const QString& prefix2) const;
    void ShowLastErrorInfo(unsigned int kind, unsigned int code, const QString& prefix1, const QString& prefix2,
                           QWidget* parent);
    // Reads the object's last error; a handle throws when it is empty,
    // before anything is shown. Instantiated for the core's error owners.
    template <class T>
    void ShowLastErrorInfo(T object, const QString& prefix1, const QString& prefix2, QWidget* parent);

signals:
    void SignalShowInformationAtScreenRightBottom(const QString& text, QWidget* parent, bool linkFlag);
    void SignalHideInformation();
    void SignalShowSnapshotAtScreenRightBottom(const QString& path, QWidget* parent);
    void SignalShowMessageInfo(const QString& title, const QString& text, QWidget* parent);

public slots:
    void OnShowInformationAtScreenRightBottom(const QString& text, QWidget* parent, bool linkFlag);
    void OnHideInformation();
    void OnShowSnapshotAtScreenRightBottom(const QString& path, QWidget* parent);
    void OnSignalShowMessageInfo(const QString& title, const QString& text, QWidget* parent);
};

#endif
