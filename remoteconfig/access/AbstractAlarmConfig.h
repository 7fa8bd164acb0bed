#ifndef YK_CONFIG_ACCESS_ABSTRACTALARMCONFIG_H
#define YK_CONFIG_ACCESS_ABSTRACTALARMCONFIG_H

#include <memory>
#include <vector>

#include "AlarmEntryPlan.h"
#include "DeviceArrayConfig.h"
#include "RecordAnswer.h"

namespace YKConfig {

// Alarm inputs or outputs, one SDK record per entry, read and written with
// the generic configuration calls entry by entry. A read goes to scratch
// arrays and replaces the copies only when every entry it asked for came,
// so a failed read never costs the page its unsent edits.
template <class T>
class AbstractAlarmConfig : public DeviceArrayConfig<T> {
public:
    static constexpr int kNoCommand = -999;

    AbstractAlarmConfig(int count, int getCommand, int setCommand)
        : DeviceArrayConfig<T>(count), m_iGetCmd(getCommand), m_iSetCmd(setCommand) {}

    // The number of entries the last successful read obtained; reads the
    // device when nothing was read since the login was bound. The hub
    // counts a window's alarm inputs and outputs with it.
    virtual int GetAlarmCount() {
        ZUL_AutoLock lock(this->m_mutex);
        if (this->m_bFetched == 0) {
            if (!this->GetStruFromDev()) {
                return 0;
            }
            this->m_bFetched = 1;
        }
        return m_iReadCount;
    }

protected:
    static constexpr DWORD kIpAlarmOutTable = 1052;

    struct SFreeBlock {
        void operator()(T* block) const { ::operator delete(static_cast<void*>(block)); }
    };
    // Arrays a read fills before they replace the copies.
    using ScratchArray = std::unique_ptr<T, SFreeBlock>;

    // The device parameters (1100), zeroed first. Not logged. Part of the
    // record fails: its zeros would count no inputs where there are some.
    bool ReadDeviceParameters(NET_DVR_DEVICECFG_V40& parameters) {
        std::memset(&parameters, 0, sizeof(parameters));
        DWORD returned = 0;
        if (!NET_DVR_GetDVRConfig(this->m_lUserID, NET_DVR_GET_DEVICECFG_V40, -1, &parameters, sizeof(parameters),
                                  &returned)) {
            this->RecordSdkError();
            return false;
        }
        if (!RecordAnswer::Take(parameters, returned)) {
            RecordAnswer::RecordShort(returned, RecordAnswer::StatedSize(parameters), sizeof(parameters));
            return false;
        }
        return true;
    }

    // An IP alarm table of the device (its size word first), zeroed first.
    // A device without IP channels is not asked; a failed read, or part of
    // the table, is recorded and leaves the table zero, so that no IP entry
    // is read.
    void ReadIpTable(int ipChannels, DWORD command, void* table, size_t bytes) {
        std::memset(table, 0, bytes);
        if (ipChannels == 0) {
            return;
        }
        DWORD returned = 0;
        if (!NET_DVR_GetDVRConfig(this->m_lUserID, command, 0, table, static_cast<DWORD>(bytes), &returned)) {
            std::memset(table, 0, bytes);
            this->RecordSdkError();
            return;
        }
        uint32_t stated = 0;
        std::memcpy(&stated, table, sizeof(stated));
        if (!RecordBytesTakeWhole(table, bytes, true, returned)) {
            std::memset(table, 0, bytes);
            RecordAnswer::RecordShort(returned, stated, bytes);
        }
    }

    // Reads the planned entries into `scratch` until one fails, whose error
    // stays the thread's: the list is not read then, and a device that
    // states more entries than it answers is not asked for each of them.
    // Returns the count read, or -1 when an entry failed.
    int ReadEntries(const std::vector<SAlarmEntryRead>& reads, T* scratch) {
        int read = 0;
        bool failed = false;
        for (const SAlarmEntryRead& entry : reads) {
            if (failed) {
                break;
            }
            DWORD returned = 0;
            if (NET_DVR_GetDVRConfig(this->m_lUserID, static_cast<DWORD>(m_iGetCmd), entry.channel,
                                     &scratch[entry.index], sizeof(T), &returned)) {
                const size_t stated = RecordAnswer::StatedSize(scratch[entry.index]);
                if (RecordAnswer::Take(scratch[entry.index], returned)) {
                    ++read;
                    continue;
                }
                // Part of an entry would list its zeros as settings and a
                // save would send them back: the list is not read.
                RecordAnswer::RecordShort(returned, stated, sizeof(T));
                std::memset(static_cast<void*>(&scratch[entry.index]), 0, sizeof(T));
                failed = true;
            } else {
                std::memset(static_cast<void*>(&scratch[entry.index]), 0, sizeof(T));
                this->RecordSdkError();
                failed = true;
            }
        }
        return failed ? -1 : read;
    }

    // The read of the fixed numbering (160 inputs or 96 outputs).
    int ReadFixedEntries(bool outputs) {
        if (m_iGetCmd == kNoCommand) {
            m_iReadCount = 0;
            return 0;
        }
        NET_DVR_DEVICECFG_V40 parameters;
        if (!ReadDeviceParameters(parameters)) {
            return 0;
        }
        const SAlarmDeviceCounts counts = AlarmDeviceCounts(&parameters);
        std::vector<uint8_t> ipTable(outputs ? sizeof(NET_DVR_IPALARMOUTCFG) : sizeof(NET_DVR_IPALARMINCFG));
        ReadIpTable(counts.ipChannels, outputs ? kIpAlarmOutTable : NET_DVR_GET_IPALARMINCFG, ipTable.data(),
                    ipTable.size());
        ScratchArray scratch(this->AllocateZeroed(this->m_iCount));
        if (!scratch) {
            return this->NoMemory();
        }
        const int read =
            ReadEntries(PlanFixedAlarmReads(this->m_iCount, outputs ? counts.analogOutputs : counts.analogInputs,
                                            ipTable.data(), ipTable.size()),
                        scratch.get());
        if (read < 0 || !this->CommitRead(scratch.get())) {
            return 0;
        }
        m_iReadCount = read;
        return 1;
    }

    // Sends every entry that is not empty and differs from the device's;
    // stops at the first refusal with `failFormat` (%d: the entry index).
    // The device array follows only when everything was sent, so a retry
    // sends the entries before the refusal again.
    template <class ChannelOf>
    int SendChangedEntries(const char* failFormat, ChannelOf channelOf) {
        const std::vector<int> sends =
            PlanAlarmSends(reinterpret_cast<const uint8_t*>(this->m_pWorking),
                           reinterpret_cast<const uint8_t*>(this->m_pDevice), this->m_iCount, sizeof(T));
        for (const int i : sends) {
            if (!NET_DVR_SetDVRConfig(this->m_lUserID, static_cast<DWORD>(m_iSetCmd), channelOf(i),
                                      &this->m_pWorking[i], sizeof(T))) {
                const int code = static_cast<int>(NET_DVR_GetLastError());
                YK_REM_OutputDebug(YK_REM_LOG_ERROR, failFormat, i);
                CYKRemErrorCode::GetInstance()->SetYKRemInterLastError(1, code);
                return 0;
            }
        }
        this->CommitWrite();
        return 1;
    }

    int m_iGetCmd;
    int m_iSetCmd;
    int m_iReadCount = 0;
};

}  // namespace YKConfig

#endif
