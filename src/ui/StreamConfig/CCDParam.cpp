#include "StreamConfig/CCDParam.h"

#include "BusinessRelated/CBusinessInterfaceMgr.h"
#include "DeviceConfig/CStreamCfgBusiness.h"
#include "Public/ComboBox/CComboBox.h"
#include "Public/Dialog/CBaseDialog.h"
#include "Public/Dialog/CWarningDlg.h"
#include "Public/Slider/CSlider.h"
#include "Public/ToolTip/CToolTip.h"
#include "request/CCapabilityApp.h"
#include "ui_CCDParamClass.h"

#include <QComboBox>
#include <QIcon>
#include <QLabel>
#include <QSlider>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QStackedWidget>

#include <cstring>

namespace {

using CcdRules = CCDParamRules;

constexpr int kCcdHostWidth = 868;
constexpr int kCcdHostHeight = 600;

// The value of a list's current item, 0 when it has none.
int CcdCurrentValue(const QComboBox* box) {
    return box->currentIndex() < 0 ? 0 : box->itemData(box->currentIndex(), Qt::UserRole).toInt();
}

void CcdEnable(std::initializer_list<QWidget*> widgets, bool enabled) {
    for (QWidget* widget : widgets) {
        widget->setEnabled(enabled);
    }
}

}  // namespace

CCDParam::CCDParam(QWidget* parent)
    : CMutiroleDialog(parent),
      m_ui(std::make_unique<Form>()),
      m_cameraPara(std::string()),
      m_newCameraPara(std::string()),
      m_struSaved(),
      m_struEdit() {
    std::memset(&m_struSaved, 0, sizeof(m_struSaved));
    std::memset(&m_struEdit, 0, sizeof(m_struEdit));
    m_ui->setupUi(this);

    // The host has no bottom bar: the dialog closes only through its title
    // bar's close button, which asks before unsaved changes are lost.
    auto* host = new CBaseDialog(nullptr, false, false, false, false, true);
    host->setParent(parent, Qt::Dialog | Qt::FramelessWindowHint);
    host->SetShowCloseBtn(true);
    host->setFixedSize(kCcdHostWidth, kCcdHostHeight);
    TakeHostDialog(host);

    m_ui->m_pStackedWidget->setCurrentIndex(0);

    const auto changed = QOverload<int>::of(&QComboBox::currentIndexChanged);
    connect(m_ui->m_pBtnSave, &QPushButton::clicked, this, &CCDParam::OnSave);
    connect(m_ui->m_pListWidget, &QListWidget::currentRowChanged, this, &CCDParam::OnListItemChanged);
    connect(m_ui->m_pComboBoxExposureTime, changed, this, &CCDParam::OnExposureTimeChanged);
    connect(m_ui->m_pComboBoxIrisMode, changed, this, &CCDParam::OnIrisModeChanged);
    connect(m_ui->m_pComboBoxWDRMode, changed, this, &CCDParam::OnWDRModeChanged);
    connect(m_ui->m_pComboBoxDayNightFilterMode, changed, this, &CCDParam::OnDayNightFilterChanged);
    connect(m_ui->m_pComboBoxGammaCorrection, changed, this, &CCDParam::OnGammaCorrectionChanged);
    connect(m_ui->m_pComboBoxBackLightMode, changed, this, &CCDParam::OnBackLightChanged);
    connect(m_ui->m_pComboBoxDNRMode, changed, this, &CCDParam::OnDNRChanged);
    connect(m_ui->m_pBtnDefault, &QPushButton::clicked, this, &CCDParam::OnBtnDefault);

    for (CSlider* slider : findChildren<CSlider*>()) {
        slider->SetShowToolTip(true);
    }
}

CCDParam::~CCDParam() = default;

bool CCDParam::SetParams(int login, unsigned int channel, const std::string& cameraName,
                         const Kelo7310::CameraPara& capability, const NET_DVR_CAMERAPARAMCFG& record) {
    if (login < 0 || channel == 0xFFFFFFFFu) {
        return false;
    }
    m_iUserID = login;
    m_iChannel = static_cast<int>(channel);
    m_strCameraName = cameraName;
    m_cameraPara = capability;
    m_newCameraPara = capability;
    m_struSaved = record;
    m_struEdit = record;
    const CcdRules::SOpening opening = CcdRules::OpeningOf(record);
    m_byOpenLocalOutput = opening.localOutput;
    m_byOpenLineCoding = opening.lineCoding;
    m_byOpenPowerLine = opening.powerLine;
    InitCCDParam();
    return true;
}

