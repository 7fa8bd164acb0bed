// A device that answers a record read with part of the record (fewer bytes
// than asked, or a size word below the record): the whole-device and the
// per-channel accessor take it as a failed read, recorded as wrong data from
// the device, keep the copies they had and send nothing back on a save. A
// batch answer whose call went through with an item refused is that item's
// failed read or write, recorded with the item's status; one whose item
// states half its record in its size word is that item's failed read, as a
// part-record is.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include <gtest/gtest.h>

#include "AbsDevConfigWithSameGet.h"
#include "AbsStreamConfigWithSameGet.h"
#include "AccessorTestFixture.h"
#include "AnalogRealDataConfig.h"
#include "BatchConfigRows.h"
#include "BatchPlan.h"
#include "CDevConfigUnify.h"
#include "CertInfoConfig.h"
#include "FTPV40Config.h"
#include "SecondFTPV40Config.h"
#include "integrated/CAlarmDeviceIntegratedStatus.h"
#include "CMatrix.h"
#include "DeviceArrayConfigClasses.h"
#include "GetDeviceType.h"
#include "HDConfig.h"
#include "IPAlarmInConfig.h"
#include "IPCCustomProConfig.h"
#include "QuotaConfig.h"
#include "RecordAnswer.h"
#include "ResourceUsage.h"
#include "remoteconfig/HttpsCertificateRequest.h"
#include "simctl/SimBatchControl.h"
#include "simctl/SimControl.h"
#include "simctl/SimDeviceControl.h"

