#ifndef KELO_UI_CBROADCASTWIDGET_H
#define KELO_UI_CBROADCASTWIDGET_H

#include <QMap>
#include <QStringList>

#include "Public/Dialog/CBaseDialog.h"

class CTableView;
class DeviceBroadCastModel;

// The voice broadcast window: the shared broadcast device list (model 6,
// made by the first window) with a check box per device and one in the
// header for all. Every open window serves its own header's clicks: the
// change of all rows runs on a worker behind a busy dialog.
class CBroadCastWidget : public CBaseDialog {
    Q_OBJECT

public:
    explicit CBroadCastWidget(QWidget* parent);
    ~CBroadCastWidget() override;

    DeviceBroadCastModel* Model() const { return m_model; }
    CTableView* View() const { return m_view; }

public slots:
    void OnBeginBroadCastThread();
    void OnBroadcastEnd(const QMap<unsigned int, int>& map, const QStringList& failures, bool started);

private:
    DeviceBroadCastModel* m_model = nullptr;
    CTableView* m_view = nullptr;
};

#endif
