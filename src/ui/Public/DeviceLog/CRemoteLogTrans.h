#ifndef KELO_UI_PUBLIC_DEVICELOG_CREMOTELOGTRANS_H
#define KELO_UI_PUBLIC_DEVICELOG_CREMOTELOGTRANS_H

#include "Public/GuiVariant.h"

#include <QString>

#include <type_traits>

#include "xrnetsdk/NetSdkDevice.h"

namespace KELO_CORE_NS {

// The texts of a device log record's time and type codes. Both binaries
// read them from one table: most rows are alike, but the program still
// names a few codes the way older servers used them (the platform exception
// texts, the IP channel alarms) where the library knows the newer meanings.
// Texts are translated in the context "QObject" at each call, so a language
// switch shows at once; a code the binary's table lacks gives an empty text.
// No state: safe from any thread once the translators are installed.
class CRemoteLogTrans {
public:
    virtual ~CRemoteLogTrans() = default;

    // "%04d-%02d-%02d %02d:%02d:%02d", untranslated; fields out of range
    // are printed whole.
    QString GetLogTime(NET_DVR_TIME time) const;
    QString GetLogMajorType(int major) const;
    // Looks the minor code up in the table of its major type (1 to 4).
    QString GetLogMinorType(int major, int minor) const;
    QString GetAlarmLogMinorType(int minor) const;
    QString GetExceptionLogMinorType(int minor) const;
    QString GetOperationLogMinorType(int minor) const;
    QString GetInformaionLogMinorType(int minor) const;

    // The program's rows name no channel: always empty.
    template <KeloBuild B = kKeloBuild, std::enable_if_t<B == KeloBuild::Program, int> = 0>
    QString GetLogChanenlName(int /*channel*/) const {
        return QString();
    }

    // The library also reads alarm hosts' logs, whose minor codes are
    // numbered apart from the recorders': the same code names another
    // event. A major type outside 1 to 4 gives an empty text.
    template <KeloBuild B = kKeloBuild, std::enable_if_t<B == KeloBuild::Library, int> = 0>
    QString GetAlarmHostLogMinorType(int major, int minor) const {
        switch (major) {
            case 1:
                return GetAlarmHostAlarmLogMinorType<B>(minor);
            case 2:
                return GetAlarmHostExceptionLogMinorType<B>(minor);
            case 3:
                return GetAlarmHostOperationLogMinorType<B>(minor);
            case 4:
                return GetAlarmHostInformaionLogMinorType<B>(minor);
            default:
                return QString();
        }
    }
    template <KeloBuild B = kKeloBuild, std::enable_if_t<B == KeloBuild::Library, int> = 0>
    QString GetAlarmHostAlarmLogMinorType(int minor) const {
        return AlarmHostMinorText(1, minor);
    }
    template <KeloBuild B = kKeloBuild, std::enable_if_t<B == KeloBuild::Library, int> = 0>
    QString GetAlarmHostExceptionLogMinorType(int minor) const {
        return AlarmHostMinorText(2, minor);
    }
    template <KeloBuild B = kKeloBuild, std::enable_if_t<B == KeloBuild::Library, int> = 0>
    QString GetAlarmHostOperationLogMinorType(int minor) const {
        return AlarmHostMinorText(3, minor);
    }
    template <KeloBuild B = kKeloBuild, std::enable_if_t<B == KeloBuild::Library, int> = 0>
    QString GetAlarmHostInformaionLogMinorType(int minor) const {
        return AlarmHostMinorText(4, minor);
    }

private:
    // The alarm hosts' rows of the table; the program carries none of them.
    static QString AlarmHostMinorText(int major, int minor);
};

}  // namespace KELO_CORE_NS

#endif
