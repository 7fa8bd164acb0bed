#ifndef KELO_UI_PUBLIC_TABLE_CSTANDARDITEMMODEL_H
#define KELO_UI_PUBLIC_TABLE_CSTANDARDITEMMODEL_H

#include "Public/GuiVariant.h"

#include <QStandardItemModel>

static_assert(!kKeloLibraryBuild, "CStandardItemModel belongs to the program alone");

// The toolkit's standard model under a name of the widget library, for the
// pages that fill a model of their own.
class CStandardItemModel : public QStandardItemModel {
    Q_OBJECT

public:
    explicit CStandardItemModel(QObject* parent = nullptr);

    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
};

#endif
