#ifndef KELO_UI_PUBLIC_DEVICELOG_DEVICELOGROWCELLS_H
#define KELO_UI_PUBLIC_DEVICELOG_DEVICELOGROWCELLS_H

#include "Public/GuiVariant.h"

#include <QByteArray>
#include <QString>

#include "Public/Table/CTreeViewItem.h"
#include "xrnetsdk/NetSdkDevice.h"

namespace KELO_GUI_NS {

// The columns of a device log row, the same in every log table of both
// binaries (and in the log export file, which writes them by position).
enum DeviceLogColumn : int {
    kLogColumnNumber = 0,
    kLogColumnTime,
    kLogColumnMajor,
    kLogColumnMinor,
    kLogColumnRemoteOperator,
    kLogColumnLocalOperator,
    kLogColumnHost,
    kLogColumnChannel,
    kLogColumnDescription,
    kLogColumnCount,
};

// One cell's text. The library's tables show every cell's text as its
// tooltip too; the program's only the description's.
void SetDeviceLogCell(CTreeViewItem& row, int column, const QString& text);

// The cells the log search threads of both binaries fill alike: the running
// number, the time, the major type, both operators (8-bit device texts,
// zero-terminated) and the description, one line: a device writes line feeds
// into it that would break the row, so each becomes a blank. Minor type,
// host and channel follow rules of their own binary.
void SetSharedDeviceLogCells(CTreeViewItem& row, int number, const NET_DVR_TIME& time, int major,
                             const char* remoteOperator, const char* localOperator, const QByteArray& description);

}  // namespace KELO_GUI_NS

#endif
