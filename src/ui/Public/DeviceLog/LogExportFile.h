#ifndef KELO_UI_PUBLIC_DEVICELOG_LOGEXPORTFILE_H
#define KELO_UI_PUBLIC_DEVICELOG_LOGEXPORTFILE_H

#include "Public/GuiVariant.h"

#include <QString>
#include <QStringList>

class QAbstractItemModel;

namespace KELO_GUI_NS {

// The XML log export file (root LogTypes) that the local log backup and the
// device log pages write and the log file viewer reads. Both writers go
// through WriteLogExportFile, so the viewer's reading rules hold for both:
// the kind elements first under the root, one Log per row with one child
// per column named by position, the last named column last.
struct LogExportLayout {
    // Kind elements in order; only the exported one gets rows.
    QStringList kinds;
    // Child names by column position; columns beyond them are not written.
    QStringList columns;
    // The column written as an element with the link attributes ClipFileLsh,
    // CaptureLsh and Pixmap instead of text; empty when none is.
    QString linkColumn;
};

// The local log page's layout: AlarmLog, OperationLog, SystemLog (kinds 0,
// 1, 2) and eight columns with the link cell "Action".
LogExportLayout LocalLogExportLayout();
// The device log pages': the single kind RemoteLog (0) and nine text columns.
LogExportLayout RemoteLogExportLayout();

enum LogExportResult {
    LogExportOpenFailed = 0,
    LogExportWritten = 1,
    LogExportWriteFailed = 2,
};

// Writes the top-level rows of `model` under the kind at `exportedKind`
// (any other number writes every kind empty). The file is replaced only
// once it is whole: a failed write leaves an earlier file of that name as it
// was. Reads the model on the calling thread.
LogExportResult WriteLogExportFile(const QString& path, const LogExportLayout& layout, int exportedKind,
                                   const QAbstractItemModel* model);

}  // namespace KELO_GUI_NS

#endif
