/*
 * Keeps the hot spot and hot region nodes that lie on the map picture and tracks which of them are
 * selected. Each kind has a list of nodes that is reused from map to map, with a count of those in
 * use, so the list can be longer than the count. A load clears the nodes, fills them from the
 * records and registers them with the alarm store. A node's list number is its place in the list;
 * clicks come back with that number and update the node marks, the selection map and the tree row
 * together. Selecting one kind drops the selection of the other. Other requests from the nodes are
 * passed on as signals.
 */
#include "ElectronicMap/CEMapItems.h"

#include <QColor>
#include <QWidget>

#include <iterator>

#include "ElectronicMap/CCameraNode.h"
#include "ElectronicMap/CEMapNode.h"
#include "ElectronicMap/CEMapPageRules.h"
#include "ElectronicMap/CEMapPageState.h"
#include "ElectronicMap/CEMapStreamAlarm.h"
#include "ElectronicMap/CHotRegionNode.h"
#include "Public/GuiTextCodec.h"
#include "ResourceModel/ResourceItemType.h"
#include "ResourceModel/CEMapGroupView.h"
#include "ResourceModel/EmapModel.h"

CEMapItems::CEMapItems(const CEMapPageState& state, EmapModel* model, QWidget* mapView, CEMapNode* picture,
                       CEMapGroupView* tree, CEMapStreamAlarm* store, CEMapPreviewMgr* previews, QObject* parent)
    : QObject(parent),
      m_state(state),
      m_pModel(model),
      m_pMapView(mapView),
      m_pPicture(picture),
      m_pTree(tree),
      m_pStore(store),
      m_pPreviews(previews) {}

CEMapItems::~CEMapItems() = default;

// Empties the lists without deleting the nodes. The counts keep their old values, which is why
// loops over the nodes in use test the list size beside the count.
void CEMapItems::Forget() {
    m_listCameraNode.clear();
    m_listHotRegionNode.clear();
}

// The row counts within the shown group, so without a valid group there is no index to give.
QModelIndex CEMapItems::CameraIndexOfRow(int row) const {
    if (!m_state.group.isValid() || m_pModel == nullptr) {
        return QModelIndex();
    }
    return m_pModel->index(row, 0, m_state.group);
}

// Returns null when the number is -1, as after a load, or lies beyond the list, so callers have to
// test the result.
CCameraNode* CEMapItems::CurrentCamera() const {
    if (m_nCurCameraNode < 0 || m_nCurCameraNode >= m_listCameraNode.size()) {
        return nullptr;
    }
    return m_listCameraNode[m_nCurCameraNode];
}

CHotRegionNode* CEMapItems::CurrentRegion() const {
    if (m_nCurHotRegionNode < 0 || m_nCurHotRegionNode >= m_listHotRegionNode.size()) {
        return nullptr;
    }
    return m_listHotRegionNode[m_nCurHotRegionNode];
}

// Takes off the marks and empties the selection, but the current region's number stays, so
// CurrentRegion can still return a node afterwards.
void CEMapItems::DeselectHotRegions() {
    for (int i = 0; i < m_nHotRegionNodeCount && i < m_listHotRegionNode.size(); ++i) {
        m_listHotRegionNode[i]->SetSelected(false);
    }
    m_mapSelectedHotRegion.clear();
}

bool CEMapItems::ShowsCamera(int row) const {
    bool shown = false;
    // The search ends at the count, because nodes behind it are spares left from a map with more
    // hot spots.
    for (int i = 0; i < m_nCameraNodeCount && i < m_listCameraNode.size(); ++i) {
        if (m_listCameraNode[i]->GetCameraRow() == row) {
            shown = true;
        }
    }
    return shown;
}

// Reaches spare nodes too, not just those in use. Nodes made later do not get the setting from
// here.
void CEMapItems::SetEditable(bool editable) {
    for (CCameraNode* node : m_listCameraNode) {
        node->SetEditable(editable);
    }
    for (CHotRegionNode* node : m_listHotRegionNode) {
        node->SetEditable(editable);
    }
}

// Sets the flag on the nodes that exist at the time of the call, spare ones included;
// NewCameraNode does not set it.
void CEMapItems::SetHotspotSaving(bool on) {
    for (CCameraNode* node : m_listCameraNode) {
        node->m_bSavePos = on;
    }
}

void CEMapItems::SetHotRegionSaving(bool on) {
    for (CHotRegionNode* node : m_listHotRegionNode) {
        node->m_bSaveEnabled = on;
    }
}

