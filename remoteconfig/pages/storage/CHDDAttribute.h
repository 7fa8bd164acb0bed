#ifndef YK_CONFIG_PAGES_STORAGE_CHDDATTRIBUTE_H
#define YK_CONFIG_PAGES_STORAGE_CHDDATTRIBUTE_H

#include <QString>

namespace YKConfig {

// 1 when the RAID adapter record (config id 45) can be read through the
// hub; otherwise the last error is shown over `parent`, after the words
// "Failed to get the information of RAID adapter!", and 0. The title is
// not used.
int IsSupportRaid(QString title, void* parent, void* hub, int deviceType);

}  // namespace YKConfig

#endif
