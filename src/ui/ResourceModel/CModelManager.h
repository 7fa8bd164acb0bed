#ifndef KELO_UI_CMODELMANAGER_H
#define KELO_UI_CMODELMANAGER_H

#include <QAbstractItemModel>
#include <QDateTime>
#include <QString>

#include <map>
#include <shared_mutex>

#include "Public/CSingleton.h"

// The shared item models of the client by number, so that every view shows
// the same model object. Owns what it holds. Created, filled and cleared on
// the GUI thread; worker threads only read it.
class CModelManager {
public:
    enum ModelNumber {
        kDeviceModel = 0,
        kGroupModel = 1,
        kMainviewGroupModel = 2,
        kEmapModel = 3,
        kUserModel = 5,
        kBroadcastModel = 6,
        kNVRModel = 7,
        kSMSModel = 8,
        kEventModel = 9,
        kPlaybackGroupModel = 11,
    };

    ~CModelManager();

    // Null when nothing is registered under the number.
    QAbstractItemModel* GetModel(int number) const;
    // A taken number keeps its model; the offered one stays the caller's.
    void AddModel(int number, QAbstractItemModel* model);
    void Clear();

    // A row of the shared event model; the notification service's event
    // rows (CBusinessInterfaceMgr::SetEventRowAdder).
    static void AddEventRow(const QString& text, const QDateTime& time);

private:
    friend class Kelo7310::CSingleton<CModelManager>;
    CModelManager();
    void Init();

    // Workers read while the GUI thread may still register late or clear at
    // shut-down.
    mutable std::shared_mutex m_lock;
    std::map<int, QAbstractItemModel*> m_models;
};

#endif
