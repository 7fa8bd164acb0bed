/*
 * Shows one camera channel's picture settings on a stack of pages and writes the changed ones back
 * to the device. SetParams copies the capability and the record in, then InitCCDParam has CcdRules
 * turn them into page descriptions that fill the controls. Each page's Init method stores its
 * description, and its Trans counterpart passes that back with the controls' current state to
 * update m_struEdit. m_struSaved stands for what the device holds, so a difference between the two
 * records decides whether saving or closing has anything to write. Change handlers also run while
 * lists are being filled, so the order of steps matters.
 */
#include "StreamConfig/CCDParam.h"

#include "BusinessRelated/CBusinessInterfaceMgr.h"
#include "StreamConfig/CStreamConfigSession.h"
#include "DeviceConfig/CStreamCfgBusiness.h"
#include "Public/ComboBox/CComboBox.h"
#include "Public/Dialog/CBaseDialog.h"
#include "Public/Dialog/CWarningDlg.h"
#include "Public/Slider/CSlider.h"
#include "Public/Validator/CIntValidator.h"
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
    // The index is tested first because it is -1 in an empty list. An item whose own value is 0
    // gives the same result as no item, so callers that must tell the two apart need the index as
    // well.
    return box->currentIndex() < 0 ? 0 : box->itemData(box->currentIndex(), Qt::UserRole).toInt();
}

// The pointers are used without a null test, so the widgets passed must exist.
void CcdEnable(std::initializer_list<QWidget*> widgets, bool enabled) {
    for (QWidget* widget : widgets) {
        widget->setEnabled(enabled);
    }
}

void CcdShow(QWidget* label, QWidget* control, bool shown) {
    label->setVisible(shown);
    control->setVisible(shown);
}

// Appends a list's items (the first becomes current by itself, so the
// list's change handler runs as loading goes) and makes its item current.
void CcdFill(QComboBox* box, const CcdRules::SList& list) {
    // Items go after those already there, so a list has to be empty before it is loaded again.
    // Inserting the first item moves the index from -1 to 0 and fires the change signal; a
    // list.index of 0 then changes nothing and fires no second one.
    for (const CcdRules::SItem& item : list.items) {
        const int row = box->count();
        box->insertItem(row, QIcon(), item.text, item.value);
        if (list.itemToolTips) {
            box->setItemData(row, item.text, Qt::ToolTipRole);
        }
    }
    box->setCurrentIndex(list.index);
}

// Filling comes before showing, and it happens for a list that stays hidden too. Handlers may
// therefore run for a control the operator never sees.
void CcdApplyList(QLabel* label, QComboBox* box, const CcdRules::SList& list) {
    CcdFill(box, list);
    CcdShow(label, box, list.shown);
}

// A slider shown within its range at its value, or hidden with range and
// value left alone.
void CcdApplySlider(QLabel* label, QSlider* slider, const CcdRules::SSlider& loaded) {
    CcdShow(label, slider, loaded.shown);
    if (loaded.shown) {
        // The range has to be in place before the value, because a slider clamps its value to the
        // range it has at that moment. Going from 0..10 to 20..80 with value 50, setMinimum(20)
        // lifts the maximum to 20, setMaximum(80) widens it, and 50 then fits; set first, 50 would
        // have been cut to 10.
        slider->setMinimum(loaded.minimum);
        slider->setMaximum(loaded.maximum);
        slider->setValue(loaded.value);
    }
}

// Takes a snapshot of a list for the Read functions of CcdRules: its row, its value and whether it
// is offered.
CcdRules::SNow CcdNow(const QComboBox* box) {
    CcdRules::SNow now;
    // isHidden() tells whether the control itself was hidden, whichever page is in front.
    // isVisible() would be false for each control on a page that is not the current one, and their
    // settings would look as if they were not offered.
    now.shown = !box->isHidden();
    now.index = box->currentIndex();
    now.value = CcdCurrentValue(box);
    return now;
}

// The slider form of the snapshot leaves index at its SNow default, since a slider has no rows.
CcdRules::SNow CcdNow(const QSlider* slider) {
    CcdRules::SNow now;
    now.shown = !slider->isHidden();
    now.value = slider->value();
    return now;
}

}  // namespace

