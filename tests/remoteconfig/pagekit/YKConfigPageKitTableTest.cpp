// Every page on the page kit through the device configuration window on
// the demo recorder, checked alike: a failed read of each slot is shown
// once, leaves Apply off when nothing was read and sends nothing for that
// slot; an Apply that touched nothing leaves every record with the
// device's own bytes. Each page's own test keeps only what is special to it.

#include <algorithm>
#include <functional>
#include <iterator>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <QPushButton>

#include <gtest/gtest.h>

#include "CRecordPage.h"
#include "DeviceConfigRows.h"
#include "remoteconfig/ContextProbePage.h"
#include "remoteconfig/DeviceConfigWindowFixture.h"
#include "remoteconfig/DevicePageSteps.h"
#include "simctl/SimDeviceControl.h"

namespace ykremwindow {
namespace pagekittable {
namespace {

using YKConfig::CRecordPage;
using YKConfig::EHostedPage;

// The page kit's rows of the device window's page table: the page and its
// item in the page tree.
struct SKitRow {
    const char* name;
    EHostedPage id;
    int sub;
    int group;
};

const int kNetworkGroup = 1;

// clang-format off
const SKitRow kKitRows[] = {
    {"DDNS",       EHostedPage::DDNS,        1, kNetworkGroup},
    {"PPPoE",      EHostedPage::PPPoE,       2, kNetworkGroup},
    {"SNMP",       EHostedPage::SNMP,        3, kNetworkGroup},
    {"FTP",        EHostedPage::FTP,         4, kNetworkGroup},
    {"NAT",        EHostedPage::UPnP,        5, kNetworkGroup},
    {"IP filter",  EHostedPage::IPFilter,    7, kNetworkGroup},
    {"Bonjour",    EHostedPage::Bonjour,     8, kNetworkGroup},
    {"QoS",        EHostedPage::QoS,         9, kNetworkGroup},
    {"SOCKS",      EHostedPage::Socks,      10, kNetworkGroup},
    {"HTTPS",      EHostedPage::HTTPS,      11, kNetworkGroup},
    {"Advance",    EHostedPage::NetAdvance, 12, kNetworkGroup},
};
// clang-format on

struct SCommands {
    uint32_t get = 0;
    uint32_t set = 0;
    // The block's channel on the simulated device.
    int32_t channel = -1;
};

// Records the hub reads through calls of their own rather than the generic
// get and set, with the commands the simulated device keeps them under.
// clang-format off
const struct {
    int configId;
    SCommands commands;
} kOwnCallRows[] = {
    {2,  {1000, 1001, -1}},  // the network record
    {70, {6162, 6163, 0}},   // the main FTP server
};
// clang-format on

SCommands CommandsOf(int configId) {
    for (const auto& own : kOwnCallRows) {
        if (own.configId == configId) {
            return own.commands;
        }
    }
    const YKConfig::SDeviceConfigRow* row = YKConfig::FindDeviceConfigRow(configId);
    if (row == nullptr || row->getCommand < 0 || row->setCommand < 0) {
        return {};
    }
    return {static_cast<uint32_t>(row->getCommand), static_cast<uint32_t>(row->setCommand)};
}

class PageKitTableTest : public DeviceConfigWindowFixture {
protected:
    static std::vector<uint8_t> BlockOf(const SCommands& commands) {
        return DeviceBlock(commands.get, kDemoRecorderId, commands.channel);
    }
    CRecordPage* Visit(const SKitRow& row) {
        if (!Click(row.sub, row.group)) {
            return nullptr;
        }
        return m_window->HostedPage<CRecordPage>(row.id);
    }

    // A fresh window on a fresh world for each case, so no case sees what
    // an earlier one read.
    void Restart() {
        TearDown();
        SetUp();
        if (m_beforeVisit) {
            m_beforeVisit();
        }
    }

    // What is wrong with a row, as texts; empty when the row keeps the rule.
    std::vector<std::string> FaultsOf(const SKitRow& row) {
        std::vector<std::string> faults;
        auto fault = [&faults, &row](const std::string& text) {
            faults.push_back(std::string(row.name) + ": " + text);
        };
        Restart();
        if (Open() == nullptr) {
            fault("the window does not open");
            return faults;
        }
        CRecordPage* page = Visit(row);
        if (page == nullptr) {
            fault("the page is not made");
            return faults;
        }
        const std::vector<int> ids = page->SlotConfigIds();
        if (ids.empty()) {
            fault("the page names no slot");
        }

        // Untouched Apply: every record keeps the device's bytes.
        std::vector<std::vector<uint8_t>> before;
        for (int id : ids) {
            before.push_back(BlockOf(CommandsOf(id)));
        }
        TakeEvents();
        page->Save();
        for (size_t i = 0; i < ids.size(); ++i) {
            if (BlockOf(CommandsOf(ids[i])) != before[i]) {
                fault("an untouched Apply changed record " + std::to_string(ids[i]));
            }
        }
        if (!TakeEvents().empty()) {
            fault("an untouched Apply spoke");
        }

        // One failed read per slot.
        for (int id : ids) {
            const SCommands commands = CommandsOf(id);
            if (commands.get == 0) {
                fault("record " + std::to_string(id) + " has no generic commands to fail");
                continue;
            }
            Restart();
            if (Open() == nullptr) {
                fault("the window does not open");
                continue;
            }
            TakeEvents();
            const std::vector<uint8_t> device = BlockOf(commands);
            simctl::ClearCallLog();
            simctl::FailCommand(kDemoRecorderId, commands.get, simctl::kAnyChannel, 10);
            CRecordPage* failed = Visit(row);
            if (failed == nullptr) {
                fault("the page is not made");
                continue;
            }
            const std::vector<std::string> events = TakeEvents();
            if (events.size() != 1 || events[0].find("Error: ") != 0) {
                fault("a failed read of record " + std::to_string(id) + " was shown " + std::to_string(events.size()) +
                      " times");
            }
            QPushButton* apply = failed->SaveButton();
            if (ids.size() == 1 && apply != nullptr && apply->isEnabled()) {
                fault("Apply is on though nothing was read");
            }
            failed->Save();
            if (SetCalls(commands.set) != 0 || BlockOf(commands) != device) {
                fault("record " + std::to_string(id) + " was sent after its read failed");
            }
        }
        return faults;
    }

