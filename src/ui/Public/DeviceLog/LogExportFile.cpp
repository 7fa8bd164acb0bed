/*
 * Writes a table model as XML, with a layout supplying the element names by position. Two
 * functions build the layouts for local and device logs; the writer then goes through the layout's
 * kinds in order, fills the exported one with rows and commits at the end.
 */
#include "Public/DeviceLog/LogExportFile.h"

#include <QAbstractItemModel>
#include <QDebug>
#include <QSaveFile>
#include <QXmlStreamWriter>

#include "Public/Table/TableItemRoles.h"

namespace KELO_GUI_NS {

LogExportLayout LocalLogExportLayout() {
    return {{"AlarmLog", "OperationLog", "SystemLog"},
            {"ID", "OperationTime", "Contents", "UserName", "ServerName", "ChannelName", "Action", "Notation"},
            "Action"};
}

LogExportLayout RemoteLogExportLayout() {
    return {{"RemoteLog"},
            {"ID", "OperationTime", "MajorType", "MinorType", "RemoteOperator", "LocalOperator", "RemoteHostAddress",
             "ChannelName", "Description"},
            QString()};
}

LogExportResult WriteLogExportFile(const QString& path, const LogExportLayout& layout, int exportedKind,
                                   const QAbstractItemModel* model) {
    // QSaveFile collects the output in a temporary file and puts it in place of the target on
    // commit().
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        qDebug() << "Error: cannot write file";
        return LogExportOpenFailed;
    }
    QXmlStreamWriter writer(&file);
    writer.setAutoFormatting(true);
    writer.writeStartDocument();
    writer.writeStartElement("LogTypes");
    for (int kind = 0; kind < layout.kinds.size(); ++kind) {
        writer.writeStartElement(layout.kinds.at(kind));
        // A null model counts as 0 rows, and with 0 rows the Logs element is left out, so the kind
        // element stays empty.
        const int rows = kind == exportedKind && model ? model->rowCount() : 0;
        if (rows != 0) {
            writer.writeStartElement("Logs");
            for (int row = 0; row < rows; ++row) {
                writer.writeStartElement("Log");
                // The shorter side ends the row: a model of 12 columns under nine names writes
                // columns 0 to 8.
                for (int column = 0; column < model->columnCount() && column < layout.columns.size(); ++column) {
                    const QString& name = layout.columns.at(column);
                    const QModelIndex cell = model->index(row, column);
                    // Matched by name, so linkColumn must be spelled exactly like its entry in
                    // columns; otherwise the cell is written as text.
                    if (name == layout.linkColumn) {
                        writer.writeStartElement(name);
                        writer.writeAttribute("ClipFileLsh", cell.data(TableRole::ClipFileKey).toString());
                        writer.writeAttribute("CaptureLsh", cell.data(TableRole::SnapshotFileKey).toString());
                        writer.writeAttribute("Pixmap", cell.data(TableRole::IconName).toString());
                        writer.writeEndElement();
                    } else {
                        writer.writeTextElement(name, cell.data(Qt::DisplayRole).toString());
                    }
                }
                writer.writeEndElement();
            }
            writer.writeEndElement();
        }
        writer.writeEndElement();
    }
    writer.writeEndElement();
    writer.writeEndDocument();
    // A full disk or a size limit shows only here: the earlier file stays.
    if (writer.hasError() || !file.commit()) {
        // After a writer error commit() is not called, and the QSaveFile discards its output when
        // it is destroyed.
        qDebug() << "Error: writing the log file failed:" << file.errorString();
        return LogExportWriteFailed;
    }
    return LogExportWritten;
}

}  // namespace KELO_GUI_NS
