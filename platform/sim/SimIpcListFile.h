#ifndef KELOSIM_SIMIPCLISTFILE_H
#define KELOSIM_SIMIPCLISTFILE_H

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <vector>

namespace kelosim {

// A recorder's IP camera list as the file it exports and imports: an XML
// spreadsheet (Workbook, Worksheet, Table, Row, Cell, Data) that
// spreadsheet programs open. Its first row holds the recorder's device type
// and language, the second the column titles, every further row one IP
// channel in the columns of SIpcListColumn.
enum SIpcListColumn {
    kIpcListNumber = 0,
    kIpcListAddress,
    kIpcListPort,
    kIpcListProtocol,
    kIpcListUser,
    kIpcListPassword,
    kIpcListChannel,
    kIpcListTransport,
    kIpcListColumns
};

struct SIpcListRow {
    int sheetRow = 0;   // the row's number in the sheet, from 1
    QStringList cells;  // kIpcListColumns texts, empty where the sheet has none
};

struct SIpcListSheet {
    QString deviceType;
    QString language;
    std::vector<SIpcListRow> rows;  // the channel rows, in sheet order
};

// The spreadsheet of these channel rows (each kIpcListColumns texts).
QByteArray SimIpcListWrite(const QString& deviceType, const QString& language, const std::vector<QStringList>& rows);
// False for a text that is not well-formed XML or whose first worksheet
// lacks the first two rows.
bool SimIpcListRead(const QByteArray& bytes, SIpcListSheet* sheet);

}  // namespace kelosim

#endif
