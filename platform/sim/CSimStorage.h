#ifndef KELOSIM_CSIMSTORAGE_H
#define KELOSIM_CSIMSTORAGE_H

#include <cstdint>
#include <condition_variable>
#include <deque>
#include <map>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "xrnetsdk/NetSdkDeviceSettings.h"
#include "xrnetsdk/NetSdkStorage.h"

namespace kelosim {

// The storage side of the simulated devices: RAID operations over the RAID
// model (SimRaidModel.h), the one-step RAID configuration and firmware
// upgrades that progress on the simulated clock, RAID scans and disk
// pull-outs that report on threads of their own, the spare machines of an
// N+1 group, and the searches a client fetches record by record (network
// disks, added spare machines, video quality diagnosis, IP SAN
// directories). Operations return 0 or the SDK error.
struct SDeviceDesc;
struct SNPlusOnePartnerDesc;

class CSimStorage {
public:
    static CSimStorage& Instance();
    ~CSimStorage();

    // ---- RAID ----
    uint32_t ArrayOperation(int32_t login, const char* function, const void* param, uint32_t id, uint64_t* size);
    uint32_t FastConfig(int32_t login, const char* name, int32_t* handle);
    // The run's state: 0 to 99 over its run, then the device's end state
    // (100 until set). 0 or the SDK error.
    uint32_t FastConfigProcess(int32_t handle, uint32_t* state);
    uint32_t CloseFastConfig(int32_t handle);
    // Moves the device's rebuild and migration tasks on to the clock's
    // time; called before the RAID lists are read.
    void AdvanceRaidTasks(int32_t login);
    // Progress through `callback` on a thread of its own: 3, then 1; 4 for
    // a device without RAID. A pull-out from a missing array ends with 4,
    // on a device without RAID with 5.
    uint32_t StartScan(int32_t login, NET_DVR_RAID_PROGRESS_CALLBACK callback, void* user, int32_t* handle);
    uint32_t StartPullDisk(int32_t login, int32_t arrayId, NET_DVR_RAID_PROGRESS_CALLBACK callback, void* user,
                           int32_t* handle);
    // How long of the clock a scan or pull-out of the device reports 3
    // before its end (0, the default: at once).
    void SetRaidProgressSpan(const std::string& device, int64_t spanMs);
    // A virtual disk's state and repairable mark.
    uint32_t MarkVirtualDisk(const std::string& device, uint32_t slot, int state, bool repairable);
    // An array's space in slots (SimRaidArraySpace); the block untouched
    // for an array the device does not list.
    uint32_t ArraySpace(int32_t login, uint32_t arrayId, NET_DVR_ARRAY_SPACE_ALLOC_INFO* space);

    // ---- firmware upgrades (the device's and the RAID adapter's) ----
    uint32_t StartUpgrade(int32_t login, const char* path, bool adapter, int32_t* handle);
    // NET_DVR_UPGRADE_*; -1 for an unknown handle.
    int UpgradeState(int32_t handle);
    int UpgradeProgress(int32_t handle);
    uint32_t CloseUpgrade(int32_t handle);

    // ---- remote control: mounting disks and the N+1 spare machines ----
    static bool TakesRemoteControl(uint32_t command);
    uint32_t RemoteControl(int32_t login, uint32_t command, const void* in, uint32_t size);

    // ---- record-by-record sessions ----
    static bool TakesSession(uint32_t command);
    bool OwnsSession(int32_t handle);
    uint32_t StartSession(int32_t login, uint32_t command, const void* in, uint32_t size, int32_t* handle);
    // A NET_SDK_GET_NEXT_STATUS_* status, or an SDK error as -(error).
    int32_t NextRecord(int32_t handle, void* out, uint32_t size);
    uint32_t StopSession(int32_t handle);
    uint32_t StartDirectorySearch(int32_t login, const NET_DVR_IPSAN_SERACH_PARAM* param, int32_t* handle);
    // A NET_DVR_DIRECTORY_* status, or an SDK error as -(error).
    int32_t NextDirectory(int32_t handle, NET_DVR_IPSAN_SERACH_RET* out);
    uint32_t CloseDirectorySearch(int32_t handle);

    // ---- control ----
    // The state an upgrade of the device ends in (NET_DVR_UPGRADE_*; 1
    // until set) and how long it runs on the simulated clock.
    void SetUpgradeOutcome(const std::string& device, int state, int64_t durationMs);
    // The device's running sessions of `command` (or directory searches,
    // for command 0) break off at their next fetch.
    void BreakSessions(const std::string& device, uint32_t command);
    // Each IPv6 address list of the device answers "not ready" this many
    // times before its first record (-1: for ever) and, with `fail`, ends
    // broken off instead of finished.
    void SetIpv6ListAnswer(const std::string& device, int notReady, bool fail);
    // Scripted answers (status, directory) of the device's network disk or
    // IP SAN searches; see simctl::SetDirectorySearchScript.
    void SetDirectorySearchScript(const std::string& device, bool ipSan,
                                  const std::vector<std::pair<int32_t, std::string>>& steps);
    // The device's sessions of `command` started from now on answer "not
    // ready" this many times before their first record (-1: for ever) and,
    // with `fail`, end broken off instead of finished.
    void SetSessionAnswer(const std::string& device, uint32_t command, int notReady, bool fail);
    // Sessions of `command` (0: directory searches) that the device starts
    // from now on answer their fetches from `answers` first: 1000 hands out
    // the next record (the end status once none is left), -1 fails the
    // fetch with a network error, any other value is the status as it
    // stands. With `holdLast` the last answer repeats for ever; otherwise
    // the session goes on as unscripted once they are used up. An empty
    // list takes the script away.
    void SetSessionAnswers(const std::string& device, uint32_t command, const std::vector<int32_t>& answers,
                           bool holdLast);
    // The exception type the device's diagnosis finds on the channel (0
    // normal until set).
    void SetDiagnosisResult(const std::string& device, int channel, uint32_t type);
    // How the device's quick configurations started from now on end
    // (100 success, 400 abnormal end, 500 failed, ...) and whether their
    // progress queries fail. A run that does not end in 100 builds nothing.
    void SetFastConfigOutcome(const std::string& device, uint32_t endState, bool failQuery);
    int OpenFastConfigs();
    // A member disk of one of the device's arrays fails.
    uint32_t FailRaidDisk(const std::string& device, uint32_t slot);
    void Reset();

