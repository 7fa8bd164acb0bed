// What the network pages' saves write of a record whose bytes the page
// cannot show as they are (every byte 'Z': switches of 90, texts filling
// their fields, codes no list offers): a field the operator left as shown
// goes back as the device has it, a touched one as the page writes it,
// and nothing else moves.
#include <cstddef>
#include <cstring>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include <QString>

#include <gtest/gtest.h>

#include "MarkedRecord.h"
#include "network/CBonjourCfgRules.h"
#include "network/CEmailSettingsRules.h"
#include "network/CFTPSettingsRules.h"
#include "network/CHTTPSCfgRules.h"
#include "network/CIPAddressFilterRules.h"
#include "network/CNetworkCfgRules.h"
#include "network/CQosCfgRules.h"
#include "network/UPnPSettingsRules.h"

namespace touchedfieldsrules {
namespace {

using namespace YKConfig;
using kelotest::ChangedBytes;

// Fills the whole record with 0x5A: a byte field reads 90, a two-byte field 0x5A5A, which is
// 23130, and a text field runs to its last byte with no terminating zero. Since the bytes are
// equal, the values do not depend on byte order. Record has to be a plain structure that memset
// may overwrite.
template <class Record>
Record Junk() {
    Record record;
    std::memset(&record, 'Z', sizeof(record));
    return record;
}

// The bytes of [offset, offset + size).
std::set<size_t> Span(size_t offset, size_t size) {
    // Span(8, 2) gives {8, 9}, and a size of 0 gives the empty set, which RunCases takes to mean
    // that nothing may change.
    std::set<size_t> span;
    for (size_t i = 0; i < size; ++i) {
        span.insert(offset + i);
    }
    return span;
}

// One case: a store of the junk record after `touch` changed the shown
// form; the bytes it may change (none for an untouched form) and a check
// of what it wrote there.
template <class Record>
struct SCase {
    const char* name;
    std::function<void(Record&)> store;
    // Also chooses the check in RunCases: when this set is empty `wrote` is not called and may be
    // nullptr, otherwise `wrote` has to be callable.
    std::set<size_t> mayChange;
    std::function<bool(const Record&)> wrote;
};

// Runs each case on a junk record of its own, so one case cannot hide or cause a change in the
// next. Bytes are compared against the untouched copy, and every one that moved has to be in
// `mayChange`. A byte listed there need not move; that the touched field was really written is for
// `wrote` to show.
template <class Record>
void RunCases(const std::vector<SCase<Record>>& cases) {
    for (const SCase<Record>& c : cases) {
        SCOPED_TRACE(c.name);
        const Record device = Junk<Record>();
        Record saved = device;
        c.store(saved);
        for (size_t offset : ChangedBytes(device, saved)) {
            EXPECT_TRUE(c.mayChange.count(offset) != 0) << "byte " << offset << " changed";
        }
        // An untouched case carries an empty std::function, and calling that would throw, so this
        // branch looks at the bytes alone.
        if (c.mayChange.empty()) {
            EXPECT_TRUE(ChangedBytes(device, saved).empty());
        } else {
            EXPECT_TRUE(c.wrote(saved));
        }
    }
}

TEST(YKConfigTouchedFieldsRules, SwitchesAndTextsOfSimpleRecordsStayUntilTouched) {
    // QoS: the box stays checked on a switch of 90, the DSCP texts read
    // "90", which is no DSCP value.
    SQosForm qosShown = CQosCfgRules::Form(Junk<tagNET_DVR_QOS_CFG>());
    // Fixes the shown box as checked whatever Form makes of 90, so that "QoS switch off" is a real
    // difference between the shown form and the saved one.
    qosShown.enabled = true;
    // Turns a small edit into a store: the form starts as a copy of what was shown, `touch`
    // changes it, and Store gets both. The fields that differ between the two are the ones it may
    // write. The helpers for the other records work the same way.
    const auto qos = [qosShown](std::function<void(SQosForm&)> touch) {
        return [qosShown, touch](tagNET_DVR_QOS_CFG& r) {
            SQosForm form = qosShown;
            touch(form);
            CQosCfgRules::Store(form, qosShown, r);
        };
    };
    // A DSCP has six bits, so 63 is its highest value and the shown "90" would fail a range check.
    // Changing the alarm text to 46 while the other texts still read "90" shows that a save
    // neither refuses nor rewrites the values left alone.
    RunCases<tagNET_DVR_QOS_CFG>({
        {"QoS untouched", qos([](SQosForm&) {}), {}, nullptr},
        {"QoS switch off", qos([](SQosForm& f) { f.enabled = false; }), Span(offsetof(tagNET_DVR_QOS_CFG, byEnable), 1),
         [](const tagNET_DVR_QOS_CFG& r) { return r.byEnable == 0; }},
        {"QoS one DSCP", qos([](SQosForm& f) { f.alarm = QStringLiteral("46"); }),
         Span(offsetof(tagNET_DVR_QOS_CFG, byAlarmDscp), 1),
         [](const tagNET_DVR_QOS_CFG& r) { return r.byAlarmDscp == 46; }},
    });

    // Bonjour: the box stays checked, the name fills its 64 bytes.
    const tagNET_DVR_BONJOUR_CFG bonjourDevice = Junk<tagNET_DVR_BONJOUR_CFG>();
    // The name Store compares the typed one with. It is read from a field without a terminating
    // zero, and handing back the same text has to leave the field's bytes alone.
    const QString name = CBonjourCfgRules::FriendlyName(bonjourDevice);
    // The `true` and `name` passed to Store are the shown state, `enabled` and `typed` the edited
    // one. Store reports success as its result, so a name that fills its field must not count as
    // an error.
    const auto bonjour = [name](bool enabled, QString typed) {
        return [name, enabled, typed](tagNET_DVR_BONJOUR_CFG& r) {
            EXPECT_TRUE(CBonjourCfgRules::Store(enabled, typed, true, name, r));
        };
    };
    RunCases<tagNET_DVR_BONJOUR_CFG>({
        {"Bonjour untouched", bonjour(true, name), {}, nullptr},
        {"Bonjour switch off", bonjour(false, name), Span(offsetof(tagNET_DVR_BONJOUR_CFG, bonjourEnabled), 1),
         [](const tagNET_DVR_BONJOUR_CFG& r) { return r.bonjourEnabled == 0; }},
        {"Bonjour renamed", bonjour(true, QStringLiteral("cam-1")),
         Span(offsetof(tagNET_DVR_BONJOUR_CFG, sFriendlyName), sizeof(tagNET_DVR_BONJOUR_CFG::sFriendlyName)),
         [](const tagNET_DVR_BONJOUR_CFG& r) {
             // strcmp needs a zero after "cam-1", so this also proves that the text was terminated
             // in a field that held nothing but 'Z'. The span covers the whole field because what
             // follows the new name may change too.
             return std::strcmp(reinterpret_cast<const char*>(r.sFriendlyName), "cam-1") == 0;
         }},
    });

    // HTTPS: the box stays as it was; the port reads 23130.
    const QString port = CHTTPSCfgRules::Port(Junk<NET_DVR_HTTPS_CFG>());
    // The `false` and `port` passed to Store are the shown state. With the box shown off, the
    // untouched case leaves 90 in byEnable, while switching on has to write exactly 1 and not
    // accept the 90 as being on already.
    const auto https = [port](bool enabled, QString typed) {
        return [port, enabled, typed](NET_DVR_HTTPS_CFG& r) { CHTTPSCfgRules::Store(enabled, typed, false, port, r); };
    };
    RunCases<NET_DVR_HTTPS_CFG>({
        {"HTTPS untouched", https(false, port), {}, nullptr},
        {"HTTPS switched on", https(true, port), Span(offsetof(NET_DVR_HTTPS_CFG, byEnable), 1),
         [](const NET_DVR_HTTPS_CFG& r) { return r.byEnable == 1; }},
        {"HTTPS port", https(false, QStringLiteral("8443")), Span(offsetof(NET_DVR_HTTPS_CFG, wHttpsPort), 2),
         [](const NET_DVR_HTTPS_CFG& r) { return r.wHttpsPort == 8443; }},
    });

    // PPPoE: a switch of 90 shows on; user and password fill their fields.
    const SPppoeForm pppoeShown = CNetworkCfgRules::PppoeForm(Junk<NET_DVR_PPPOECFG>());
    // StorePppoe compares with the form made from the junk record itself, so the user and password
    // texts that fill their fields count as unchanged until `touch` replaces them.
    const auto pppoe = [pppoeShown](std::function<void(SPppoeForm&)> touch) {
        return [pppoeShown, touch](NET_DVR_PPPOECFG& r) {
            SPppoeForm form = pppoeShown;
            touch(form);
            CNetworkCfgRules::StorePppoe(form, pppoeShown, r);
        };
    };
    // The switch's span takes its size from the field, and comparing the whole field with 0 proves
    // that no 0x5A is left in any of its bytes.
    RunCases<NET_DVR_PPPOECFG>({
        {"PPPoE untouched", pppoe([](SPppoeForm&) {}), {}, nullptr},
        {"PPPoE switch off", pppoe([](SPppoeForm& f) { f.enabled = false; }),
         Span(offsetof(NET_DVR_PPPOECFG, pppoeEnabled), sizeof(NET_DVR_PPPOECFG::pppoeEnabled)),
         [](const NET_DVR_PPPOECFG& r) { return r.pppoeEnabled == 0; }},
        {"PPPoE user", pppoe([](SPppoeForm& f) { f.userName = QStringLiteral("dsl"); }),
         Span(offsetof(NET_DVR_PPPOECFG, sPPPoEUser), sizeof(NET_DVR_PPPOECFG::sPPPoEUser)),
         [](const NET_DVR_PPPOECFG& r) {
             // As with the Bonjour name, a match requires the terminating zero to be written over
             // the 'Z' bytes.
             return std::strcmp(reinterpret_cast<const char*>(r.sPPPoEUser), "dsl") == 0;
         }},
    });
}

TEST(YKConfigTouchedFieldsRules, ServerRecordsKeepEveryFieldLeftAsShown) {
    // E-mail: the boxes show off on 90, the interval no item names.
    NET_DVR_EMAILCFG_V30 mailDevice = Junk<NET_DVR_EMAILCFG_V30>();
    CEmailSettingsRules::SForm mailShown = CEmailSettingsRules::FormOf(mailDevice);
    // -1 stands for no chosen item, as a combo box reports it. Both the shown and the edited form
    // carry it, so Fill finds no difference and has to leave the stored interval as it is.
    mailShown.interval = -1;
    const auto mail = [mailShown](std::function<void(CEmailSettingsRules::SForm&)> touch) {
        return [mailShown, touch](NET_DVR_EMAILCFG_V30& r) {
            CEmailSettingsRules::SForm form = mailShown;
            touch(form);
            CEmailSettingsRules::Fill(form, mailShown, r);
        };
    };
    // The SSL case turns the box to the opposite of what it showed, and its check takes the
    // expected byte from the same form, so it holds whichever way FormOf reads 90.
    RunCases<NET_DVR_EMAILCFG_V30>({
        {"e-mail untouched", mail([](CEmailSettingsRules::SForm&) {}), {}, nullptr},
        {"e-mail SSL", mail([&](CEmailSettingsRules::SForm& f) { f.ssl = !mailShown.ssl; }),
         Span(offsetof(NET_DVR_EMAILCFG_V30, byEnableSSL), 1),
         [&](const NET_DVR_EMAILCFG_V30& r) { return r.byEnableSSL == (mailShown.ssl ? 0 : 1); }},
        {"e-mail port", mail([](CEmailSettingsRules::SForm& f) { f.port = QStringLiteral("25"); }),
         Span(offsetof(NET_DVR_EMAILCFG_V30, wSmtpPort), 2),
         [](const NET_DVR_EMAILCFG_V30& r) { return r.wSmtpPort == 25; }},
    });

    // FTP: protocol, level and rules no item offers, the switches on 90.
    const NET_DVR_FTPCFG_V40 ftpDevice = Junk<NET_DVR_FTPCFG_V40>();
    const SFtpServerForm ftpForm = CFTPSettingsRules::FormOf(ftpDevice);
    // Five fields come from the device's form; the others, such as `mode` and `anonymous`, keep
    // their defaults. The defaults are on both sides of the comparison in Fill, so they count as
    // untouched until a case sets them.
    SFtpServerInput ftpShown;
    ftpShown.enabled = ftpForm.enabled;
    ftpShown.server = ftpForm.server;
    ftpShown.port = ftpForm.port;
    ftpShown.userName = ftpForm.userName;
    ftpShown.password = ftpForm.password;
    const auto ftp = [ftpShown](std::function<void(SFtpServerInput&)> touch) {
        return [ftpShown, touch](NET_DVR_FTPCFG_V40& r) {
            SFtpServerInput input = ftpShown;
            touch(input);
            CFTPSettingsRules::Fill(input, ftpShown, true, r);
        };
    };
    // The size word is the record's, put right by every save.
    const std::set<size_t> size = Span(0, 4);
    // Adds the four bytes of dwSize to a case's own span, since a touched save may rewrite them as
    // well.
    const auto with = [&size](std::set<size_t> more) {
        more.insert(size.begin(), size.end());
        return more;
    };
    RunCases<NET_DVR_FTPCFG_V40>({
        {"FTP untouched",
         [ftpShown](NET_DVR_FTPCFG_V40& r) {
             // The empty set allows no change at all, yet Fill also corrects dwSize. Putting the
             // four 'Z' bytes back afterwards leaves the comparison to the other fields.
             CFTPSettingsRules::Fill(ftpShown, ftpShown, true, r);
             r.dwSize = 0x5A5A5A5A;
         },
         {},
         nullptr},
        {"FTP anonymous", ftp([](SFtpServerInput& i) { i.anonymous = true; }),
         with(Span(offsetof(NET_DVR_FTPCFG_V40, enableAnony), 1)),
         [](const NET_DVR_FTPCFG_V40& r) { return r.enableAnony == 1 && r.dwSize == 588; }},
        {"FTP server by name", ftp([](SFtpServerInput& i) {
             // The mode and the server text change together, so the address type and the 144
             // address bytes may both move. That protocolType is still 'Z' afterwards shows that a
             // protocol no item offers survives a save that touches something else.
             i.mode = 1;
             i.server = QStringLiteral("ftp.example");
         }),
         with([] {
             std::set<size_t> bytes = Span(offsetof(NET_DVR_FTPCFG_V40, address), 144);
             bytes.insert(offsetof(NET_DVR_FTPCFG_V40, addressType));
             return bytes;
         }()),
         [](const NET_DVR_FTPCFG_V40& r) { return r.addressType == 1 && r.protocolType == 'Z'; }},
    });

    // UPnP: the switch and the mode on 90; the ports read 23130.
    const NET_DVR_NAT_CFG natDevice = Junk<NET_DVR_NAT_CFG>();
    SUPnPInput upnpShown;
    upnpShown.enabled = UPnPSettingsRules::Enabled(natDevice);
    // Marks the name and mode fields as shown on the page; the mode itself keeps its default on
    // both sides and so counts as untouched.
    upnpShown.nameShown = true;
    upnpShown.name = UPnPSettingsRules::FriendlyName(natDevice);
    upnpShown.modeShown = true;
    // The index serves both as EUPnPPort and as the place in `ports`, so the two orders must
    // agree: the case below changes ports[2] and expects rtspPort to move.
    for (int i = 0; i < kUPnPPorts; ++i) {
        upnpShown.ports[i] = QString::number(UPnPSettingsRules::ExternalPort(natDevice, static_cast<EUPnPPort>(i)));
    }
    const auto upnp = [upnpShown](std::function<void(SUPnPInput&)> touch) {
        return [upnpShown, touch](NET_DVR_NAT_CFG& r) {
            SUPnPInput input = upnpShown;
            touch(input);
            UPnPSettingsRules::Store(input, upnpShown, r);
        };
    };
    RunCases<NET_DVR_NAT_CFG>({
        {"UPnP untouched", upnp([](SUPnPInput&) {}), {}, nullptr},
        {"UPnP one port", upnp([](SUPnPInput& i) { i.ports[2] = QStringLiteral("554"); }),
         [] {
             // One changed port may touch its whole port entry and the two bytes of mappingWord,
             // but not the other ports. The switch has to keep 0x5A5A.
             std::set<size_t> bytes = Span(offsetof(NET_DVR_NAT_CFG, rtspPort), sizeof(NET_DVR_UPNP_PORT));
             const std::set<size_t> word = Span(offsetof(NET_DVR_NAT_CFG, mappingWord), 2);
             bytes.insert(word.begin(), word.end());
             return bytes;
         }(),
         [](const NET_DVR_NAT_CFG& r) { return r.rtspPort.externalPort == 554 && r.upnpEnabled == 0x5A5A; }},
    });

    // IP filter: a list of one 1024-byte entry shows no row at all.
    const tagNET_DVR_IPADDR_FILTERCFG filterDevice = Junk<tagNET_DVR_IPADDR_FILTERCFG>();
    SFilterForm filterShown;
    // 90 is not 0, so the filter shows as on. The mode is left at its default, and the rows are
    // what SplitList makes of a list without a separator.
    filterShown.enabled = filterDevice.filterEnabled != 0;
    filterShown.cells = CIPAddressFilterRules::SplitList(filterDevice);
    const auto filter = [filterShown](std::function<void(SFilterForm&)> touch) {
        return [filterShown, touch](tagNET_DVR_IPADDR_FILTERCFG& r) {
            SFilterForm form = filterShown;
            touch(form);
            QByteArray encoded;
            // Follows the path of a save: the cells are checked, the accepted addresses encoded,
            // and the bytes handed to Store. A failed ASSERT leaves just this lambda, so Store is
            // skipped and RunCases goes on to its checks. In the untouched case Store must keep
            // the device's list even though the shown cells cannot reproduce it.
            ASSERT_TRUE(
                CIPAddressFilterRules::EncodeList(CIPAddressFilterRules::CheckRows(form.cells).addresses, encoded));
            CIPAddressFilterRules::Store(form, filterShown, encoded, r);
        };
    };
    RunCases<tagNET_DVR_IPADDR_FILTERCFG>({
        {"filter untouched", filter([](SFilterForm&) {}), {}, nullptr},
        {"filter mode chosen", filter([](SFilterForm& f) { f.mode = 1; }),
         Span(offsetof(tagNET_DVR_IPADDR_FILTERCFG, filterMode), 1),
         [](const tagNET_DVR_IPADDR_FILTERCFG& r) { return r.filterMode == 1; }},
        {"filter list typed", filter([](SFilterForm& f) { f.cells = QStringList{QStringLiteral("192.0.2.7")}; }),
         Span(offsetof(tagNET_DVR_IPADDR_FILTERCFG, addressList), sizeof(tagNET_DVR_IPADDR_FILTERCFG::addressList)),
         [](const tagNET_DVR_IPADDR_FILTERCFG& r) {
             return std::strcmp(reinterpret_cast<const char*>(r.addressList), "192.0.2.7;") == 0;
         }},
    });
}

}  // namespace
}  // namespace touchedfieldsrules
