#ifndef KELO_TESTS_MODULE_INFOMGR_SIMDBFIXTURE_H
#define KELO_TESTS_MODULE_INFOMGR_SIMDBFIXTURE_H

#include <cstring>
#include <map>
#include <string>
#include <vector>

#include <arpa/inet.h>
#include <gtest/gtest.h>

#include "DBFixture.h"
#include "StreamClient.h"
#include "XRNetSDK.h"
#include "Zul.h"
#include "simctl/SimControl.h"

namespace kelotest {

// Host names for the runtime's resolver while it lives; every other name
// fails, so no test asks the machine's resolver.
class HostTable {
public:
    HostTable() {
        ZUL_RESOLVER resolver{&HostTable::Resolve, this};
        ZUL_SetResolver(&resolver);
    }
    ~HostTable() { ZUL_SetResolver(nullptr); }
    HostTable(const HostTable&) = delete;
    HostTable& operator=(const HostTable&) = delete;

    void Add(const std::string& name, const std::string& ipv4) { m_hosts[name].push_back(ipv4); }

private:
    static int Resolve(void* user, const char* host, ZUL_ADDRINFO* records, unsigned int maxCount) {
        const auto& hosts = static_cast<HostTable*>(user)->m_hosts;
        const auto found = hosts.find(host);
        if (found == hosts.end()) {
            return 0;
        }
        unsigned int count = 0;
        for (const std::string& address : found->second) {
            if (count < maxCount && inet_pton(AF_INET, address.c_str(), records[count].address) == 1) {
                records[count++].family = ZUL_AF_INET;
            }
        }
        return static_cast<int>(count);
    }

    std::map<std::string, std::vector<std::string>> m_hosts;
};

// A fresh database and a fresh simulated world with the given scenario, the
// SDK and the stream client library initialised, and a host table.
class SimDBFixture : public DBFixture {
protected:
    void LoadWorld(const char* scenario) {
        simctl::Reset();
        std::string error;
        ASSERT_TRUE(simctl::LoadScenarioText(scenario, &error)) << error;
        ASSERT_TRUE(ROV_OVO_Dazo());
        ASSERT_TRUE(NET_DVR_SetConnectTime(50, 0));
        ASSERT_EQ(InitStreamClientLib(), 0);
        simctl::ClearCallLog();
    }

    void TearDown() override {
        simctl::Reset();
        DBFixture::TearDown();
    }

    HostTable m_hosts;
};

// Copies a text into a fixed record field.
template <size_t N>
void SetText(char (&field)[N], const std::string& text) {
    std::memset(field, 0, N);
    std::memcpy(field, text.data(), std::min(text.size(), N - 1));
}

}  // namespace kelotest

#endif
