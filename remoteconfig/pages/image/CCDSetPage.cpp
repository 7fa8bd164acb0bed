/*
 * Fills and reads back the camera's day/night work mode and day window, and shows or hides the
 * day/night switches of the other sub-pages. InitISP builds the mode list from the capability and
 * selects the record's work type; ISPChange then sets up the switches and time fields for a mode,
 * and TransISP carries the choices back into the shared record. Nothing is sent to the device
 * here: the methods edit only the working copy in m_state.
 */
#include "image/CCDSetPage.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <optional>
#include <vector>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QSlider>
#include <QStackedWidget>
#include <QTimeEdit>
#include <QVariant>
#include <QDebug>

#include "CDevConfigUnify.h"
#include "Public/CameraImageTables.h"
#include "Public/ComboBox/CComboBox.h"
#include "Public/ToolTip/CToolTip.h"
#include "Public/Validator/CIntValidator.h"
#include "RecordSlot.h"
#include "YKConfigPageHelper.h"
#include "image/CCDSetRule.h"
#include "preview/CPreviewWndMgr.h"
#include "preview/CStreamPreviewWnd.h"
#include "request/CCapabilityApp.h"
#include "ui_CCDParam.h"
#include "image/CCDExposureLightPage.h"

namespace YKConfig {

CCDSetPage::CCDSetPage(CCDPageState& state, CCDExposureLightPage& light) : CCDSubPage(state), m_light(light) {}

CCDSetPage::~CCDSetPage() = default;

int CCDSetPage::InitISP() {
    const ISPAdvanceCfg& advance = m_state.m_channelAbility.ISPAdvanceCfg;
    if (!advance.m_bCapable || !advance.ISPCfgSupport.m_bCapable) {
        // Without the capability the switches must be hidden, since a hidden switch reads as -1
        // and sends every parameter to the common set.
        ISPChange(0);
        return 0;
    }
    QComboBox* mode = m_ui->m_pcomboBox_SwitchDayAndNight;
    mode->clear();
    for (const std::string& word : advance.workMode.m_options) {
        if (word == "auto") {
            mode->addItem(tr("Auto-Switch"), 0);
        } else if (word == "schedule") {
            mode->addItem(tr("Scheduled- Switch"), 1);
        }
    }
    // A work type the camera does not list gives findData -1 and no current row; TransISP then
    // finds no valid data and keeps the record's value.
    mode->setCurrentIndex(mode->findData(static_cast<int>(m_state.m_struIspParam.byWorkType)));
    return 1;
}

void CCDSetPage::TransISP() {
    if (!m_state.m_channelAbility.ISPAdvanceCfg.m_bCapable) {
        return;
    }
    const QVariant mode = m_ui->m_pcomboBox_SwitchDayAndNight->currentData();
    if (mode.isValid()) {
        m_state.m_struIspParam.byWorkType = static_cast<BYTE>(mode.toInt());
    }
    // isHidden reports an explicit hide, not a parent that is out of view, so the window is still
    // stored while another sub-page is in front.
    if (m_ui->m_ptimeEdit_Start->isHidden() || m_ui->m_ptimeEdit_End->isHidden()) {
        return;
    }
    // The work type is already in the record here; a refused window leaves just the two times as
    // they were.
    if (!CCDSetRule::StoreDayWindow(m_state.m_struIspParam, m_ui->m_ptimeEdit_Start->time(),
                                    m_ui->m_ptimeEdit_End->time())) {
        CToolTip::showText(m_ui->m_ptimeEdit_Start->mapTo(m_page, QPoint(0, 0)) + m_page->mapToGlobal(QPoint(0, 0)),
                           tr("The day start time should be earlier than end time."));
    }
}

void CCDSetPage::ISPChange(int mode) {
    // -1 is a combo without a current row, so the present layout stays.
    if (mode == -1) {
        return;
    }
    Ui_CCDParamClass& ui = *m_ui;
    QWidget* labels[] = {ui.m_plabel_Switch_Video,  ui.m_plabel_Switch_WhiteBalance, ui.m_plabel_Switch_Exposure,
                         ui.m_plabel_Switch_WDR,    ui.m_plabe_Switch_DNR,           ui.m_plabel_Switch_BackLight,
                         ui.m_plabel_Switch_Dehaze, ui.m_plabel_Switch_Stabilization};
    QComboBox* combos[] = {ui.m_pcomboBox_Switch_Video,    ui.m_pcomboBox_Switch_WhiteBalance,
                           ui.m_pcomboBox_Switch_Exposure, ui.m_pcomboBox_Switch_WDR,
                           ui.m_pcomboBox_Switch_DNR,      ui.m_pcomboBox_Switch_BackLight,
                           ui.m_pcomboBox_Switch_Dehaze,   ui.m_pcomboBox_Switch_Stabilization};
    QWidget* times[] = {ui.m_plabel_StartTime, ui.m_ptimeEdit_Start, ui.m_plabel_EndTime, ui.m_ptimeEdit_End};
    if (mode == 1) {
        for (QWidget* label : labels) {
            label->show();
        }
        for (QComboBox* combo : combos) {
            combo->show();
            // Emptied first, because a second switch to the scheduled mode would otherwise add the
            // Day and Night rows again.
            combo->clear();
        }
        if (m_state.m_channelAbility.ISPAdvanceCfg.m_bCapable) {
            for (const std::string& word : m_state.m_channelAbility.ISPAdvanceCfg.ISPSupportMode.m_options) {
                const bool day = word == "dayMode";
                if (!day && word != "nightMode") {
                    continue;
                }
                for (QComboBox* combo : combos) {
                    // The item data is what CCDSetRule::SetOffset takes as its switch value: 0
                    // picks the day set, 1 the night set.
                    combo->addItem(day ? tr("Day") : tr("Night"), day ? 0 : 1);
                }
            }
        }
        for (QWidget* time : times) {
            time->show();
        }
        ui.m_ptimeEdit_Start->setTime(CCDSetRule::DayStart(m_state.m_struIspParam));
        ui.m_ptimeEdit_End->setTime(CCDSetRule::DayEnd(m_state.m_struIspParam));
    } else if (mode == 0) {
        for (QWidget* label : labels) {
            label->hide();
        }
        for (QComboBox* combo : combos) {
            combo->hide();
        }
        for (QWidget* time : times) {
            time->hide();
        }
    }
    // Comes last because the backlight area depends on the switches just shown, refilled or
    // hidden.
    m_light.SetBackLightRect();
}

}  // namespace YKConfig
