#ifndef KELO_UI_RESOURCEMODEL_STREAMCOMBOMODEL_H
#define KELO_UI_RESOURCEMODEL_STREAMCOMBOMODEL_H

#include <QPersistentModelIndex>
#include <QPointer>
#include <QStandardItemModel>

// The cameras of one group of the group tree as a flat list for camera combo
// boxes, optionally after an "All Camera" row (key -1). Role 32 carries the
// camera's key. It follows renames, insertions and removals of the followed
// group's cameras. Each page owns its own instance; GUI thread only.
class StreamComboModel : public QStandardItemModel {
    Q_OBJECT
public:
    static constexpr int kStreamKeyRole = Qt::UserRole;

    explicit StreamComboModel(bool withAllCamera);
    ~StreamComboModel() override;

    // Lists the cameras of the source's group row and follows that group; a
    // negative row empties the list and follows nothing. False, with nothing
    // changed, for a null source or a row the source does not have.
    bool LoadStreamInfo(QAbstractItemModel* source, int groupRow);

    // The followed group's row in the source, -1 when none is followed.
    int GroupRow() const;

public slots:
    void dataChanged(const QModelIndex& indexTopLeft, const QModelIndex& indexBottomRight);
    void rowsInserted(const QModelIndex& indexParent, int iStart, int iEnd);
    void rowsRemoved(const QModelIndex& indexParent, int iStart, int iEnd);

private:
    int Offset() const { return m_bAllCamera ? 1 : 0; }
    bool IsFollowedGroup(const QModelIndex& parent) const;
    // Null when the source no longer holds a camera at that child row.
    QStandardItem* MakeStreamItem(int groupRow, const QModelIndex& sourceIndex) const;
    void Follow(bool on);

    const bool m_bAllCamera;
    QPointer<QAbstractItemModel> m_source;
    // Persistent, so that removing or inserting an earlier group moves the
    // followed group along instead of handing its place to a neighbour.
    QPersistentModelIndex m_groupIndex;
    bool m_bFollowing = false;
};

#endif
