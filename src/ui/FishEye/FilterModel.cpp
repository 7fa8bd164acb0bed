/*
 * Keeps each row's record as a QByteArray under one item role and copies it out only when the size
 * matches. Captions are not checked for duplicates: removal takes every match, while lookup by
 * text stops at the first. Adding and removing by caption emit signalDataChanged; replacing a
 * record does not.
 */
#include "FishEye/FilterModel.h"

#include <QByteArray>
#include <QIcon>
#include <QStandardItem>
#include <QVariant>

#include <cstring>

FilterModel::FilterModel(QObject* parent) : QStandardItemModel(parent) {
    clear();
    insertColumn(0);
    setHorizontalHeaderItem(0, new QStandardItem(tr("PATH")));
    horizontalHeaderItem(0)->setTextAlignment(Qt::AlignLeft | Qt::AlignVCenter);
}

FilterModel::~FilterModel() { clear(); }

void FilterModel::addCheckedInfo(const QString& text, char* data, int len) {
    auto* item = new QStandardItem(QIcon(QStringLiteral(":/images/button/Remove_hover.png")), text);
    item->setEditable(false);
    // QByteArray copies the bytes, so the caller's buffer need not outlive the call.
    item->setData(QByteArray(data, len), kRecordRole);
    appendRow(item);
    emit signalDataChanged();
}

void FilterModel::setCheckedInfo(int row, char* data, int len) {
    if (row < 0 || row >= rowCount()) {
        return;
    }
    if (QStandardItem* row0 = item(row)) {
        row0->setData(QByteArray(data, len), kRecordRole);
    }
}

void FilterModel::removeCheckedInfo(const QString& text) {
    // The index advances only when a row stays: with matches at rows 1 and 2, removing row 1 moves
    // the second match up to 1, where it is tested next.
    for (int row = 0; row < rowCount();) {
        QStandardItem* entry = item(row);
        if (entry != nullptr && entry->text() == text) {
            removeRow(row);
        } else {
            ++row;
        }
    }
    emit signalDataChanged();
}

bool FilterModel::getData(int row, char* dst, int len) const {
    const QStandardItem* entry = row >= 0 ? item(row) : nullptr;
    if (entry == nullptr) {
        return false;
    }
    const QByteArray bytes = entry->data(kRecordRole).toByteArray();
    // An exact match keeps memcpy within both buffers.
    if (bytes.size() != len) {
        return false;
    }
    std::memcpy(dst, bytes.constData(), static_cast<size_t>(len));
    return true;
}

bool FilterModel::getData(const QString& text, char* dst, int len) const {
    for (int row = 0; row < rowCount(); ++row) {
        const QStandardItem* entry = item(row);
        if (entry != nullptr && entry->text() == text) {
            return getData(row, dst, len);
        }
    }
    return false;
}