namespace partrecord {
namespace {

// The device service record (260 bytes, size word first) and a channel's
// record schedule (508 bytes, size word first).
constexpr uint32_t kServerGet = 3257;
constexpr uint32_t kScheduleGet = 1004;
constexpr int kScheduleChannel = 1;

class CServerProbe : public YKConfig::AbsDevConfigWithSameGet<NET_DVR_DEVSERVER_CFG> {
public:
    CServerProbe() : AbsDevConfigWithSameGet<NET_DVR_DEVSERVER_CFG>(kServerGet, kServerGet + 1, 1) {}
};

class CScheduleProbe : public YKConfig::AbsStreamConfigWithSameGet<NET_DVR_RECORD_V30> {
public:
    CScheduleProbe() : AbsStreamConfigWithSameGet<NET_DVR_RECORD_V30>(kScheduleGet, kScheduleGet + 1) {}
};

class PartRecordTest : public accessortest::AccessorTest {
protected:
    // The device's block for the command with its size word set to `stated`.
    static void StateSize(uint32_t command, int channel, uint32_t stated) {
        std::vector<uint8_t> block;
        ASSERT_TRUE(simctl::ReadDeviceConfig("nvr", command, channel, &block));
        std::memcpy(block.data(), &stated, sizeof(stated));
        ASSERT_TRUE(simctl::WriteDeviceConfig("nvr", command, channel, block));
    }
};

TEST(RecordAnswerTest, AnAnswerIsWholeOnlyWithEveryByteAndNoSmallerSizeWord) {
    struct SCase {
        uint32_t stated;
        size_t returned;
        bool whole;
    };
    const size_t size = sizeof(NET_DVR_DEVSERVER_CFG);
    const SCase cases[] = {
        {static_cast<uint32_t>(size), size, true},      {0, size, true},  // a device that states no size
        {static_cast<uint32_t>(size + 4), size, true},  {static_cast<uint32_t>(size / 2), size, false},
        {static_cast<uint32_t>(size - 1), size, false}, {static_cast<uint32_t>(size), size / 2, false},
        {static_cast<uint32_t>(size), 0, false},
    };
    for (const SCase& c : cases) {
        NET_DVR_DEVSERVER_CFG record{};
        record.dwSize = c.stated;
        EXPECT_EQ(c.whole, YKConfig::RecordAnswer::Whole(record, c.returned)) << c.stated << " " << c.returned;
    }
    // A record without a size word is judged by the bytes alone.
    const NET_DVR_NTPPARA plain{};
    EXPECT_TRUE(YKConfig::RecordAnswer::Whole(plain, sizeof(plain)));
    EXPECT_FALSE(YKConfig::RecordAnswer::Whole(plain, sizeof(plain) - 1));
}

TEST_F(PartRecordTest, APartRecordIsAFailedReadAndNothingIsSentBack) {
    struct SCase {
        const char* what;
        bool halfServer;
        bool halfSchedule;
    };
    const SCase cases[] = {
        {"whole records", false, false},
        {"the device record short by half", true, false},
        {"the channel record short by half", false, true},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_NO_FATAL_FAILURE(StateSize(
            kServerGet, -1, c.halfServer ? sizeof(NET_DVR_DEVSERVER_CFG) / 2 : sizeof(NET_DVR_DEVSERVER_CFG)));
        ASSERT_NO_FATAL_FAILURE(
            StateSize(kScheduleGet, kScheduleChannel,
                      c.halfSchedule ? sizeof(NET_DVR_RECORD_V30) / 2 : sizeof(NET_DVR_RECORD_V30)));
        CYKRemErrorCode::GetInstance()->SetYKRemInterLastError(0, 77);
        simctl::ClearCallLog();

        CServerProbe server;
        server.SetUserID(m_login);
        NET_DVR_DEVSERVER_CFG serverRecord;
        std::memset(&serverRecord, 0x11, sizeof(serverRecord));
        EXPECT_EQ(c.halfServer ? 0 : 1, server.GetConfig(&serverRecord, 0));
        CScheduleProbe schedule;
        schedule.SetUserID(m_login);
        NET_DVR_RECORD_V30 scheduleRecord;
        std::memset(&scheduleRecord, 0x11, sizeof(scheduleRecord));
        EXPECT_EQ(c.halfSchedule ? 0 : 1, schedule.GetConfig(&scheduleRecord, kScheduleChannel, 0));

        if (c.halfServer || c.halfSchedule) {
            EXPECT_EQ(Pair(1, NET_DVR_NETWORK_ERRORDATA), Error());
        } else {
            EXPECT_EQ(Pair(0, 77), Error());
        }
        // The page's buffer keeps what it held.
        const auto* serverBytes = reinterpret_cast<const uint8_t*>(&serverRecord);
        EXPECT_EQ(c.halfServer, serverBytes[sizeof(serverRecord) - 1] == 0x11);
        const auto* scheduleBytes = reinterpret_cast<const uint8_t*>(&scheduleRecord);
        EXPECT_EQ(c.halfSchedule, scheduleBytes[sizeof(scheduleRecord) - 1] == 0x11);

        // A save after a failed read has no device copy to send over.
        schedule.UpdateToDevice(kScheduleChannel);
        if (c.halfSchedule) {
            EXPECT_EQ(0u, simctl::CountCalls("NET_DVR_SetDVRConfig"));
        }
    }
}

// A size word of none, or above the record's size, is a whole record: the
// accessors take it in with its own size in the size word, so what a save
// sends back describes what is sent; every other byte stays as read.
TEST_F(PartRecordTest, AWrongSizeWordIsTakenInAsTheRecordsOwnSize) {
    const uint32_t serverSize = sizeof(NET_DVR_DEVSERVER_CFG);
    const uint32_t scheduleSize = sizeof(NET_DVR_RECORD_V30);
    for (const bool above : {false, true}) {
        SCOPED_TRACE(above ? "above the record" : "none");
        ASSERT_NO_FATAL_FAILURE(StateSize(kServerGet, -1, above ? 2 * serverSize + 4 : 0));
        ASSERT_NO_FATAL_FAILURE(StateSize(kScheduleGet, kScheduleChannel, above ? 2 * scheduleSize + 4 : 0));
        std::vector<uint8_t> serverHeld;
        std::vector<uint8_t> scheduleHeld;
        ASSERT_TRUE(simctl::ReadDeviceConfig("nvr", kServerGet, -1, &serverHeld));
        ASSERT_TRUE(simctl::ReadDeviceConfig("nvr", kScheduleGet, kScheduleChannel, &scheduleHeld));
        std::memcpy(serverHeld.data(), &serverSize, sizeof(serverSize));
        std::memcpy(scheduleHeld.data(), &scheduleSize, sizeof(scheduleSize));

        CServerProbe server;
        server.SetUserID(m_login);
        NET_DVR_DEVSERVER_CFG serverRecord{};
        ASSERT_EQ(1, server.GetConfig(&serverRecord, 0));
        EXPECT_EQ(serverSize, serverRecord.dwSize);
        EXPECT_EQ(0, server.Changed());
        CScheduleProbe schedule;
        schedule.SetUserID(m_login);
        NET_DVR_RECORD_V30 scheduleRecord{};
        ASSERT_EQ(1, schedule.GetConfig(&scheduleRecord, kScheduleChannel, 0));
        EXPECT_EQ(scheduleSize, scheduleRecord.dwSize);
        EXPECT_EQ(0, schedule.Changed(kScheduleChannel));

        ASSERT_EQ(1, server.UpdateToDevice());
        ASSERT_EQ(1, schedule.UpdateToDevice(kScheduleChannel));
        std::vector<uint8_t> serverSent;
        std::vector<uint8_t> scheduleSent;
        ASSERT_TRUE(simctl::ReadDeviceConfig("nvr", kServerGet, -1, &serverSent));
        ASSERT_TRUE(simctl::ReadDeviceConfig("nvr", kScheduleGet, kScheduleChannel, &scheduleSent));
        EXPECT_EQ(serverHeld, serverSent);
        EXPECT_EQ(scheduleHeld, scheduleSent);
    }
}

// The accessors with reads of their own, each cut by the count the device
// returns and by a size word that states half the record. A row reads as
// its page does and then saves what the page would after a read: an edit of
// the record it was given (none when the read failed); a read-only one
// saves untouched. Whole, every row reads, so a cut that changes nothing
// cannot pass.
struct SOwnReadRow {
    const char* what;
    const char* device;  // "nvr", the matrix "matrix" or the alarm panel "alarm"
    uint32_t command;    // the read that is cut, on this channel
    int32_t channel;
    uint32_t size;
    bool sizeWordCut;  // whether the device keeps a block whose size word a test can state
    int readWhenCut;   // 0: the read fails; 1: it succeeds without the part
    std::function<int(LONG login, bool cut)> readThenSave;
};

constexpr const char* kMatrixDevice = R"({"id": "matrix", "address": "192.0.2.130", "password": "Pass1234",
    "deviceType": 100})";
