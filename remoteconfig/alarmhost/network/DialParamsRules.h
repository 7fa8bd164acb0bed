#ifndef YK_CONFIG_ALARMHOST_NETWORK_DIALPARAMSRULES_H
#define YK_CONFIG_ALARMHOST_NETWORK_DIALPARAMSRULES_H

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include <QString>

#include "XRNetSDK.h"

namespace YKConfig {

class AlarmDialConfig;

// One telephone centre's 112 bytes (the SDK's tagNET_DVR_PHONECENTERDIALCFG), as
// the page keeps it between switches.
using PhoneCentreBytes = std::array<uint8_t, 112>;

// The test report fields as the form holds them.
struct SDialReportForm {
    int valid = 0;
    QString period;
    QString firstReport;
};

// One telephone centre as the form holds it.
struct SPhoneCentreForm {
    QString name;
    QString number;
    QString repeat;
    QString delay;
    int protocol = 0;
    int mode = 0;
    QString receiver;
};

// A range element of the dial capability; an absent one is 0..0.
struct SDialRange {
    bool present = false;
    unsigned int min = 0;
    unsigned int max = 0;
};

// What the page takes of the dial capability at each show.
struct SDialRules {
    SDialRange period;
    SDialRange firstReport;
    SDialRange repeat;
    SDialRange delay;
    int receiverMin = 0;
    int receiverMax = 0;
    std::vector<std::string> receiverChars;
    int numberMin = 0;
    int numberMax = 0;
    std::vector<std::string> numberChars;
    std::vector<std::string> transModes;
};

enum class EDialField { None, ReportPeriod, FirstReportTime, CentreName, RepeatCall, DialDelay, ReceiverId };

struct SDialCheck {
    EDialField field = EDialField::None;
    QString message;
    bool ok() const { return field == EDialField::None; }
};

struct SDialOption {
    QString text;
    int value = 0;
};

// The panel's dial setting without widgets: the size word, four 112-byte
// telephone centres, the test report period (452), first report time (454)
// and report switch (456). The SDK header keeps the record opaque, so its
// fields are named here by offset; every byte not named passes a save as
// it was read.
class DialParamsRules {
public:
    static constexpr size_t kCentres = 4;
    static constexpr size_t kFirstCentre = 4;
    static constexpr size_t kCentreBytes = 112;
    static constexpr size_t kPeriod = 452;
    static constexpr size_t kFirstReport = 454;
    static constexpr size_t kReportValid = 456;
    static constexpr uint32_t kRecordSize = 476;
    // Within a centre.
    static constexpr size_t kName = 0;
    static constexpr size_t kNameBytes = 32;
    static constexpr size_t kNumber = 32;
    static constexpr size_t kNumberBytes = 32;
    static constexpr size_t kRepeat = 64;
    static constexpr size_t kProtocol = 65;
    static constexpr size_t kDelay = 66;
    static constexpr size_t kMode = 67;
    static constexpr size_t kReceiver = 74;
    static constexpr size_t kReceiverBytes = 6;

    // Whether the capability names any element of the dial setting.
    static bool Offered(const AlarmDialConfig& dial);
    static SDialRules Rules(const AlarmDialConfig& dial);
    // The record holds four centres, whatever number the capability names.
    static int CentreCount(int offered);
    static std::vector<SDialOption> ReportChoices();
    static std::vector<SDialOption> Protocols();
    // "DTMF 5/S" (0) and "DTMF 10/S" (1) in the capability's order.
    static std::vector<SDialOption> TransModes(const std::vector<std::string>& tokens);

    static SDialReportForm Report(const NET_DVR_ALARMHOSTDIALCFG& record);
    // The size word and the report fields; the numbers as unsigned decimal
    // texts (0 when no number), kept in 16 bits.
    static void StoreReport(const SDialReportForm& form, NET_DVR_ALARMHOSTDIALCFG& record);
    static PhoneCentreBytes Centre(const NET_DVR_ALARMHOSTDIALCFG& record, int centre);
    static void PutCentre(const PhoneCentreBytes& bytes, NET_DVR_ALARMHOSTDIALCFG& record, int centre);

    static SPhoneCentreForm View(const PhoneCentreBytes& centre);
    // Texts trimmed; the name and receiver in the library's codec, the
    // number as ASCII; the delay only while its row is offered.
    static void Store(const SPhoneCentreForm& form, bool delayShown, PhoneCentreBytes& centre);

    // Report period, then first report time, whether or not the report is
    // on.
    static SDialCheck CheckReport(const SDialReportForm& form, const SDialRules& rules);
    // The name (a letter the panel's code page lacks would be stored as
    // "?"), the repeat count, the dial delay (while shown), then the
    // receiver's length.
    static SDialCheck CheckCentre(const SPhoneCentreForm& form, const SDialRules& rules);

    // Trimmed unsigned decimal; anything else reads 0.
    static unsigned int ReadUnsigned(const QString& text);
    static QString RangeHint(const SDialRange& range);
    static QString CentreName(int number);
    static QString SettingName();
};

}  // namespace YKConfig

#endif
