#include "storage/CHDDAttribute.h"

#include <cstring>

#include <QCoreApplication>
#include <QWidget>

#include <QComboBox>
#include <QLabel>
#include <QRadioButton>

#include "CDevConfigUnify.h"
#include "CPageContext.h"
#include "Public/Layout/CPageStackFitter.h"
#include "XRNetSDK.h"
#include "YKConfigPageHelper.h"
#include "storage/StorageRecords.h"
#include "ui_HDDAttribute.h"

namespace YKConfig {

namespace {

constexpr int kAttributeGroups = 16;

}  // namespace

CHDDAttribute::CHDDAttribute(QWidget* parent)
    : CBaseDlgWithBusiness(parent, true, true, false, false, true), m_ui(std::make_unique<Ui_HDDAttribute>()) {
    std::memset(&m_struHDGroupCfg, 0, sizeof(m_struHDGroupCfg));
    m_ui->setupUi(GetSetUpUiWidget());
    SetFixedSizeWithMargin(342, 111);
    SetShowCloseBtn(true);
    SetBottomFixLocation(true);
    SetConfirmBtnText(tr("Apply"));
    RouteConfirmToSave(this, &CHDDAttribute::SaveHDDAttribute);
    m_iHDDCount = 0;
}

CHDDAttribute::~CHDDAttribute() = default;

void CHDDAttribute::ShowHDDAttribute() {
    if (m_iHDDNo < 0) {
        return;
    }
    m_ui->radioButton_Redundant->setEnabled(m_iHDDCount > 1);
    m_ui->m_pcomboBoxHDD->clear();
    m_ui->m_pcomboBoxHDD->addItem(QString::asprintf("%d", m_iHDDNo + 1));
    m_ui->m_pcomboBoxHDD->setEnabled(false);
    m_ui->m_pcomboBoxGroup->clear();
    for (int group = 1; group <= kAttributeGroups; ++group) {
        m_ui->m_pcomboBoxGroup->addItem(QString::asprintf("%d", group), group);
    }
    m_ui->m_pcomboBoxGroup->setCurrentIndex(m_ui->m_pcomboBoxGroup->findData(static_cast<int>(m_dwGroupNo)));
    QRadioButton* const buttons[] = {m_ui->radioButton_Default, m_ui->radioButton_Redundant, m_ui->radioButton_ReadOnly,
                                     m_ui->radioButton_Archive};
    // Radio buttons of one parent exclude each other; none ticked needs the
    // exclusion off for a moment.
    for (QRadioButton* button : buttons) {
        button->setAutoExclusive(false);
        button->setChecked(false);
        button->setAutoExclusive(true);
    }
    if (m_iAttribute >= 0 && m_iAttribute < 4) {
        buttons[m_iAttribute]->setChecked(true);
    }
    const bool archiveDevice = m_bDeviceType;
    m_ui->radioButton_ReadOnly->setVisible(!archiveDevice);
    m_ui->radioButton_Redundant->setVisible(!archiveDevice);
    m_ui->label_2->setVisible(!archiveDevice);
    m_ui->m_pcomboBoxGroup->setVisible(!archiveDevice);
    m_ui->radioButton_Archive->setVisible(archiveDevice);
    // The form suits a smaller font than the program's, at which the group
    // label outgrows its cap and the offered attributes the fixed width:
    // fitted once the device's attributes are the ones shown.
    CPageStackFitter::FitPage(this);
}

void CHDDAttribute::SaveHDDAttribute() {
    const int index = m_ui->m_pcomboBoxGroup->currentIndex();
    m_dwGroupNo = index >= 0 ? m_ui->m_pcomboBoxGroup->itemData(index).toUInt() : 0;
    QRadioButton* const buttons[] = {m_ui->radioButton_Default, m_ui->radioButton_Redundant, m_ui->radioButton_ReadOnly,
                                     m_ui->radioButton_Archive};
    for (int attribute = 0; attribute < 4; ++attribute) {
        if (buttons[attribute]->isChecked()) {
            m_iAttribute = attribute;
            break;
        }
    }
    accept();
}

int IsSupportRaid(const CPageContext& context, QWidget* parent) {
    tagNET_DVR_RAID_ADAPTER_INFO adapter;
    std::memset(&adapter, 0, sizeof(adapter));
    if (ReadRecord<RaidAdapterConfig>(context.Hub(), adapter)) {
        return 1;
    }
    context.ShowLastError(parent, QCoreApplication::translate("YKConfig::CHDDAttribute",
                                                              "Failed to get the information of RAID adapter!"));
    return 0;
}

int IsSupportRaid(QString, void* parent, void* hub, int) {
    return IsSupportRaid(CPageContext(static_cast<CDevConfigUnify*>(hub)), static_cast<QWidget*>(parent));
}

}  // namespace YKConfig
