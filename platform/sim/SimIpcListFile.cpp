/*
 * Turns the camera list into spreadsheet XML and back. Writing puts out two head rows and then the
 * given rows, all through IpcListWriteRow, into a single worksheet. Reading runs once over the
 * tokens, with the row number, the column and two flags telling where it stands, and collects
 * every row of the first worksheet. Only after the whole text has proved well-formed are the head
 * rows split off, empty rows dropped and short ones padded. Cell contents are not judged here,
 * only trimmed.
 */
#include "SimIpcListFile.h"

#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <utility>
#include <vector>

namespace kelosim {

namespace {

const char* const kIpcListNs = "urn:schemas-microsoft-com:office:spreadsheet";

const char* const kIpcListTitles[kIpcListColumns] = {
    "No.", "IP Address/Domain", "Port", "Protocol", "User Name", "Password", "Channel No.", "Transport Protocol",
};

void IpcListWriteRow(QXmlStreamWriter& xml, const QStringList& cells) {
    xml.writeStartElement(QLatin1String(kIpcListNs), QStringLiteral("Row"));
    for (const QString& cell : cells) {
        xml.writeStartElement(QLatin1String(kIpcListNs), QStringLiteral("Cell"));
        xml.writeStartElement(QLatin1String(kIpcListNs), QStringLiteral("Data"));
        // Every cell is typed as a string, numbers too, so that a spreadsheet program shows the
        // text as it was written.
        xml.writeAttribute(QLatin1String(kIpcListNs), QStringLiteral("Type"), QStringLiteral("String"));
        xml.writeCharacters(cell);
        xml.writeEndElement();
        xml.writeEndElement();
    }
    xml.writeEndElement();
}

// ss:Index, when the element has one: a 1-based position that skips the
// rows or cells a spreadsheet program left out; 0 without.
int IpcListIndex(const QXmlStreamReader& xml) {
    // A missing attribute, a text that is no number and a value below 1 all come out as 0, which
    // callers take as "count on from the last one".
    bool ok = false;
    const int index = xml.attributes().value(QLatin1String(kIpcListNs), QStringLiteral("Index")).toInt(&ok);
    return ok && index > 0 ? index : 0;
}

}  // namespace

QByteArray SimIpcListWrite(const QString& deviceType, const QString& language, const std::vector<QStringList>& rows) {
    QByteArray bytes;
    QXmlStreamWriter xml(&bytes);
    xml.setAutoFormatting(true);
    xml.writeStartDocument();
    xml.writeProcessingInstruction(QStringLiteral("mso-application"), QStringLiteral("progid=\"Excel.Sheet\""));
    // The same namespace is declared with a prefix and as the default. In XML an attribute without
    // a prefix belongs to no namespace, so Name and Type need the prefix, while elements can use
    // the default.
    xml.writeNamespace(QLatin1String(kIpcListNs), QStringLiteral("ss"));
    xml.writeDefaultNamespace(QLatin1String(kIpcListNs));
    xml.writeStartElement(QLatin1String(kIpcListNs), QStringLiteral("Workbook"));
    xml.writeStartElement(QLatin1String(kIpcListNs), QStringLiteral("Worksheet"));
    xml.writeAttribute(QLatin1String(kIpcListNs), QStringLiteral("Name"), QStringLiteral("IPC"));
    xml.writeStartElement(QLatin1String(kIpcListNs), QStringLiteral("Table"));
    IpcListWriteRow(xml, {deviceType, language});
    QStringList titles;
    for (const char* title : kIpcListTitles) {
        titles << QString::fromLatin1(title);
    }
    IpcListWriteRow(xml, titles);
    for (const QStringList& row : rows) {
        IpcListWriteRow(xml, row);
    }
    // This also closes Table, Worksheet and Workbook, which are still open.
    xml.writeEndDocument();
    return bytes;
}

bool SimIpcListRead(const QByteArray& bytes, SIpcListSheet* sheet) {
    *sheet = SIpcListSheet();
    QXmlStreamReader xml(bytes);
    // Every row of the first worksheet, the two head rows first; a cell
    // past the list's columns only tells whether its row holds anything,
    // so a far ss:Index grows no row.
    struct SReadRow {
        SIpcListRow row;
        bool beyond = false;  // a cell past the columns holds text
    };
    std::vector<SReadRow> rows;
    // A guess of one row per 256 bytes plus the two head rows. It only saves reallocations, and
    // the vector grows when it is too low.
    rows.reserve(static_cast<size_t>(bytes.size() / 256) + 2);
    int worksheets = 0;
    int rowNumber = 0;
    int column = 0;
    bool inRow = false;
    bool inData = false;
    QString text;
    while (!xml.atEnd()) {
        const QXmlStreamReader::TokenType token = xml.readNext();
        // Only the first worksheet holds the list; the rest is still read
        // to the end so that a file broken further on counts as broken.
        if (token == QXmlStreamReader::StartElement) {
            const QStringRef name = xml.name();
            // True from the first Worksheet tag until a second one raises the count to 2, so later
            // sheets add no rows.
            const bool first = worksheets == 1;
            if (name == QLatin1String("Worksheet")) {
                ++worksheets;
            } else if (first && name == QLatin1String("Row")) {
                const int index = IpcListIndex(xml);
                // After row 2, a row with ss:Index 5 is number 5 and the next one without an index
                // is 6. Cells count their columns in the same way.
                rowNumber = index > 0 ? index : rowNumber + 1;
                rows.emplace_back();
                rows.back().row.sheetRow = rowNumber;
                column = 0;
                inRow = true;
            } else if (first && inRow && name == QLatin1String("Cell")) {
                const int index = IpcListIndex(xml);
                column = index > 0 ? index : column + 1;
            } else if (first && inRow && name == QLatin1String("Data")) {
                inData = true;
                text.clear();
            }
        } else if (token == QXmlStreamReader::Characters) {
            if (inData && text.isEmpty()) {
                // Mostly the whole text at once: one block of its size.
                text = xml.text().toString();
            } else if (inData) {
                // The reader may hand out one text in several pieces, for example around a CDATA
                // section, and they are joined here.
                text += xml.text();
            }
        } else if (token == QXmlStreamReader::EndElement) {
            const QStringRef name = xml.name();
            if (name == QLatin1String("Data") && inData) {
                inData = false;
                SReadRow& read = rows.back();
                if (column > kIpcListColumns) {
                    read.beyond = read.beyond || !text.trimmed().isEmpty();
                } else if (column >= 1) {
                    QStringList& cells = read.row.cells;
                    // Skipped columns become empty texts. With two cells read and the next at
                    // column 4, two empty ones are added and the text goes to cells[3].
                    while (cells.size() < column) {
                        cells << QString();
                    }
                    cells[column - 1] = text.trimmed();
                }
            } else if (name == QLatin1String("Row")) {
                inRow = false;
            }
        }
    }
    // A text that breaks off early also sets the error, so a truncated file fails here and leaves
    // the sheet empty.
    if (xml.hasError() || rows.size() < 2) {
        return false;
    }
    const QStringList& head = rows[0].row.cells;
    // value() gives an empty text for a cell the head row lacks, so a short head row is left for
    // the caller to refuse.
    sheet->deviceType = head.value(0);
    sheet->language = head.value(1);
    sheet->rows.reserve(rows.size() - 2);
    for (size_t i = 2; i < rows.size(); ++i) {
        SIpcListRow& row = rows[i].row;
        // A row with text only past the last column is kept, with all its own cells empty, so that
        // the caller can still report it.
        bool empty = !rows[i].beyond;
        for (const QString& cell : row.cells) {
            empty = empty && cell.isEmpty();
        }
        // A row the program left empty is no channel.
        if (empty) {
            continue;
        }
        // From here each row has kIpcListColumns cells, and callers index them by SIpcListColumn
        // without a size test.
        while (row.cells.size() < kIpcListColumns) {
            row.cells << QString();
        }
        sheet->rows.push_back(std::move(row));
    }
    return true;
}

}  // namespace kelosim