void CCDParam::InitCCDParam() {
    m_iEntryIndex = CcdRules::EntryIndex(m_cameraPara, static_cast<unsigned int>(m_iChannel));
    if (!HasEntry()) {
        // Nothing of this channel is known: no page shows anything, and
        // nothing built from the unloaded controls may reach the device.
        for (int row = 0; row < CcdRules::kPageRows; ++row) {
            m_ui->m_pListWidget->item(row)->setHidden(true);
        }
        return;
    }
    bool shownOne = false;
    for (int row = 0; row < CcdRules::kPageRows; ++row) {
        if (!InitGroup(row)) {
            m_ui->m_pListWidget->item(row)->setHidden(true);
        } else if (!shownOne) {
            shownOne = true;
            m_ui->m_pListWidget->setCurrentRow(row);
        }
    }
}

bool CCDParam::InitGroup(int row) {
    switch (row) {
        case CcdRules::kVideoRow:
            return InitVideoParameters();
        case CcdRules::kWhiteBalanceRow:
            return InitWhiteBalance();
        case CcdRules::kExposureRow:
            return InitExposure();
        case CcdRules::kWdrRow:
            return InitWDR();
        case CcdRules::kDayNightRow:
            return InitDayNightFilter();
        case CcdRules::kGammaRow:
            return InitGammaCorrection();
        case CcdRules::kNoiseReductionRow:
            return InitDigitalNoiseReduction();
        case CcdRules::kBackLightRow:
            return InitBackLight();
        case CcdRules::kOtherRow:
            return InitOther();
        default:
            return false;
    }
}

void CCDParam::ClearComboxValues() {
    const Form& ui = *m_ui;
    for (QComboBox* box : {static_cast<QComboBox*>(ui.m_pComboBoxBackLightLevel),
                           static_cast<QComboBox*>(ui.m_pComboBoxBackLightMode),
                           static_cast<QComboBox*>(ui.m_pComboBoxBackLightMode_B),
                           static_cast<QComboBox*>(ui.m_pComboBoxBackLightMode_Y),
                           static_cast<QComboBox*>(ui.m_pComboBoxDayNightFilterMode),
                           static_cast<QComboBox*>(ui.m_pComboBoxDayNightFilterTime),
                           static_cast<QComboBox*>(ui.m_pComboBoxDayToNight),
                           static_cast<QComboBox*>(ui.m_pComboBoxDeadPixelDetect),
                           static_cast<QComboBox*>(ui.m_pComboBoxDigitalZoom),
                           static_cast<QComboBox*>(ui.m_pComboBoxDNRLevel),
                           static_cast<QComboBox*>(ui.m_pComboBoxDNRMode),
                           static_cast<QComboBox*>(ui.m_pComboBoxEPTZ),
                           static_cast<QComboBox*>(ui.m_pComboBoxExposureMode),
                           static_cast<QComboBox*>(ui.m_pComboBoxExposureTime),
                           static_cast<QComboBox*>(ui.m_pComboBoxGammaCorrection),
                           static_cast<QComboBox*>(ui.m_pComboBoxIrisMode),
                           static_cast<QComboBox*>(ui.m_pComboBoxLocalOutput),
                           static_cast<QComboBox*>(ui.m_pComboBoxMirror),
                           static_cast<QComboBox*>(ui.m_pComboBoxModeLineEncode),
                           static_cast<QComboBox*>(ui.m_pComboBoxModeTrans),
                           static_cast<QComboBox*>(ui.m_pComboBoxNightToDay),
                           static_cast<QComboBox*>(ui.m_pComboBoxPowerLineFrequency),
                           static_cast<QComboBox*>(ui.m_pComboBoxSceneMode),
                           static_cast<QComboBox*>(ui.m_pComboBoxWDRLevel1),
                           static_cast<QComboBox*>(ui.m_pComboBoxWDRMode),
                           static_cast<QComboBox*>(ui.m_pComboBoxWhiteBalanceMode),
                           static_cast<QComboBox*>(ui.m_pComboBoxWhiteBalanceMode_B),
                           ui.m_pcomboBoxSharpness}) {
        box->clear();
    }
}

