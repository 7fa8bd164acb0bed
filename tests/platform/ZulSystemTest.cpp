/*
 * Covers address lookup and the system figures: processor counters, network adapters and traffic.
 * The figures are tested first through a replaceable source, whose callbacks give known numbers
 * from a struct passed as the user pointer, and then against the running Linux system. The source
 * is global to the process, so tests that need real figures reset it to null before reading
 * anything.
 */
#include <gtest/gtest.h>

#include <net/if.h>
#include <string.h>

#include <string>
#include <vector>

#include "Zul.h"

TEST(ZulAddress, LocalhostResolvesToLoopbackOnly) {
    ZUL_ADDRINFO* list = nullptr;
    ASSERT_EQ(ZUL_GetAddressInfo("localhost", &list), 0);
    ASSERT_NE(list, nullptr);
    int count = 0;
    for (const ZUL_ADDRINFO* it = list; it; it = it->next) {
        ++count;
        if (it->family == ZUL_AF_INET) {
            EXPECT_EQ(it->address[0], 127);
        } else {
            ASSERT_EQ(it->family, ZUL_AF_INET6);
            static const unsigned char loopback6[16] = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1};
            EXPECT_EQ(memcmp(it->address, loopback6, 16), 0);
        }
    }
    EXPECT_LE(count, 4);  // one entry per address, not one per socket type
    ZUL_FreeAddressInfo(list);

    ASSERT_EQ(ZUL_GetAddressInfo("127.0.0.1", &list), 0);
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->family, ZUL_AF_INET);
    EXPECT_EQ(std::vector<int>(list->address, list->address + 4), (std::vector<int>{127, 0, 0, 1}));
    // A numeric address names exactly one host, so the list must have a single entry.
    EXPECT_EQ(list->next, nullptr);
    ZUL_FreeAddressInfo(list);

    // A non-null marker that is never dereferenced: it shows that a failed lookup sets the list to
    // null itself.
    list = reinterpret_cast<ZUL_ADDRINFO*>(1);
    EXPECT_EQ(ZUL_GetAddressInfo("", &list), -1);
    EXPECT_EQ(list, nullptr);
    EXPECT_EQ(ZUL_GetAddressInfo(nullptr, &list), -1);
}

namespace {

// State behind the fake source. The callbacks read it on each call, so a test can change a field
// while the hook is installed.
struct ZulFigureTestSource {
    int cpus = 2;
    int adapters = 3;
    int failIndex = 2;
};

int ZulFigureTestCpuNumber(void* user) { return static_cast<ZulFigureTestSource*>(user)->cpus; }

int ZulFigureTestCpuPerformance(void* user, ZUL_CPU_PERFORMANCE* records, unsigned int count) {
    const unsigned int cpus = static_cast<unsigned int>(static_cast<ZulFigureTestSource*>(user)->cpus);
    // Bounded by both the room offered and the processors pretended. Records past cpus stay
    // untouched, which the test uses to see who clears them.
    for (unsigned int i = 0; i < count && i < cpus; ++i) {
        records[i].idleTime = 100 * (i + 1);
        records[i].time[3] = 100 * (i + 1);
    }
    return 0;
}

int ZulFigureTestAdapterCount(void* user) { return static_cast<ZulFigureTestSource*>(user)->adapters; }

int ZulFigureTestNetFlow(void* user, int index, ZUL_NETFLOW_DATA* data) {
    if (index == static_cast<ZulFigureTestSource*>(user)->failIndex) {
        return -1;
    }
    data->linkSpeed = 1000000ull * static_cast<uint64_t>(index);
    data->receivedBytes = static_cast<uint32_t>(index * 10);
    data->sentBytes = static_cast<uint32_t>(index * 20);
    return 0;
}

}  // namespace

