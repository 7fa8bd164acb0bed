/*
 * Turns the values of a log entry into texts and stores them in a row's cells. Each text goes
 * through SetDeviceLogCell, so the tooltip rule stays in one place. The minor type, host and
 * channel cells are left untouched for the caller.
 */
#include "Public/DeviceLog/DeviceLogRowCells.h"

#include "Public/DeviceLog/CRemoteLogTrans.h"
#include "Public/GuiTextCodec.h"

namespace KELO_GUI_NS {

void SetDeviceLogCell(CTreeViewItem& row, int column, const QString& text) {
    row.SetData(column, Qt::DisplayRole, text);
    if constexpr (kKeloLibraryBuild) {
        row.SetData(column, Qt::ToolTipRole, text);
    } else if (column == kLogColumnDescription) {
        row.SetData(column, Qt::ToolTipRole, text);
    }
}

void SetSharedDeviceLogCells(CTreeViewItem& row, int number, const NET_DVR_TIME& time, int major,
                             const char* remoteOperator, const char* localOperator, const QByteArray& description) {
    const KELO_CORE_NS::CRemoteLogTrans texts;
    SetDeviceLogCell(row, kLogColumnNumber, QString::number(number));
    SetDeviceLogCell(row, kLogColumnTime, texts.GetLogTime(time));
    SetDeviceLogCell(row, kLogColumnMajor, texts.GetLogMajorType(major));
    SetDeviceLogCell(row, kLogColumnRemoteOperator, ConvertToUnicode(remoteOperator, true));
    SetDeviceLogCell(row, kLogColumnLocalOperator, ConvertToUnicode(localOperator, true));
    QString oneLine = ConvertToUnicode(description.constData(), true);
    // Replaced one for one, so "a\nb" becomes "a b" and the length stays the same; a carriage
    // return is kept.
    oneLine.replace(QLatin1Char('\n'), QLatin1Char(' '));
    SetDeviceLogCell(row, kLogColumnDescription, oneLine);
}

}  // namespace KELO_GUI_NS