bool CCDParam::CheckCustomExposureTime() {
    if (m_ui->m_pLineEditExposureTime->isHidden()) {
        return true;
    }
    if (!HasEntry()) {
        return false;
    }
    return CcdRules::CustomExposureTimeFits(m_ui->m_pLineEditExposureTime->text(), Entry().Exposure.exposureUSERSET);
}

const Kelo7310::CameraParaChannelEntry& CCDParam::Entry() const {
    return m_cameraPara.ChannelList[static_cast<size_t>(m_iEntryIndex)];
}

bool CCDParam::HasEntry() const {
    return m_iEntryIndex >= 0 && static_cast<size_t>(m_iEntryIndex) < m_cameraPara.ChannelList.size();
}

void CCDParam::RefuseExposureTime() {
    m_ui->m_pListWidget->setCurrentRow(CcdRules::kExposureRow);
    CToolTip::showText(m_ui->m_pLineEditExposureTime->mapToGlobal(QPoint(0, 0)),
                       tr("Input exposure time is not correct."), nullptr);
}

void CCDParam::Toast(const char* text) {
    if (text == nullptr) {
        return;
    }
    if (CBusinessInterfaceMgr* service = CBusinessInterfaceMgr::Instance()) {
        service->ShowInformationAtScreenRightBottom(tr(text), this, false);
    }
}

CCDParamRules::SFlags CCDParam::Flags() const {
    CcdRules::SFlags flags;
    flags.refreshStream = m_bRefreshStream;
    flags.localOutputChanged = m_bLocalOutputChanged;
    flags.lineCodingChanged = m_bLineCodingChanged;
    return flags;
}

void CCDParam::SetFlags(const CCDParamRules::SFlags& flags) {
    m_bRefreshStream = flags.refreshStream;
    m_bLocalOutputChanged = flags.localOutputChanged;
    m_bLineCodingChanged = flags.lineCodingChanged;
}

void CCDParam::OnListItemChanged(int iIndex) {
    if (iIndex < 0 || iIndex >= m_ui->m_pStackedWidget->count() || iIndex == m_ui->m_pStackedWidget->currentIndex()) {
        return;
    }
    m_ui->m_pStackedWidget->setCurrentIndex(iIndex);
    m_ui->m_pBtnDefault->setEnabled(iIndex == CcdRules::kVideoRow);
}

void CCDParam::OnExposureTimeChanged(int /*iIndex*/) {
    const bool custom = CcdCurrentValue(m_ui->m_pComboBoxExposureTime) == 0;
    m_ui->m_pLineEditExposureTime->setVisible(custom);
    m_ui->m_pLabelExposureTimeUs->setVisible(custom);
}

void CCDParam::OnIrisModeChanged(int /*index*/) {
    const bool level =
        CcdCurrentValue(m_ui->m_pComboBoxIrisMode) == 0 && HasEntry() && Entry().AutoApertureLevel.m_bCapable;
    CcdEnable({m_ui->m_pLabelAutoApertureLevel, m_ui->m_pSliderAutoApertureLevel}, level);
}

void CCDParam::OnWDRModeChanged(int /*index*/) {
    const Form& ui = *m_ui;
    const bool on = CcdCurrentValue(ui.m_pComboBoxWDRMode) != 0;
    CcdEnable({ui.m_pLabelWDRLevel1, ui.m_pSliderWDRLevel1, ui.m_pLabelWDRLevel1_1, ui.m_pComboBoxWDRLevel1,
               ui.m_pLabelWDRLevel2, ui.m_pSliderWDRLevel2, ui.m_pLabelWDRContrast, ui.m_pSliderWDRContrast},
              on);
    if (on) {
        // WDR and backlight compensation exclude each other.
        ui.m_pComboBoxBackLightMode->setCurrentIndex(0);
    }
    ui.m_pComboBoxBackLightMode->setEnabled(!on);
}

