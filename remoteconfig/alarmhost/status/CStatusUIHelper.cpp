#include "status/CStatusUIHelper.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QSpacerItem>

#include "Public/Table/CTableView.h"
#include "status/StatusUIForm.h"

namespace YKConfig {

namespace {

void SetRowVisible(QHBoxLayout* layout, QLabel* label, QComboBox* box, bool visible) {
    label->setVisible(visible);
    box->setVisible(visible);
    // The spacer stays owned by its layout (a spacer taken out for good
    // would outlive the form) but shrinks to nothing, so a hidden row takes
    // no room.
    for (int i = 0; i < layout->count(); ++i) {
        if (QSpacerItem* spacer = layout->itemAt(i)->spacerItem()) {
            if (visible) {
                spacer->changeSize(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum);
            } else {
                spacer->changeSize(0, 0, QSizePolicy::Fixed, QSizePolicy::Fixed);
            }
        }
    }
    layout->invalidate();
}

}  // namespace

void CStatusUIHelper::SetChannelOneCtrlsVisible(bool visible) {
    SetRowVisible(m_ui.m_pHLayoutChannelOne, m_ui.m_pLabelChannelOne, m_ui.m_pComboBoxChannelOne, visible);
}

void CStatusUIHelper::SetChannelTwoCtrlsVisible(bool visible) {
    SetRowVisible(m_ui.m_pHLayoutChannelTwo, m_ui.m_pLabelChannelTwo, m_ui.m_pComboBoxChannelTwo, visible);
}

}  // namespace YKConfig
