#ifndef KELO_TESTS_UI_DEVICEMANAGE_DEVICEPAGEFIXTURE_H
#define KELO_TESTS_UI_DEVICEMANAGE_DEVICEPAGEFIXTURE_H

#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>
#include <QSortFilterProxyModel>
#include <QLineEdit>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ui/ActivationSteps.h"
#include "ui/BusinessRelatedFixture.h"
#include "orbis/CActiveDeviceDialog.h"
#include "DeviceManage/CDeviceManage.h"
#include "ResourceModel/CModelManager.h"
#include "Public/CModalSeam.h"
#include "Public/Dialog/CWarningDlg.h"
#include "Public/Dialog/ChaseDialog.h"
#include "Public/Table/CTableView.h"
#include "ResourceModel/CGroupModel.h"
#include "ResourceModel/CMainviewGroupModel.h"
#include "ResourceModel/DeviceModel.h"
#include "ResourceModel/EmapModel.h"
#include "XRNetSDK.h"
#include "ResourceModel/CPlaybackGroupModel.h"
#include "simctl/SimControl.h"

namespace kelotest {

// A recorder of eight cameras, a camera, and three cameras still waiting for
// their first password.
inline const char* DevicePageScenario() {
    return R"({
  "devices": [
    { "id": "nvr8", "address": "192.0.2.40", "password": "Pass1234", "serial": "SN-NVR8", "deviceType": 2201,
      "analogChannels": 8 },
    { "id": "cam", "address": "192.0.2.41", "password": "Pass1234", "serial": "SN-CAM", "deviceType": 31,
      "analogChannels": 1 },
    { "id": "new1", "address": "192.0.2.51", "activated": false, "serial": "SN-NEW1", "deviceType": 31,
      "analogChannels": 1 },
    { "id": "new2", "address": "192.0.2.52", "activated": false, "serial": "SN-NEW2", "deviceType": 31,
      "analogChannels": 1 },
    { "id": "new3", "address": "192.0.2.53", "activated": false, "serial": "SN-NEW3", "deviceType": 31,
      "analogChannels": 1 }
  ]
})";
}

// The device list page's world: the shared device, group and event models,
// the logged-in super user, and every modal dialog answered here.
class DevicePageFixture : public BusinessRelatedFixture {
protected:
    void SetUp() override {
        BusinessRelatedFixture::SetUp();
        std::string error;
        ASSERT_TRUE(simctl::LoadScenarioText(DevicePageScenario(), &error)) << error;
        auto* models = Kelo7310::CSingleton<CModelManager>::Instance();
        models->Clear();
        models->AddModel(CModelManager::kDeviceModel, new DeviceModel(nullptr));
        models->AddModel(CModelManager::kGroupModel, new CGroupModel(nullptr));
        models->AddModel(CModelManager::kMainviewGroupModel, new CMainviewGroupModel(nullptr));
        models->AddModel(CModelManager::kEmapModel, new EmapModel(nullptr));
        models->AddModel(CModelManager::kPlaybackGroupModel, new CPlaybackGroupModel(nullptr));
        models->AddModel(CModelManager::kEventModel, new CEventModel(nullptr));
        m_rowsBefore = Events()->rowCount();
        ASSERT_TRUE(Users()->Login("root", "rootpw"));
        m_hooks = std::make_unique<CModalSeam::ScopedHooks>(CModalSeam::MessageHook(),
                                                            [this](QDialog& dialog) { return Answer(dialog); });
    }
    void TearDown() override {
        m_hooks.reset();
        QCoreApplication::processEvents();
        auto* models = Kelo7310::CSingleton<CModelManager>::Instance();
        models->Clear();
        models->AddModel(CModelManager::kEventModel, new CEventModel(nullptr));
        simctl::Reset();
        BusinessRelatedFixture::TearDown();
    }

    static DeviceModel* Devices() {
        return qobject_cast<DeviceModel*>(
            Kelo7310::CSingleton<CModelManager>::Instance()->GetModel(CModelManager::kDeviceModel));
    }
    static CGroupModel* GroupModel(int number) {
        return qobject_cast<CGroupModel*>(Kelo7310::CSingleton<CModelManager>::Instance()->GetModel(number));
    }

