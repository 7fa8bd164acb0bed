#ifndef KELO_UI_RESOURCEMODEL_SMSMODEL_H
#define KELO_UI_RESOURCEMODEL_SMSMODEL_H

#include <QStandardItemModel>

#include <vector>

#include "InfoMgr/SMSMgr/CSMS.h"
#include "Public/CHandle.h"
#include "Public/CObserver.h"

class QTreeView;

// The stream media servers the client knows, row i being element i of the
// server list: name (with the server's key under role 33) and address (with
// its sort key under role 234). Rows change only through AddSMS, ModifySMS
// and RemoveSMS on the GUI thread; the camera settings view reads servers
// back by row, so rows are appended or removed, never reordered.
class SMSModel : public QStandardItemModel, public Kelo7310::CObserver {
    Q_OBJECT
public:
    enum Column { ColumnName = 0, ColumnAddress = 1 };
    enum Role { RoleKey = 33, RoleSortKey = 234 };

    explicit SMSModel(QTreeView* parent = nullptr);
    ~SMSModel() override;

    void AddSMS(const Kelo7310::CHandle<Kelo7310::CSMS>& server);
    // False when the server has no row or is gone.
    bool ModifySMS(const Kelo7310::CHandle<Kelo7310::CSMS>& server);
    // Deletes the server of the row from the client and drops the row.
    bool RemoveSMS(int row);
    // An empty handle outside 0..count-1.
    Kelo7310::CHandle<Kelo7310::CSMS> GetSMS(int row) const;

    // The rows follow explicit calls only; a server's own notifications
    // change nothing here.
    void Update() override;

private:
    void FillRow(int row, const Kelo7310::CHandle<Kelo7310::CSMS>& server);

    std::vector<Kelo7310::CHandle<Kelo7310::CSMS>> m_servers;
};

#endif
