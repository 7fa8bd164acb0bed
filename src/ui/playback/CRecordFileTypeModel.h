#ifndef KELO_UI_PLAYBACK_CRECORDFILETYPEMODEL_H
#define KELO_UI_PLAYBACK_CRECORDFILETYPEMODEL_H

#include <QStandardItemModel>

// The record types the playback page searches by, one row each (icon,
// name, the type value under Qt::UserRole), in the ordinary set or in the
// set of recorders whose recordings carry a card number.
class CRecordFileTypeModel : public QStandardItemModel {
    Q_OBJECT

public:
    explicit CRecordFileTypeModel(QObject* parent);

public slots:
    void OnEnableCard(bool withCard);
};

#endif
