#include "record/RecordSearchRows.h"

#include "YKConfigUtility.h"

namespace YKConfig {

void RegisterRecordSearchTypes() {
    static const bool registered = [] {
        qRegisterMetaType<QList<CTreeViewItem*>>("QList<CTreeViewItem*>");
        qRegisterMetaType<ProgressInfo>("ProgressInfo");
        qRegisterMetaType<NET_DVR_FINDDATA_V40>("NET_DVR_FINDDATA_V40");
        qRegisterMetaType<NET_DVR_FIND_PICTURE>("NET_DVR_FIND_PICTURE");
        return true;
    }();
    (void)registered;
}

QString RecordSizeText(unsigned long long bytes) {
    const unsigned long long kib = bytes / 1024;
    return CovertIntToSizeString(kib == 0 ? 1 : kib) + QStringLiteral("KB");
}

}  // namespace YKConfig
