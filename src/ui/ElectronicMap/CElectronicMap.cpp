#include "ElectronicMap/CElectronicMap.h"

#include "Alarm/Core/CAlarmMgr.h"
#include "CBusinessInterfaceMgr.h"
#include "CModelManager.h"
#include "ElectronicMap/CCameraNode.h"
#include "ElectronicMap/CEMapAlarm.h"
#include "ElectronicMap/CEMapAlarmReceiver.h"
#include "ElectronicMap/CEMapStreamAlarm.h"
#include "ElectronicMap/CHotRegionNode.h"
#include "PageNameLabel.h"
#include "Public/CSingleton.h"
#include "ResourceModel/EmapModel.h"
#include "struFrameTypeData.h"

CElectronicMap::CElectronicMap(QWidget* parent) : CBaseFrame(parent) {
    ShowPageName(this);
    m_pAlarm = new CEMapAlarm;
    m_pStreamAlarm = new CEMapStreamAlarm;
    connect(m_pAlarm, &CEMapAlarm::SendAlarmSignal, m_pStreamAlarm, &CEMapStreamAlarm::ProcessAlarm);
    connect(m_pAlarm, &CEMapAlarm::SendCleanAlarmSignal, m_pStreamAlarm, &CEMapStreamAlarm::OnCleanHotspotAlarm);
    // Last: the alarms already active are replayed at once.
    Kelo7310::CSingleton<Kelo7310::CAlarmMgr>::Instance()->RegisterListener(m_pAlarm->GetReceiver());
}

CElectronicMap::~CElectronicMap() {
    delete m_pStreamAlarm;
    delete m_pAlarm;
}

int CElectronicMap::GetType() { return qKelo7310::struFrameTypeData::EmapView; }

void CElectronicMap::ClearHotRegionAlarm(unsigned int mapKey) {
    auto* maps = dynamic_cast<EmapModel*>(
        Kelo7310::CSingleton<CModelManager>::Instance()->GetModel(CModelManager::kEmapModel));
    if (maps == nullptr) {
        return;
    }
    Kelo7310::CHandle<Kelo7310::CGroup> group = maps->GetGroupByMapLSH(mapKey);
    if (!group.Empty()) {
        m_pStreamAlarm->ClearAlarm(group);
    }
}

void CElectronicMap::SetMapItemPosByProportion(bool, double x, double y) {
    m_dProportionX = x;
    m_dProportionY = y;
}

void CElectronicMap::SetSelectedHotspot(CCameraNode* node) { m_pSelectedHotspot = node; }

void CElectronicMap::SetSelectedHotRegion(CHotRegionNode* node) { m_pSelectedHotRegion = node; }

void CElectronicMap::OnClickModHotRegion() {}

void CElectronicMap::OnClickDeleteHotRegion() {}

void CElectronicMap::OnGotoLinkMap() {}

void CElectronicMap::OnHotspotNameChange(const QString& name) {
    if (m_pSelectedHotspot != nullptr) {
        m_pSelectedHotspot->SetCameraText(name);
    }
}

void CElectronicMap::OnHotspotColorChange(QColor colour) {
    if (m_pSelectedHotspot != nullptr) {
        m_pSelectedHotspot->SetColour(colour);
    }
}

void CElectronicMap::OnHotRegionNameChange(const QString& name) {
    if (m_pSelectedHotRegion != nullptr) {
        m_pSelectedHotRegion->SetHotRegionText(name);
        m_pSelectedHotRegion->update();
    }
}

void CElectronicMap::OnHotRegionColorChange(QColor colour) {
    if (m_pSelectedHotRegion != nullptr) {
        m_pSelectedHotRegion->SetBkColor(colour);
        m_pSelectedHotRegion->update();
    }
}

void CElectronicMap::ShowSnapshotWndInfo(QString path) {
    if (CBusinessInterfaceMgr* service = CBusinessInterfaceMgr::Instance()) {
        service->ShowSnapshotAtScreenRightBottom(path, this);
    }
}
