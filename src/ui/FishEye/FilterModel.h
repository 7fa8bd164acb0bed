#ifndef KELO_UI_FISHEYE_FILTERMODEL_H
#define KELO_UI_FISHEYE_FILTERMODEL_H

#include <QStandardItemModel>
#include <QString>

// The rows of the fisheye panel's preset and patrol tables: a caption with
// the remove icon and a byte copy of the row's record. The model does not
// read the records; their sizes keep the two kinds apart.
class FilterModel : public QStandardItemModel {
    Q_OBJECT

public:
    static constexpr int kRecordRole = 10032;

    explicit FilterModel(QObject* parent);
    ~FilterModel() override;

    void addCheckedInfo(const QString& text, char* data, int len);
    void setCheckedInfo(int row, char* data, int len);
    void removeCheckedInfo(const QString& text);
    // False, leaving `dst` alone, when the row has no record of exactly
    // `len` bytes.
    bool getData(int row, char* dst, int len) const;
    bool getData(const QString& text, char* dst, int len) const;

signals:
    void signalDataChanged();
};

#endif
