#ifndef KELO_UI_ORBIS_CIPSTANDARDITEM_H
#define KELO_UI_ORBIS_CIPSTANDARDITEM_H

#include <QStandardItem>

// An address cell that sorts by number, so that 9.0.0.1 comes before
// 10.0.0.2.
class CIpStandardItem : public QStandardItem {
public:
    explicit CIpStandardItem(const QString& text) : QStandardItem(text) {}

    bool operator<(const QStandardItem& other) const override;
};

#endif
