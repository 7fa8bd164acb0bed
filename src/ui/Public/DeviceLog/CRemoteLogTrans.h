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
};

}  // namespace KELO_CORE_NS

#endif