// Builds the form and the host window and connects the handlers, but loads no values; that waits
// for SetParams. The connections have to exist before the first fill, because the enabled states
// of dependent controls partly come from the handlers that filling sets off.
CCDParam::CCDParam(QWidget* parent)
    : CMutiroleDialog(parent),
      m_ui(std::make_unique<Form>()),
      m_cameraPara(std::string()),
      m_newCameraPara(std::string()),
      m_struSaved(),
      m_struEdit() {
    // Both records start as zero bytes, padding included, until SetParams copies a real record
    // over them.
    std::memset(&m_struSaved, 0, sizeof(m_struSaved));
    std::memset(&m_struEdit, 0, sizeof(m_struEdit));
    m_ui->setupUi(this);
    // The page list is as wide as a small font's page names need; at the
    // program's the longest needs more, and the list grows rather than cut it.
    QListWidget* pages = m_ui->m_pListWidget;
    // Polishing applies the style and its font now; without it the width hint below could be
    // measured with a different font from the one shown.
    pages->ensurePolished();
    // The hint covers the text column only, so the frame is added on both sides. With a hint of
    // 150 and a frame of 1 the result is 152; a maximum width of 140 would then be replaced by a
    // fixed 152, while a maximum of 160 would leave the list alone.
    const int names = pages->sizeHintForColumn(0) + 2 * pages->frameWidth();
    if (names > pages->maximumWidth()) {
        pages->setFixedWidth(names);
    }

    // The host has no bottom bar: the dialog closes only through its title
    // bar's close button, which asks before unsaved changes are lost.
    auto* host = new CBaseDialog(nullptr, false, false, false, false, true);
    // The Qt::Dialog flag keeps the host a window of its own although it gets a parent; a plain
    // setParent would embed it in the parent widget.
    host->setParent(parent, Qt::Dialog | Qt::FramelessWindowHint);
    host->SetShowCloseBtn(true);
    host->setFixedSize(kCcdHostWidth, kCcdHostHeight);
    TakeHostDialog(host);

    // Done before the page list is connected. OnListItemChanged ignores a row equal to the current
    // page, so selecting row 0 first leaves the Default button as the form set it.
    m_ui->m_pStackedWidget->setCurrentIndex(0);

    // Names the int overload explicitly, since the signal also exists with a text argument and its
    // bare address would be ambiguous.
    const auto changed = QOverload<int>::of(&QComboBox::currentIndexChanged);
    connect(m_ui->m_pBtnSave, &QPushButton::clicked, this, &CCDParam::OnSave);
    connect(m_ui->m_pListWidget, &QListWidget::currentRowChanged, this, &CCDParam::OnListItemChanged);
    connect(m_ui->m_pComboBoxExposureTime, changed, this, &CCDParam::OnExposureTimeChanged);
    connect(m_ui->m_pComboBoxIrisMode, changed, this, &CCDParam::OnIrisModeChanged);
    connect(m_ui->m_pComboBoxWDRMode, changed, this, &CCDParam::OnWDRModeChanged);
    connect(m_ui->m_pComboBoxDayNightFilterMode, changed, this, &CCDParam::OnDayNightFilterChanged);
    connect(m_ui->m_pComboBoxGammaCorrection, changed, this, &CCDParam::OnGammaCorrectionChanged);
    connect(m_ui->m_pComboBoxBackLightMode, changed, this, &CCDParam::OnBackLightChanged);
    // A camera gets one of the three backlight lists; whichever it is drives
    // the backlight handling.
    connect(m_ui->m_pComboBoxBackLightMode_B, changed, this, &CCDParam::OnBackLightChanged);
    connect(m_ui->m_pComboBoxBackLightMode_Y, changed, this, &CCDParam::OnBackLightChanged);
    connect(m_ui->m_pComboBoxDNRMode, changed, this, &CCDParam::OnDNRChanged);
    connect(m_ui->m_pBtnDefault, &QPushButton::clicked, this, &CCDParam::OnBtnDefault);

    // The search goes through all nested children, so it has to follow setupUi, which creates
    // them.
    for (CSlider* slider : findChildren<CSlider*>()) {
        slider->SetShowToolTip(true);
    }
}

CCDParam::~CCDParam() = default;

// Takes copies of the capability and the record and loads the pages. It returns false, with
// nothing changed, for a negative login or the channel 0xFFFFFFFF. True means the parameters were
// accepted, even if the capability has no entry for the channel and no page can be shown. The
// lists are expected to be empty at this point, since loading appends to them.
bool CCDParam::SetParams(int login, unsigned int channel, const std::string& cameraName,
                         const Kelo7310::CameraPara& capability, const NET_DVR_CAMERAPARAMCFG& record) {
    if (login < 0 || channel == 0xFFFFFFFFu) {
        return false;
    }
    m_iUserID = login;
    // The refused value 0xFFFFFFFF would turn into -1 in this conversion.
    m_iChannel = static_cast<int>(channel);
    m_strCameraName = cameraName;
    m_cameraPara = capability;
    m_newCameraPara = capability;
    m_struSaved = record;
    m_struEdit = record;
    // These three opening values are taken once and are not refreshed by OnSave or OnBtnDefault,
    // so DialogCloseSlot can still hand over the state the dialog was opened with after several
    // saves.
    const CcdRules::SOpening opening = CcdRules::OpeningOf(record);
    m_byOpenLocalOutput = opening.localOutput;
    m_byOpenLineCoding = opening.lineCoding;
    m_byOpenPowerLine = opening.powerLine;
    InitCCDParam();
    return true;
}

// Loads all pages from m_cameraPara and m_struSaved, hides the rows whose page has nothing to show
// and selects the first row that has something. It runs on opening and again after a successful
// save, when ClearComboxValues must have emptied the lists.
void CCDParam::InitCCDParam() {
    m_iEntryIndex = CcdRules::EntryIndex(m_cameraPara, static_cast<unsigned int>(m_iChannel));
    if (!HasEntry()) {
        // Nothing of this channel is known: no page shows anything, and
        // nothing built from the unloaded controls may reach the device.
        for (int row = 0; row < CcdRules::kPageRows; ++row) {
            // The form's page list needs an item for each of the kPageRows rows, because item()
            // returns null beyond the last one.
            m_ui->m_pListWidget->item(row)->setHidden(true);
        }
        return;
    }
    // This has to be known before any page is filled: filling the WDR or a backlight list runs
    // handlers that ask ShownBackLightList which box to lock.
    m_iBackLightList = CcdRules::BackLightListOf(Entry());
    bool shownOne = false;
    for (int row = 0; row < CcdRules::kPageRows; ++row) {
        // InitGroup does the loading as well as answering, so it is called for each row, including
        // those after the first shown one.
        if (!InitGroup(row)) {
            m_ui->m_pListWidget->item(row)->setHidden(true);
        } else if (!shownOne) {
            shownOne = true;
            // Selecting the row runs OnListItemChanged, which brings the matching page to the
            // front and sets the Default button.
            m_ui->m_pListWidget->setCurrentRow(row);
        }
    }
    // A camera that stores WDR and backlight compensation both on shows one
    // of them switched off by the other's lock; what it stores stays until
    // the operator chooses.
    m_wdrLoaded.mode.index = m_ui->m_pComboBoxWDRMode->currentIndex();
    // Like the WDR index above, the loaded index is moved to the row the lock left behind, and
    // neither record is touched. If backlight was loaded at row 1 and the lock put it back to row
    // 0, the description now says 0 and matches the control. A negative list number means the
    // camera has none, and it could not index mode[].
    if (m_iBackLightList >= 0) {
        m_backLightLoaded.mode[m_iBackLightList].index = ShownBackLightList()->currentIndex();
    }
}