void CCDParam::OnDayNightFilterChanged(int /*index*/) {
    CcdEnable({m_ui->m_pLabelGain, m_ui->m_pSliderGain}, CcdCurrentValue(m_ui->m_pComboBoxDayNightFilterMode) != 2);
}

void CCDParam::OnGammaCorrectionChanged(int /*index*/) {
    CcdEnable({m_ui->m_pLabelGammaCorrectionLevel, m_ui->m_pSliderGammaCorrectionLevel},
              CcdCurrentValue(m_ui->m_pComboBoxGammaCorrection) != 0);
}

void CCDParam::OnBackLightChanged(int /*index*/) {
    const Form& ui = *m_ui;
    const bool on = CcdCurrentValue(ui.m_pComboBoxBackLightMode) != 0;
    CcdEnable({ui.m_pLabelBackLightLevel, ui.m_pSliderBackLightLevel, ui.m_pComboBoxBackLightLevel}, on);
    if (on) {
        ui.m_pComboBoxWDRMode->setCurrentIndex(0);
    }
    ui.m_pComboBoxWDRMode->setEnabled(!on);
}

void CCDParam::OnDNRChanged(int /*index*/) {
    const Form& ui = *m_ui;
    const int mode = CcdCurrentValue(ui.m_pComboBoxDNRMode);
    if (mode < 0 || mode > 2) {
        return;
    }
    CcdEnable({ui.m_pLabelDNRLevel, ui.m_pSliderDNRLevel, ui.m_pLabelDNRLevel_1, ui.m_pComboBoxDNRLevel}, mode == 1);
    CcdEnable({ui.m_pLabelDNRSpeciralLevel, ui.m_pLabelDNRTemporalLevel, ui.m_pSliderDNRSpeciralLevel,
               ui.m_pSliderDNRTemporalLevel},
              mode == 2);
}

void CCDParam::OnSave() {
    if (!HasEntry()) {
        return;
    }
    if (!CheckCustomExposureTime()) {
        RefuseExposureTime();
        return;
    }
    TransVideoParameters();
    TransWhiteBalance();
    TransExposure();
    TransWDR();
    TransDayNightFilter();
    TransGammaCorrection();
    TransDigitalNoiseReduction();
    TransBackLight();
    TransOther();
    if (CcdRules::SameRecord(m_struSaved, m_struEdit)) {
        Toast(CcdRules::SavedToast(m_struSaved, m_struEdit));
        return;
    }
    if (Kelo7310::CStreamCfgBusiness().SetCCDParameters(m_iUserID, m_iChannel, &m_struEdit) < 0) {
        Toast(QT_TRANSLATE_NOOP("CCDParam", "Save failed!"));
        return;
    }
    Toast(CcdRules::SavedToast(m_struSaved, m_struEdit));
    m_struSaved = m_struEdit;

    // What the camera offers may follow what was just written: the
    // exposure times follow the mains frequency.
    Kelo7310::CCapabilityApp::GetCameraParam(m_newCameraPara, m_uCapabilityError, m_iUserID, {m_iChannel});
    if (!m_newCameraPara.m_bCapable) {
        m_newCameraPara = m_cameraPara;
        if (CBusinessInterfaceMgr* service = CBusinessInterfaceMgr::Instance()) {
            service->ShowInfoAtRightBottomANDAddEvent(
                tr(" Network anomalies, %1 fails to obtain capability set. Error code: %2.")
                    .arg(QString::fromUtf8(m_strCameraName.c_str()))
                    .arg(m_uCapabilityError),
                this);
        }
        return;
    }
    ClearComboxValues();
    m_cameraPara = m_newCameraPara;
    const int row = m_ui->m_pListWidget->currentRow();
    InitCCDParam();
    m_ui->m_pListWidget->setCurrentRow(row);
}

