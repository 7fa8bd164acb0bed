#ifndef KELO_TESTS_UI_ORBIS_ORBISFIXTURE_H
#define KELO_TESTS_UI_ORBIS_ORBISFIXTURE_H

#include <QCoreApplication>
#include <QFileDialog>
#include <QHeaderView>

#include <algorithm>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ui/ActivationSteps.h"
#include "ui/BusinessRelatedFixture.h"
#include "orbis/CActiveDeviceDialog.h"
#include "ResourceModel/CModelManager.h"
#include "Orbis.h"
#include "Public/CModalSeam.h"
#include "Public/Dialog/CWarningDlg.h"
#include "Public/Dialog/ChaseDialog.h"
#include "Public/Table/CTableView.h"
#include "ResourceModel/DeviceModel.h"
#include "ResourceModel/NVRModel.h"
#include "XRNetSDK.h"
#include "orbis/COrbisComebackDlg.h"
#include "orbis/QtOrbis.h"
#include "orbis/QtOrbisItemModel.h"
#include "simctl/SimControl.h"
#include "simctl/SimLanSearchControl.h"

namespace kelotest {

// Devices of the local network: two activated cameras, one inactive camera
// and a storage server.
inline const char* OrbisScenario() {
    return R"({
  "devices": [
    { "id": "a", "address": "10.0.0.2", "password": "Pass1234", "serial": "SN-A", "mac": "02:4b:53:00:00:0a",
      "deviceType": 31, "deviceTypeName": "BX-2MP", "analogChannels": 1,
      "search": { "ability": 96, "gateway": "10.0.0.1", "ipv6": "fd00::2", "ipv6Gateway": "fd00::1",
                  "ipv6Prefix": 64, "netFlag": 2, "bootTime": "2026-03-01 10:00:00" } },
    { "id": "b", "address": "9.0.0.1", "activated": false, "serial": "SN-B", "mac": "02:4b:53:00:00:0b",
      "deviceType": 30, "deviceTypeName": "BX-2MP", "analogChannels": 1 },
    { "id": "c", "address": "172.16.5.20", "password": "Pass1234", "serial": "SN-C", "mac": "02:4b:53:00:00:0c",
      "deviceType": 31, "deviceTypeName": "DM-4MP", "analogChannels": 1, "search": { "securityCode": "SC-9" } },
    { "id": "store", "address": "192.0.2.50", "password": "Pass1234", "serial": "SN-STORE", "deviceType": 202,
      "search": { "type": 40704 } }
  ]
})";
}