// The signals are connected here, once in a node's life, and not on each load. Connecting again
// when a node is reused would deliver its clicks twice. A double click and the node's own request
// to modify end in the same signal.
CCameraNode* CEMapItems::NewCameraNode() {
    auto* node = new CCameraNode(m_pMapView, m_pPicture);
    m_listCameraNode.append(node);
    connect(node, &CCameraNode::SingleClicked, this, &CEMapItems::HotspotClicked);
    connect(node, &CCameraNode::SignalDBClicked, this, &CEMapItems::HotspotModifyAsked);
    connect(node, &CCameraNode::ModifyAsked, this, &CEMapItems::HotspotModifyAsked);
    connect(node, &CCameraNode::DeleteAsked, this, &CEMapItems::HotspotDeleteAsked);
    connect(node, &CCameraNode::ClearAlarmAsked, this, &CEMapItems::HotspotAlarmClearAsked);
    connect(node, &CCameraNode::WriteCameraPosToDB, this, &CEMapItems::HotspotMoved);
    // This one runs the other way: the picture tells the node of its new size.
    connect(m_pPicture, &CEMapNode::SizeChanged, node, &CCameraNode::ParentItemSizeChanged);
    return node;
}

// Connects once per node, as for cameras. The two link signals of a region are joined into one, so
// listeners need not know which of them the user caused.
CHotRegionNode* CEMapItems::NewHotRegionNode() {
    auto* node = new CHotRegionNode(m_pMapView, m_pPicture);
    m_listHotRegionNode.append(node);
    connect(node, &CHotRegionNode::SingleClickHotRegion, this, &CEMapItems::HotRegionClicked);
    connect(node, &CHotRegionNode::SignalDBClicked, this, &CEMapItems::HotRegionModifyAsked);
    connect(node, &CHotRegionNode::ModifyAsked, this, &CEMapItems::HotRegionModifyAsked);
    connect(node, &CHotRegionNode::DeleteAsked, this, &CEMapItems::HotRegionDeleteAsked);
    connect(node, &CHotRegionNode::WriteHotRegionPosToDB, this, &CEMapItems::HotRegionMoved);
    connect(node, &CHotRegionNode::SingleGotoLinkMap, this, &CEMapItems::LinkMapAsked);
    connect(node, &CHotRegionNode::LinkMapAsked, this, &CEMapItems::LinkMapAsked);
    connect(node, &CHotRegionNode::AlarmClearAsked, this, &CEMapItems::HotRegionAlarmClearAsked);
    connect(m_pPicture, &CEMapNode::SizeChanged, node, &CHotRegionNode::ParentItemSizeChanged);
    return node;
}

// Shows the records on reused nodes and makes new ones only when the list runs out. With five
// nodes and three records, nodes 0 to 2 are filled, 3 and 4 stay cleared and the count is 3; with
// seven records two nodes are added. The result is true in each case, also for an empty list.
bool CEMapItems::LoadMapHotSpots(QList<tagHotSpotInfo>& hotSpots) {
    for (CCameraNode* node : m_listCameraNode) {
        node->Clear();
    }
    // The old current number and selection refer to the previous map's hot spots, and the same
    // numbers would now point at different cameras.
    m_nCurCameraNode = -1;
    m_nCameraNodeCount = 0;
    m_mapSelectedHotspot.clear();
    // Emptied before the loop registers the nodes again, so that the store does not keep nodes the
    // new map leaves unused.
    m_pStore->ClearNotifyList();
    for (int i = 0; i < hotSpots.size(); ++i) {
        CCameraNode* node = i < m_listCameraNode.size() ? m_listCameraNode[i] : NewCameraNode();
        tagHotSpotInfo& record = hotSpots[i];
        m_pStore->InsertToNotifyList(node);
        node->SetPreviewMgr(m_pPreviews);
        node->SetCameraText(qKelo7310::ConvertToUnicode(record.szName, false));
        node->setPos(record.nX, record.nY);
        // Must equal the node's place in the list, as HotspotClicked uses the number it gets back
        // as an index.
        node->SetHotspotListNO(i);
        node->SetCameraRow(record.nRow);
        node->SetHStream(record.hStream);
        node->SetHHotspot(record.hHotSpot);
        // fromRgba keeps the alpha part of the stored colour, which the plain QColor constructor
        // would drop.
        node->SetBkColor(QColor::fromRgba(record.nColor));
        node->SetHotspotIcon(record.nIcon);
        node->show();
        node->SetAlarmCenterPtr(m_pStore);
        ++m_nCameraNodeCount;
    }
    return true;
}

