/*
 * Turns messages into red, read-only rows of a two-column list. OnAddEvent posts each message to
 * the model itself, and the event loop of the model's thread later hands it to customEvent, which
 * builds the cells and inserts them on top.
 */
#include "EventModel/CEventModel.h"

#include "EventModel/CErrorEvent.h"

#include <QBrush>
#include <QColor>
#include <QCoreApplication>
#include <QList>
#include <QStandardItem>

namespace {

QStandardItem* EventCell(const QString& text) {
    auto* item = new QStandardItem(text);
    item->setForeground(QBrush(QColor(255, 0, 0)));
    item->setEditable(false);
    return item;
}

}  // namespace

CEventModel::CEventModel(QObject* parent) : QStandardItemModel(parent) {
    // The columns must exist first: header data for a missing column is refused.
    insertColumns(0, 2);
    setHeaderData(0, Qt::Horizontal, tr("Time"));
    setHeaderData(1, Qt::Horizontal, tr("Description"));
    for (int column = 0; column < 2; ++column) {
        setHeaderData(column, Qt::Horizontal, int(Qt::AlignLeft | Qt::AlignVCenter), Qt::TextAlignmentRole);
    }
}

void CEventModel::OnAddEvent(const QString& text, const QDateTime& time) {
    // The event queue takes ownership of the event and deletes it after delivery.
    QCoreApplication::postEvent(this, new CErrorEvent(time, text));
}

void CEventModel::customEvent(QEvent* event) {
    if (event->type() != CErrorEvent::kType) {
        QStandardItemModel::customEvent(event);
        return;
    }
    const auto* message = static_cast<const CErrorEvent*>(event);
    if (rowCount() >= kMaxRows) {
        // Drops the oldest row before the insert: at 1000 rows, row 999 goes and the count stays
        // at 1000.
        removeRow(rowCount() - 1);
    }
    // Line breaks collapse to spaces in the cell; the tooltip keeps the text as it came.
    QStandardItem* description = EventCell(message->GetText().simplified());
    description->setToolTip(message->GetText());
    insertRow(0, QList<QStandardItem*>{EventCell(message->GetTime().toString("yyyy-MM-dd hh:mm:ss")), description});
}
