#include "CSimFlowTests.h"

#include <atomic>
#include <cstring>
#include <thread>
#include <utility>
#include <vector>

#include "CSimActivity.h"
#include "CSimMedia.h"
#include "CSimScenario.h"
#include "CSimWorld.h"
#include "IWorkerActivity.h"
#include "xrnetsdk/NetSdkCore.h"
#include "WorkerThread.h"

namespace kelosim {

struct CSimFlowTests::STest {
    int32_t handle = -1;
    int32_t login = -1;
    std::string deviceId;
    uint32_t card = 0;
    std::vector<int> channels;  // whose live streams count for this card
    fFlowTestCallback callback = nullptr;
    void* user = nullptr;
    uint64_t lastBytes = 0;
    std::atomic<bool> stop{false};
    std::thread thread;
};

CSimFlowTests& CSimFlowTests::Instance() {
    static CSimFlowTests* tests = new CSimFlowTests();
    return *tests;
}

int32_t CSimFlowTests::Start(int32_t login, const NET_DVR_FLOW_TEST_PARAM* param, fFlowTestCallback callback,
                             void* user, uint32_t* error) {
    SDeviceDesc desc;
    int64_t clock = 0;
    if (param == nullptr || callback == nullptr) {
        *error = NET_DVR_PARAMETER_ERROR;
        return -1;
    }
    *error = CSimWorld::Instance().DescribeLogin(login, &desc, &clock);
    if (*error != 0) {
        return -1;
    }
    const uint32_t card = param->lCardIndex;
    const bool known = card == NET_DVR_FLOW_TEST_BONDING
                           ? desc.bonding
                           : (!desc.bonding && card < static_cast<uint32_t>(desc.networkCards));
    if (!known) {
        *error = NET_DVR_NOSUPPORT;
        return -1;
    }
    auto test = std::make_shared<STest>();
    test->login = login;
    test->deviceId = desc.id;
    test->card = card;
    test->callback = callback;
    test->user = user;
    if (card != 1) {
        for (const SChannelDesc& channel : desc.channels) {
            test->channels.push_back(channel.number);
        }
    }
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        test->handle = m_nextHandle++;
        m_tests[test->handle] = test;
    }
    NET_DVR_FLOW_INFO first;
    Figures(*test, &first);  // the base of the first second's count
    std::shared_ptr<kelomedia::IWorkerActivity> worker =
        CSimActivity::Instance().NewWorker(true, "simulated flow test");
    // The thread keeps its test alive: a test stopped from its own callback
    // is let go before its thread ends.
    std::shared_ptr<STest> raw = test;
    test->thread = kelomedia::StartWorkerThread(worker, [this, raw] {
        for (;;) {
            CSimActivity::Instance().Sleep(1000, [raw] { return raw->stop.load(); });
            if (raw->stop.load()) {
                break;
            }
            NET_DVR_FLOW_INFO info;
            Figures(*raw, &info);
            raw->callback(raw->handle, &info, raw->user);
        }
    });
    *error = 0;
    return test->handle;
}

void CSimFlowTests::Figures(STest& test, NET_DVR_FLOW_INFO* info) {
    std::memset(info, 0, sizeof(*info));
    info->dwSize = sizeof(*info);
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        auto set = m_figures.find({test.deviceId, test.card});
        if (set != m_figures.end()) {
            info->dwSendFlowSize = set->second.first;
            info->dwRecvFlowSize = set->second.second;
            return;
        }
    }
    uint64_t bytes = 0;
    for (int channel : test.channels) {
        int sessions = 0;
        uint64_t sent = 0;
        CSimMedia::Instance().LiveUsage(test.deviceId, channel, &sessions, &sent);
        bytes += sent;
    }
    const uint64_t delta = bytes >= test.lastBytes ? bytes - test.lastBytes : 0;
    test.lastBytes = bytes;
    info->dwSendFlowSize = static_cast<DWORD>(delta * 8 / 1000);  // one second's worth, in kbit
}

void CSimFlowTests::StopTest(const std::shared_ptr<STest>& test) {
    test->stop.store(true);
    if (test->thread.get_id() == std::this_thread::get_id()) {
        // Stopped from its own callback: it ends after this report.
        test->thread.detach();
    } else if (test->thread.joinable()) {
        test->thread.join();
    }
}

uint32_t CSimFlowTests::Stop(int32_t handle) {
    std::shared_ptr<STest> test;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        auto found = m_tests.find(handle);
        if (found == m_tests.end()) {
            return NET_DVR_PARAMETER_ERROR;
        }
        test = found->second;
        m_tests.erase(found);
    }
    StopTest(test);
    return 0;
}

int CSimFlowTests::Running() {
    std::lock_guard<std::mutex> lock(m_mutex);
    return static_cast<int>(m_tests.size());
}

void CSimFlowTests::SetFigures(const std::string& deviceId, uint32_t card, uint32_t send, uint32_t receive) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_figures[{deviceId, card}] = {send, receive};
}

void CSimFlowTests::Clear() {
    std::map<int32_t, std::shared_ptr<STest>> tests;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        tests.swap(m_tests);
        m_figures.clear();
    }
    for (auto& entry : tests) {
        StopTest(entry.second);
    }
}

}  // namespace kelosim