// Gives the backlight list that takes part in the lock with WDR. The default branch also covers a
// negative m_iBackLightList, so the handlers get a real box even when the camera has no backlight
// list.
QComboBox* CCDParam::ShownBackLightList() const {
    switch (m_iBackLightList) {
        case CcdRules::kBackLightOnOffAuto:
            return m_ui->m_pComboBoxBackLightMode_B;
        case CcdRules::kBackLightOnOff:
            return m_ui->m_pComboBoxBackLightMode_Y;
        default:
            return m_ui->m_pComboBoxBackLightMode;
    }
}

// Loads the page of one row and tells whether it shows anything; an unknown row counts as empty
// and gets hidden.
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

// Empties the lists before a reload. A list that is filled but missing here would keep its old
// items and get the new ones appended, so 3 items would become 6. Clearing also runs the connected
// handlers, which then see the value 0.
void CCDParam::ClearComboxValues() {
    const Form& ui = *m_ui;
    // The casts give the braced list a single element type, which the loop needs because the
    // form's boxes are not all declared with the same class.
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

// A hidden edit means that one of the listed times is chosen, so there is nothing to check.
// Otherwise the text has to fit the limits in the channel's capability, and without an entry there
// are no limits to fit.
bool CCDParam::CheckCustomExposureTime() {
    if (m_ui->m_pLineEditExposureTime->isHidden()) {
        return true;
    }
    if (!HasEntry()) {
        return false;
    }
    return CcdRules::CustomExposureTimeFits(m_ui->m_pLineEditExposureTime->text(), Entry().Exposure.exposureUSERSET);
}

// May be called only after HasEntry() has returned true, as the index is used unchecked.
const Kelo7310::CameraParaChannelEntry& CCDParam::Entry() const {
    return m_cameraPara.ChannelList[static_cast<size_t>(m_iEntryIndex)];
}

// Tests both ends because the index and m_cameraPara are set at different moments: OnSave replaces
// the capability first, and InitCCDParam then looks the index up again.
bool CCDParam::HasEntry() const {
    return m_iEntryIndex >= 0 && static_cast<size_t>(m_iEntryIndex) < m_cameraPara.ChannelList.size();
}

void CCDParam::RefuseExposureTime() {
    // The page is switched first so that the edit is on screen when its top left corner is turned
    // into the position of the tooltip.
    m_ui->m_pListWidget->setCurrentRow(CcdRules::kExposureRow);
    CToolTip::showText(m_ui->m_pLineEditExposureTime->mapToGlobal(QPoint(0, 0)),
                       tr("Input exposure time is not correct."), nullptr);
}

// Shows a translated message at the screen's lower right. The text may be null, which means there
// is nothing to say, and without a message service the call does nothing.
void CCDParam::Toast(const char* text) {
    if (text == nullptr) {
        return;
    }
    if (CBusinessInterfaceMgr* service = CStreamConfigSession::Messages()) {
        // tr() gets the text at run time, so each literal passed in has to be marked with
        // QT_TRANSLATE_NOOP in the CCDParam context for its translation to be found.
        service->ShowInformationAtScreenRightBottom(tr(text), this, false);
    }
}

// Bundles the three change flags for CcdRules, and SetFlags spreads them out again. A further flag
// has to be added to both, or it is lost on the way through TransOther and DialogCloseSlot.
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
    // The row is -1 when the list has no current item. List rows and stacked pages share one
    // numbering, so the row can serve as the page index.
    if (iIndex < 0 || iIndex >= m_ui->m_pStackedWidget->count() || iIndex == m_ui->m_pStackedWidget->currentIndex()) {
        return;
    }
    m_ui->m_pStackedWidget->setCurrentIndex(iIndex);
    // OnBtnDefault resets the levels of the video page alone, so the button is enabled only there.
    m_ui->m_pBtnDefault->setEnabled(iIndex == CcdRules::kVideoRow);
}

// The value 0 marks the entry for a typed-in time, and only then do the edit and its unit label
// show. An empty list reads as 0 too, so clearing the list shows the edit until InitExposure sets
// its visibility again.
void CCDParam::OnExposureTimeChanged(int /*iIndex*/) {
    const bool custom = CcdCurrentValue(m_ui->m_pComboBoxExposureTime) == 0;
    m_ui->m_pLineEditExposureTime->setVisible(custom);
    m_ui->m_pLabelExposureTimeUs->setVisible(custom);
}

// The level can be moved only when the current value is 0 and the capability offers it. HasEntry()
// comes before Entry() in the condition so that no entry is read when there is none.
void CCDParam::OnIrisModeChanged(int /*index*/) {
    const bool level =
        CcdCurrentValue(m_ui->m_pComboBoxIrisMode) == 0 && HasEntry() && Entry().AutoApertureLevel.m_bCapable;
    CcdEnable({m_ui->m_pLabelAutoApertureLevel, m_ui->m_pSliderAutoApertureLevel}, level);
}

