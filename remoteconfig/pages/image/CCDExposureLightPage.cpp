#include "image/CCDExposureLightPage.h"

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
#include "image/CCDExposureLightRules.h"
#include "preview/CPreviewWndMgr.h"
#include "preview/CStreamPreviewWnd.h"
#include "request/CCapabilityApp.h"
#include "ui_CCDParam.h"

namespace YKConfig {

namespace {

const int kCcdBacklightCustom = 6;

const int kCcdPalHeight = 288;
const int kCcdNtscHeight = 240;
const int kCcdPreviewWidth = 352;

}  // namespace

CCDExposureLightPage::CCDExposureLightPage(CCDPageState& state) : CCDSubPage(state) {}

CCDExposureLightPage::~CCDExposureLightPage() = default;

void CCDExposureLightPage::SetWDRPageEnable(bool enable) {
    const Ui_CCDParamClass& ui = *m_ui;
    EnableWidgets({ui.m_pComboBoxWDRMode, ui.m_pSliderWDRLevel1, ui.m_pSliderWDRLevel2, ui.m_pSliderWDRContrast},
                  enable);
}

void CCDExposureLightPage::SetBackLightPageEnable(bool enable) {
    const Ui_CCDParamClass& ui = *m_ui;
    EnableWidgets({ui.m_pComboBoxBackLightMode, ui.m_pSliderBackLightLevel, ui.frameVideo, ui.btnWhole, ui.btnDelete},
                  enable);
}

void CCDExposureLightPage::OnSwitchDayNight_WDR(int row) {
    if (row == -1) {
        return;
    }
    const Ui_CCDParamClass& ui = *m_ui;
    EnableForSwitch(ui.m_pcomboBox_Switch_WDR, row, [this](bool on) { SetWDRPageEnable(on); },
                    {
                        {CCDSetRule::ISP_WDR_ENABLED, {ui.m_pLabelWDR, ui.m_pComboBoxWDRMode}},
                        {CCDSetRule::ISP_WDR_LEVEL1, {ui.m_pLabelWDRLevel1, ui.m_pSliderWDRLevel1}},
                        {CCDSetRule::ISP_WDR_LEVEL2, {ui.m_pLabelWDRLevel2, ui.m_pSliderWDRLevel2}},
                        {CCDSetRule::ISP_WDR_CONTRAST_LEVEL, {ui.m_pLabelWDRContrast, ui.m_pSliderWDRContrast}},
                    });
    InitWDR();
    ApplyWdrBacklightExclusion(SwitchRowValue(ui.m_pcomboBox_Switch_WDR, row));
}

void CCDExposureLightPage::OnSwitchDayNight_Backlight(int row) {
    if (row == -1) {
        return;
    }
    const Ui_CCDParamClass& ui = *m_ui;
    EnableForSwitch(
        ui.m_pcomboBox_Switch_BackLight, row, [this](bool on) { SetBackLightPageEnable(on); },
        {
            {CCDSetRule::ISP_BACKLIGHT_MODE,
             {ui.m_pLabelBackLightMode, ui.m_pComboBoxBackLightMode, ui.frameVideo, ui.btnWhole, ui.btnDelete}},
            {CCDSetRule::ISP_BACKLIGHT_LEVEL, {ui.m_pLabelBackLightLevel, ui.m_pSliderBackLightLevel}},
        });
    InitBackLight();
    ApplyWdrBacklightExclusion(SwitchRowValue(ui.m_pcomboBox_Switch_BackLight, row));
}

void CCDExposureLightPage::ApplyWdrBacklightExclusion(int value) {
    const Ui_CCDParamClass& ui = *m_ui;
    EnableWidgets({ui.m_pLabelWDR, ui.m_pComboBoxWDRMode, ui.m_pBtnApplyWDR},
                  CCDSetRule::WdrRowEnabled(m_state.m_struIspParam, m_state.m_channelAbility, value));
    EnableWidgets({ui.m_pLabelBackLightMode, ui.m_pComboBoxBackLightMode, ui.m_pBtnApplyBackLight},
                  CCDSetRule::BacklightRowEnabled(m_state.m_struIspParam, m_state.m_channelAbility, value));
}

void CCDExposureLightPage::StartPreview() {
    m_ui->frameVideo->show();
    m_ui->btnDelete->show();
    m_ui->btnWhole->hide();
    if (m_state.m_pPreviewWndMgr == nullptr) {
        return;
    }
    CRecordSlot<VideoOutConfig> videoOut(m_state.hub, m_state.m_iPreviewChannel);
    const bool read = m_state.hub != nullptr && videoOut.Read().ok();
    if (read && videoOut.Get().byVideoFormat != 0) {
        m_ui->frameVideo->setFixedSize(kCcdPreviewWidth, kCcdNtscHeight);
    } else {
        m_ui->frameVideo->resize(kCcdPreviewWidth, kCcdPalHeight);
        m_ui->frameVideo->setFixedSize(kCcdPreviewWidth, kCcdPalHeight);
    }
    const int handle = PreviewHandle();
    m_state.m_pPreviewWndMgr->InitDrawFunctionAndControl(handle, true, CStreamPreviewWnd::DRAW_MODE_BACKLIGHT);
    m_state.m_pPreviewWndMgr->PlayStart(handle, m_ui->frameVideo);
    SetBackLightRect();
}

void CCDExposureLightPage::StopPreview() {
    m_ui->frameVideo->hide();
    m_ui->btnDelete->hide();
    m_ui->btnWhole->hide();
    if (m_state.m_pPreviewWndMgr != nullptr) {
        m_state.m_pPreviewWndMgr->PlayStop(PreviewHandle());
    }
}

CStreamPreviewWnd* CCDExposureLightPage::BacklightPreview() const {
    return m_state.m_pPreviewWndMgr != nullptr ? m_state.m_pPreviewWndMgr->GetPreWndByHandle(PreviewHandle()) : nullptr;
}

bool CCDExposureLightPage::InitWDR() {
    Ui_CCDParamClass& ui = *m_ui;
    const int w = SwitchValue(ui.m_pcomboBox_Switch_WDR);
    bool shown = false;
    {
        // The mode's own slots (the exclusion and the dynamic exposure
        // request) run once below, not once per row the refill adds.
        const QSignalBlocker quiet(ui.m_pComboBoxWDRMode);
        ui.m_pComboBoxWDRMode->clear();
        for (const auto& row : CCDExposureLightRules::WdrModeRows(m_state.m_channelAbility)) {
            ui.m_pComboBoxWDRMode->addItem(tr(row.second), row.first);
        }
        shown = ui.m_pComboBoxWDRMode->count() > 0;
        ShowWidgets({ui.m_pLabelWDR, ui.m_pComboBoxWDRMode}, shown);
        if (shown) {
            ui.m_pComboBoxWDRMode->setCurrentIndex(ui.m_pComboBoxWDRMode->findData(
                CCDExposureLightRules::StoredWdrMode(m_state.m_struIspParam, m_state.m_channelAbility, w)));
        }
    }
    if (shown && ui.m_pComboBoxWDRMode->currentIndex() >= 0) {
        OnWDRModeChanged(ui.m_pComboBoxWDRMode->currentIndex());
    }
    const WDR& wdr = m_state.m_channelAbility.WDR;
    const struct {
        const MinMaxElement& element;
        QLabel* label;
        QSlider* slider;
    } levels[CCDExposureLightRules::kWdrLevelCount] = {
        {wdr.WDRLevel1, ui.m_pLabelWDRLevel1, ui.m_pSliderWDRLevel1},
        {wdr.WDRLevel2, ui.m_pLabelWDRLevel2, ui.m_pSliderWDRLevel2},
        {wdr.WDRContrastLevel, ui.m_pLabelWDRContrast, ui.m_pSliderWDRContrast},
    };
    for (int level = 0; level < CCDExposureLightRules::kWdrLevelCount; ++level) {
        const auto& each = levels[level];
        const bool declared = each.element.m_bCapable;
        ShowWidgets({each.label, each.slider}, declared);
        if (!declared) {
            continue;
        }
        SetSliderRange(
            each.slider, static_cast<int>(each.element.m_nMin), static_cast<int>(each.element.m_nMax),
            CCDExposureLightRules::StoredWdrLevel(m_state.m_struIspParam, m_state.m_channelAbility, w, level));
        // A level counts where it is stored: in its own set, while that set's
        // WDR is on.
        EnableWidgets({each.label, each.slider}, CCDExposureLightRules::WdrLevelActive(
                                                     m_state.m_struIspParam, m_state.m_channelAbility, w, level));
        shown = true;
    }
    return shown;
}

bool CCDExposureLightPage::TransWDR() {
    const Ui_CCDParamClass& ui = *m_ui;
    CCDExposureLightRules::SWdrForm form;
    form.modeShown = !ui.m_pComboBoxWDRMode->isHidden();
    form.mode = CurrentValue(ui.m_pComboBoxWDRMode);
    const QSlider* sliders[] = {ui.m_pSliderWDRLevel1, ui.m_pSliderWDRLevel2, ui.m_pSliderWDRContrast};
    for (int level = 0; level < CCDExposureLightRules::kWdrLevelCount; ++level) {
        form.levelShown[level] = !sliders[level]->isHidden();
        form.level[level] = sliders[level]->value();
    }
    CCDExposureLightRules::StoreWdr(m_state.m_struIspParam, m_state.m_channelAbility,
                                    SwitchValue(ui.m_pcomboBox_Switch_WDR), form);
    return true;
}

void CCDExposureLightPage::OnWDRModeChanged(int index) {
    const Ui_CCDParamClass& ui = *m_ui;
    const bool on = RowValue(ui.m_pComboBoxWDRMode, index) > 0;
    EnableWidgets({ui.m_pLabelWDRLevel1, ui.m_pSliderWDRLevel1, ui.m_pLabelWDRLevel2, ui.m_pSliderWDRLevel2,
                   ui.m_pLabelWDRContrast, ui.m_pSliderWDRContrast},
                  on);
    if (on) {
        EnableWidgets({ui.m_pLabelBackLightMode, ui.m_pComboBoxBackLightMode, ui.m_pBtnApplyBackLight},
                      CCDExposureLightRules::WdrBesideBacklight(m_state.m_channelAbility));
    } else {
        EnableWidgets({ui.m_plabel_Switch_BackLight, ui.m_pcomboBox_Switch_BackLight, ui.m_pLabelBackLightMode,
                       ui.m_pComboBoxBackLightMode, ui.m_pBtnApplyBackLight},
                      true);
    }
}

bool CCDExposureLightPage::InitBackLight() {
    Ui_CCDParamClass& ui = *m_ui;
    const int w = SwitchValue(ui.m_pcomboBox_Switch_BackLight);
    const int stored = CCDExposureLightRules::StoredBacklightMode(m_state.m_struIspParam, m_state.m_channelAbility, w);
    // A new fill: the preview holds this fill's area only once it is handed
    // to it again.
    m_bBackLightAreaHanded = false;
    ShowWidgets({ui.frameVideo, ui.btnDelete, ui.btnWhole}, false);
    bool shown = false;
    {
        const QSignalBlocker quiet(ui.m_pComboBoxBackLightMode);
        ui.m_pComboBoxBackLightMode->clear();
        for (const auto& row : CCDExposureLightRules::BacklightModeRows(m_state.m_channelAbility)) {
            if (row.first == kCcdBacklightCustom && stored == kCcdBacklightCustom) {
                ShowWidgets({ui.frameVideo, ui.btnDelete}, true);
                ui.btnWhole->hide();
            }
            ui.m_pComboBoxBackLightMode->addItem(tr(row.second), row.first);
        }
        // A camera may list only modes without a text: the combo stays, empty.
        shown = !m_state.m_channelAbility.Backlight.BacklightMode.m_values.empty();
        ShowWidgets({ui.m_pLabelBackLightMode, ui.m_pComboBoxBackLightMode}, shown);
        if (shown) {
            ui.m_pComboBoxBackLightMode->setCurrentIndex(ui.m_pComboBoxBackLightMode->findData(stored));
        }
    }
    if (!m_bBackLightConnected) {
        using Combo = void (QComboBox::*)(int);
        connect(ui.m_pComboBoxBackLightMode, static_cast<Combo>(&QComboBox::currentIndexChanged), this,
                &CCDExposureLightPage::OnBackLightChanged);
        // The live view belongs to the backlight sub-page alone: any other
        // sub-page (or the loading picture) ends it.
        connect(ui.m_pStackedWidget, &QStackedWidget::currentChanged, this, [this](int page) {
            if (page != kBackLightRow) {
                StopPreview();
            }
        });
        m_bBackLightConnected = true;
    }
    if (shown) {
        OnBackLightChanged(ui.m_pComboBoxBackLightMode->currentIndex());
    }
    const MinMaxElement& level = m_state.m_channelAbility.Backlight.BacklightLevel;
    ShowWidgets({ui.m_pLabelBackLightLevel, ui.m_pSliderBackLightLevel}, level.m_bCapable);
    if (level.m_bCapable) {
        SetSliderRange(
            ui.m_pSliderBackLightLevel, static_cast<int>(level.m_nMin), static_cast<int>(level.m_nMax),
            CCDExposureLightRules::StoredBacklightLevel(m_state.m_struIspParam, m_state.m_channelAbility, w));
        shown = true;
    }
    return shown;
}

bool CCDExposureLightPage::TransBackLight() {
    const Ui_CCDParamClass& ui = *m_ui;
    const int w = SwitchValue(ui.m_pcomboBox_Switch_BackLight);
    CCDExposureLightRules::SBacklightForm form;
    form.modeShown = !ui.m_pComboBoxBackLightMode->isHidden();
    form.mode = CurrentValue(ui.m_pComboBoxBackLightMode);
    form.levelShown = !ui.m_pSliderBackLightLevel->isHidden();
    form.level = ui.m_pSliderBackLightLevel->value();
    CCDExposureLightRules::StoreBacklight(m_state.m_struIspParam, m_state.m_channelAbility, w, form);
    // The preview holds the camera's area only after this fill handed it
    // over; before that it holds nothing (or another fill's set), and taking
    // it would write zeros over the camera's area.
    if (form.mode != kCcdBacklightCustom || !m_bBackLightAreaHanded) {
        return true;
    }
    NET_DVR_BACKLIGHT* area = CCDExposureLightRules::BacklightArea(m_state.m_struIspParam, m_state.m_channelAbility, w);
    CStreamPreviewWnd* preview = BacklightPreview();
    // The window's other pages share the preview: once one of them has
    // drawn its own shapes on it, rectangle 0 is not the backlight area.
    if (area != nullptr && preview != nullptr && preview->DrawMode() == CStreamPreviewWnd::DRAW_MODE_BACKLIGHT) {
        preview->GetBackLightPlace(*area);
    }
    return true;
}

void CCDExposureLightPage::OnBackLightChanged(int mode) {
    const Ui_CCDParamClass& ui = *m_ui;
    const int value = std::max(0, RowValue(ui.m_pComboBoxBackLightMode, mode));
    if (value != 0) {
        EnableWidgets({ui.m_pLabelBackLightLevel, ui.m_pSliderBackLightLevel}, true);
        EnableWidgets({ui.m_pLabelWDR, ui.m_pComboBoxWDRMode, ui.m_pBtnApplyWDR},
                      CCDExposureLightRules::WdrBesideBacklight(m_state.m_channelAbility));
        if (value == kCcdBacklightCustom && ui.m_pStackedWidget->currentIndex() == kBackLightRow) {
            StartPreview();
            return;
        }
    } else {
        EnableWidgets({ui.m_pLabelBackLightLevel, ui.m_pSliderBackLightLevel}, false);
        EnableWidgets({ui.m_plabel_Switch_WDR, ui.m_pcomboBox_Switch_WDR, ui.m_pLabelWDR, ui.m_pComboBoxWDRMode,
                       ui.m_pBtnApplyWDR},
                      true);
    }
    StopPreview();
}

void CCDExposureLightPage::SetBackLightRect() {
    const Ui_CCDParamClass& ui = *m_ui;
    if (CurrentValue(ui.m_pComboBoxBackLightMode) != kCcdBacklightCustom) {
        return;
    }
    CStreamPreviewWnd* preview = BacklightPreview();
    if (preview == nullptr) {
        return;
    }
    preview->InitBackLightArea(CCDExposureLightRules::BacklightPreviewArea(
        m_state.m_struIspParam, m_state.m_channelAbility, SwitchValue(ui.m_pcomboBox_Switch_BackLight)));
    m_bBackLightAreaHanded = true;
}

void CCDExposureLightPage::BackLightWholeArea() {
    if (CStreamPreviewWnd* preview = BacklightPreview()) {
        preview->ClearRect();
        preview->SetBackLightWholeArea();
    }
}

void CCDExposureLightPage::BackLightDeleteArea() {
    if (CStreamPreviewWnd* preview = BacklightPreview()) {
        preview->ClearRect();
    }
}

}  // namespace YKConfig
