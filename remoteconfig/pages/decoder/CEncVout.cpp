/*
 * Fills a small form from one display channel's output record and the device's code-card
 * capability, and writes the operator's choices back into that record. ShowDisplayInfo() reads the
 * record, the capability and both indexes at the moment of the call, so the setters have to run
 * before it. SlotSettings() changes only the dialog's own copy, which the opener fetches through
 * OutputConfig() after accept().
 */
#include "decoder/CEncVout.h"

#include <cstring>

#include <QComboBox>
#include <QLabel>

#include "decoder/CodeCardRules.h"
#include "ui_Ui_EncVout.h"

namespace YKConfig {

CEncVout::CEncVout(QWidget* parent)
    : CBaseDialog(parent, true, true, true, false, true),
      m_ui(std::make_unique<Ui_Ui_EncVout>()),
      m_pAbility(std::make_unique<NET_DVR_CODESVR_ABILITY>()) {
    std::memset(m_pAbility.get(), 0, sizeof(*m_pAbility));
    m_ui->setupUi(GetSetUpUiWidget());
    SetFixedSizeWithMargin(340, 250);
    SetShowCloseBtn(true);
    SetOKBtnBehavior(false);
    connect(this, &CBaseDialog::ClickedOKBtnSig, this, &CEncVout::SlotSettings);
}

CEncVout::~CEncVout() = default;

void CEncVout::SetCodeCardAbility(const NET_DVR_CODESVR_ABILITY& ability) { *m_pAbility = ability; }

bool CEncVout::GetResolutionString(unsigned int code, char* buffer) {
    return CodeCardRules::GetResolutionString(code, buffer);
}

void CEncVout::ShowDisplayInfo() {
    const CodeCardRules::SOutputForm form =
        CodeCardRules::OutputFormOf(m_struOutput, *m_pAbility, m_iCardIndex, m_iDisplayIndex);
    m_ui->m_comboBox_DisplayType->clear();
    m_ui->m_comboBox_DisplayType->addItem(tr("BNC"), 0);
    m_ui->m_comboBox_DisplayType->addItem(tr("HDMI"), 1);
    m_ui->m_comboBox_DisplayType->setCurrentIndex(form.hdmi ? 1 : 0);

    m_ui->m_comboBox_VideoFormat->clear();
    m_ui->m_comboBox_VideoFormat->addItem(tr("NTSC"), 1);
    m_ui->m_comboBox_VideoFormat->addItem(tr("PAL"), 2);
    m_ui->m_comboBox_VideoFormat->setCurrentIndex(form.formatIndex);

    m_ui->m_comboBox_Resolution->clear();
    // The code travels as item data, so SlotSettings() reads back the code itself, not the list
    // position. Only codes with a known name are listed, so the buffer is filled for each.
    for (uint32_t code : form.resolutions) {
        char name[32] = {};
        CodeCardRules::GetResolutionString(code, name);
        m_ui->m_comboBox_Resolution->addItem(QString::fromLatin1(name), code);
    }
    m_ui->m_comboBox_Resolution->setCurrentIndex(form.resolutionIndex);

    m_ui->m_comboBox_VideoFormat->setVisible(!form.hdmi);
    m_ui->label_2->setVisible(!form.hdmi);
    m_ui->m_comboBox_Resolution->setVisible(form.hdmi);
    m_ui->label_3->setVisible(form.hdmi);

    m_ui->m_comboBox_Windows->clear();
    for (int count : form.windowCounts) {
        m_ui->m_comboBox_Windows->addItem(QString::number(count), count);
    }
    m_ui->m_comboBox_Windows->setCurrentIndex(form.windowIndex);
}

// Hidden rows are read too: a BNC card that lists resolutions still gets the current one stored,
// and a list without a current item stores 0. The format goes over as an index, which
// ConfirmOutput() raises by one: PAL at index 1 is stored as 2.
void CEncVout::SlotSettings() {
    const int windowMode =
        m_ui->m_comboBox_Windows->currentIndex() >= 0 ? m_ui->m_comboBox_Windows->currentData().toInt() : 0;
    const uint32_t resolution =
        m_ui->m_comboBox_Resolution->currentIndex() >= 0 ? m_ui->m_comboBox_Resolution->currentData().toUInt() : 0;
    CodeCardRules::ConfirmOutput(m_struOutput, m_ui->m_comboBox_VideoFormat->currentIndex(), windowMode, resolution);
    accept();
}

}  // namespace YKConfig