    static constexpr int64_t kFastConfigMs = 10000;
    static constexpr int64_t kRaidTaskMs = 20000;
    static constexpr int64_t kDefaultUpgradeMs = 10000;

private:
    struct SSession {
        std::string device;
        uint32_t command = 0;  // 0: an IP SAN directory search
        size_t recordSize = 0;
        std::vector<std::vector<uint8_t>> records;
        size_t next = 0;
        bool waited = false;  // the first fetch finds the search still running
        bool broken = false;
        int notReady = 0;        // more "not ready" answers; -1 for ever
        bool failAtEnd = false;  // the last answer breaks the session off
        // Scripted answers of a directory search, in place of the records.
        std::vector<std::pair<int32_t, std::string>> directoryScript;
        bool scripted = false;
        std::deque<int32_t> script;  // answers before everything above
        bool holdLast = false;
    };
    struct SSessionScript {
        std::vector<int32_t> answers;
        bool holdLast = false;
    };
    struct SIpv6ListAnswer {
        int notReady = 0;
        bool fail = false;
    };
    struct STimed {
        std::string device;
        int64_t start = 0;
        int64_t durationMs = 0;
        int outcome = NET_DVR_UPGRADE_SUCCESS;
    };
    struct SOutcome {
        int state = NET_DVR_UPGRADE_SUCCESS;
        int64_t durationMs = kDefaultUpgradeMs;
    };

    CSimStorage() = default;
    // The states one after the other; `spanMs` of the clock after a 3.
    void Report(NET_DVR_RAID_PROGRESS_CALLBACK callback, void* user, int32_t handle, std::vector<uint32_t> statuses,
                int64_t spanMs);
    int64_t ProgressSpanLocked(const std::string& device) const;
    void JoinReporters();
    std::vector<std::vector<uint8_t>> StorageServers(bool ipSan, const std::string& address);
    // A directory search's start: the scripted answers of the device (or of
    // every device), else the storage servers at the address.
    void PrepareDirectorySearch(SSession& session, bool ipSan, const std::string& address);
    // The next scripted answer; false once the script ran out on a result.
    bool NextScripted(SSession& session, void* out, size_t size, int32_t* status);
    std::vector<NET_DVR_N_PLUS_ONE_DEVICE_INFO>& Partners(const SDeviceDesc& desc);
    uint32_t PartnerControl(const SDeviceDesc& desc, uint32_t command, const NET_DVR_N_PLUS_ONE_DEVICE_PARAM& block,
                            const SNPlusOnePartnerDesc& added);
    // Under the lock: the session takes the device's script of its command.
    void TakeScriptLocked(SSession& session);
    // The next scripted answer of a session that has one; `endStatus` is
    // what a record answer gives once the records ran out.
    static int32_t ScriptedAnswer(SSession& session, int32_t endStatus, void* out, size_t size);

    std::mutex m_mutex;
    int32_t m_nextHandle = 1;
    int32_t m_nextSession = 200000;
    struct SFastConfigOutcome {
        uint32_t endState = 100;
        bool failQuery = false;
    };
    struct SRaidTask {
        std::string device;
        uint32_t arrayId = 0;
        int64_t start = 0;
    };
    std::map<int32_t, STimed> m_fastConfigs;
    std::map<std::string, SFastConfigOutcome> m_fastConfigOutcomes;
    std::vector<SRaidTask> m_raidTasks;
    std::map<int32_t, STimed> m_upgrades;
    std::map<int32_t, SSession> m_sessions;
    std::map<std::string, SOutcome> m_outcomes;
    std::map<std::string, SIpv6ListAnswer> m_ipv6Answers;
    std::map<std::pair<std::string, bool>, std::vector<std::pair<int32_t, std::string>>> m_searchScripts;
    // The partners of each device's N+1 group as it lists them, made from
    // its scenario on first use and changed by adds and deletes.
    std::map<std::string, std::vector<NET_DVR_N_PLUS_ONE_DEVICE_INFO>> m_partners;
    std::map<std::pair<std::string, uint32_t>, SIpv6ListAnswer> m_sessionAnswers;
    std::map<std::pair<std::string, uint32_t>, SSessionScript> m_sessionScripts;
    std::map<std::string, std::map<int, uint32_t>> m_diagnosisResults;
    std::vector<std::thread> m_reporters;
    std::map<std::string, int64_t> m_progressSpans;
    std::mutex m_reportMutex;
    std::condition_variable m_reportCond;
    bool m_reportStop = false;
};

}  // namespace kelosim

#endif