    // A registered device, logged in once and listed as the start-up login
    // would list it.
    static Kelo7310::CHandle<Kelo7310::CDevice> Register(const char* name, const char* address,
                                                         const char* password = "Pass1234") {
        Kelo7310::CHandle<Kelo7310::CDevice> device = AddByIP(name, address, 8000, password);
        EXPECT_FALSE(device.Empty()) << name;
        if (device.Empty()) {
            return device;
        }
        const bool in = device->Login();
        Devices()->AddDevice(device, in);
        return device;
    }

    // The toasts asked for since the last call, each of which also added its
    // event row (a row shows line feeds as blanks).
    std::vector<QString> Notices() {
        QCoreApplication::processEvents();
        std::vector<QString> rows;
        for (int row = Events()->rowCount() - m_rowsBefore - 1; row >= 0; --row) {
            rows.push_back(Events()->index(row, 1).data().toString());
        }
        std::vector<QString> flattened;
        for (const QString& toast : m_toasts) {
            flattened.push_back(QString(toast).replace(QLatin1Char('\n'), QLatin1Char(' ')));
        }
        EXPECT_EQ(flattened, rows) << "every toast has its row";
        m_rowsBefore = Events()->rowCount();
        std::vector<QString> toasts;
        toasts.swap(m_toasts);
        return toasts;
    }

    // Selects exactly these table rows, the first of them current.
    static void Select(CDeviceManage& page, std::initializer_list<int> rows) {
        QItemSelectionModel* selection = Table(page)->selectionModel();
        selection->clearSelection();
        bool first = true;
        for (int row : rows) {
            const QModelIndex index = page.Proxy()->index(row, 0);
            if (first) {
                selection->setCurrentIndex(index, QItemSelectionModel::NoUpdate);
                first = false;
            }
            selection->select(index, QItemSelectionModel::Select | QItemSelectionModel::Rows);
        }
    }
    static CTableView* Table(CDeviceManage& page) { return page.findChild<CTableView*>("m_pTreeView"); }
    static QPushButton* Button(CDeviceManage& page, const char* name) {
        QPushButton* button = page.findChild<QPushButton*>(name);
        EXPECT_NE(nullptr, button) << name;
        return button;
    }
    static QString Cell(CDeviceManage& page, int row, int column) {
        return page.Proxy()->index(row, column).data().toString();
    }
    static int RowOf(CDeviceManage& page, const QString& name) {
        for (int row = 0; row < page.Proxy()->rowCount(); ++row) {
            if (Cell(page, row, 0) == name) {
                return row;
            }
        }
        return -1;
    }
    // How the modal dialogs answer.
    std::function<int(CActiveDeviceDialog&)> m_activate = [](CActiveDeviceDialog&) { return QDialog::Rejected; };
    std::function<int(ChaseDialog&)> m_busy = [](ChaseDialog& busy) { return WaitForBusyEnd(busy); };
    std::function<int(QDialog&)> m_other;
    int m_questionAnswer = 1;
    std::vector<QString> m_asked;

private:
    int Answer(QDialog& dialog) {
        if (auto* question = qobject_cast<CWarningDlg*>(&dialog)) {
            QLabel* label = question->findChild<QLabel*>(QStringLiteral("m_pInfoLabel"));
            m_asked.push_back(label != nullptr ? label->text() : QString());
            return m_questionAnswer;
        }
        if (auto* busy = qobject_cast<ChaseDialog*>(&dialog)) {
            m_asked.push_back(busy->GetTitle());
            return m_busy(*busy);
        }
        if (auto* activate = qobject_cast<CActiveDeviceDialog*>(&dialog)) {
            m_asked.push_back(activate->GetTitle());
            return m_activate(*activate);
        }
        if (m_other) {
            return m_other(dialog);
        }
        ADD_FAILURE() << "unexpected dialog " << dialog.metaObject()->className();
        return QDialog::Rejected;
    }

    std::unique_ptr<CModalSeam::ScopedHooks> m_hooks;
};

}  // namespace kelotest

#endif