void CCDParam::OnBtnDefault() {
    if (!HasEntry()) {
        return;
    }
    const Form& ui = *m_ui;
    CcdRules::SVideoShown shown;
    shown.level[CcdRules::kBrightness] = !ui.m_pSliderBrightness->isHidden();
    shown.level[CcdRules::kContrast] = !ui.m_pSliderContrast->isHidden();
    shown.level[CcdRules::kSaturation] = !ui.m_pSliderSaturation->isHidden();
    shown.level[CcdRules::kHue] = !ui.m_pSliderHue->isHidden();
    shown.level[CcdRules::kSharpness] = !ui.m_pSliderSharpness->isHidden();
    shown.sharpnessList = !ui.m_pcomboBoxSharpness->isHidden();
    shown.level[CcdRules::kGain] = !ui.m_pSliderGain->isHidden();
    CcdRules::SDefaults defaults = CcdRules::WithDefaults(Entry(), shown, m_struSaved);
    for (int level = 0; level < CcdRules::kDefaultLevels; ++level) {
        const auto which = static_cast<CcdRules::EDefaultLevel>(level);
        if (defaults.touched[level]) {
            CcdRules::LevelByte(m_struEdit, which) = CcdRules::LevelByte(defaults.record, which);
        }
    }
    // The page shows the defaults whatever the device answers, so that a
    // refused write is still offered when the dialog closes.
    const NET_DVR_CAMERAPARAMCFG held = m_struSaved;
    m_struSaved = defaults.record;
    InitVideoParameters();
    m_struSaved = held;
    if (!defaults.changed) {
        return;
    }
    if (Kelo7310::CStreamCfgBusiness().SetCCDParameters(m_iUserID, m_iChannel, &m_struEdit) < 0) {
        Toast(QT_TRANSLATE_NOOP("CCDParam", "Save failed!"));
        return;
    }
    // Only what the device took is what it holds.
    m_struSaved = defaults.record;
    Toast(QT_TRANSLATE_NOOP("CCDParam", "Default."));
}

void CCDParam::DialogCloseSlot() {
    if (!HasEntry()) {
        CMutiroleDialog::DialogCloseSlot();
        return;
    }
    TransVideoParameters();
    TransWhiteBalance();
    TransExposure();
    TransWDR();
    TransDayNightFilter();
    TransGammaCorrection();
    TransDigitalNoiseReduction();
    TransBackLight();
    TransOther();
    if (!CcdRules::SameRecord(m_struSaved, m_struEdit)) {
        const bool confirmed =
            CWarningDlg::CheckMessageInfo(tr("Information"), tr("Settings modified, do you want to save?"), this) == 1;
        if (confirmed && !CheckCustomExposureTime()) {
            RefuseExposureTime();
            return;
        }
        const bool written =
            confirmed && Kelo7310::CStreamCfgBusiness().SetCCDParameters(m_iUserID, m_iChannel, &m_struEdit) >= 0;
        const CcdRules::SCloseOutcome outcome =
            CcdRules::Close(m_struSaved, CcdRules::SOpening{m_byOpenPowerLine, m_byOpenLocalOutput, m_byOpenLineCoding},
                            Flags(), confirmed, written);
        if (outcome.savedTakesEdit) {
            m_struSaved = m_struEdit;
        }
        SetFlags(outcome.flags);
        Toast(outcome.toast);
    }
    for (const CcdRules::ESignal signal : CcdRules::SignalsOf(Flags())) {
        switch (signal) {
            case CcdRules::kRefreshStreamConfig:
                emit RefreshStreamConfig();
                break;
            case CcdRules::kLOPChangeReboot:
                emit LOPChangeReboot();
                break;
            case CcdRules::kLCChangeReboot:
                emit LCChangeReboot();
                break;
            case CcdRules::kIsNedReboot:
                emit IsNedReboot();
                break;
        }
    }
    CMutiroleDialog::DialogCloseSlot();
}

void CCDParam::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Select:
            event->accept();
            return;
        default:
            CMutiroleDialog::keyPressEvent(event);
    }
}

QSlider* CCDParam::VideoSlider(int level) const {
    QSlider* const sliders[CcdRules::kDefaultLevels] = {m_ui->m_pSliderBrightness, m_ui->m_pSliderContrast,
                                                        m_ui->m_pSliderSaturation, m_ui->m_pSliderHue,
                                                        m_ui->m_pSliderSharpness,  m_ui->m_pSliderGain};
    return sliders[level];
}