constexpr const char* kAlarmDevice = R"({"id": "alarm", "address": "192.0.2.140", "password": "Pass1234",
    "deviceType": 143, "alarmInputs": 8, "alarmOutputs": 4,
    "panel": {"zones": 8, "triggers": 4, "sirens": 2, "sensors": 4}})";

template <class Accessor, class Record>
int EditAndSave(Accessor& accessor, Record& record, size_t at) {
    reinterpret_cast<uint8_t*>(&record)[at] ^= 0x01;
    accessor.SetConfig(&record);
    return accessor.UpdateToDevice();
}

// The IP alarm inputs read their device parameters and their table in one
// read; a row cuts each.
int ReadIpAlarmInputs(LONG login, bool) {
    YKConfig::IPAlarmInConfig accessor;
    accessor.SetUserID(login);
    auto table = std::make_unique<NET_DVR_IPALARMINCFG>();
    const int read = accessor.GetConfig(table.get(), 0);
    accessor.UpdateToDevice();
    return read;
}

std::vector<SOwnReadRow> OwnReadRows() {
    return {
        {"custom protocols, the third entry", "nvr", 6116, 3, 812, true, 0,
         [](LONG login, bool) {
             YKConfig::IPCCustomProConfig accessor;
             accessor.SetUserID(login);
             auto protocols = std::make_unique<YKConfig::IPCCustomProtocols>();
             const int read = accessor.GetConfig(protocols.get(), 0);
             if (read != 0) {
                 EditAndSave(accessor, *protocols, 2 * 812 + 700);
             }
             return read;
         }},
        {"hard disks after a format", "nvr", 1054, -1, 4760, true, 0,
         [](LONG login, bool) {
             YKConfig::HDConfig accessor;
             accessor.SetUserID(login);
             const int read = accessor.UpdateHDDInfoAfterFormat({0});
             if (read != 0) {
                 NET_DVR_HDCFG disks{};
                 accessor.GetConfig(&disks, 0);
                 EditAndSave(accessor, disks, 4000);
             }
             return read;
         }},
        {"IP alarm inputs, the device parameters", "nvr", 1100, -1, 180, true, 0, ReadIpAlarmInputs},
        {"IP alarm inputs, the table", "nvr", 1050, 0, 2564, true, 0, ReadIpAlarmInputs},
        {"alarm inputs, the device parameters", "nvr", 1100, -1, 180, true, 0,
         [](LONG login, bool) {
             YKConfig::AlarmInConfig accessor;
             accessor.SetUserID(login);
             std::vector<NET_DVR_ALARMINCFG_V30> inputs(160);
             const int read = accessor.GetConfig(inputs.data(), 0);
             if (read != 0) {
                 inputs[0].sAlarmInName[0] ^= 0x01;
                 accessor.SetConfig(inputs.data());
                 accessor.UpdateToDevice();
             }
             return read;
         }},
        // Without the IP table the list is read without IP inputs, and
        // nothing of the table goes back.
        {"alarm inputs, the IP table", "nvr", 1050, 0, 2564, true, 1,
         [](LONG login, bool cut) {
             YKConfig::AlarmInConfig accessor;
             accessor.SetUserID(login);
             std::vector<NET_DVR_ALARMINCFG_V30> inputs(160);
             const int read = accessor.GetConfig(inputs.data(), 0);
             if (cut) {
                 EXPECT_EQ(2, accessor.GetAlarmCount()) << "the analog inputs alone";
             }
             accessor.UpdateToDevice();
             return read;
         }},
        {"the matrix's network record", "matrix", 1000, NET_DVR_MATRIX_CHANNEL, 1956, true, 0,
         [](LONG login, bool) {
             auto matrix = std::make_unique<YKConfig::CMatrix>();
             matrix->Init(login);
             NET_DVR_NETCFG_V30 net;
             std::memset(&net, 0x11, sizeof(net));
             const bool read = matrix->GetMatrixNetInfo(net);
             if (read) {
                 net.byRes[0] ^= 0x01;
                 matrix->SetMatrixNetInfo(net);
             } else {
                 EXPECT_EQ(0x11, reinterpret_cast<const uint8_t*>(&net)[sizeof(net) - 1]) << "left as it was";
             }
             return read ? 1 : 0;
         }},
        // A failed entry is zeroed with no size word, and a save passes it by
        // even when a page filled in its other bytes.
        {"disk quotas, the first channel", "nvr", 1278, 1, 160, true, 1,
         [](LONG login, bool cut) {
             YKConfig::QuotaConfig accessor;
             accessor.SetUserID(login);
             std::vector<NET_DVR_DISK_QUOTA_CFG> quotas(64);
             const int read = accessor.GetConfig(quotas.data(), 0);
             if (cut) {
                 const std::vector<uint8_t> zero(sizeof(NET_DVR_DISK_QUOTA_CFG), 0);
                 EXPECT_EQ(0, std::memcmp(zero.data(), &quotas[0], zero.size())) << "the cut entry zeroed";
             }
             EXPECT_EQ(sizeof(NET_DVR_DISK_QUOTA_CFG), quotas[1].dwSize) << "the next entry read";
             quotas[0].byRes1[0] ^= 0x01;
             accessor.SetConfig(quotas.data());
             accessor.UpdateToDevice();
             return read;
         }},
        {"network resource usage", "nvr", 6009, -1, 52, false, 0,
         [](LONG login, bool) {
             YKConfig::ResourceUsage usage;
             usage.m_lUserID = login;
             tagNET_DEVICE_NET_USING_INFO info;
             std::memset(&info, 0x11, sizeof(info));
             const bool read = usage.GetResourceUsage(info);
             if (!read) {
                 EXPECT_EQ(0x11, reinterpret_cast<const uint8_t*>(&info)[sizeof(info) - 1]) << "left as it was";
             }
             return read ? 1 : 0;
         }},
        {"an analog sensor's values", "alarm", 2063, 1, 80, true, 0,
         [](LONG login, bool) {
             YKConfig::AnalogRealDataConfig accessor;
             accessor.SetUserID(login);
             NET_DVR_SENSOR_ALARM sensor{};
             const int read = accessor.GetConfig(&sensor, 1, 0);
             accessor.UpdateToDevice(1);
             return read;
         }},
        {"the panel's main status", "alarm", 2072, 0, 0, false, 0,
         [](LONG login, bool) {
             YKConfig::CAlarmDeviceIntegratedStatus status;
             status.SetUserID(login);
             auto zones = std::make_unique<YKConfig::tagStruZoneStatus>();
             return status.getZoneStatus(*zones);
         }},
        {"the panel's sirens", "alarm", 1191, 0, 0, false, 0,
         [](LONG login, bool) {
             YKConfig::CAlarmDeviceIntegratedStatus status;
             status.SetUserID(login);
             auto sirens = std::make_unique<YKConfig::tagStruSirenStatus>();
             return status.getSirenStatus(*sirens);
         }},
        {"the device type of a window's login", "nvr", 1100, -1, 180, true, 0,
         [](LONG login, bool) { return YKConfig::GetDeviceType(login) >= 0 ? 1 : 0; }},
    };
}

