#ifndef KELO_UI_RESOURCEMODEL_CLOCATIONVIEWWIDGET_H
#define KELO_UI_RESOURCEMODEL_CLOCATIONVIEWWIDGET_H

#include <QModelIndex>
#include <QPointer>
#include <QStringList>

#include "Public/LineEdit/CSearchLineEdit.h"

class QAbstractItemView;

// The search field above a resource tree. It hides nothing: typing moves the
// view's current item to the first item (depth-first, column 0) whose text
// holds every space-separated keyword, ignoring case; the search button
// moves on to the next such item, back to the first after the last. The
// live-view tree's clips and snapshots nodes and the e-map's map nodes are
// never chosen. No state is kept between searches: the next one starts at
// the view's current item.
class CLocationViewWidget : public CSearchLineEdit {
    Q_OBJECT

public:
    explicit CLocationViewWidget(QWidget* parent = nullptr);

    // The view is not owned; the previous one is let go.
    void SetView(QAbstractItemView* view);

signals:
    void SignalSearchFinished(const QModelIndex& index);

public slots:
    void OnFilterChanged(const QString& text);
    void OnSearchNext();

private:
    QList<QModelIndex> MatchNext(const QModelIndex& parent, const QStringList& keywords) const;
    // Every item holding `keyword`, or the first one only, depth-first.
    void Collect(const QModelIndex& parent, const QString& keyword, bool firstOnly, QList<QModelIndex>& found) const;

    QPointer<QAbstractItemView> m_pView;
};

#endif