// Frees or locks the WDR levels and keeps WDR and backlight from being on together. Row 0 of the
// backlight list is taken as its off position.
void CCDParam::OnWDRModeChanged(int /*index*/) {
    const Form& ui = *m_ui;
    const bool on = CcdCurrentValue(ui.m_pComboBoxWDRMode) != 0;
    CcdEnable({ui.m_pLabelWDRLevel1, ui.m_pSliderWDRLevel1, ui.m_pLabelWDRLevel1_1, ui.m_pComboBoxWDRLevel1,
               ui.m_pLabelWDRLevel2, ui.m_pSliderWDRLevel2, ui.m_pLabelWDRContrast, ui.m_pSliderWDRContrast},
              on);
    QComboBox* backLight = ShownBackLightList();
    if (on) {
        // WDR and backlight compensation exclude each other.
        backLight->setCurrentIndex(0);
    }
    backLight->setEnabled(!on);
}

// The gain slider sits with the video levels but depends on this list: the value 2 locks it, and
// any other value frees it.
void CCDParam::OnDayNightFilterChanged(int /*index*/) {
    CcdEnable({m_ui->m_pLabelGain, m_ui->m_pSliderGain}, CcdCurrentValue(m_ui->m_pComboBoxDayNightFilterMode) != 2);
}

void CCDParam::OnGammaCorrectionChanged(int /*index*/) {
    CcdEnable({m_ui->m_pLabelGammaCorrectionLevel, m_ui->m_pSliderGammaCorrectionLevel},
              CcdCurrentValue(m_ui->m_pComboBoxGammaCorrection) != 0);
}

// The counterpart of OnWDRModeChanged: a backlight mode other than 0 frees the backlight level,
// puts WDR to row 0 and locks its list, and the value 0 unlocks the list again.
void CCDParam::OnBackLightChanged(int /*index*/) {
    const Form& ui = *m_ui;
    QComboBox* backLight = ShownBackLightList();
    // Three lists share this slot. Without the test, filling one the camera does not use would
    // lock or release WDR according to a mode that is not in effect.
    if (sender() != nullptr && sender() != backLight) {
        // A list the camera does not get, filled all the same.
        return;
    }
    const bool on = CcdCurrentValue(backLight) != 0;
    CcdEnable({ui.m_pLabelBackLightLevel, ui.m_pSliderBackLightLevel, ui.m_pComboBoxBackLightLevel}, on);
    if (on) {
        ui.m_pComboBoxWDRMode->setCurrentIndex(0);
    }
    ui.m_pComboBoxWDRMode->setEnabled(!on);
}

// Mode 1 frees the single level and locks the spatial and temporal pair, mode 2 does the reverse,
// and mode 0 locks both. Any other value leaves the controls as they are.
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

// Reads all pages into m_struEdit, writes the record if it differs from m_struSaved, and reloads
// the dialog from the capability the camera reports afterwards. A failed write leaves m_struSaved
// alone, so the changes still count as unsaved.
void CCDParam::OnSave() {
    if (!HasEntry()) {
        return;
    }
    // Checked before the pages are read, so a refused time leaves m_struEdit as it was.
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
    // With no difference the device is not contacted; only the message chosen by SavedToast is
    // passed on.
    if (CcdRules::SameRecord(m_struSaved, m_struEdit)) {
        Toast(CcdRules::SavedToast(m_struSaved, m_struEdit));
        return;
    }
    if (Kelo7310::CStreamCfgBusiness().SetCCDParameters(m_iUserID, m_iChannel, &m_struEdit) < 0) {
        Toast(QT_TRANSLATE_NOOP("CCDParam", "Save failed!"));
        return;
    }
    // The message is chosen from the difference between the two records, so it has to come before
    // the copy below, which makes them equal.
    Toast(CcdRules::SavedToast(m_struSaved, m_struEdit));
    m_struSaved = m_struEdit;

    // What the camera offers may follow what was just written: the
    // exposure times follow the mains frequency.
    Kelo7310::CCapabilityApp::GetCameraParam(m_newCameraPara, m_uCapabilityError, m_iUserID, {m_iChannel});
    if (!m_newCameraPara.m_bCapable) {
        // The settings are already stored by now; only the new capability could not be had. The
        // dialog goes on with the old capability and the pages as they are loaded.
        m_newCameraPara = m_cameraPara;
        if (CBusinessInterfaceMgr* service = CStreamConfigSession::Messages()) {
            service->ShowInfoAtRightBottomANDAddEvent(
                tr(" Network anomalies, %1 fails to obtain capability set. Error code: %2.")
                    .arg(QString::fromUtf8(m_strCameraName.c_str()))
                    .arg(m_uCapabilityError),
                this);
        }
        return;
    }
    // The lists are emptied while m_cameraPara still matches m_iEntryIndex, because the handlers
    // set off by clearing may read Entry().
    ClearComboxValues();
    m_cameraPara = m_newCameraPara;
    // InitCCDParam selects the first page that has something to show, so the operator's page is
    // remembered here and selected again at the end.
    const int row = m_ui->m_pListWidget->currentRow();
    InitCCDParam();
    m_ui->m_pListWidget->setCurrentRow(row);
}

