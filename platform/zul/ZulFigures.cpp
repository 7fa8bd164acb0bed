/*
 * Reports processor counts and times, network adapters and traffic, read from /proc and /sys or
 * supplied by an installed source of callbacks. Each public query copies the source under the
 * mutex and then calls it or reads the system with the lock released. The choice is made per
 * callback, so a source that fills in only some of them leaves the other figures real. Adapter
 * lists are allocated here and must be given back through ZUL_FreeAdapterInfo.
 */
#include "Zul.h"

#include <net/if.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <unistd.h>

#include <atomic>
#include <mutex>
#include <new>
#include <string>

namespace {

std::mutex g_zulFigureMutex;
ZUL_FIGURE_SOURCE g_zulFigureSource;  // all null: the real source
std::atomic<int> g_zulInitCount{0};

// Returns a copy, so a callback may itself call ZUL_SetFigureSource without locking up, and a
// query under way keeps the source it began with.
ZUL_FIGURE_SOURCE ZulFigureSource() {
    std::lock_guard<std::mutex> lock(g_zulFigureMutex);
    return g_zulFigureSource;
}

// The digit test leaves out the total line, which starts with "cpu" and a space and would
// otherwise count as one more processor.
bool ZulFigureIsCpuLine(const char* line) { return strncmp(line, "cpu", 3) == 0 && line[3] >= '0' && line[3] <= '9'; }

int ZulFigureRealCpuNumber() {
    FILE* stat = fopen("/proc/stat", "re");
    int count = 0;
    if (stat) {
        char line[512];
        while (fgets(line, sizeof(line), stat)) {
            if (ZulFigureIsCpuLine(line)) {
                ++count;
            }
        }
        fclose(stat);
    }
    // Reached when /proc/stat cannot be opened or has no processor lines; the result is at least
    // 1, so callers may divide by it.
    if (count == 0) {
        const long online = sysconf(_SC_NPROCESSORS_ONLN);
        count = online > 0 ? static_cast<int>(online) : 1;
    }
    return count;
}

// Counters of one "cpuN" line: user nice system idle iowait irq softirq steal
// (guest time is already part of user). The four counters are user+nice,
// system, irq+softirq+steal and idle+iowait; the idle counter is idle+iowait.
bool ZulFigureParseCpuLine(const char* line, ZUL_CPU_PERFORMANCE* record) {
    const char* p = line + 3;
    while (*p >= '0' && *p <= '9') {
        ++p;
    }
    unsigned long long v[8] = {0, 0, 0, 0, 0, 0, 0, 0};
    const int n =
        sscanf(p, "%llu %llu %llu %llu %llu %llu %llu %llu", &v[0], &v[1], &v[2], &v[3], &v[4], &v[5], &v[6], &v[7]);
    // The first four columns are required; later ones that are absent stay 0 from the initialiser.
    if (n < 4) {
        return false;
    }
    memset(record, 0, sizeof(*record));
    // For "cpu0 100 5 30 800 20 1 2 3" the idle time is 800 + 20 = 820 and the four counters are
    // 105, 30, 6 and 820.
    record->idleTime = v[3] + v[4];
    record->time[0] = v[0] + v[1];
    record->time[1] = v[2];
    record->time[2] = v[5] + v[6] + v[7];
    record->time[3] = v[3] + v[4];
    return true;
}

int ZulFigureRealCpuPerformance(ZUL_CPU_PERFORMANCE* records, unsigned int count) {
    FILE* stat = fopen("/proc/stat", "re");
    if (!stat) {
        return -1;
    }
    unsigned int filled = 0;
    char line[512];
    // The count is tested before the read, so a machine with more processors than records fills
    // the array and stops. With fewer, the remaining records keep the zeros written by
    // ZUL_GetCPUPerformance, and the call still succeeds.
    while (filled < count && fgets(line, sizeof(line), stat)) {
        if (ZulFigureIsCpuLine(line) && ZulFigureParseCpuLine(line, &records[filled])) {
            ++filled;
        }
    }
    fclose(stat);
    return filled > 0 ? 0 : -1;
}

// One line of /proc/net/dev: "  name: rxBytes rxPackets ... (8 receive fields) txBytes ...".
bool ZulFigureParseNetLine(const char* line, std::string* name, unsigned long long* received,
                           unsigned long long* sent) {
    const char* colon = strchr(line, ':');
    if (!colon) {
        return false;
    }
    const char* start = line;
    while (*start == ' ' || *start == '\t') {
        ++start;
    }
    name->assign(start, static_cast<size_t>(colon - start));
    unsigned long long v[9];
    if (sscanf(colon + 1, "%llu %llu %llu %llu %llu %llu %llu %llu %llu", &v[0], &v[1], &v[2], &v[3], &v[4], &v[5],
               &v[6], &v[7], &v[8]) != 9) {
        return false;
    }
    *received = v[0];
    *sent = v[8];
    return true;
}

ZUL_ADAPTER_INFO* ZulFigureNewAdapter(int index, const char* name) {
    ZUL_ADAPTER_INFO* node = new (std::nothrow) ZUL_ADAPTER_INFO;
    if (node) {
        // Zeroing makes next null, which ends the list, and leaves a terminator after a name cut
        // to the field.
        memset(node, 0, sizeof(*node));
        node->index = index;
        strncpy(node->name, name, sizeof(node->name) - 1);
    }
    return node;
}

int ZulFigureRealAdapters(ZUL_ADAPTER_INFO** list) {
    FILE* dev = fopen("/proc/net/dev", "re");
    if (!dev) {
        return -1;
    }
    ZUL_ADAPTER_INFO* head = nullptr;
    // tail points at the link to fill next, first head and then the last node's next, so nodes
    // keep the order of the file without a special case for the first.
    ZUL_ADAPTER_INFO** tail = &head;
    char line[512];
    std::string name;
    unsigned long long received = 0;
    unsigned long long sent = 0;
    while (fgets(line, sizeof(line), dev)) {
        if (!ZulFigureParseNetLine(line, &name, &received, &sent)) {
            continue;  // the two header lines
        }
        ZUL_ADAPTER_INFO* node = ZulFigureNewAdapter(static_cast<int>(if_nametoindex(name.c_str())), name.c_str());
        if (!node) {
            fclose(dev);
            ZUL_FreeAdapterInfo(head);
            return -1;
        }
        *tail = node;
        tail = &node->next;
    }
    fclose(dev);
    *list = head;
    return 0;
}

uint64_t ZulFigureLinkSpeed(const std::string& name) {
    const std::string path = "/sys/class/net/" + name + "/speed";
    FILE* file = fopen(path.c_str(), "re");
    if (!file) {
        return 0;
    }
    long long mbits = 0;
    const int n = fscanf(file, "%lld", &mbits);
    fclose(file);
    // Virtual and disconnected links report -1 or nothing.
    if (n != 1 || mbits <= 0) {
        return 0;
    }
    // The file gives megabits per second: 1000 becomes 1000000000 bits per second.
    return static_cast<uint64_t>(mbits) * 1000000ull;
}

int ZulFigureRealNetFlow(ZUL_NETFLOW_DATA* data) {
    char wanted[IF_NAMESIZE + 1] = {0};
    if (data->index <= 0 || !if_indextoname(static_cast<unsigned int>(data->index), wanted)) {
        return -1;
    }
    FILE* dev = fopen("/proc/net/dev", "re");
    if (!dev) {
        return -1;
    }
    char line[512];
    std::string name;
    unsigned long long received = 0;
    unsigned long long sent = 0;
    bool found = false;
    // Testing found before reading the next line keeps name on the matching adapter, which the
    // link speed lookup below relies on.
    while (!found && fgets(line, sizeof(line), dev)) {
        found = ZulFigureParseNetLine(line, &name, &received, &sent) && name == wanted;
    }
    fclose(dev);
    if (!found) {
        return -1;
    }
    data->linkSpeed = ZulFigureLinkSpeed(name);
    // The totals are cut to 32 bits and wrap: 5000000000 bytes are reported as 705032704. A caller
    // measuring a rate has to subtract as unsigned 32-bit values.
    data->receivedBytes = static_cast<uint32_t>(received);
    data->sentBytes = static_cast<uint32_t>(sent);
    return 0;
}

}  // namespace