TEST_F(PartRecordTest, EveryOwnReadTakesAPartRecordAsAFailedRead) {
    std::string error;
    ASSERT_TRUE(simctl::AddDevice(kMatrixDevice, &error)) << error;
    ASSERT_TRUE(simctl::AddDevice(kAlarmDevice, &error)) << error;
    NET_DVR_DEVICEINFO_V30 info{};
    const LONG matrix = NET_DVR_Login_V30("192.0.2.130", 8000, "admin", "Pass1234", &info);
    const LONG alarm = NET_DVR_Login_V30("192.0.2.140", 8000, "admin", "Pass1234", &info);
    ASSERT_GE(matrix, 0);
    ASSERT_GE(alarm, 0);
    enum class ECut { None, Count, SizeWord };
    for (const SOwnReadRow& row : OwnReadRows()) {
        for (const ECut cut : {ECut::None, ECut::Count, ECut::SizeWord}) {
            if (cut == ECut::SizeWord && !row.sizeWordCut) {
                continue;
            }
            SCOPED_TRACE(std::string(row.what) + (cut == ECut::None    ? ", whole"
                                                  : cut == ECut::Count ? ", half the bytes"
                                                                       : ", half a size"));
            std::vector<uint8_t> held;
            if (cut == ECut::Count) {
                simctl::AnswerReadsShort(row.device, row.command, row.channel, static_cast<int>(row.size / 2));
            } else if (cut == ECut::SizeWord) {
                ASSERT_TRUE(simctl::ReadDeviceConfig(row.device, row.command, row.channel, &held));
                std::vector<uint8_t> halved = held;
                const uint32_t stated = row.size / 2;
                std::memcpy(halved.data(), &stated, sizeof(stated));
                ASSERT_TRUE(simctl::WriteDeviceConfig(row.device, row.command, row.channel, halved));
            }
            CYKRemErrorCode::GetInstance()->SetYKRemInterLastError(0, 77);
            simctl::ClearCallLog();
            const LONG login = std::string(row.device) == "matrix"  ? matrix
                               : std::string(row.device) == "alarm" ? alarm
                                                                    : m_login;
            const int read = row.readThenSave(login, cut != ECut::None);
            if (cut == ECut::None) {
                EXPECT_EQ(1, read);
                EXPECT_EQ(Pair(0, 77), Error()) << "nothing recorded";
            } else {
                EXPECT_EQ(row.readWhenCut, read);
                EXPECT_EQ(Pair(1, NET_DVR_NETWORK_ERRORDATA), Error()) << "wrong data from the device";
                EXPECT_EQ(0u, simctl::CountCalls("NET_DVR_SetDVRConfig")) << "nothing of the part sent back";
            }
            simctl::AnswerReadsShort(row.device, row.command, row.channel, -1);
            if (!held.empty()) {
                ASSERT_TRUE(simctl::WriteDeviceConfig(row.device, row.command, row.channel, held));
            }
        }
    }
}

