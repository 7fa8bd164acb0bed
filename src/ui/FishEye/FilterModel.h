#ifndef KELO_UI_FISHEYE_FILTERMODEL_H
#define KELO_UI_FISHEYE_FILTERMODEL_H

#include <QStandardItemModel>

// The rows of the fisheye panel's preset and patrol tables: a caption with
// the remove icon and a copy of the row's record.
class FilterModel : public QStandardItemModel {
    Q_OBJECT

public:
    explicit FilterModel(QObject* parent);
    ~FilterModel() override;

signals:
    void signalDataChanged();
};

#endif
