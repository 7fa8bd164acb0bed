#ifndef KELO_TESTS_UI_ELECTRONICMAP_EMAPPAGEFIXTURE_H
#define KELO_TESTS_UI_ELECTRONICMAP_EMAPPAGEFIXTURE_H

#include <QApplication>
#include <QFrame>
#include <QGraphicsView>
#include <QLabel>
#include <QSlider>
#include <QStackedWidget>
#include <QToolButton>
#include <QCoreApplication>
#include <QImage>
#include <QPushButton>
#include <QStandardItemModel>

#include <functional>
#include <memory>
#include <string>

#include "EMapAlarmFixture.h"
#include "ElectronicMap/CEMapAddDialog.h"
#include "ElectronicMap/CElectronicMap.h"
#include "Public/Base/CTimerFactory.h"
#include "Public/CModalSeam.h"
#include "ResourceModel/EmapModel.h"
#include "TestDir.h"
#include "ResourceModel/CEMapGroupView.h"
#include "Public/LineEdit/CSearchLineEdit.h"

namespace kelotest {

template <class T>
T* EMapWidget(const QWidget& page, const char* name) {
    T* found = page.findChild<T*>(QString::fromLatin1(name));
    EXPECT_NE(nullptr, found) << name;
    return found;
}

// The alarm fixture's groups with real pictures: the hall's map is 1600 x
// 1200 (larger than the view) with the gate and the door placed on it and
// hot regions to the yard and to the gate house; the yard's map is 300 x
// 200 (smaller than the view) with nothing on it; the hall also holds a
// third camera, "side", not placed. The page is shown at its form's size.
class EMapPageFixture : public EMapAlarmFixture {
protected:
    void SetUp() override {
        EMapAlarmFixture::SetUp();
        m_side = m_hall->CreateStream(m_channels[2], 2);
        ASSERT_TRUE(m_side->SetName("side"));
        ASSERT_TRUE(m_gate->SetName("gate"));
        ASSERT_TRUE(m_door->SetName("door"));
        m_gateHouse = Groups()->CreateGroup("gate house");
        m_gateHouseMap = Emaps()->CreateEmap(m_gateHouse, Picture("house.png", 400, 300).toStdString());
        ASSERT_TRUE(m_hallMap->SetFilePath(Picture("hall.png", 1600, 1200).toStdString()));
        ASSERT_TRUE(m_yardMap->SetFilePath(Picture("yard.png", 300, 200).toStdString()));
        m_gateSpot = Place(m_gate, "gate north", 100, 100);
        m_doorSpot = Place(m_door, "door", 400, 300);
        m_toYard = m_hallMap->CreateHotZone("to yard", 600, 200, 0xFF00FF00u, 0, MapKey(m_yardMap));
        m_toHouse = m_hallMap->CreateHotZone("to house", 700, 500, 0xFF0000FFu, 1, MapKey(m_gateHouseMap));
        ResetModels();
        Models()->AddModel(CModelManager::kEmapModel, new EmapModel(nullptr));
        m_model = static_cast<EmapModel*>(Models()->GetModel(CModelManager::kEmapModel));
        MakePage();
    }
    void TearDown() override {
        m_page.reset();
        QCoreApplication::processEvents();
        EMapAlarmFixture::TearDown();
    }

    void MakePage() {
        m_page = std::make_unique<CElectronicMap>();
        m_page->resize(1048, 726);
        m_page->show();
        QCoreApplication::processEvents();
    }
    QString Picture(const char* name, int width, int height) {
        const QString path = QString::fromStdString(m_dir.File(name));
        QImage picture(width, height, QImage::Format_RGB32);
        picture.fill(QColor(200, 190, 160));
        EXPECT_TRUE(picture.save(path, "PNG"));
        return path;
    }
    Kelo7310::CHandle<Kelo7310::CHotSpot> Place(const Kelo7310::CHandle<Kelo7310::CStream>& camera, const char* name,
                                                int x, int y) {
        Kelo7310::CHandle<Kelo7310::CHotSpot> spot = m_hallMap->CreateHotSpot(camera);
        EXPECT_FALSE(spot.Empty());
        spot->SetName(name);
        spot->SetPosition(x, y);
        return spot;
    }

    // A widget of the page's form by its object name.
    template <class T>
    T* W(const char* name) const {
        return EMapWidget<T>(*m_page, name);
    }
    QModelIndex GroupIndex(const Kelo7310::CHandle<Kelo7310::CGroup>& group) const {
        return m_model->GetGroupIndex(group);
    }
    QModelIndex CameraIndex(const Kelo7310::CHandle<Kelo7310::CStream>& camera) const {
        return m_model->GetStreamIndex(camera);
    }
    // A press on the tree row.
    void Press(const QModelIndex& index) {
        W<CEMapGroupView>("m_pGroupsTree")->setCurrentIndex(index);
        m_page->ClickedGroup(index);
    }
    // The hot spot item showing the name, null when none does.
    CCameraNode* Spot(const QString& name) const {
        for (int i = 0; i < m_page->GetCameraNodeCount(); ++i) {
            if (m_page->GetCameraNodes()[i]->GetCameraText() == name) {
                return m_page->GetCameraNodes()[i];
            }
        }
        return nullptr;
    }
    void EnterEditMode() {
        W<QToolButton>("m_pBtnEditEMap")->click();
        ASSERT_TRUE(m_page->IsEditMode());
    }
    void LoginOperator() { ASSERT_TRUE(Users()->Login("op", "oppw")); }
    // Answers every question with `answer` and runs `act` on each dialog.
    static std::unique_ptr<CModalSeam::ScopedHooks> Answer(int answer, std::function<int(QDialog&)> act = nullptr) {
        return std::make_unique<CModalSeam::ScopedHooks>(
            [](CModalSeam::Kind, const QString&, const QString&, QMessageBox::StandardButtons) {
                return QMessageBox::Ok;
            },
            [answer, act](QDialog& dialog) { return act ? act(dialog) : answer; });
    }
    static void Tick(QDialog& dialog, int row) {
        auto& add = static_cast<CEMapAddDialog&>(dialog);
        add.GetTableModel()->item(row, 0)->setCheckState(Qt::Checked);
    }
    static int RowOf(QDialog& dialog, const QString& name) {
        auto& add = static_cast<CEMapAddDialog&>(dialog);
        for (int row = 0; row < add.GetTableModel()->rowCount(); ++row) {
            if (add.GetTableModel()->index(row, 0).data().toString() == name) {
                return row;
            }
        }
        return -1;
    }
    static int Confirm(QDialog& dialog) {
        dialog.show();
        if (auto* ok = dialog.findChild<QPushButton*>(QStringLiteral("m_pConfirmBtn"))) {
            ok->click();
        }
        return dialog.result();
    }

    TestDir m_dir;
    Kelo7310::CHandle<Kelo7310::CStream> m_side;
    Kelo7310::CHandle<Kelo7310::CGroup> m_gateHouse;
    Kelo7310::CHandle<Kelo7310::CEmap> m_gateHouseMap;
    Kelo7310::CHandle<Kelo7310::CHotSpot> m_gateSpot, m_doorSpot;
    Kelo7310::CHandle<Kelo7310::CHotZone> m_toYard, m_toHouse;
    EmapModel* m_model = nullptr;
    std::unique_ptr<CElectronicMap> m_page;
};

}  // namespace kelotest

#endif