// Resets the video levels to their defaults and writes them at once, without waiting for Save. No
// Trans method runs here, so choices that exist only in the other pages' controls are not part of
// this write.
void CCDParam::OnBtnDefault() {
    if (!HasEntry()) {
        return;
    }
    const Form& ui = *m_ui;
    CcdRules::SVideoShown shown;
    // Only whether a control is offered matters, and its own hidden state answers that.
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
        // Only the level bytes that were given a default are copied, so the rest of m_struEdit
        // keeps what was read into it earlier.
        if (defaults.touched[level]) {
            CcdRules::LevelByte(m_struEdit, which) = CcdRules::LevelByte(defaults.record, which);
        }
    }
    // The page shows the defaults whatever the device answers, so that a
    // refused write is still offered when the dialog closes.
    const NET_DVR_CAMERAPARAMCFG held = m_struSaved;
    // InitVideoParameters loads from m_struSaved, so the defaults stand in for it during that one
    // call. With a stored brightness of 70 and a default of 50, the slider and m_struEdit end at
    // 50 while m_struSaved goes back to 70. If the write is then refused, 70 against 50 is the
    // difference DialogCloseSlot finds.
    m_struSaved = defaults.record;
    InitVideoParameters();
    m_struSaved = held;
    // When the defaults equal the stored record, neither a write nor a message follows.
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

// Reads the pages one last time, asks about unsaved changes, reports what changed through signals
// and then lets the base class close. The one way to stay open is a confirmed save with an
// exposure time that does not fit. A refused write does not keep the dialog open.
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
        // The time is checked only if the operator wants to save, so a wrong entry cannot stop
        // someone who discards the changes.
        if (confirmed && !CheckCustomExposureTime()) {
            RefuseExposureTime();
            return;
        }
        // The && makes sure that the device is written to only after confirmation; written stays
        // false both for a declined question and for a refused write, and confirmed tells Close
        // which of the two it was.
        const bool written =
            confirmed && Kelo7310::CStreamCfgBusiness().SetCCDParameters(m_iUserID, m_iChannel, &m_struEdit) >= 0;
        const CcdRules::SCloseOutcome outcome =
            CcdRules::Close(m_struSaved, CcdRules::SOpening{m_byOpenPowerLine, m_byOpenLocalOutput, m_byOpenLineCoding},
                            Flags(), confirmed, written);
        if (outcome.savedTakesEdit) {
            m_struSaved = m_struEdit;
        }
        // The flags have to be stored before the loop below, which derives its signals from them.
        // With equal records this block is skipped, and flags set by an earlier save still lead to
        // their signals.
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

// Return, Enter and Select are accepted here and go no further. QDialog's own handling would let
// Return or Enter press a default button, so ending an entry in the exposure edit could trigger
// one. Other keys go to the base class.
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

// The order of the array has to follow EDefaultLevel, as callers pass its values as the index;
// VideoLabel must keep the same order. The level has to lie between 0 and kDefaultLevels - 1,
// since it is not checked.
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