// ---- batch answers ----

constexpr uint32_t kFtpGet = 6162;
constexpr int kItemRefused = NET_DVR_DVROPRATEFAILED;

// What the device does to the item of the next batch: answers it, refuses
// it, or sends it whole by the count with a size word of half the record.
enum class EItemFault { None, Refused, Part };

template <class Record>
void FaultNextItem(EItemFault fault) {
    if (fault == EItemFault::Refused) {
        simctl::FailBatchItem(0, kItemRefused);
    } else if (fault == EItemFault::Part) {
        simctl::AnswerBatchItemPart(0, sizeof(Record) / 2);
    }
}

struct SBatchRow {
    const char* what;
    // Whether the row reads (a part answer is one of a read).
    bool reads;
    // Runs the accessor's batch call (its item faulted as `fault` says) and
    // checks that a faulted item left nothing taken; the call's outcome,
    // true when the accessor took the item.
    std::function<bool(LONG login, EItemFault fault)> run;
};

std::vector<uint8_t> FtpBlock(int server) {
    std::vector<uint8_t> block;
    EXPECT_TRUE(simctl::ReadDeviceConfig("nvr", kFtpGet, server, &block));
    return block;
}

template <class Ftp>
bool FtpRead(LONG login, EItemFault fault) {
    Ftp ftp;
    ftp.SetUserID(login);
    NET_DVR_FTPCFG_V40 shown;
    std::memset(&shown, 0x11, sizeof(shown));
    FaultNextItem<NET_DVR_FTPCFG_V40>(fault);
    const bool read = ftp.GetConfig(&shown, 0) == 1;
    if (fault != EItemFault::None) {
        EXPECT_EQ(0x11, reinterpret_cast<const uint8_t*>(&shown)[sizeof(shown) - 1]) << "nothing of the item shown";
        // Read again, the device's server is there: the failure was the item's.
        EXPECT_EQ(1, ftp.GetConfig(&shown, 1));
    }
    return read;
}