TEST(ZulFigures, SourceHookReplacesTheSystem) {
    // Must live as long as the hook is installed, since the callbacks reach it through the user
    // pointer.
    ZulFigureTestSource fake;
    const ZUL_FIGURE_SOURCE source = {ZulFigureTestCpuNumber, ZulFigureTestCpuPerformance, ZulFigureTestAdapterCount,
                                      ZulFigureTestNetFlow, &fake};
    ZUL_SetFigureSource(&source);
    EXPECT_EQ(ZUL_GetCPUNumber(), 2);

    ZUL_CPU_PERFORMANCE records[3];
    // Filled with ones so that the zeros expected in the third record must come from the call, not
    // from the test's own memory.
    memset(records, 0xff, sizeof(records));
    ASSERT_EQ(ZUL_GetCPUPerformance(records, sizeof(records)), 0);
    EXPECT_EQ(records[1].idleTime, 200u);
    EXPECT_EQ(records[2].idleTime, 0u);  // records the source leaves alone are zero
    // One byte short of a single record is too small and is refused.
    EXPECT_EQ(ZUL_GetCPUPerformance(records, sizeof(ZUL_CPU_PERFORMANCE) - 1), -1);

    ZUL_ADAPTER_INFO* adapters = nullptr;
    ASSERT_EQ(ZUL_GetAdapterInfo(&adapters), 0);
    std::vector<int> indexes;
    for (const ZUL_ADAPTER_INFO* it = adapters; it; it = it->next) {
        indexes.push_back(it->index);
    }
    ZUL_FreeAdapterInfo(adapters);
    // The source gives only a count; the list numbers its adapters from 1, so 3 becomes 1, 2, 3.
    EXPECT_EQ(indexes, (std::vector<int>{1, 2, 3}));

    ZUL_NETFLOW_DATA flow;
    memset(&flow, 0, sizeof(flow));
    flow.index = 3;
    ASSERT_EQ(ZUL_GetNetWorkFlowData(&flow), 0);
    // The callback derives each value from the index: 3 gives 3 * 1000000 for the speed, 3 * 10
    // received and 3 * 20 sent.
    EXPECT_EQ(flow.linkSpeed, 3000000u);
    EXPECT_EQ(flow.receivedBytes, 30u);
    EXPECT_EQ(flow.sentBytes, 60u);
    // Equals failIndex, so the callback's own -1 must reach the caller.
    flow.index = 2;
    EXPECT_EQ(ZUL_GetNetWorkFlowData(&flow), -1);

    // Having no adapters is success with a null list, not an error, and freeing that null list
    // must be harmless.
    fake.adapters = 0;
    adapters = reinterpret_cast<ZUL_ADAPTER_INFO*>(1);
    EXPECT_EQ(ZUL_GetAdapterInfo(&adapters), 0);
    EXPECT_EQ(adapters, nullptr);
    ZUL_FreeAdapterInfo(adapters);

    // Null brings the system's own figures back; finding the loopback interface shows that real
    // adapters are listed again.
    ZUL_SetFigureSource(nullptr);
    ZUL_ADAPTER_INFO* real = nullptr;
    ASSERT_EQ(ZUL_GetAdapterInfo(&real), 0);
    bool sawLoopback = false;
    for (const ZUL_ADAPTER_INFO* it = real; it; it = it->next) {
        sawLoopback = sawLoopback || std::string(it->name) == "lo";
    }
    ZUL_FreeAdapterInfo(real);
    EXPECT_TRUE(sawLoopback);
}

TEST(ZulFigures, ProcessorCountersAddUpAndIdleIsPartOfThem) {
    ZUL_SetFigureSource(nullptr);
    ASSERT_EQ(ZUL_Init(), 0);
    const int cpus = ZUL_GetCPUNumber();
    ASSERT_GE(cpus, 1);
    std::vector<ZUL_CPU_PERFORMANCE> first(static_cast<size_t>(cpus));
    std::vector<ZUL_CPU_PERFORMANCE> second(static_cast<size_t>(cpus));
    // The call takes the buffer size in bytes, not the number of records.
    const unsigned int bytes = static_cast<unsigned int>(cpus) * sizeof(ZUL_CPU_PERFORMANCE);
    ASSERT_EQ(ZUL_GetCPUPerformance(first.data(), bytes), 0);
    // volatile keeps the compiler from removing the loop, which is there to use processor time
    // between the two readings.
    volatile unsigned long spin = 0;
    for (unsigned long i = 0; i < 20000000ul; ++i) {
        spin = spin + i;
    }
    ZUL_Sleep(30);
    ASSERT_EQ(ZUL_GetCPUPerformance(second.data(), bytes), 0);
    uint64_t totalDelta = 0;
    for (int i = 0; i < cpus; ++i) {
        uint64_t before = 0;
        uint64_t after = 0;
        for (int k = 0; k < 4; ++k) {
            before += first[static_cast<size_t>(i)].time[k];
            after += second[static_cast<size_t>(i)].time[k];
        }
        // Idle time is one part of the four-part sum, so the sum can never be smaller than it.
        EXPECT_GE(before, first[static_cast<size_t>(i)].idleTime);
        EXPECT_GE(after, before);
        EXPECT_GE(second[static_cast<size_t>(i)].idleTime, first[static_cast<size_t>(i)].idleTime);
        // Added over all processors, because a single one may show no progress in so short a time.
        totalDelta += after - before;
    }
    EXPECT_GT(totalDelta, 0u);  // time went on
    EXPECT_EQ(ZUL_Fini(), 0);
}

TEST(ZulFigures, LoopbackTrafficHasUnknownSpeed) {
    ZUL_SetFigureSource(nullptr);
    const unsigned int lo = if_nametoindex("lo");
    ASSERT_GT(lo, 0u);
    ZUL_ADAPTER_INFO* adapters = nullptr;
    ASSERT_EQ(ZUL_GetAdapterInfo(&adapters), 0);
    int listedIndex = 0;
    for (const ZUL_ADAPTER_INFO* it = adapters; it; it = it->next) {
        if (std::string(it->name) == "lo") {
            listedIndex = it->index;
        }
    }
    ZUL_FreeAdapterInfo(adapters);
    // The adapter list must use the kernel's interface indexes. If "lo" was not listed,
    // listedIndex is still 0, which cannot match as lo is above 0.
    EXPECT_EQ(listedIndex, static_cast<int>(lo));

    ZUL_NETFLOW_DATA flow;
    memset(&flow, 0, sizeof(flow));
    flow.index = static_cast<int>(lo);
    ASSERT_EQ(ZUL_GetNetWorkFlowData(&flow), 0);
    EXPECT_EQ(flow.linkSpeed, 0u);
    // An index far beyond what interfaces normally get, so the lookup must fail.
    flow.index = 0x7fff0000;
    EXPECT_EQ(ZUL_GetNetWorkFlowData(&flow), -1);
}
