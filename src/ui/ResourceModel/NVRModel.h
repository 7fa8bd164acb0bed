#ifndef KELO_UI_RESOURCEMODEL_NVRMODEL_H
#define KELO_UI_RESOURCEMODEL_NVRMODEL_H

#include <QStandardItemModel>

#include <mutex>
#include <vector>

#include "InfoMgr/NVRMgr/NVR/CNVR.h"
#include "Public/CHandle.h"
#include "Public/CObserver.h"

class QTreeView;

// The storage servers the client knows, row i being element i of the
// server list: name, address and serial number. The model is where a server
// leaves the client (RemoveNVR). Rows change on the GUI thread only; servers
// notify on whichever thread logs them in or out, and Update() only hands
// the login state over to the GUI thread, where the row is refreshed.
class NVRModel : public QStandardItemModel, public Kelo7310::CObserver {
    Q_OBJECT
public:
    enum Column { ColumnName = 0, ColumnAddress = 1, ColumnSerial = 2 };
    enum Role {
        // Flipped on every login and completed logout, so that views showing
        // a server's login state redraw its row.
        RoleLoginChanged = Qt::UserRole,
        RoleSortKey = 234,
    };

    explicit NVRModel(QTreeView* parent = nullptr);
    ~NVRModel() override;

    // False when the same server (same link) is listed already.
    bool AddNVR(const Kelo7310::CHandle<Kelo7310::CNVR>& server);
    // Rereads the listed server's fields; false when it has no row. An empty
    // handle throws CGeneralHandleException<CNVR>.
    bool ModifyNVR(const Kelo7310::CHandle<Kelo7310::CNVR>& server);
    // Disarms the server, deletes it from the client and drops its row.
    bool RemoveNVR(int row);

    // The column does not matter; an empty handle outside the list.
    Kelo7310::CHandle<Kelo7310::CNVR> GetNVR(const QModelIndex& index) const;
    Kelo7310::CHandle<Kelo7310::CNVR> GetNVR(int row) const;

    void Update() override;

private:
    void AppendRow(const Kelo7310::CHandle<Kelo7310::CNVR>& server);
    int RowOf(const Kelo7310::CHandle<Kelo7310::CNVR>& server) const;
    void ApplyState(const Kelo7310::CHandle<Kelo7310::CNVR>& server, int state);
    std::vector<Kelo7310::CHandle<Kelo7310::CNVR>> Snapshot() const;

    // Update() walks the list on notifying threads while the GUI thread adds
    // and removes rows; it works on a copy taken under this lock.
    mutable std::mutex m_listLock;
    std::vector<Kelo7310::CHandle<Kelo7310::CNVR>> m_servers;
};

#endif
