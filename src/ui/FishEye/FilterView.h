#ifndef KELO_UI_FISHEYE_FILTERVIEW_H
#define KELO_UI_FISHEYE_FILTERVIEW_H

#include "Public/Table/CTableView.h"

class FilterModel;

// A table of the fisheye panel (presets, patrol points) with its own model;
// a press on a row's icon strip and a press on its text are told apart.
class FilterView : public CTableView {
    Q_OBJECT

public:
    // The strip at a row's left where its remove icon is drawn.
    static constexpr int kIconStrip = 24;

    explicit FilterView(QWidget* parent);

    FilterModel* model() const { return m_pModel; }

signals:
    void signalRowClick(int row);
    void signalRowDBClick(int row);
    void signalIconlick(int miIndex);

protected:
    bool viewportEvent(QEvent* e) override;
    void paintEvent(QPaintEvent* event) override;

private:
    FilterModel* m_pModel = nullptr;
};

#endif
