/*
 * Prepares one simulated device, fresh shared models and scripted dialog answers for tests that
 * add devices, and runs the batch worker under the held clock. SetUp builds on the business
 * fixture, then replaces the models and takes its baselines from the new state. From there, model
 * insertions land in m_rows, while dialogs go to m_changeBusy or m_answer. RunBatch drives a
 * CAddDeviceThread from the GUI thread and returns its signals as an Outcome. TearDown detaches
 * the dialog hooks before it takes the shared state apart.
 */
#ifndef KELO_TESTS_UI_ADDDEVICE_ADDDEVICEFIXTURE_H
#define KELO_TESTS_UI_ADDDEVICE_ADDDEVICEFIXTURE_H

#include <QCoreApplication>
#include <QThread>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "module/PlayerTestHelpers.h"
#include "sim/AdvanceClock.h"
#include "ui/ActivationSteps.h"
#include "ui/BusinessRelatedFixture.h"
#include "ui/DeviceChangeSteps.h"
#include "DeviceManage/CAddDeviceThread.h"
#include "ResourceModel/CModelManager.h"
#include "Alarm/Core/CAlarmMgr.h"
#include "Public/CModalSeam.h"
#include "Public/CTemporaryMgr.h"
#include "ResourceModel/CGroupModel.h"
#include "ResourceModel/CMainviewGroupModel.h"
#include "ResourceModel/DeviceModel.h"
#include "ResourceModel/EmapModel.h"
#include "ResourceModel/NVRModel.h"
#include "XRNetSDK.h"
#include "orbis/OrbisSearchRules.h"
#include "orbis/UiORBIS_DEVICE_INFO.h"
#include "ResourceModel/CPlaybackGroupModel.h"
#include "simctl/SimControl.h"

namespace kelotest {

// The shared models device management changes, with every row they take
// recorded: which model, and whether it came on the GUI thread.
class AddDeviceFixture : public BusinessRelatedFixture {
protected:
    // One insertion of top-level rows: model is the CModelManager number and row the first index
    // inserted, so several rows inserted at once make a single entry.
    struct ModelRow {
        int model;
        int row;
        bool onGuiThread;
    };