template <class Ftp>
bool FtpWrite(LONG login, EItemFault fault) {
    const bool refused = fault == EItemFault::Refused;
    const int server = std::is_same<Ftp, YKConfig::FTPV40Config>::value ? 0 : 1;
    Ftp ftp;
    ftp.SetUserID(login);
    NET_DVR_FTPCFG_V40 record{};
    EXPECT_EQ(1, ftp.GetConfig(&record, 0));
    const std::vector<uint8_t> held = FtpBlock(server);
    record.port = static_cast<WORD>(record.port == 2121 ? 2122 : 2121);
    EXPECT_EQ(1, ftp.SetConfig(&record));
    if (refused) {
        simctl::FailBatchItem(0, kItemRefused);
    }
    const bool saved = ftp.UpdateToDevice() == 1;
    if (refused) {
        EXPECT_EQ(held, FtpBlock(server)) << "the device kept its server";
        EXPECT_EQ(1, ftp.Changed()) << "the edit is still to be saved";
    }
    return saved;
}

bool HubCertificateRead(LONG login, EItemFault fault) {
    YKConfig::CDevConfigUnify hub(1);
    EXPECT_EQ(1, hub.SetUserID(login));
    NET_DVR_CERT_INFO made = kelotest::HttpsCertificateRequest();
    EXPECT_EQ(0, hub.CreateCert(login, &made));
    NET_DVR_CERT_PARAM param = made.struCertParam;
    NET_DVR_CERT_INFO info;
    std::memset(&info, 0x11, sizeof(info));
    FaultNextItem<NET_DVR_CERT_INFO>(fault);
    const int read = hub.GetCertInfo(login, &param, &info);
    if (fault != EItemFault::None) {
        EXPECT_EQ(YKConfig::CDevConfigUnify::kCertItemFailed, read) << "a failed read, not an absent certificate";
        EXPECT_EQ(0x11, info.struCertName.byCommonName[0]) << "no certificate of the failed item";
    }
    return read == 0;
}

bool AccessorCertificateRead(LONG login, EItemFault fault) {
    YKConfig::CertInfoConfig accessor;
    accessor.SetUserID(login);
    NET_DVR_CERT_INFO made = kelotest::HttpsCertificateRequest();
    EXPECT_EQ(1, accessor.CreateCert(0, &made));
    NET_DVR_CERT_PARAM param = made.struCertParam;
    NET_DVR_CERT_INFO info;
    std::memset(&info, 0x11, sizeof(info));
    FaultNextItem<NET_DVR_CERT_INFO>(fault);
    const bool read = accessor.GetCertInfo(&param, &info) == 1;
    if (fault != EItemFault::None) {
        EXPECT_EQ(0x11, info.struCertName.byCommonName[0]) << "no certificate of the failed item";
    }
    return read;
}

