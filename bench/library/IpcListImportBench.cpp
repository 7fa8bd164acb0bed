// A 256-camera list imported into a recorder with 256 IP channels through
// the import dialog, from its Import button to "Import succeed." (the
// device's session answering all at once: step period 0), against the
// device's session alone: the same request, the same file read and checked
// and the same four group writes, through a bare callback. What the dialog
// adds (its reports crossing to the GUI thread, the busy dialog) should
// keep the whole within 2x the session. The four group writes (1063, one
// per 64 channels) and a bare pass of the XML reader over the file show
// what the writes and the file's reading cost on their own: no import can
// come near the writes alone, since it must read the file first.
// The CPU figures are the whole process's, the session's thread with the
// rest, so that they still tell on a loaded machine.

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDialog>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QXmlStreamReader>

#include <algorithm>
#include <condition_variable>
#include <cstring>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "BenchApplication.h"
#include "CDevConfigUnify.h"
#include "Public/CModalSeam.h"
#include "Public/ComboBox/CPathComboBox.h"
#include "Public/Dialog/ChaseDialog.h"
#include "XRNetSDK.h"
#include "ipc/CImportExportIPCConfig.h"
#include "simctl/SimControl.h"
#include "simctl/SimDeviceControl.h"
#include "xrnetsdk/NetSdkIpcList.h"

namespace {

constexpr int kIpcListBenchCameras = 256;

QString IpcListBenchAddress(int camera) { return QStringLiteral("10.1.%1.%2").arg(camera / 200).arg(camera % 200 + 1); }

// The recorder, logged in once, and the list file of its 256 cameras.
struct IpcListBenchWorld {
    LONG login = -1;
    QTemporaryDir folder;
    QString file;

    IpcListBenchWorld() {
        simctl::Reset();
        std::string error;
        simctl::LoadScenarioText(R"({"devices": [{"id": "nvr", "address": "192.0.2.10", "password": "Pass1234",
            "deviceType": 2201, "ipChannels": 256, "firstIpChannel": 33}]})",
                                 &error);
        ROV_OVO_Dazo();
        simctl::SetIpcImportStepMs("", 0);
        NET_DVR_DEVICEINFO_V30 info{};
        login = NET_DVR_Login_V30("192.0.2.10", 8000, "admin", "Pass1234", &info);
        QByteArray xml =
            "<?xml version=\"1.0\"?>\n<Workbook xmlns=\"urn:schemas-microsoft-com:office:spreadsheet\" "
            "xmlns:ss=\"urn:schemas-microsoft-com:office:spreadsheet\"><Worksheet><Table>\n"
            "<Row><Cell><Data>2201</Data></Cell><Cell><Data>English</Data></Cell></Row>\n<Row><Cell><Data>No."
            "</Data></Cell></Row>\n";
        for (int camera = 0; camera < kIpcListBenchCameras; ++camera) {
            const QStringList cells = {
                QString::number(camera + 1), IpcListBenchAddress(camera), "8000", "0", "admin", "Cam12345", "1", "0"};
            xml += "<Row>";
            for (const QString& cell : cells) {
                xml += "<Cell><Data>" + cell.toUtf8() + "</Data></Cell>";
            }
            xml += "</Row>\n";
        }
        xml += "</Table></Worksheet></Workbook>\n";
        file = QDir(folder.path()).filePath(QStringLiteral("cameras.xls"));
        QFile out(file);
        if (out.open(QIODevice::WriteOnly)) {
            out.write(xml);
        }
    }
};

IpcListBenchWorld& IpcListBench() {
    static IpcListBenchWorld* world = new IpcListBenchWorld();
    return *world;
}

void BM_IpcListImportThroughTheDialog(benchmark::State& state) {
    StartBenchApplication();
    IpcListBenchWorld& world = IpcListBench();
    YKConfig::CDevConfigUnify hub(1);
    hub.SetUserID(world.login);
    YKConfig::CModalSeam::ScopedHooks hooks([](YKConfig::CModalSeam::Kind, const QString&, const QString&,
                                               QMessageBox::StandardButtons) { return QMessageBox::Ok; },
                                            [](QDialog& dialog) {
                                                // The GUI thread sleeps until the session's reports arrive.
                                                while (dialog.result() != QDialog::Accepted) {
                                                    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
                                                }
                                                return dialog.result();
                                            });
    for (auto _ : state) {
        // Timed from the Import button: the dialog is there before it.
        state.PauseTiming();
        auto dialog = std::make_unique<YKConfig::CImportExportIPCConfig>(nullptr);
        dialog->SetDevConfigUnify(&hub);
        dialog->findChild<YKConfig::CPathComboBox*>(QStringLiteral("m_pcomboBox_Import"))->addItem(world.file);
        auto* import = dialog->findChild<QPushButton*>(QStringLiteral("m_ppushButton_Import"));
        auto* label = dialog->findChild<QLabel*>(QStringLiteral("label_ImportState"));
        state.ResumeTiming();
        import->click();
        state.PauseTiming();
        const bool succeeded = label->text() == QLatin1String("Import succeed.");
        dialog.reset();
        state.ResumeTiming();
        if (!succeeded) {
            state.SkipWithError("the import did not succeed");
            break;
        }
    }
}
BENCHMARK(BM_IpcListImportThroughTheDialog)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();