// The search dialog's world: the shared device, storage-server and event
// models, the notification service, and every modal dialog answered here.
class OrbisFixture : public BusinessRelatedFixture {
protected:
    void SetUp() override {
        BusinessRelatedFixture::SetUp();
        LoadLan(OrbisScenario());
        auto* models = Kelo7310::CSingleton<CModelManager>::Instance();
        models->Clear();
        models->AddModel(CModelManager::kDeviceModel, new DeviceModel(nullptr));
        models->AddModel(CModelManager::kNVRModel, new NVRModel(nullptr));
        models->AddModel(CModelManager::kEventModel, new CEventModel(nullptr));
        m_rowsBefore = Events()->rowCount();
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

    static void LoadLan(const char* scenario) {
        std::string error;
        ASSERT_TRUE(simctl::LoadScenarioText(scenario, &error)) << error;
        ASSERT_TRUE(ROV_OVO_Dazo());
    }

    // Reports of the search delivered and handled.
    static void Pump() {
        simctl::WaitIdle();
        QCoreApplication::processEvents();
    }

    std::vector<QString> Toasts() {
        QCoreApplication::processEvents();
        std::vector<QString> toasts;
        toasts.swap(m_toasts);
        return toasts;
    }

    static QtOrbisItemModel* Table(QtOrbis& dialog) { return dialog.TableModel(); }
    static QString Cell(QtOrbis& dialog, int row, int column) {
        const QStandardItem* item = dialog.TableModel()->item(row, column);
        return item != nullptr ? item->text() : QString();
    }
    static std::vector<QString> Column(QtOrbis& dialog, int column) {
        std::vector<QString> cells;
        for (int row = 0; row < dialog.TableModel()->rowCount(); ++row) {
            cells.push_back(Cell(dialog, row, column));
        }
        return cells;
    }
    static int RowOf(QtOrbis& dialog, const QString& serial) {
        for (int row = 0; row < dialog.TableModel()->rowCount(); ++row) {
            if (Cell(dialog, row, QtOrbisItemModel::ColumnSerial) == serial) {
                return row;
            }
        }
        return -1;
    }
    static CTableView* View(QtOrbis& dialog) { return dialog.findChild<CTableView*>("tableWidgetDevice"); }
    template <class T = QWidget>
    static T* Field(QWidget& dialog, const char* name) {
        T* widget = dialog.findChild<T*>(name);
        EXPECT_NE(nullptr, widget) << name;
        return widget;
    }
    // Selects exactly these rows, the first of them current.
    static void Select(QtOrbis& dialog, std::initializer_list<int> rows) {
        CTableView* view = View(dialog);
        view->selectionModel()->clearSelection();
        bool first = true;
        for (int row : rows) {
            const QModelIndex index = dialog.TableModel()->index(row, 0);
            if (first) {
                view->selectionModel()->setCurrentIndex(index, QItemSelectionModel::NoUpdate);
                first = false;
            }
            view->selectionModel()->select(index, QItemSelectionModel::Select | QItemSelectionModel::Rows);
        }
    }

    // A report of the search library as a device would send it.
    static ORBIS_DEVICE_INFO Report(int kind, const char* serial, const char* ip, uint32_t type = 31,
                                    uint32_t port = 8000, bool inactive = false) {
        ORBIS_DEVICE_INFO info;
        std::memset(&info, 0, sizeof(info));
        info.iResult = kind;
        std::memcpy(info.szSerialNO, serial, std::min(sizeof(info.szSerialNO), std::strlen(serial)));
        std::memcpy(info.szIPv4Address, ip, std::min(sizeof(info.szIPv4Address), std::strlen(ip)));
        std::strncpy(info.szDevDesc, "BX-2MP", sizeof(info.szDevDesc));
        std::strncpy(info.szBootTime, "2026-03-10 07:00:00", sizeof(info.szBootTime));
        info.dwDeviceType = type;
        info.dwPort = port;
        info.byNotActivated = inactive ? 1 : 0;
        return info;
    }
    static void Deliver(QtOrbis& dialog, const ORBIS_DEVICE_INFO& info) {
        OrbisDataCallBack(&info, &dialog);
        QCoreApplication::processEvents();
    }

    // How the modal dialogs answer.
    std::function<QString(QFileDialog&)> m_fileAnswer = [](QFileDialog&) { return QString(); };
    std::function<int(CActiveDeviceDialog&)> m_activate = [](CActiveDeviceDialog&) { return QDialog::Rejected; };
    std::function<int(COrbisComebackDlg&)> m_reset = [](COrbisComebackDlg&) { return QDialog::Rejected; };
    int m_questionAnswer = 1;
    std::vector<QString> m_asked;

private:
    int Answer(QDialog& dialog) {
        if (auto* files = qobject_cast<QFileDialog*>(&dialog)) {
            m_asked.push_back(files->windowTitle());
            const QString answer = m_fileAnswer(*files);
            if (answer.isEmpty()) {
                return QDialog::Rejected;
            }
            files->selectFile(answer);
            return QDialog::Accepted;
        }
        if (auto* question = qobject_cast<CWarningDlg*>(&dialog)) {
            m_asked.push_back(question->GetTitle());
            return m_questionAnswer;
        }
        if (auto* busy = qobject_cast<ChaseDialog*>(&dialog)) {
            m_asked.push_back(busy->GetTitle());
            return WaitForBusyEnd(*busy);
        }
        if (auto* activate = qobject_cast<CActiveDeviceDialog*>(&dialog)) {
            m_asked.push_back(activate->GetTitle());
            return m_activate(*activate);
        }
        if (auto* reset = qobject_cast<COrbisComebackDlg*>(&dialog)) {
            m_asked.push_back(reset->GetTitle());
            return m_reset(*reset);
        }
        ADD_FAILURE() << "unexpected dialog " << dialog.metaObject()->className();
        return QDialog::Rejected;
    }

    std::unique_ptr<CModalSeam::ScopedHooks> m_hooks;
};

}  // namespace kelotest

#endif
