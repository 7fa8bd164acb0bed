#ifndef YK_CONFIG_PAGES_RECORD_RECORDSEARCHROWS_H
#define YK_CONFIG_PAGES_RECORD_RECORDSEARCHROWS_H

#include <QList>
#include <QMetaType>
#include <QString>

#include "Public/Dialog/ProgressInfo.h"
#include "Public/Table/CTreeViewItem.h"
#include "XRNetSDK.h"

// A result row keeps the device's own record under the user role, for the
// backup and the export that read it back.
Q_DECLARE_METATYPE(NET_DVR_FINDDATA_V40)
Q_DECLARE_METATYPE(NET_DVR_FIND_PICTURE)

namespace YKConfig {

// What the record file and picture search threads share of their rows.

// Registers what the two searches send across threads and keep in their
// rows: the page of rows, the progress, and both found records. Either
// search thread does it when it is made, so a view that builds only one of
// them still receives its pages; without the page's type a queued page
// would be dropped and the progress dialog would never close. Once per
// process; safe from any thread.
void RegisterRecordSearchTypes();

// A stored file's size in whole KiB with digit groups, "2,048KB"; anything
// under one KiB (an empty file too) counts as one, so no file shows as 0.
QString RecordSizeText(unsigned long long bytes);

}  // namespace YKConfig

#endif