// The device's session alone, for the note on where the dialog's time goes:
// its request, the file's reading and checking, the four groups written,
// and its states through a bare callback.
void BM_IpcListImportSessionAlone(benchmark::State& state) {
    IpcListBenchWorld& world = IpcListBench();
    struct Done {
        std::mutex mutex;
        std::condition_variable changed;
        bool succeeded = false;
        static void Callback(DWORD type, void*, DWORD, void* user) {
            auto* done = static_cast<Done*>(user);
            if (type == NET_DVR_IPC_CFG_IMPORT_SUCCESS) {
                std::lock_guard<std::mutex> lock(done->mutex);
                done->succeeded = true;
                done->changed.notify_all();
            }
        }
    };
    std::vector<char> request(292, '\0');
    const QByteArray path = world.file.toUtf8();
    std::memcpy(request.data(), path.constData(), std::min<size_t>(255, static_cast<size_t>(path.size())));
    for (auto _ : state) {
        Done done;
        const LONG handle = NET_DVR_StartRemoteConfig(world.login, NET_DVR_IPC_CFG_FILE_IMPORT, request.data(), 292,
                                                      &Done::Callback, &done);
        {
            std::unique_lock<std::mutex> lock(done.mutex);
            done.changed.wait(lock, [&] { return done.succeeded; });
        }
        NET_DVR_StopRemoteConfig(handle);
    }
}
BENCHMARK(BM_IpcListImportSessionAlone)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();

// The least any reading of the file costs: its bytes through the XML
// stream reader the recorder reads it with, token by token, nothing kept.
// The import cannot come below this, whatever the dialog does.
void BM_IpcListFileTokensAlone(benchmark::State& state) {
    IpcListBenchWorld& world = IpcListBench();
    QFile in(world.file);
    if (!in.open(QIODevice::ReadOnly)) {
        state.SkipWithError("the list file is not there");
        return;
    }
    const QByteArray bytes = in.readAll();
    for (auto _ : state) {
        QXmlStreamReader xml(bytes);
        int tokens = 0;
        while (!xml.atEnd()) {
            xml.readNext();
            ++tokens;
        }
        benchmark::DoNotOptimize(tokens);
        if (xml.hasError()) {
            state.SkipWithError("the list file is not well-formed");
            break;
        }
    }
}
BENCHMARK(BM_IpcListFileTokensAlone)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();

void BM_IpcListFourGroupWrites(benchmark::State& state) {
    IpcListBenchWorld& world = IpcListBench();
    std::vector<NET_DVR_IPPARACFG_V40> groups(4);
    for (int group = 0; group < 4; ++group) {
        DWORD returned = 0;
        NET_DVR_GetDVRConfig(world.login, 1062, group, &groups[group], sizeof(groups[group]), &returned);
        for (int slot = 0; slot < 64; ++slot) {
            const std::string address = IpcListBenchAddress(group * 64 + slot).toStdString();
            NET_DVR_IPDEVINFO& dev = groups[group].struIPDevInfo[slot];
            std::memset(&dev, 0, sizeof(dev));
            dev.byEnable = 1;
            std::strncpy(dev.sUserName, "admin", sizeof(dev.sUserName));
            std::strncpy(dev.sPassword, "Cam12345", sizeof(dev.sPassword));
            std::strncpy(dev.struIP.sIpV4, address.c_str(), sizeof(dev.struIP.sIpV4) - 1);
            dev.wPort = 8000;
            NET_DVR_STREAM_MODE& mode = groups[group].struStreamMode[slot];
            std::memset(&mode, 0, sizeof(mode));
            mode.uGetStream.struChanInfo.byIPID = static_cast<BYTE>(slot + 1);
            mode.uGetStream.struChanInfo.byChannel = 1;
        }
    }
    for (auto _ : state) {
        for (int group = 0; group < 4; ++group) {
            if (!NET_DVR_SetDVRConfig(world.login, 1063, group, &groups[group], sizeof(groups[group]))) {
                state.SkipWithError("a group write failed");
                return;
            }
        }
    }
}
BENCHMARK(BM_IpcListFourGroupWrites)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();

}  // namespace