    static std::string Joined(const std::vector<std::string>& faults) {
        std::ostringstream out;
        for (const std::string& f : faults) {
            out << "\n  " << f;
        }
        return out.str();
    }

    // Run after each fresh world is made, before the window opens.
    std::function<void()> m_beforeVisit;
};

TEST_F(PageKitTableTest, EveryKitPageKeepsThePageRule) {
    for (const SKitRow& row : kKitRows) {
        SCOPED_TRACE(row.name);
        const std::vector<std::string> faults = FaultsOf(row);
        EXPECT_TRUE(faults.empty()) << Joined(faults);
    }
}

// The window hands each page it makes its context, with the window's hub,
// once: the page needs no hub set by hand and no window header.
TEST_F(PageKitTableTest, TheWindowHandsEachKitPageItsContextWhenItMakesIt) {
    for (const SKitRow& row : kKitRows) {
        SCOPED_TRACE(row.name);
        const EHostedPage id = row.id;
        m_beforeVisit = [this, id] {
            SwapFactory(id, [](YKConfig::CDevConfigUnify*, QWidget* parent) { return new CContextProbePage(parent); });
        };
        Restart();
        ASSERT_NE(nullptr, Open());
        CRecordPage* page = Visit(row);
        auto* probe = dynamic_cast<CContextProbePage*>(page);
        ASSERT_NE(nullptr, probe);
        ASSERT_NE(nullptr, m_window->GetDevConfigUnify());
        EXPECT_EQ(std::vector<YKConfig::CDevConfigUnify*>{m_window->GetDevConfigUnify()}, probe->Handed());
        EXPECT_EQ(m_window->GetDevConfigUnify(), probe->Context().Hub());
        ASSERT_EQ(page, Visit(row)) << "a second visit shows the page made before";
        EXPECT_EQ(1u, probe->Handed().size()) << "a visit hands no second context";
    }
    m_beforeVisit = nullptr;
}

// Test-only pages that break the rule in the two ways the table must see:
// one sends a byte the operator never changed, one sends its record through
// the hub although the read failed.
class CBrokenQosPage : public CRecordPage {
public:
    enum class EFault { ChangesAByte, SendsAfterAFailedRead };

    CBrokenQosPage(QWidget* parent, EFault fault)
        : CRecordPage(parent, true, true, false, false, true), m_fault(fault), m_qos(AddSlot<YKConfig::QoSConfig>()) {}

    // A visit whose read failed writes the page's starting values by hand,
    // past the kit's guard.
    bool ShowWnd() override {
        const bool read = CRecordPage::ShowWnd();
        if (!read && m_fault == EFault::SendsAfterAFailedRead && m_pDevConfigUnify != nullptr) {
            NET_DVR_QOS_CFG record{};
            record.byManageDscp = 1;
            m_pDevConfigUnify->SetConfig(m_qos.ConfigId(), &record);
            m_pDevConfigUnify->UpdateToDevice(m_qos.ConfigId());
        }
        return read;
    }

protected:
    void ShowForm() override {}
    YKConfig::SPageRefusal FormFromWidgets() override {
        if (m_fault == EFault::ChangesAByte) {
            NET_DVR_QOS_CFG record = m_qos.Get();
            record.byRes[0] ^= 0x01;
            m_qos.Put(record);
        }
        return {};
    }

private:
    EFault m_fault;
    YKConfig::CRecordSlot<YKConfig::QoSConfig>& m_qos;
};

TEST_F(PageKitTableTest, TheTableCatchesABrokenPage) {
    const SKitRow* found = std::find_if(std::begin(kKitRows), std::end(kKitRows),
                                        [](const SKitRow& row) { return row.id == EHostedPage::QoS; });
    ASSERT_NE(std::end(kKitRows), found);
    const SKitRow qos = *found;
    const struct {
        const char* name;
        CBrokenQosPage::EFault fault;
        const char* expected;
    } cases[] = {
        {"changes a byte", CBrokenQosPage::EFault::ChangesAByte, "an untouched Apply changed record 55"},
        {"sends after a failed read", CBrokenQosPage::EFault::SendsAfterAFailedRead,
         "record 55 was sent after its read failed"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Restart() puts back the factories a test swapped: swap again each
        // time the world is made.
        const auto fault = c.fault;
        m_beforeVisit = [this, fault] {
            SwapFactory(EHostedPage::QoS, [fault](YKConfig::CDevConfigUnify*, QWidget* parent) {
                return new CBrokenQosPage(parent, fault);
            });
        };
        const std::vector<std::string> faults = FaultsOf(qos);
        bool found = false;
        for (const std::string& f : faults) {
            found = found || f.find(c.expected) != std::string::npos;
        }
        EXPECT_TRUE(found) << Joined(faults);
    }
    m_beforeVisit = nullptr;
}

}  // namespace
}  // namespace pagekittable
}  // namespace ykremwindow
