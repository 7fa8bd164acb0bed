#ifndef YK_CONFIG_ALARMHOST_NETWORK_CMSCONFIGRULES_H
#define YK_CONFIG_ALARMHOST_NETWORK_CMSCONFIGRULES_H

#include <cstddef>
#include <vector>

#include <QString>

#include "NetAppAbility.h"
#include "XRNetSDK.h"

namespace YKConfig {

struct SCmsOption {
    QString text;
    int value = 0;
};

// Which rows of the platform page the capability shows.
struct SCmsRows {
    bool ipv4 = false;
    bool ipv6 = false;
    bool port = false;
    bool protocol = false;
    bool status = false;
    bool deviceId = false;
};

// One platform's fields as the form holds them.
struct SCmsForm {
    QString ipv4;
    QString ipv6;
    QString port;
    int protocol = 0;
    int status = 0;
    QString deviceId;
    QString password;
};

enum class ECmsField { None, Ipv4, Ipv6, Port, DeviceId };

struct SCmsRefusal {
    ECmsField field = ECmsField::None;
    QString message;
    bool Refused() const { return field != ECmsField::None; }
};

// A panel's access to its management platforms without widgets: the
// platform indexes, the rows and entries the capability offers, the checks
// and the bytes Apply puts into the record.
class CMSConfigRules {
public:
    // The record's fields; the stand-in record still lists them among its
    // reserved bytes.
    static constexpr size_t kIpv4 = 4;
    static constexpr size_t kIpv4Width = 16;
    static constexpr size_t kIpv6 = 20;
    static constexpr size_t kIpv6Width = 128;
    static constexpr size_t kPort = 148;
    static constexpr size_t kProtocol = 150;
    static constexpr size_t kStatus = 151;
    static constexpr size_t kDeviceId = 152;
    static constexpr size_t kDeviceIdWidth = 32;
    static constexpr size_t kPassword = 184;
    static constexpr size_t kPasswordWidth = 16;
    // The index runs are device ranges: a panel answering a huge or wrapping
    // range still gets a list that ends.
    static constexpr size_t kMaxIndexes = 64;

    // The platform indexes: the `cmsNo` run, then the `pelonNo` run counted
    // on from the end of the first. Neither present: none.
    static std::vector<unsigned> Indexes(const CMS& cms);
    static SCmsRows Rows(const CmsParam& param);
    static std::vector<SCmsOption> Protocols(const OptElement& element);
    static std::vector<SCmsOption> Statuses(const OptElement& element);
    static SCmsForm View(const NET_DVR_CMS_PARAM& record);
    // The checks in the order of the fields; the first failure is returned.
    static SCmsRefusal Check(const SCmsForm& form, const SCmsRows& rows, const CmsParam& param);
    // Puts the shown rows the operator changed into the record read;
    // hidden rows, untouched ones, the protocol and the status keep the
    // bytes read.
    static void Store(NET_DVR_CMS_PARAM& record, const SCmsForm& form, const SCmsRows& rows);
};

}  // namespace YKConfig

#endif