QLabel* CCDParam::VideoLabel(int level) const {
    QLabel* const labels[CcdRules::kDefaultLevels] = {m_ui->m_pLabelBrightness, m_ui->m_pLabelContrast,
                                                      m_ui->m_pLabelSaturation, m_ui->m_pLabelHue,
                                                      m_ui->m_pLabelSharpness,  m_ui->m_pLabelGain};
    return labels[level];
}

bool CCDParam::InitVideoParameters() {
    if (!HasEntry()) {
        return false;
    }
    m_videoLoaded = CcdRules::VideoPage(Entry(), m_struSaved);
    const CcdRules::SVideoPage& page = m_videoLoaded;
    for (int level = 0; level < CcdRules::kDefaultLevels; ++level) {
        const CcdRules::SSlider& slider = page.level[level];
        if (level == CcdRules::kSharpness && page.sharpnessList) {
            VideoLabel(level)->setVisible(false);
            VideoSlider(level)->setVisible(false);
            continue;
        }
        VideoLabel(level)->setVisible(slider.shown);
        VideoSlider(level)->setVisible(slider.shown);
        if (slider.shown) {
            VideoSlider(level)->setMinimum(slider.minimum);
            VideoSlider(level)->setMaximum(slider.maximum);
            VideoSlider(level)->setValue(slider.value);
        }
    }
    m_ui->m_pLabelSharpness_2->setVisible(page.sharpnessList);
    m_ui->m_pcomboBoxSharpness->setVisible(page.sharpnessList);
    if (page.sharpnessList) {
        m_ui->m_pcomboBoxSharpness->clear();
        for (const CcdRules::SItem& item : page.sharpnessItems) {
            m_ui->m_pcomboBoxSharpness->insertItem(m_ui->m_pcomboBoxSharpness->count(), QIcon(), item.text, item.value);
        }
        m_ui->m_pcomboBoxSharpness->setCurrentIndex(page.sharpnessIndex);
    }
    if (page.level[CcdRules::kGain].shown) {
        CcdEnable({m_ui->m_pLabelGain, m_ui->m_pSliderGain}, page.gainEnabled);
    }
    return page.Shown();
}

void CCDParam::TransVideoParameters() {
    if (!HasEntry()) {
        return;
    }
    CcdRules::SVideoValues now;
    for (int level = 0; level < CcdRules::kDefaultLevels; ++level) {
        now.shown[level] = !VideoSlider(level)->isHidden();
        now.value[level] = VideoSlider(level)->value();
    }
    now.sharpnessList = !m_ui->m_pcomboBoxSharpness->isHidden();
    now.sharpnessIndex = m_ui->m_pcomboBoxSharpness->currentIndex();
    now.sharpnessValue = CcdCurrentValue(m_ui->m_pcomboBoxSharpness);
    now.dayNightMode = CcdCurrentValue(m_ui->m_pComboBoxDayNightFilterMode);
    CcdRules::ReadVideoPage(m_videoLoaded, now, m_struEdit);
}

// The other groups load and read back nothing yet: their rows stay hidden
// and their read-backs leave the edited copy as it was.
bool CCDParam::InitWhiteBalance() { return false; }
bool CCDParam::InitExposure() { return false; }
bool CCDParam::InitWDR() { return false; }
bool CCDParam::InitDayNightFilter() { return false; }
bool CCDParam::InitGammaCorrection() { return false; }
bool CCDParam::InitDigitalNoiseReduction() { return false; }
bool CCDParam::InitBackLight() { return false; }
bool CCDParam::InitOther() { return false; }
void CCDParam::TransWhiteBalance() {}
void CCDParam::TransExposure() {}
void CCDParam::TransWDR() {}
void CCDParam::TransDayNightFilter() {}
void CCDParam::TransGammaCorrection() {}
void CCDParam::TransDigitalNoiseReduction() {}
void CCDParam::TransBackLight() {}
void CCDParam::TransOther() {}

void CCDParam::TransCCDParam() {
    TransVideoParameters();
    TransWhiteBalance();
    TransExposure();
    TransWDR();
    TransDayNightFilter();
    TransGammaCorrection();
    TransDigitalNoiseReduction();
    TransBackLight();
    TransOther();
}
