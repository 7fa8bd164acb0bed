#ifndef KELO_TESTS_MODULE_INFOMGR_LOADINGBENCHMARK_H
#define KELO_TESTS_MODULE_INFOMGR_LOADINGBENCHMARK_H

#include <sqlite3.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <string>

#include "InfoMgr/DataProcess/CChannelDataProcess.h"
#include "InfoMgr/DataProcess/CDeviceDataProcess.h"
#include "SimDBFixture.h"
#include "Zul.h"

namespace kelotest {

// The loading figures are taken only where the program's code is not
// instrumented: under the sanitizers SQLite is not, and the ratio would
// measure the sanitizer. Fixtures skip before filling their thousands of rows.
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
constexpr bool kLoadingTimed = false;
#else
constexpr bool kLoadingTimed = true;
#endif

// Stores `devices` recorders of `channels` analog channels each (the caller
// holds the transaction); `perChannel` sees every stored channel row with
// the number of its device.
inline void InsertRecorders(int devices, int channels,
                            const std::function<void(int device, const Kelo7310::tagChannelData&)>& perChannel = {}) {
    for (int d = 0; d < devices; ++d) {
        Kelo7310::tagDeviceData data;
        SetText(data.Name, "device-" + std::to_string(d));
        SetText(data.Address, "10.0." + std::to_string(d / 250) + "." + std::to_string(d % 250));
        SetText(data.UserName, "admin");
        SetText(data.UserPwd, "Pass1234");
        data.RealChanNum = channels;
        Kelo7310::CDeviceDataProcess::InsertInto(data);
        for (int c = 0; c < channels; ++c) {
            Kelo7310::tagChannelData row;
            SetText(row.Name, "Camera" + std::to_string(c + 1));
            row.DeviceLSH = data.LSH;
            row.ChannelNo = c + 1;
            Kelo7310::CChannelDataProcess::InsertInto(row);
            if (perChannel) {
                perChannel(d, row);
            }
        }
    }
}

// Reads every column of the current row past the key as text, as a loader
// copies them.
inline void ReadColumns(sqlite3_stmt* statement, std::string& text) {
    for (int column = 1; column < sqlite3_column_count(statement); ++column) {
        const unsigned char* value = sqlite3_column_text(statement, column);
        text.assign(value != nullptr ? reinterpret_cast<const char*>(value) : "");
    }
}

// The best of three rounds of the bare reads and of the loading, in ms;
// `unload` runs untimed before each loading.
inline void TimeBestOfThree(const std::function<void()>& rawReads, const std::function<void()>& unload,
                            const std::function<void()>& loading, uint64_t& raw, uint64_t& load) {
    raw = UINT64_MAX;
    load = UINT64_MAX;
    for (int round = 0; round < 3; ++round) {
        const uint64_t rawStart = ZUL_GetTimeTick64();
        rawReads();
        raw = std::min(raw, ZUL_GetTimeTick64() - rawStart);
        unload();
        const uint64_t loadStart = ZUL_GetTimeTick64();
        loading();
        load = std::min(load, ZUL_GetTimeTick64() - loadStart);
    }
}

}  // namespace kelotest

#endif