    void SetUp() override {
        BusinessRelatedFixture::SetUp();
        std::string error;
        ASSERT_TRUE(simctl::AddDevice(R"({ "id": "store", "address": "192.0.2.50", "password": "Pass1234",
                                          "serial": "SN-STORE", "deviceType": 202 })",
                                      &error))
            << error;
        auto* models = Models();
        // The manager is a singleton that outlives the test, so whatever models it held are
        // dropped before this test's own go in.
        models->Clear();
        models->AddModel(CModelManager::kEventModel, new CEventModel(nullptr));
        models->AddModel(CModelManager::kDeviceModel, new DeviceModel(nullptr));
        models->AddModel(CModelManager::kNVRModel, new NVRModel(nullptr));
        models->AddModel(CModelManager::kGroupModel, new CGroupModel(nullptr));
        models->AddModel(CModelManager::kEmapModel, new EmapModel(nullptr));
        models->AddModel(CModelManager::kMainviewGroupModel, new CMainviewGroupModel(nullptr));
        models->AddModel(CModelManager::kPlaybackGroupModel, new CPlaybackGroupModel(nullptr));
        // The event model is left out here; its new rows are counted from m_rowsBefore instead.
        for (int number :
             {CModelManager::kDeviceModel, CModelManager::kNVRModel, CModelManager::kGroupModel,
              CModelManager::kEmapModel, CModelManager::kMainviewGroupModel, CModelManager::kPlaybackGroupModel}) {
            // Connected without a context object, the lambda runs directly in the thread that
            // inserts the row. That is what makes currentThread() meaningful: a queued delivery
            // would report the GUI thread whoever did the insertion.
            QObject::connect(models->GetModel(number), &QAbstractItemModel::rowsInserted,
                             [this, number](const QModelIndex& parent, int first, int) {
                                 if (!parent.isValid()) {
                                     m_rows.push_back({number, first, QThread::currentThread() == qApp->thread()});
                                 }
                             });
        }
        // The base class took this count from the event model that has just been replaced, so it
        // is taken again from the new one.
        m_rowsBefore = Events()->rowCount();
        m_logsBefore = OperationRows().size();
        // The lambda reads both answers through this at each dialog, so a test may assign
        // m_changeBusy or m_answer after SetUp. Only a busy dialog with the device change's title
        // goes to m_changeBusy; another ChaseDialog goes to m_answer like the rest.
        m_hooks = std::make_unique<CModalSeam::ScopedHooks>(CModalSeam::MessageHook(), [this](QDialog& dialog) {
            ChaseDialog* busy = ChangeBusy(dialog);
            return busy != nullptr ? m_changeBusy(*busy) : m_answer(dialog);
        });
    }
    void TearDown() override {
        // The hook captures this fixture, so it goes first, before events processed below could
        // open a dialog.
        m_hooks.reset();
        simctl::SetCallLatency("NET_DVR_Login_V30", 0);
        // Delivers what is still queued while the models it may concern are registered.
        QCoreApplication::processEvents();
        Models()->Clear();
        // The base fixture's SetUp reads Events()->rowCount() and adds no event model itself, so
        // one has to be left behind for the next test.
        Models()->AddModel(CModelManager::kEventModel, new CEventModel(nullptr));
        Kelo7310::CSingleton<CTemporaryMgr>::Instance()->Clear();
        BusinessRelatedFixture::TearDown();
    }

    static CModelManager* Models() { return Kelo7310::CSingleton<CModelManager>::Instance(); }
    static DeviceModel* Devices() {
        return dynamic_cast<DeviceModel*>(Models()->GetModel(CModelManager::kDeviceModel));
    }
    static NVRModel* Servers() { return dynamic_cast<NVRModel*>(Models()->GetModel(CModelManager::kNVRModel)); }
    static CGroupModel* GroupTree() {
        return dynamic_cast<CGroupModel*>(Models()->GetModel(CModelManager::kGroupModel));
    }

    // Counts what the core's device manager holds, independently of the rows the models show.
    static int RegisteredDevices() {
        std::vector<Kelo7310::CHandle<Kelo7310::CDevice>> all;
        Mgr()->GetAllDevices(all);
        return static_cast<int>(all.size());
    }

    // A device as the search reports it.
    static UiORBIS_DEVICE_INFO Found(const char* address, int port = 8000) {
        UiORBIS_DEVICE_INFO info;
        std::memset(&info, 0, sizeof(info));
        std::memcpy(info.szIpv4, address, std::min(sizeof(info.szIpv4), std::strlen(address)));
        info.iPort = port;
        return info;
    }

    // What one run of the batch reported, in the order it reported it.
    struct Outcome {
        // Holds "add", "import" and "over" as the signals arrive, so a test can check their
        // sequence as well as their contents.
        std::vector<std::string> order;
        QList<unsigned int> added;
        QStringList failed;
        bool max = false;
        QString keyRefusal;
        QStringList importFailed;
    };

    // Runs a batch to its end, stepping the clock while it waits on logins;
    // `during` runs on the GUI thread between steps until it answers true.
    Outcome RunBatch(const QList<UiORBIS_DEVICE_INFO>& devices, int kind, bool import,
                     const QString& password = QStringLiteral("Pass1234"),
                     const std::function<bool(CAddDeviceThread&)>& during = nullptr) {
        Outcome outcome;
        {
            CAddDeviceThread worker(devices, QStringLiteral("admin"), password, kind, import);
            // The worker's signals cross threads and are queued, and Qt can queue a QList<unsigned
            // int> argument only once its type is registered.
            qRegisterMetaType<QList<unsigned int>>("QList<unsigned int>");
            // Lives in the calling thread, so the lambdas below run there and outcome needs no
            // lock. Declared after the worker, it is destroyed first, which cuts the connections
            // before the worker goes.
            QObject context;
            QObject::connect(&worker, &CAddDeviceThread::SignalAddEnd, &context,
                             [&outcome](const QList<unsigned int>& added, const QStringList& failed, bool max,
                                        const QString& keyRefusal) {
                                 outcome.order.push_back("add");
                                 outcome.added = added;
                                 outcome.failed = failed;
                                 outcome.max = max;
                                 outcome.keyRefusal = keyRefusal;
                             });
            QObject::connect(&worker, &CAddDeviceThread::SignalImportEnd, &context,
                             [&outcome](const QStringList& failed) {
                                 outcome.order.push_back("import");
                                 outcome.importFailed = failed;
                             });
            QObject::connect(&worker, &CAddDeviceThread::SignalOver, &context,
                             [&outcome]() { outcome.order.push_back("over"); });
            worker.start();
            // With no during given there is nothing to run, so it counts as done from the start.
            bool duringDone = !during;
            // Queued signals arrive only through processEvents, so each check pumps events before
            // it looks at the order. The wait ends on "over" even if during has not yet answered
            // true; once it has, it is not called again.
            EXPECT_TRUE(kelotest::AdvanceClockUntil([&]() {
                QCoreApplication::processEvents();
                if (!duringDone) {
                    duringDone = during(worker);
                }
                return !outcome.order.empty() && outcome.order.back() == "over";
            }));
        }
        // Events the worker posted to objects other than context may still be pending; they are
        // delivered before the caller looks at models or toasts.
        QCoreApplication::processEvents();
        return outcome;
    }

    std::vector<ModelRow> m_rows;
    // Size of the operation log at the end of SetUp; rows from this index on are the test's own.
    size_t m_logsBefore = 0;
    // How the busy dialog of an add's or a modify's wait for the device is
    // answered: as the dialog would end, once the change is through.
    std::function<int(ChaseDialog&)> m_changeBusy = [](ChaseDialog& busy) { return WaitForBusyEnd(busy); };
    // By default a dialog nobody expected fails the test and is rejected, so the code that opened
    // it goes on instead of waiting for an answer.
    std::function<int(QDialog&)> m_answer = [](QDialog& dialog) {
        ADD_FAILURE() << "unexpected dialog " << dialog.metaObject()->className();
        return static_cast<int>(QDialog::Rejected);
    };

private:
    std::unique_ptr<CModalSeam::ScopedHooks> m_hooks;
};

}  // namespace kelotest

#endif
