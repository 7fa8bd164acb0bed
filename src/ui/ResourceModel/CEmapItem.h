#ifndef KELO_UI_RESOURCEMODEL_CEMAPITEM_H
#define KELO_UI_RESOURCEMODEL_CEMAPITEM_H

#include <QStandardItem>

#include "InfoMgr/EmapMgr/Emap/CEmap.h"
#include "Public/CHandle.h"
#include "Public/CObserver.h"

// The map node at row 0 of a group that has an e-map. It hears its map
// synchronously, on the thread that changes the map (the GUI thread: the
// e-map page changes maps there), and keeps the node's name and its group's
// camera icons in step with the map's hot spots.
class CEmapItem : public QStandardItem, public Kelo7310::CObserver {
public:
    explicit CEmapItem(const Kelo7310::CHandle<Kelo7310::CEmap>& map);
    ~CEmapItem() override;

    void Update() override;

    Kelo7310::CHandle<Kelo7310::CEmap> GetEMap() const { return m_hEmap; }

private:
    Kelo7310::CHandle<Kelo7310::CEmap> m_hEmap;
};

#endif