extern "C" {

int ZUL_Init(void) {
    g_zulInitCount.fetch_add(1);
    return 0;
}

int ZUL_Fini(void) {
    // A failed exchange reloads count, so the loop tests it again and surplus calls cannot take
    // the counter below zero, even from several threads.
    int count = g_zulInitCount.load();
    while (count > 0 && !g_zulInitCount.compare_exchange_weak(count, count - 1)) {
    }
    return 0;
}

void ZUL_SetFigureSource(const ZUL_FIGURE_SOURCE* source) {
    std::lock_guard<std::mutex> lock(g_zulFigureMutex);
    if (source) {
        // The structure is copied, so the caller need not keep it, but whatever its user pointer
        // refers to must outlive the use of the callbacks.
        g_zulFigureSource = *source;
    } else {
        memset(&g_zulFigureSource, 0, sizeof(g_zulFigureSource));
    }
}

int ZUL_GetCPUNumber(void) {
    const ZUL_FIGURE_SOURCE source = ZulFigureSource();
    if (source.cpuNumber) {
        return source.cpuNumber(source.user);
    }
    return ZulFigureRealCpuNumber();
}

int ZUL_GetCPUPerformance(ZUL_CPU_PERFORMANCE* records, unsigned int bufferSize) {
    // bufferSize is in bytes; a remainder too small for a whole record is ignored, and a buffer
    // below one record is an error.
    const unsigned int count = bufferSize / sizeof(ZUL_CPU_PERFORMANCE);
    if (!records || count == 0) {
        return -1;
    }
    memset(records, 0, static_cast<size_t>(count) * sizeof(ZUL_CPU_PERFORMANCE));
    const ZUL_FIGURE_SOURCE source = ZulFigureSource();
    if (source.cpuPerformance) {
        return source.cpuPerformance(source.user, records, count);
    }
    return ZulFigureRealCpuPerformance(records, count);
}

int ZUL_GetAdapterInfo(ZUL_ADAPTER_INFO** list) {
    if (!list) {
        return -1;
    }
    *list = nullptr;
    const ZUL_FIGURE_SOURCE source = ZulFigureSource();
    if (!source.adapterCount) {
        return ZulFigureRealAdapters(list);
    }
    // The source gives only a number, so the nodes get made-up names: 2 yields adapter1 and
    // adapter2 with indexes 1 and 2. Zero adapters is a success with a null list.
    const int count = source.adapterCount(source.user);
    if (count < 0) {
        return -1;
    }
    ZUL_ADAPTER_INFO* head = nullptr;
    ZUL_ADAPTER_INFO** tail = &head;
    for (int i = 1; i <= count; ++i) {
        char name[32];
        snprintf(name, sizeof(name), "adapter%d", i);
        ZUL_ADAPTER_INFO* node = ZulFigureNewAdapter(i, name);
        if (!node) {
            ZUL_FreeAdapterInfo(head);
            return -1;
        }
        *tail = node;
        tail = &node->next;
    }
    *list = head;
    return 0;
}

void ZUL_FreeAdapterInfo(ZUL_ADAPTER_INFO* list) {
    while (list) {
        // The link has to be read before the node that holds it is deleted.
        ZUL_ADAPTER_INFO* next = list->next;
        delete list;
        list = next;
    }
}

int ZUL_GetNetWorkFlowData(ZUL_NETFLOW_DATA* data) {
    if (!data) {
        return -1;
    }
    const ZUL_FIGURE_SOURCE source = ZulFigureSource();
    // data is input as well as output: its index selects the adapter and must be set by the
    // caller.
    if (source.netFlow) {
        return source.netFlow(source.user, data->index, data);
    }
    return ZulFigureRealNetFlow(data);
}

}  // extern "C"