// A plain click selects this hot spot alone; a click with Ctrl adds it to the selection or takes
// it out. The current camera and the tree row follow the selection.
void CEMapItems::HotspotClicked(int listNumber, bool ctrl) {
    if (listNumber < 0 || listNumber >= m_listCameraNode.size()) {
        return;
    }
    // Just the record of selected regions is dropped here; their marks on the picture are taken
    // off at the end.
    m_mapSelectedHotRegion.clear();
    if (!ctrl) {
        m_mapSelectedHotspot.clear();
    }
    CEMapGroupView* tree = m_pTree;
    for (int i = 0; i < m_nCameraNodeCount && i < m_listCameraNode.size(); ++i) {
        CCameraNode* node = m_listCameraNode[i];
        if (i != listNumber) {
            if (!ctrl) {
                node->SetSelected(false);
            }
            continue;
        }
        const QModelIndex camera = CameraIndexOfRow(node->GetCameraRow());
        if (!ctrl) {
            m_nCurCameraNode = listNumber;
            node->SetSelected(true);
            tree->setCurrentIndex(camera);
            m_mapSelectedHotspot[listNumber] = camera;
            node->SetMutil(false);
        } else {
            if (m_mapSelectedHotspot.count(listNumber) == 0) {
                m_nCurCameraNode = listNumber;
                node->SetSelected(true);
                m_mapSelectedHotspot[listNumber] = camera;
                tree->setCurrentIndex(camera);
            } else {
                m_mapSelectedHotspot.erase(listNumber);
                node->SetSelected(false);
                if (!m_mapSelectedHotspot.empty()) {
                    // The map is ordered by list number, so this is the highest number left, not
                    // the one clicked last. With 1, 2 and 4 selected, taking out 4 makes 2 the
                    // current camera.
                    const auto last = std::prev(m_mapSelectedHotspot.end());
                    if (last->second.isValid()) {
                        tree->setCurrentIndex(last->second);
                        m_nCurCameraNode = last->first;
                    }
                } else {
                    // Nothing is selected any more, so the tree goes back to the row of the shown
                    // group.
                    tree->clearSelection();
                    tree->setCurrentIndex(m_state.group);
                }
            }
            // Adding or removing one hot spot can change the state of the others: going from one
            // to two sets the flag on both, and going back to one clears it on the node that
            // remains.
            const bool several = m_mapSelectedHotspot.size() > 1;
            for (int j = 0; j < m_nCameraNodeCount && j < m_listCameraNode.size(); ++j) {
                if (m_mapSelectedHotspot.count(j) != 0) {
                    m_listCameraNode[j]->SetMutil(several);
                }
            }
        }
        emit BottomOutdated(0);
    }
    for (int i = 0; i < m_nHotRegionNodeCount && i < m_listHotRegionNode.size(); ++i) {
        m_listHotRegionNode[i]->SetSelected(false);
    }
}

// Names may repeat. Each match is a plain click that replaces the selection before it, so with the
// name at 1 and 4, hot spot 4 ends up selected.
void CEMapItems::ClickHotspotsNamed(const QString& name) {
    for (int i = 0; i < m_listCameraNode.size(); ++i) {
        if (m_listCameraNode[i]->GetCameraText() == name) {
            HotspotClicked(i, false);
        }
    }
}

// The way from tree to picture: marks the node whose camera row was chosen and unmarks the rest.
// Rows are compared by number alone, so the index has to lie in the shown group. A row that is not
// a camera leaves no node selected, while the current camera's number is kept. The tree is not
// touched and no signal is sent.
void CEMapItems::LinkGroupToCameraItem(const QModelIndex& index) {
    const bool camera = index.isValid() && index.data(qKelo7310::kItemTypeRole).toInt() == CEMapPageRules::kCameraItem;
    m_mapSelectedHotspot.clear();
    for (int i = 0; i < m_nCameraNodeCount && i < m_listCameraNode.size(); ++i) {
        CCameraNode* node = m_listCameraNode[i];
        const bool match = camera && node->GetCameraRow() == index.row();
        node->SetSelected(match);
        node->SetMutil(false);
        if (match) {
            m_nCurCameraNode = i;
            m_mapSelectedHotspot[i] = index;
        }
    }
}

void CEMapItems::ClearCurrentAlarm() {
    if (CCameraNode* node = CurrentCamera()) {
        node->ClearAlarm();
    }
}

void CEMapItems::ClearAllAlarms() {
    for (CCameraNode* node : m_listCameraNode) {
        node->ClearAlarm();
    }
}

