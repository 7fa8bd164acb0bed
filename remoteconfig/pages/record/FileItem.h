#ifndef YK_CONFIG_PAGES_RECORD_FILEITEM_H
#define YK_CONFIG_PAGES_RECORD_FILEITEM_H

#include <QString>

namespace YKConfig {

// One record file of the download queue, its texts as the result table
// showed them.
struct FileItem {
    QString strFileName;  // the name on the device, also the local name's base
    QString strStartTime;
    QString strEndTime;
    QString strSize;
    bool bFinished = false;  // finished or failed for good
};

}  // namespace YKConfig

#endif
