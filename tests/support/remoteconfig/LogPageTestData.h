// What the tests of the two log pages (the device log and the matrix log)
// read of their forms alike: a column of the result table, the items of a
// filter, and a filter's choice by its code.
#ifndef KELO_TESTS_SUPPORT_REMOTECONFIG_LOGPAGETESTDATA_H
#define KELO_TESTS_SUPPORT_REMOTECONFIG_LOGPAGETESTDATA_H

#include <vector>

#include <QComboBox>
#include <QStringList>

#include <gtest/gtest.h>

#include "Public/Table/CTableView.h"

namespace ykremwindow {
namespace logpagedata {

inline QStringList Column(const YKConfig::CTableView& table, int column) {
    QStringList texts;
    for (int row = 0; row < table.GetRowCount(); ++row) {
        texts << table.GetText(row, column);
    }
    return texts;
}

inline QStringList Items(const QComboBox& box, int role = Qt::DisplayRole) {
    QStringList texts;
    for (int i = 0; i < box.count(); ++i) {
        texts << box.itemData(i, role).toString();
    }
    return texts;
}

inline std::vector<int> Codes(const QComboBox& box) {
    std::vector<int> codes;
    for (int i = 0; i < box.count(); ++i) {
        codes.push_back(box.itemData(i).toInt());
    }
    return codes;
}

inline void Choose(QComboBox* box, int data) {
    const int index = box->findData(data);
    ASSERT_GE(index, 0) << data;
    box->setCurrentIndex(index);
}

}  // namespace logpagedata
}  // namespace ykremwindow

#endif