bool HubDefaultEffectRead(LONG login, EItemFault fault) {
    YKConfig::CDevConfigUnify hub(1);
    EXPECT_EQ(1, hub.SetUserID(login));
    NET_DVR_DEFAULT_VIDEO_COND condition{};
    condition.dwSize = sizeof(condition);
    condition.dwChannel = 1;
    NET_DVR_VIDEO_EFFECT effect;
    std::memset(&effect, 0x11, sizeof(effect));
    unsigned int status = 0;
    FaultNextItem<NET_DVR_VIDEO_EFFECT>(fault);
    const bool read = hub.GetDefaultVideoEffect(1, &condition, &effect, status) == 1;
    if (fault == EItemFault::Refused) {
        EXPECT_EQ(static_cast<unsigned>(kItemRefused), status) << "the item's status is handed on";
    }
    if (fault != EItemFault::None) {
        EXPECT_EQ(0x11111111u, effect.dwBrightValue) << "no effect of the failed item";
    }
    return read;
}

std::vector<SBatchRow> BatchRows() {
    return {
        {"the first FTP server, read", true, FtpRead<YKConfig::FTPV40Config>},
        {"the second FTP server, read", true, FtpRead<YKConfig::SecondFTPV40Config>},
        {"the first FTP server, written", false, FtpWrite<YKConfig::FTPV40Config>},
        {"the second FTP server, written", false, FtpWrite<YKConfig::SecondFTPV40Config>},
        {"the hub's certificate read", true, HubCertificateRead},
        {"the certificate accessor's read", true, AccessorCertificateRead},
        {"the hub's default video effect", true, HubDefaultEffectRead},
    };
}

// A refused item, and one that goes through with a size word of half its
// record (part of the record, as a byte-count read short by half is), are
// each a failed read or write of that item, recorded with the item's status
// or as wrong data from the device, and nothing of the item is taken. A part
// answer is one of a read.
TEST_F(PartRecordTest, EveryBatchAccessorTakesARefusedOrPartItemAsAFailedReadOrWrite) {
    simctl::LeaveMarkerOnFailedRead(true);
    for (const SBatchRow& row : BatchRows()) {
        for (const EItemFault fault : {EItemFault::None, EItemFault::Refused, EItemFault::Part}) {
            if (fault == EItemFault::Part && !row.reads) {
                continue;
            }
            SCOPED_TRACE(std::string(row.what) + (fault == EItemFault::Refused ? ", item refused"
                                                  : fault == EItemFault::Part  ? ", half a size"
                                                                               : ", item answered"));
            CYKRemErrorCode::GetInstance()->SetYKRemInterLastError(0, 77);
            simctl::ClearCallLog();
            EXPECT_EQ(fault == EItemFault::None, row.run(m_login, fault));
            const uint64_t recorded = fault == EItemFault::Refused ? Pair(1, kItemRefused)
                                      : fault == EItemFault::Part  ? Pair(1, NET_DVR_NETWORK_ERRORDATA)
                                                                   : Pair(0, 77);
            EXPECT_EQ(recorded, Error());
        }
    }
    simctl::LeaveMarkerOnFailedRead(false);
}

