#ifndef KELO_UI_CNVRCHANNEL_H
#define KELO_UI_CNVRCHANNEL_H

#include <QList>

#include <memory>
#include <vector>

#include "ServerManage/CNVRIpChannels.h"
#include "InfoMgr/GroupMgr/Group/CStream.h"
#include "Public/CHandle.h"
#include "Public/Dialog/CBaseDialog.h"
#include "XRNetSDK.h"

class GroupComboModel;
class QAbstractItemModel;
class QModelIndex;

namespace KeloUiForMac {
class Ui_NVRChannel;
}

// Picks cameras of one group of the client to become new digital channels
// of a storage server. The opener fills m_struIPParaCfgV40 with a copy of
// the server's IP channel record and m_iUsedNum with its slots in use, calls
// ShowChannel() and runs the dialog through CModalSeam::ExecDialog; after
// Accepted it takes the record back with m_newSlots, the slots filled in the
// order the cameras were placed. Talks to no server.
class CNVRChannel : public CBaseDialog {
    Q_OBJECT

public:
    explicit CNVRChannel(QWidget* parent);
    ~CNVRChannel() override;

    // The record's view of a camera: where its device says its picture
    // comes from. False for a camera whose handles are gone; *zeroChannel
    // tells a zero channel, which no slot records.
    static bool SourceOfCamera(const Kelo7310::CHandle<Kelo7310::CStream>& camera,
                               CNVRIpChannels::SCameraSource* source, bool* zeroChannel);
    // What placing the camera needs, its stream media server looked up.
    static CNVRIpChannels::SPlacement PlacementOf(const Kelo7310::CHandle<Kelo7310::CStream>& camera);

    void ShowChannel();
    void AddCamerasToTable(QAbstractItemModel* model, QModelIndex& group);
    // The group model rows of the ticked cameras, in table order.
    QList<unsigned int> GetSelectedCameraRows() const;

    NET_DVR_IPPARACFG_V40 m_struIPParaCfgV40{};
    int m_iUsedNum = 0;
    int m_iCurGroupRow = 0;
    std::vector<int> m_newSlots;

public slots:
    void GroupComboSelected(int index);
    void SlotSettings();
    void OnBtnSelectAllClick();

private:
    std::unique_ptr<KeloUiForMac::Ui_NVRChannel> m_ui;
    GroupComboModel* m_groups = nullptr;
};

#endif
