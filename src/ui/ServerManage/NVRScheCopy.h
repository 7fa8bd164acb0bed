#ifndef KELO_UI_NVRSCHECOPY_H
#define KELO_UI_NVRSCHECOPY_H

#include <QString>

#include <memory>
#include <vector>

#include "Public/Dialog/CBaseDialog.h"

class CTableView;

namespace KeloUiForMac {
class Ui_NVRScheCopy;
}

// The storage server window's "Copy to" list: one checkable row per other
// channel of the schedule page, each carrying its channel position. It only
// collects the choice; the window copies the segments once it is accepted.
class NVRScheCopy : public CBaseDialog {
    Q_OBJECT

public:
    // Rows carry their channel position under this role.
    static constexpr int kPositionRole = Qt::UserRole;

    explicit NVRScheCopy(QWidget* parent);
    ~NVRScheCopy() override;

    void AddChannel(const QString& text, int position);
    // Positions of the checked rows, in row order.
    std::vector<int> CheckedPositions() const;
    CTableView* Table() const;

public slots:
    void SlotSettings();

private:
    std::unique_ptr<KeloUiForMac::Ui_NVRScheCopy> m_ui;
};

#endif
