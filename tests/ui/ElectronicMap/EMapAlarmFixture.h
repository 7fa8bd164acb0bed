#ifndef KELO_TESTS_UI_ELECTRONICMAP_EMAPALARMFIXTURE_H
#define KELO_TESTS_UI_ELECTRONICMAP_EMAPALARMFIXTURE_H

#include <QCoreApplication>
#include <QGraphicsScene>

#include <memory>
#include <string>
#include <vector>

#include "ui/FrameCoreFixture.h"
#include "ElectronicMap/CCameraNode.h"
#include "ElectronicMap/CEMapNode.h"
#include "ElectronicMap/CEMapStreamAlarm.h"
#include "ElectronicMap/CHotRegionNode.h"
#include "ResourceModel/CGroupModel.h"

namespace kelotest {

// One recorder of four channels, offline, and three groups over it: "hall"
// (Gate on channel 0, Door on 1) and "yard" (Pier on 2, and channel 0 again
// as GateTwin) have maps, "dock" (Crane on 3) has none. The shared group
// model is registered; each test makes its store once the core stands.
class EMapAlarmFixture : public FrameCoreFixture {
public:
    void SetUp() override {
        FrameCoreFixture::SetUp();
        m_recorder = OfflineDevice("rec", 4);
        m_channels = Channels(m_recorder);
        m_hall = Groups()->CreateGroup("hall");
        m_yard = Groups()->CreateGroup("yard");
        m_dock = Groups()->CreateGroup("dock");
        m_gate = m_hall->CreateStream(m_channels[0], 0);
        m_door = m_hall->CreateStream(m_channels[1], 1);
        m_pier = m_yard->CreateStream(m_channels[2], 0);
        m_gateTwin = m_yard->CreateStream(m_channels[0], 1);
        m_crane = m_dock->CreateStream(m_channels[3], 0);
        m_hallMap = Emaps()->CreateEmap(m_hall, "/maps/hall.png");
        m_yardMap = Emaps()->CreateEmap(m_yard, "/maps/yard.png");
        // The registry keeps the first model of a number, and it may already
        // hold one made before these groups: start it over with ours.
        ResetModels();
        m_groupModel = new CGroupModel(nullptr);
        Models()->AddModel(CModelManager::kGroupModel, m_groupModel);
        m_picture = new CEMapNode;
        m_picture->SetPixmap(QPixmap(800, 600));
        m_scene.addItem(m_picture);
    }
    void TearDown() override {
        m_store.reset();
        m_scene.clear();
        QCoreApplication::processEvents();
        FrameCoreFixture::TearDown();
    }

    CEMapStreamAlarm* MakeStore() {
        m_store = std::make_unique<CEMapStreamAlarm>();
        return m_store.get();
    }
    // A camera item on the shown map, told by the store.
    CCameraNode* ShowCamera(const Kelo7310::CHandle<Kelo7310::CStream>& camera) {
        auto* node = new CCameraNode(camera, QStringLiteral("cam"), m_picture);
        m_store->InsertToNotifyList(node);
        return node;
    }
    // A region item on the shown map leading to `target`.
    CHotRegionNode* ShowRegion(Kelo7310::CHandle<Kelo7310::CHotZone> zone) {
        auto* node = new CHotRegionNode(nullptr, m_picture);
        node->SetHHotRegion(zone);
        m_store->InsertHotRegionToList(node);
        return node;
    }
    static unsigned int MapKey(const Kelo7310::CHandle<Kelo7310::CEmap>& map) { return map->GetEmapData().LSH; }

    tagEmapAlarmInfo Record(int channel, const char* text) const {
        tagEmapAlarmInfo info;
        info.iDeviceLSH = static_cast<int>(m_recorder->GetLSH());
        info.iChannelLSH = static_cast<int>(m_channels[channel]->GetLSH());
        info.strAlarmInfo = QString::fromLatin1(text);
        return info;
    }
    QList<QString> Texts(Kelo7310::CHandle<Kelo7310::CStream> camera) const {
        QList<QString> texts;
        m_store->GetAlarmInfo(camera, texts);
        return texts;
    }
    // The texts of the camera's entry in the group's entry.
    QList<QString> EntryTexts(const Kelo7310::CHandle<Kelo7310::CGroup>& group,
                              const Kelo7310::CHandle<Kelo7310::CStream>& camera) const {
        for (const tagEmapGroupAlarm& entry : m_store->GetStore()) {
            if (!(entry.hGroup == group)) {
                continue;
            }
            for (const tagEmapStreamAlarm& cameraEntry : entry.listStreamAlarm) {
                if (cameraEntry.hStream == camera) {
                    return cameraEntry.listAlarmInfo;
                }
            }
        }
        return {QStringLiteral("<no entry>")};
    }

    Kelo7310::CHandle<Kelo7310::CDevice> m_recorder;
    std::vector<Kelo7310::CHandle<Kelo7310::CChannel>> m_channels;
    Kelo7310::CHandle<Kelo7310::CGroup> m_hall, m_yard, m_dock;
    Kelo7310::CHandle<Kelo7310::CStream> m_gate, m_door, m_pier, m_gateTwin, m_crane;
    Kelo7310::CHandle<Kelo7310::CEmap> m_hallMap, m_yardMap;
    CGroupModel* m_groupModel = nullptr;
    QGraphicsScene m_scene;
    CEMapNode* m_picture = nullptr;
    std::unique_ptr<CEMapStreamAlarm> m_store;
};

}  // namespace kelotest

#endif