// A condition the simulated recorder has for each batch row: its first
// channel, alarm input, centre group or local sensor's first variable.
std::vector<uint8_t> RowCondition(const YKConfig::SBatchConfigRow& row) {
    std::vector<uint8_t> bytes(row.conditionSize, 0);
    const std::string name = row.className;
    auto put = [&bytes](size_t at, uint32_t value) { std::memcpy(&bytes[at], &value, sizeof(value)); };
    if (name == "ReportModeConfig") {
        put(0, 1);
        return bytes;
    }
    put(0, row.conditionSize);
    if (name == "AlarmPointParamConfig") {
        bytes[offsetof(NET_DVR_INPUT_INFO, byChannelType)] = 1;
        put(offsetof(NET_DVR_INPUT_INFO, dwChannel), 1);
        put(offsetof(NET_DVR_INPUT_INFO, dwVariableNo), 1);
    } else if (name == "GBTAlarmInConfig") {
        put(offsetof(NET_DVR_ALARMIN_INFO, dwAlarmInNum), 1);
    } else if (name == "GBTChanInfoConfig") {
        put(offsetof(NET_DVR_STREAM_INFO, dwChannel), 1);
    } else if (name == "MultiStreamConfig") {
        put(offsetof(NET_DVR_MULTI_STREAM_COMPRESSIONCFG_COND, struStreamInfo), sizeof(NET_DVR_STREAM_INFO));
        put(offsetof(NET_DVR_MULTI_STREAM_COMPRESSIONCFG_COND, struStreamInfo) +
                offsetof(NET_DVR_STREAM_INFO, dwChannel),
            1);
    } else if (name == "ROIConfig") {
        put(offsetof(NET_DVR_ROI_DETECT_COND, struStreamInfo), sizeof(NET_DVR_STREAM_INFO));
        put(offsetof(NET_DVR_ROI_DETECT_COND, struStreamInfo) + offsetof(NET_DVR_STREAM_INFO, dwChannel), 1);
        put(offsetof(NET_DVR_ROI_DETECT_COND, dwRoiID), 1);
    } else {
        put(offsetof(NET_DVR_CHANNEL_GROUP, dwChannel), 1);
    }
    return bytes;
}

// Every batch row (each record led by a size word), its item answered whole
// and then with half a size: the part is the item's failed read, its slot
// left alone, and a save after it sends nothing; whole, a save of an edit
// goes out, so a row whose condition the device lacks cannot pass.
TEST_F(PartRecordTest, EveryBatchRowTakesAPartItemAsAFailedRead) {
    for (const YKConfig::SBatchConfigRow& row : YKConfig::BatchConfigRows()) {
        // Its record is larger than a pool lends: no transfer reaches the SDK.
        if (std::string(row.className) == "SnapshotV40Config") {
            continue;
        }
        for (const bool part : {false, true}) {
            SCOPED_TRACE(std::string(row.className) + (part ? ", half a size" : ", whole"));
            std::unique_ptr<YKConfig::BatchConfigInterface> accessor(row.create());
            ASSERT_NE(nullptr, accessor);
            accessor->SetUserID(m_login);
            std::vector<uint8_t> condition = RowCondition(row);
            std::vector<uint8_t> record(row.recordSize, 0x11);
            CYKRemErrorCode::GetInstance()->SetYKRemInterLastError(0, 77);
            simctl::ClearCallLog();
            if (part) {
                simctl::AnswerBatchItemPart(0, row.recordSize / 2);
            }
            const std::map<int, int> failed = accessor->GetConfigWithError(record.data(), condition.data(), 1, 0);
            if (part) {
                EXPECT_EQ((std::map<int, int>{{0, NET_DVR_NETWORK_ERRORDATA}}), failed);
                EXPECT_EQ(Pair(1, NET_DVR_NETWORK_ERRORDATA), Error()) << "wrong data from the device";
                EXPECT_EQ(0x11, record[row.recordSize - 1]) << "the slot keeps what it held";
                // Held in neither copy, the part cannot be saved as unchanged:
                // a save of it is refused as of a condition never read.
                EXPECT_EQ((std::map<int, int>{{0, YKConfig::BatchPlan::kNotHeld}}),
                          accessor->UpdateToDeviceWithError(condition.data(), 1));
            } else {
                EXPECT_TRUE(failed.empty());
                EXPECT_EQ(Pair(0, 77), Error());
                EXPECT_EQ(row.recordSize, *reinterpret_cast<const uint32_t*>(record.data()));
                record[row.recordSize - 1] ^= 0x01;
                ASSERT_EQ(1, accessor->SetConfig(record.data(), condition.data(), 1));
                EXPECT_EQ(1, accessor->UpdateToDevice(condition.data(), 1));
            }
            EXPECT_EQ(part ? 0u : 1u, simctl::CountCalls("NET_DVR_SetDeviceConfig"));
        }
    }
}

}  // namespace
}  // namespace partrecord
