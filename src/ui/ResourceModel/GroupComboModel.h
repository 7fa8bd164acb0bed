#ifndef KELO_UI_RESOURCEMODEL_GROUPCOMBOMODEL_H
#define KELO_UI_RESOURCEMODEL_GROUPCOMBOMODEL_H

#include <QModelIndex>
#include <QPointer>
#include <QStandardItemModel>

class CGroupModel;

// The groups of the group tree as a flat list for combo boxes, optionally
// after an "All Group" row (key -1). It follows the tree's renames,
// insertions and removals of group rows; camera rows are ignored.
class GroupComboModel : public QStandardItemModel {
    Q_OBJECT
public:
    explicit GroupComboModel(bool withAllGroup);
    ~GroupComboModel() override;

    // The source must be the group tree model (or one built on it).
    bool LoadGroupModel(QAbstractItemModel* groupModel);

public slots:
    void dataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight);
    void rowsInserted(const QModelIndex& parent, int first, int last);
    void rowsRemoved(const QModelIndex& parent, int first, int last);

private:
    int Offset() const { return m_bAllGroup ? 1 : 0; }
    bool IsGroupRow(const QModelIndex& sourceIndex) const;
    // Null when the source row holds no group any more.
    QStandardItem* MakeGroupItem(int sourceRow) const;

    QPointer<QAbstractItemModel> m_source;
    const bool m_bAllGroup;
};

#endif