// Works like LoadMapHotSpots, with a list, count and store list of its own: clear first, then
// reuse nodes and add what is short.
bool CEMapItems::LoadMapHotRegions(QList<tagHotRegionInfo>& regions) {
    for (CHotRegionNode* node : m_listHotRegionNode) {
        node->Clear();
    }
    if (!m_listHotRegionNode.isEmpty()) {
        m_nCurHotRegionNode = -1;
    }
    m_mapSelectedHotRegion.clear();
    m_nHotRegionNodeCount = 0;
    m_pStore->ClearHotRegionList();
    for (int i = 0; i < regions.size(); ++i) {
        CHotRegionNode* node = i < m_listHotRegionNode.size() ? m_listHotRegionNode[i] : NewHotRegionNode();
        tagHotRegionInfo& record = regions[i];
        m_pStore->InsertHotRegionToList(node);
        node->SetHotRegionText(qKelo7310::ConvertToUnicode(record.szName, false));
        node->setPos(record.nX, record.nY);
        // The number has to match the place in the list, since clicks and the selection map use it
        // as an index.
        node->SetHotRegionListNO(i);
        node->SetHHotRegion(record.hHotRegion);
        node->SetBkColor(QColor::fromRgba(record.nColor));
        node->SetHotRegionIcon(record.nIcon);
        node->show();
        node->SetAlarmCenterHotRegion(m_pStore);
        ++m_nHotRegionNodeCount;
    }
    return true;
}

// Selects like HotspotClicked, but regions have no row of their own in the tree, so the tree is
// set to the shown group at the end.
void CEMapItems::HotRegionClicked(int iNO, bool bCtrl) {
    if (iNO < 0 || iNO >= m_listHotRegionNode.size()) {
        return;
    }
    m_mapSelectedHotspot.clear();
    if (!bCtrl) {
        m_mapSelectedHotRegion.clear();
    }
    for (int i = 0; i < m_nHotRegionNodeCount && i < m_listHotRegionNode.size(); ++i) {
        CHotRegionNode* node = m_listHotRegionNode[i];
        if (i != iNO) {
            if (!bCtrl) {
                node->SetSelected(false);
            }
            continue;
        }
        if (bCtrl && m_mapSelectedHotRegion.count(iNO) != 0) {
            m_mapSelectedHotRegion.erase(iNO);
            node->SetSelected(false);
            if (!m_mapSelectedHotRegion.empty()) {
                // The highest number still selected becomes the current region. If none is left,
                // the old number stays.
                m_nCurHotRegionNode = std::prev(m_mapSelectedHotRegion.end())->first;
            } else {
                m_pTree->clearSelection();
            }
        } else {
            m_nCurHotRegionNode = iNO;
            node->SetSelected(true);
            // The value kept for a region is the key of the map it is linked to, where a hot spot
            // keeps its tree index.
            m_mapSelectedHotRegion[iNO] = static_cast<unsigned>(node->GetAssociatedEMapLSH());
            if (!bCtrl) {
                node->SetMutil(false);
            }
        }
        // Tells the bottom part what to show: 2 for several regions, 1 for a single one, while hot
        // spots send 0. When Ctrl takes out the last region, no signal is sent.
        if (m_mapSelectedHotRegion.size() > 1) {
            for (const auto& entry : m_mapSelectedHotRegion) {
                if (entry.first < m_nHotRegionNodeCount) {
                    m_listHotRegionNode[entry.first]->SetMutil(true);
                }
            }
            emit BottomOutdated(2);
        } else if (m_mapSelectedHotRegion.size() == 1) {
            m_listHotRegionNode[m_mapSelectedHotRegion.begin()->first]->SetMutil(false);
            emit BottomOutdated(1);
        }
    }
    for (int i = 0; i < m_nCameraNodeCount && i < m_listCameraNode.size(); ++i) {
        m_listCameraNode[i]->SetSelected(false);
    }
    if (m_state.group.isValid()) {
        m_pTree->setCurrentIndex(m_state.group);
    }
}

// Stops at the first region linked to the map, so a second link to the same map is not selected.
// It acts as a plain click, which also drops any other selection.
void CEMapItems::SelectHotRegion(uint uiMapLSH) {
    for (int i = 0; i < m_listHotRegionNode.size(); ++i) {
        if (static_cast<uint>(m_listHotRegionNode[i]->GetAssociatedEMapLSH()) == uiMapLSH) {
            HotRegionClicked(i, false);
            return;
        }
    }
}

void CEMapItems::SelectHotRegionOfMap(QModelIndex& map) {
    if (!map.isValid() || m_pModel == nullptr) {
        return;
    }
    const unsigned int key = m_pModel->GetMapLSHByIndex(map);
    // A key of zero counts as no map, and the selection stays as it was.
    if (key != 0) {
        SelectHotRegion(static_cast<uint>(key));
    }
}