// Loads the video page from m_struSaved. Besides InitGroup, OnBtnDefault calls it on a dialog that
// is already filled, so it must be able to run repeatedly without a call to ClearComboxValues.
bool CCDParam::InitVideoParameters() {
    if (!HasEntry()) {
        return false;
    }
    m_videoLoaded = CcdRules::VideoPage(Entry(), m_struSaved);
    const CcdRules::SVideoPage& page = m_videoLoaded;
    for (int level = 0; level < CcdRules::kDefaultLevels; ++level) {
        const CcdRules::SSlider& slider = page.level[level];
        // Sharpness is offered either as a slider or as a list. When the list is used, the slider
        // and its label are hidden and their range is left alone.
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
        // Emptied here because a reset to defaults loads this page again without clearing the
        // lists; otherwise the items would be doubled.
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

// Hands over all levels with their shown state, leaving it to ReadVideoPage to decide which of
// them go into m_struEdit.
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
    // This value comes from the day/night page, because that mode decides whether gain can be set.
    now.dayNightMode = CcdCurrentValue(m_ui->m_pComboBoxDayNightFilterMode);
    CcdRules::ReadVideoPage(m_videoLoaded, now, m_struEdit);
}

// Two mode lists are loaded, each with its own shown state. No handler is connected to them, so
// choosing a mode does not show or hide the gain sliders; a reload does.
bool CCDParam::InitWhiteBalance() {
    const Form& ui = *m_ui;
    m_whiteBalanceLoaded = CcdRules::WhiteBalancePage(Entry(), m_struSaved);
    const CcdRules::SWhiteBalancePage& page = m_whiteBalanceLoaded;
    CcdApplyList(ui.m_pLabelWhiteBalanceMode, ui.m_pComboBoxWhiteBalanceMode, page.listA);
    CcdApplyList(ui.m_pLabelWhiteBalanceMode_B, ui.m_pComboBoxWhiteBalanceMode_B, page.listB);
    CcdApplySlider(ui.m_plabelWhiteBalanceRGain, ui.m_pSliderWhiteBalanceRGain, page.redGain);
    CcdApplySlider(ui.m_plabelWhiteBalanceBGain, ui.m_pSliderWhiteBalanceBGain, page.blueGain);
    return page.Shown();
}

void CCDParam::TransWhiteBalance() {
    if (!HasEntry()) {
        return;
    }
    const Form& ui = *m_ui;
    CcdRules::SWhiteBalanceValues now;
    now.listA = CcdNow(ui.m_pComboBoxWhiteBalanceMode);
    now.listB = CcdNow(ui.m_pComboBoxWhiteBalanceMode_B);
    now.redGain = CcdNow(ui.m_pSliderWhiteBalanceRGain);
    now.blueGain = CcdNow(ui.m_pSliderWhiteBalanceBGain);
    CcdRules::ReadWhiteBalancePage(m_whiteBalanceLoaded, now, m_struEdit);
}

bool CCDParam::InitExposure() {
    const Form& ui = *m_ui;
    m_exposureLoaded = CcdRules::ExposurePage(Entry(), m_struSaved);
    const CcdRules::SExposurePage& page = m_exposureLoaded;
    // The exposure mode is kept hidden and gets no items; TransExposure does not read it either.
    CcdShow(ui.m_pLabelExposureMode, ui.m_pComboBoxExposureMode, false);
    CcdFill(ui.m_pComboBoxExposureTime, page.times);
    if (page.custom) {
        // One validator, its limits those of the latest loading.
        if (auto* validator =
                qobject_cast<CIntValidator*>(const_cast<QValidator*>(ui.m_pLineEditExposureTime->validator()))) {
            validator->setRange(page.customMinimum, page.customMaximum);
        } else {
            ui.m_pLineEditExposureTime->setValidator(new CIntValidator(page.customMinimum, page.customMaximum, this));
        }
        ui.m_pLineEditExposureTime->setToolTip(page.customToolTip);
    }
    CcdShow(ui.m_pLabelExposureTime, ui.m_pComboBoxExposureTime, page.times.shown);
    // This has to come after the time list is filled, because OnExposureTimeChanged shows or hides
    // the same edit while the items go in.
    CcdShow(ui.m_pLineEditExposureTime, ui.m_pLabelExposureTimeUs, page.editShown);
    ui.m_pLineEditExposureTime->setText(page.editText);

    CcdApplyList(ui.m_pLabelIrisMode, ui.m_pComboBoxIrisMode, page.iris);
    ui.m_pSliderAutoApertureLevel->setMinimum(page.aperture.minimum);
    ui.m_pSliderAutoApertureLevel->setMaximum(page.aperture.maximum);
    ui.m_pSliderAutoApertureLevel->setValue(page.aperture.value);
    // The aperture slider is locked rather than hidden. Filling the iris list has already run
    // OnIrisModeChanged, so this line has the last word on the state.
    CcdEnable({ui.m_pLabelAutoApertureLevel, ui.m_pSliderAutoApertureLevel}, page.apertureEnabled);
    return page.Shown();
}

// Unlike most Trans methods, this one also changes controls: ReadExposurePage returns whether the
// aperture level can be used, and the slider follows that.
void CCDParam::TransExposure() {
    if (!HasEntry()) {
        return;
    }
    const Form& ui = *m_ui;
    CcdRules::SExposureValues now;
    now.times = CcdNow(ui.m_pComboBoxExposureTime);
    now.editText = ui.m_pLineEditExposureTime->text();
    now.iris = CcdNow(ui.m_pComboBoxIrisMode);
    now.aperture = ui.m_pSliderAutoApertureLevel->value();
    now.apertureEnabled = ui.m_pSliderAutoApertureLevel->isEnabled();
    const bool aperture = CcdRules::ReadExposurePage(m_exposureLoaded, now, Entry(), m_struEdit);
    CcdEnable({ui.m_pLabelAutoApertureLevel, ui.m_pSliderAutoApertureLevel}, aperture);
}

bool CCDParam::InitWDR() {
    const Form& ui = *m_ui;
    m_wdrLoaded = CcdRules::WdrPage(Entry(), m_struSaved);
    const CcdRules::SWdrPage& page = m_wdrLoaded;
    CcdApplyList(ui.m_pLabelWDR, ui.m_pComboBoxWDRMode, page.mode);
    CcdApplyList(ui.m_pLabelWDRLevel1_1, ui.m_pComboBoxWDRLevel1, page.level1List);
    CcdApplySlider(ui.m_pLabelWDRLevel1, ui.m_pSliderWDRLevel1, page.level1);
    // Set after the mode list is filled, since its handler switches the same controls. An empty
    // mode list runs no handler, and then this is the only place that sets them.
    CcdEnable({ui.m_pLabelWDRLevel1, ui.m_pSliderWDRLevel1, ui.m_pLabelWDRLevel1_1, ui.m_pComboBoxWDRLevel1},
              page.levelsEnabled);
    CcdApplySlider(ui.m_pLabelWDRLevel2, ui.m_pSliderWDRLevel2, page.level2);
    CcdApplySlider(ui.m_pLabelWDRContrast, ui.m_pSliderWDRContrast, page.contrast);
    if (page.level2.shown) {
        CcdEnable({ui.m_pLabelWDRLevel2, ui.m_pSliderWDRLevel2}, page.levelsEnabled);
    }
    if (page.contrast.shown) {
        CcdEnable({ui.m_pLabelWDRContrast, ui.m_pSliderWDRContrast}, page.levelsEnabled);
    }
    return page.Shown();
}

void CCDParam::TransWDR() {
    if (!HasEntry()) {
        return;
    }
    const Form& ui = *m_ui;
    CcdRules::SWdrValues now;
    now.mode = CcdNow(ui.m_pComboBoxWDRMode);
    now.level1 = CcdNow(ui.m_pSliderWDRLevel1);
    now.level1List = CcdNow(ui.m_pComboBoxWDRLevel1);
    now.level2 = CcdNow(ui.m_pSliderWDRLevel2);
    now.contrast = CcdNow(ui.m_pSliderWDRContrast);
    CcdRules::ReadWdrPage(m_wdrLoaded, now, m_struEdit);
}

// Each of the three thresholds comes as a list or as a slider, so both forms are loaded with their
// own shown state. Filling the mode list also locks or frees gain on the video page through
// OnDayNightFilterChanged.
bool CCDParam::InitDayNightFilter() {
    const Form& ui = *m_ui;
    m_dayNightLoaded = CcdRules::DayNightPage(Entry(), m_struSaved);
    const CcdRules::SDayNightPage& page = m_dayNightLoaded;
    CcdApplyList(ui.m_pLabelDayNightFilterMode, ui.m_pComboBoxDayNightFilterMode, page.type);
    CcdApplyList(ui.m_pLabelDayToNight_1, ui.m_pComboBoxDayToNight, page.dayToNightList);
    CcdApplySlider(ui.m_pLabelDayToNight, ui.m_pSliderDayToNight, page.dayToNight);
    if (page.dayToNight.shown) {
        // Shown, never moved: nothing in the dialog frees it.
        CcdEnable({ui.m_pLabelDayToNight, ui.m_pSliderDayToNight}, false);
    }
    CcdApplyList(ui.m_pLabelNightToDay_1, ui.m_pComboBoxNightToDay, page.nightToDayList);
    CcdApplySlider(ui.m_pLabelNightToDay, ui.m_pSliderNightToDay, page.nightToDay);
    CcdApplyList(ui.m_pLabelDayNightFilterTime_1, ui.m_pComboBoxDayNightFilterTime, page.filterTimeList);
    CcdApplySlider(ui.m_pLabelDayNightFilterTime, ui.m_pSliderDayNightFilterTime, page.filterTime);
    return page.Shown();
}

void CCDParam::TransDayNightFilter() {
    if (!HasEntry()) {
        return;
    }
    const Form& ui = *m_ui;
    CcdRules::SDayNightValues now;
    now.type = CcdNow(ui.m_pComboBoxDayNightFilterMode);
    now.dayToNight = CcdNow(ui.m_pSliderDayToNight);
    now.dayToNightList = CcdNow(ui.m_pComboBoxDayToNight);
    now.nightToDay = CcdNow(ui.m_pSliderNightToDay);
    now.nightToDayList = CcdNow(ui.m_pComboBoxNightToDay);
    now.filterTime = CcdNow(ui.m_pSliderDayNightFilterTime);
    now.filterTimeList = CcdNow(ui.m_pComboBoxDayNightFilterTime);
    CcdRules::ReadDayNightPage(m_dayNightLoaded, now, m_struEdit);
}

bool CCDParam::InitGammaCorrection() {
    const Form& ui = *m_ui;
    m_gammaLoaded = CcdRules::GammaPage(Entry(), m_struSaved);
    const CcdRules::SGammaPage& page = m_gammaLoaded;
    CcdApplyList(ui.m_pLabelGammaCorrection, ui.m_pComboBoxGammaCorrection, page.sw);
    CcdApplySlider(ui.m_pLabelGammaCorrectionLevel, ui.m_pSliderGammaCorrectionLevel, page.level);
    // OnGammaCorrectionChanged may have run for the first item and again for the chosen one; the
    // loaded page decides the final state.
    if (page.level.shown) {
        CcdEnable({ui.m_pLabelGammaCorrectionLevel, ui.m_pSliderGammaCorrectionLevel}, page.levelEnabled);
    }
    return page.Shown();
}

void CCDParam::TransGammaCorrection() {
    if (!HasEntry()) {
        return;
    }
    CcdRules::SGammaValues now;
    now.sw = CcdNow(m_ui->m_pComboBoxGammaCorrection);
    now.level = CcdNow(m_ui->m_pSliderGammaCorrectionLevel);
    CcdRules::ReadGammaPage(m_gammaLoaded, now, m_struEdit);
}

bool CCDParam::InitDigitalNoiseReduction() {
    const Form& ui = *m_ui;
    m_noiseLoaded = CcdRules::NoiseReductionPage(Entry(), m_struSaved);
    const CcdRules::SNoiseReductionPage& page = m_noiseLoaded;
    CcdApplyList(ui.m_pLabelDNRMode, ui.m_pComboBoxDNRMode, page.mode);
    CcdApplyList(ui.m_pLabelDNRLevel_1, ui.m_pComboBoxDNRLevel, page.levelList);
    CcdApplySlider(ui.m_pLabelDNRLevel, ui.m_pSliderDNRLevel, page.level);
    // The slider and the list are two forms of the same level, so showing either one is reason
    // enough to set the state of both.
    if (page.level.shown || page.levelList.shown) {
        CcdEnable({ui.m_pLabelDNRLevel, ui.m_pSliderDNRLevel, ui.m_pLabelDNRLevel_1, ui.m_pComboBoxDNRLevel},
                  page.levelEnabled);
    }
    CcdApplySlider(ui.m_pLabelDNRSpeciralLevel, ui.m_pSliderDNRSpeciralLevel, page.spectral);
    if (page.spectral.shown) {
        CcdEnable({ui.m_pLabelDNRSpeciralLevel, ui.m_pSliderDNRSpeciralLevel}, page.expertEnabled);
    }
    CcdApplySlider(ui.m_pLabelDNRTemporalLevel, ui.m_pSliderDNRTemporalLevel, page.temporal);
    if (page.temporal.shown) {
        CcdEnable({ui.m_pLabelDNRTemporalLevel, ui.m_pSliderDNRTemporalLevel}, page.expertEnabled);
    }
    return page.Shown();
}

void CCDParam::TransDigitalNoiseReduction() {
    if (!HasEntry()) {
        return;
    }
    const Form& ui = *m_ui;
    CcdRules::SNoiseReductionValues now;
    now.mode = CcdNow(ui.m_pComboBoxDNRMode);
    now.level = CcdNow(ui.m_pSliderDNRLevel);
    now.levelList = CcdNow(ui.m_pComboBoxDNRLevel);
    now.spectral = CcdNow(ui.m_pSliderDNRSpeciralLevel);
    now.temporal = CcdNow(ui.m_pSliderDNRTemporalLevel);
    CcdRules::ReadNoiseReductionPage(m_noiseLoaded, now, m_struEdit);
}

// Fills all three mode lists although at most the shown one is for this camera. They share one
// label, so their visibility is set by hand instead of through CcdApplyList.
bool CCDParam::InitBackLight() {
    const Form& ui = *m_ui;
    m_backLightLoaded = CcdRules::BackLightPage(Entry(), m_struSaved);
    const CcdRules::SBackLightPage& page = m_backLightLoaded;
    // The positions have to match the kBackLight... constants, which TransBackLight uses to index
    // the same modes by name.
    QComboBox* const lists[CcdRules::kBackLightLists] = {ui.m_pComboBoxBackLightMode, ui.m_pComboBoxBackLightMode_B,
                                                         ui.m_pComboBoxBackLightMode_Y};
    for (int list = 0; list < CcdRules::kBackLightLists; ++list) {
        CcdFill(lists[list], page.mode[list]);
        lists[list]->setVisible(page.mode[list].shown);
    }
    ui.m_pLabelBackLightMode->setVisible(page.shownList >= 0);
    // The level's enabled state follows the shown mode list's handler.
    ui.m_pLabelBackLightLevel->setVisible(page.labelShown);
    ui.m_pSliderBackLightLevel->setVisible(page.level.shown);
    if (page.level.shown) {
        ui.m_pSliderBackLightLevel->setMinimum(page.level.minimum);
        ui.m_pSliderBackLightLevel->setMaximum(page.level.maximum);
        ui.m_pSliderBackLightLevel->setValue(page.level.value);
    }
    CcdFill(ui.m_pComboBoxBackLightLevel, page.levelList);
    ui.m_pComboBoxBackLightLevel->setVisible(page.levelList.shown);
    return page.Shown();
}

void CCDParam::TransBackLight() {
    if (!HasEntry()) {
        return;
    }
    const Form& ui = *m_ui;
    CcdRules::SBackLightValues now;
    now.mode[CcdRules::kBackLightPositions] = CcdNow(ui.m_pComboBoxBackLightMode);
    now.mode[CcdRules::kBackLightOnOffAuto] = CcdNow(ui.m_pComboBoxBackLightMode_B);
    now.mode[CcdRules::kBackLightOnOff] = CcdNow(ui.m_pComboBoxBackLightMode_Y);
    now.level = CcdNow(ui.m_pSliderBackLightLevel);
    now.levelList = CcdNow(ui.m_pComboBoxBackLightLevel);
    CcdRules::ReadBackLightPage(m_backLightLoaded, now, m_struEdit);
}

// The order must match the list numbers of CcdRules and that of OtherLabel. Scene mode stands last
// of the eight, so kSceneMode has to be 7. The index is not checked.
QComboBox* CCDParam::OtherList(int which) const {
    const Form& ui = *m_ui;
    QComboBox* const lists[CcdRules::kOtherLists] = {
        ui.m_pComboBoxPowerLineFrequency, ui.m_pComboBoxMirror,   ui.m_pComboBoxDigitalZoom,
        ui.m_pComboBoxDeadPixelDetect,    ui.m_pComboBoxEPTZ,     ui.m_pComboBoxLocalOutput,
        ui.m_pComboBoxModeLineEncode,     ui.m_pComboBoxSceneMode};
    return lists[which];
}

QLabel* CCDParam::OtherLabel(int which) const {
    const Form& ui = *m_ui;
    QLabel* const labels[CcdRules::kOtherLists] = {
        ui.m_pLabelPowerLineFrequency, ui.m_pLabelMirror,   ui.m_pLabelDigitalZoom,
        ui.m_pLabelDeadPixelDetect,    ui.m_pLabelEPTZ,     ui.m_pLabelLocalOutput,
        ui.m_pLabelLineEncode,         ui.m_pLabelSceneMode};
    return labels[which];
}

bool CCDParam::InitOther() {
    m_otherLoaded = CcdRules::OtherPage(Entry(), m_struSaved);
    for (int which = 0; which < CcdRules::kOtherLists; ++which) {
        if (which == CcdRules::kSceneMode) {
            // The mode list that belongs with the scene mode is hidden and gets no items, yet
            // TransOther still reports its state.
            CcdShow(m_ui->m_pLabelModeTrans, m_ui->m_pComboBoxModeTrans, false);
        }
        CcdApplyList(OtherLabel(which), OtherList(which), m_otherLoaded.list[which]);
    }
    // The initial values from an earlier load go in and come back updated, so OtherInit can take
    // them into account when the page is loaded again after a save.
    CcdRules::SOtherInit init{m_iInitPowerLine, m_iInitLocalOutput, m_iInitLineCoding};
    init = CcdRules::OtherInit(m_otherLoaded, init);
    m_iInitPowerLine = init.powerLine;
    m_iInitLocalOutput = init.localOutput;
    m_iInitLineCoding = init.lineCoding;
    return m_otherLoaded.Shown();
}

// Updates the change flags along with m_struEdit. The flags go in with their present values and
// come back from ReadOtherPage, so what a save has set is still there when the dialog closes.
void CCDParam::TransOther() {
    if (!HasEntry()) {
        return;
    }
    CcdRules::SOtherValues now;
    for (int which = 0; which < CcdRules::kOtherLists; ++which) {
        now.list[which] = CcdNow(OtherList(which));
    }
    now.modeTrans = CcdNow(m_ui->m_pComboBoxModeTrans);
    CcdRules::SFlags flags = Flags();
    CcdRules::ReadOtherPage(m_otherLoaded, now,
                            CcdRules::SOtherInit{m_iInitPowerLine, m_iInitLocalOutput, m_iInitLineCoding}, flags,
                            m_struEdit);
    SetFlags(flags);
}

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
