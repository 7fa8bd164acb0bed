#ifndef KELOSIM_CSIMFLOWTESTS_H
#define KELOSIM_CSIMFLOWTESTS_H

#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <string>

#include "xrnetsdk/NetSdkNetworkFlow.h"

namespace kelosim {

// The devices' network flow tests: each running test reports its card's
// send and receive figures on a thread of its own, once a second of the
// program's clock. A test's figures are what a test set for the card, else
// what the device's open live streams sent in the last second (card 0 and
// the bond; card 1 sends nothing of its own).
class CSimFlowTests {
public:
    static CSimFlowTests& Instance();

    // The test's handle, or -1 with *error set.
    int32_t Start(int32_t login, const NET_DVR_FLOW_TEST_PARAM* param, fFlowTestCallback callback, void* user,
                  uint32_t* error);
    // Joins the test's thread; 0 or the error.
    uint32_t Stop(int32_t handle);
    int Running();

    // Figures for one card of a device (0, 1 or NET_DVR_FLOW_TEST_BONDING).
    void SetFigures(const std::string& deviceId, uint32_t card, uint32_t send, uint32_t receive);
    // Stops every test and forgets the figures.
    void Clear();

private:
    struct STest;

    CSimFlowTests() = default;
    // What the test reports now.
    void Figures(STest& test, NET_DVR_FLOW_INFO* info);
    static void StopTest(const std::shared_ptr<STest>& test);

    std::mutex m_mutex;
    int32_t m_nextHandle = 0;
    std::map<int32_t, std::shared_ptr<STest>> m_tests;
    std::map<std::pair<std::string, uint32_t>, std::pair<uint32_t, uint32_t>> m_figures;
};

}  // namespace kelosim

#endif
