#include "event/CEventMotionConfig.h"

#include <QCheckBox>
#include <QComboBox>
#include <QSignalBlocker>
#include <QTimeEdit>
#include <QToolButton>

#include <cstring>
#include <new>

#include "CDevConfigUnify.h"
#include "CYKRemErrorCode.h"
#include "DeviceTypePredicates.h"
#include "YKConfigPageHelper.h"
#include "preview/CPreviewWndMgr.h"
#include "preview/CStreamPreviewWnd.h"
#include "event/CEventLinkageTables.h"
#include "ui_EventMotionCfg.h"

namespace YKConfig {

namespace {

using MotionLinkage = CEventLinkageRules;
using MotionRules = CEventMotionRules;

constexpr auto MotionWeek = &CEventMotionConfig::Records::WeekOfDetector<&NET_DVR_PICCFG_V40::struMotion>;
constexpr auto MotionOff = &CEventMotionConfig::Records::DetectorOff<&NET_DVR_PICCFG_V40::struMotion,
                                                                     &NET_DVR_MOTION_V40::byEnableHandleMotion>;

}  // namespace

CEventMotionConfig::CEventMotionConfig(int channel, QWidget* parent)
    : CEventPicturePage(channel, parent, &VideoPicAbility::motionDetection),
      m_ui(std::make_unique<Ui_EventMotionCfg>()),
      m_pMemberCopy(std::make_unique<NET_DVR_PICCFG_V40>()) {
    std::memset(m_pMemberCopy.get(), 0, sizeof(NET_DVR_PICCFG_V40));
    m_ui->setupUi(GetSetUpUiWidget());
    SetApplyButton(m_ui->m_pbtnMotionSave);
    SetRecordNames(tr("motion detection"), tr("holiday schedule"));
    m_panel.BindBoxes(m_ui->m_pcheckBox_Motion_Monitor, m_ui->m_pcheckBox_Motion_Audio,
                      m_ui->m_pcheckBox_Motion_Upcenter, m_ui->m_pcheckBox_Motion_Alarmout,
                      m_ui->m_pcheckBox_Motion_Email, m_ui->m_pcheckBox_Motion_Wirelesslight,
                      m_ui->m_pcheckBox_Motion_Ftp);
    m_panel.BindGrid(m_ui->gridLayoutActions);
    m_panel.BindTables(m_ui->m_ptableWidget_Motion_Alarmout, m_ui->m_ptableWidget_Motion_Record);
    m_panel.BindSchedule(m_ui->m_pcomboBox_MotionSchedule);
    connect(m_ui->m_pbtnMotionSave, &QPushButton::clicked, this, &CEventMotionConfig::OnBtnSaveMotion);
    connect(m_ui->m_pSlider_Sensitivity, &QSlider::valueChanged, this,
            &CEventMotionConfig::OnSliderSensitivityValueChanged);
    connect(m_ui->m_pcomboBox_MotionSchedule, &CScheduleComBoBox::ShowDialog, this,
            &CEventMotionConfig::OnShowMotionTemp);
    connect(m_ui->m_pcheckBox_Motion_Alarmout, &QCheckBox::stateChanged, this,
            &CEventMotionConfig::SetMotionAlarmOutState);
    connect(m_ui->m_pcheckBox_Motion, &QCheckBox::stateChanged, this, &CEventMotionConfig::OnMotionCheckStateChanged);
    connect(m_ui->m_pcomboBox_Configuration, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &CEventMotionConfig::OnConfiguration);
    connect(m_ui->m_pcomboBox_SwitchDayNight, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &CEventMotionConfig::OnSwitchDayNightSet);
    connect(m_ui->m_pcomboBox_Area, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &CEventMotionConfig::OnAreaChanged);
    connect(m_ui->m_pcomboBox_DayNight, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &CEventMotionConfig::OnDayAndNightChanged);
    connect(m_ui->m_pSlider_ExpertSensitivity, &CSlider::SignalSliderChangedReleased, this,
            &CEventMotionConfig::OnSensitivityChanged);
    connect(m_ui->m_pSlider_Proportion, &CSlider::SignalSliderChangedReleased, this,
            &CEventMotionConfig::OnProportionChanged);
    ShowExpertControls(false);
    InitUIControl();
}

CEventMotionConfig::~CEventMotionConfig() = default;

void CEventMotionConfig::InitUIControl() {
    SetControlsEnabled(false);
    m_panel.SetScheduleText(tr("Custom"));
    for (CTableView* table : {m_ui->m_ptableWidget_Motion_Alarmout, m_ui->m_ptableWidget_Motion_Record}) {
        SetTableEnabled(table, false);
        CEventLinkagePanel::ResetTable(table, tr("All"));
    }
}

// The schedule, the linkage boxes, "Trigger Alarm Output", the recording
// table and the dynamic analysis; the alarm-output table follows its box.
void CEventMotionConfig::SetControlsEnabled(bool enabled) {
    m_ui->m_pLabelArmSchedule->setEnabled(enabled);
    m_ui->m_pcomboBox_MotionSchedule->setEnabled(enabled);
    m_ui->m_pLabelActions->setEnabled(enabled);
    m_ui->m_pLabelTriggerRecord->setEnabled(enabled);
    m_ui->m_pcheckBox_MotionDisplay->setEnabled(enabled);
    m_panel.SetBoxesEnabled(
        {EBox::Center, EBox::Audio, EBox::Email, EBox::Monitor, EBox::Ftp, EBox::Wireless, EBox::AlarmOut}, enabled);
    SetTableEnabled(m_ui->m_ptableWidget_Motion_Record, enabled);
    if (!enabled) {
        SetTableEnabled(m_ui->m_ptableWidget_Motion_Alarmout, false);
    }
}

void CEventMotionConfig::SetTableEnabled(CTableView* table, bool enabled) {
    if (!enabled) {
        table->setCurrentIndex(QModelIndex());
    }
    table->setEnabled(enabled);
}

void CEventMotionConfig::SetTimesShown(bool shown) {
    for (QWidget* w : std::initializer_list<QWidget*>{m_ui->m_pLabelStartTime, m_ui->m_ptimeEdit_Start,
                                                      m_ui->m_pLabelEndTime, m_ui->m_ptimeEdit_End}) {
        w->setVisible(shown);
    }
}

void CEventMotionConfig::SetDayNightShown(bool shown) {
    m_ui->m_pLabelDayNight->setVisible(shown);
    m_ui->m_pcomboBox_DayNight->setVisible(shown);
}

void CEventMotionConfig::ShowExpertControls(bool expert) {
    m_ui->m_plabel_Sensitivity->setVisible(!expert);
    m_ui->m_pSlider_Sensitivity->setVisible(!expert);
    m_ui->m_pbtnWhole->setVisible(!expert);
    for (QWidget* w : std::initializer_list<QWidget*>{
             m_ui->m_pLabelSwitchDayNight, m_ui->m_pcomboBox_SwitchDayNight, m_ui->m_pLabelRegionID,
             m_ui->m_pcomboBox_Area, m_ui->m_pLabelProportion, m_ui->m_pSlider_Proportion,
             m_ui->m_pLabelExpertSensitivity, m_ui->m_pSlider_ExpertSensitivity}) {
        w->setVisible(expert);
    }
    SetTimesShown(expert);
    SetDayNightShown(expert);
}

void CEventMotionConfig::FillCombo(QComboBox* combo, const std::vector<CEventMotionRules::SItem>& items) {
    const QSignalBlocker blocker(combo);
    combo->clear();
    for (const CEventMotionRules::SItem& item : items) {
        combo->addItem(item.text, item.data);
    }
}

int CEventMotionConfig::ComboData(const QComboBox* combo) const {
    const QVariant data = combo->currentData();
    return data.isValid() ? data.toInt() : -1;
}

bool CEventMotionConfig::FtpUpload() const {
    return IsSupportSnapshotLinkage(m_iDeviceType) ||
           (m_pDevConfigUnify != nullptr && m_pDevConfigUnify->GetBasicAbility().m_software.UploadFTP);
}

// ---- showing a channel ----

void CEventMotionConfig::SetChannelNo(int channel) {
    m_iChannelNo = channel;
    if (m_pDevConfigUnify == nullptr) {
        return;
    }
    m_bShowingChannel = true;
    InitData();
    BusinessControlDisplay();
    if (DisabledWithoutDetection()) {
        m_bShowingChannel = false;
        return;
    }

    // Both records are read once here; a failure is reported once, and
    // what could not be read is never written back.
    VisitChannel();
    if (!m_records.PictureRead() || !ReadPicture(*m_pMemberCopy)) {
        std::memset(m_pMemberCopy.get(), 0, sizeof(NET_DVR_PICCFG_V40));
    }

    m_iGridRows = FitPreviewToStandard(m_iGridRows, m_ui->m_pFramePlayWnd_Motion);

    InitUI();
    StartPreview(m_ui->m_pFramePlayWnd_Motion);
    InitDrawFunctionAndControl();
    m_bShowingChannel = false;
}

void CEventMotionConfig::InitData() {
    FindDrawingPreview(m_ui->m_pbtnWhole, m_ui->m_pbtnDelete, m_ui->m_pbtnDeleteAll);
}

void CEventMotionConfig::BusinessControlDisplay() {
    if (!ShowOutputsOffered(m_ui->m_pcheckBox_Motion_Alarmout, m_ui->m_ptableWidget_Motion_Alarmout)) {
        return;
    }

    std::set<EBox> alsoShown;
    if (m_pDevConfigUnify->GetBasicAbility().m_software.UploadFTP) {
        alsoShown.insert(EBox::Ftp);
    }
    m_panel.Place(MotionLinkage::Place(MotionLinkage::PictureLayout(true),
                                       m_struVideoPicAbility.motionDetection.alarmHandleType, alsoShown));
}

// The combo ends with "Normal" alone whatever the capability offers, so a
// channel stored in the expert setting is shown, and saved, in the grid
// setting. A capability without a setting list still loads the channel
// that way: a page left unloaded would save its blank controls over it.
void CEventMotionConfig::InitUI() {
    FillCombo(m_ui->m_pcomboBox_Configuration, MotionRules::ConfigurationItems());
    OnConfiguration(m_ui->m_pcomboBox_Configuration->currentIndex());
}

void CEventMotionConfig::OnConfiguration(int index) {
    if (index < 0) {
        return;
    }
    const int setting = m_ui->m_pcomboBox_Configuration->itemData(index).toInt();
    if (setting == MotionRules::kExpert) {
        if (!m_struVideoPicAbility.motionDetection.area.m_bCapable) {
            return;
        }
        ShowExpertControls(true);
        ShowStreamInfoMotionExpert(0);
    } else if (setting == MotionRules::kGrid) {
        ShowExpertControls(false);
        ShowStreamInfoMotion(0);
    }
    InitDrawFunctionAndControl();
}

void CEventMotionConfig::ShowStreamInfoMotion(int) {
    auto picture = std::make_unique<NET_DVR_PICCFG_V40>();
    if (m_records.PictureRead()) {
        ReadPicture(*picture);
    } else {
        std::memset(picture.get(), 0, sizeof(NET_DVR_PICCFG_V40));
    }
    const NET_DVR_MOTION_V40& motion = picture->struMotion;
    {
        // Loading is no click: the drawn area is not stored.
        const bool showing = m_bShowingChannel;
        m_bShowingChannel = true;
        m_ui->m_pcheckBox_Motion->setChecked(motion.byEnableHandleMotion != 0);
        m_bShowingChannel = showing;
    }
    OnMotionCheckStateChanged(-1);

    m_records.ShowSchedule(m_panel, this, Schedule(), motion.struAlarmTime);
    m_panel.ShowWord(motion.dwHandleType, MotionLinkage::MotionBits());
    if (m_iDeviceType == MotionLinkage::kStorageServerType) {
        m_ui->m_pcheckBox_Motion_Monitor->hide();
    }
    const bool dynamicShown = m_struVideoPicAbility.motionDetection.displayMotion.m_bCapable;
    m_ui->m_pcheckBox_MotionDisplay->setVisible(dynamicShown);
    if (dynamicShown) {
        m_ui->m_pcheckBox_MotionDisplay->setChecked(motion.byEnableDisplay != 0);
    }

    SetTableEnabled(m_ui->m_ptableWidget_Motion_Alarmout,
                    m_ui->m_pcheckBox_Motion_Alarmout->isChecked() && m_ui->m_pcheckBox_Motion->isChecked());
    FillAlarmOutTable(
        MotionLinkage::Marks(motion.dwRelAlarmOut, motion.dwRelAlarmOutNum, MotionLinkage::kPictureOutputs));
    FillRecordTable(
        MotionLinkage::Marks(motion.dwRelRecordChan, motion.dwRelRecordChanNum, MotionLinkage::kMotionRecords));
}

void CEventMotionConfig::ShowStreamInfoMotionExpert(int) {
    const Area& area = m_struVideoPicAbility.motionDetection.area;
    if (area.areaNo.m_bCapable) {
        FillCombo(m_ui->m_pcomboBox_Area, MotionRules::AreaItems(area));
    }
    if (!MotionLinkage::HasTokens(area.switchDayNightSet)) {
        SelectArea(0);
    } else {
        QComboBox* combo = m_ui->m_pcomboBox_SwitchDayNight;
        FillCombo(combo, MotionRules::SwitchModeItems(area.switchDayNightSet));
        {
            const QSignalBlocker blocker(combo);
            combo->setCurrentIndex(combo->findData(static_cast<int>(m_pMemberCopy->struMotion.byDayNightCtrl)));
        }
        OnSwitchDayNightSet(combo->currentIndex());
    }
    if (CStreamPreviewWnd* preview = Preview()) {
        preview->SetMotionExRect(*m_pMemberCopy, MotionRules::AreaCount(area));
    }
}

void CEventMotionConfig::InitDrawFunctionAndControl() {
    m_ui->m_pbtnDeleteAll->show();
    const MotionRules::SScale scale = MotionRules::ScaleOf(m_struVideoPicAbility.motionDetection);
    QSlider* slider = m_ui->m_pSlider_Sensitivity;
    slider->setRange(scale.minimum, scale.maximum);
    slider->setValue(MotionRules::SliderValue(scale, m_pMemberCopy->struMotion.byMotionSensitive));
    OnSliderSensitivityValueChanged(slider->value());
    if (m_pPreviewMgr == nullptr || m_pDevConfigUnify == nullptr) {
        return;
    }
    const bool enabled = m_ui->m_pcheckBox_Motion->isChecked();
    switch (ComboData(m_ui->m_pcomboBox_Configuration)) {
        case MotionRules::kExpert:
            m_pPreviewMgr->InitDrawFunctionAndControl(HubHandle(), enabled, CStreamPreviewWnd::DRAW_MODE_MOTION_EXPERT);
            break;
        case MotionRules::kGrid:
            m_pPreviewMgr->InitDrawFunctionAndControl(HubHandle(), enabled, CStreamPreviewWnd::DRAW_MODE_MOTION);
            break;
        default:
            break;
    }
}

// ---- the tables ----

void CEventMotionConfig::FillRecordTable(const std::set<int>& marks) {
    if (m_pDevConfigUnify == nullptr) {
        m_panel.FillRecords({}, marks);
        return;
    }
    // A record that cannot be read counts as empty: no channel of it is
    // listed.
    CRecordSlot<SoftHardwareConfig> device(m_pDevConfigUnify, -1);
    device.Read();
    auto group0 = std::make_unique<CRecordSlot<IPPramWithGroupConfig>>(m_pDevConfigUnify, 0);
    group0->Read();
    m_panel.FillRecords(MotionLinkage::RecordRowsOfGroup(device.Get(), group0->Get()), marks);
}

std::vector<int> CEventMotionConfig::CheckedNumbers(const CTableView* table) const {
    return CEventLinkageTables::Checked(table);
}

CEventLinkageRules::BoxStates CEventMotionConfig::BoxStates() const {
    return m_panel.BoxStates(MotionLinkage::MotionBits());
}

// ---- the switches ----

void CEventMotionConfig::OnMotionCheckStateChanged(int state) {
    if (m_bShowingChannel && state != -1) {
        return;
    }
    auto picture = std::make_unique<NET_DVR_PICCFG_V40>();
    if (state != -1 && m_records.PictureRead() && ReadPicture(*picture)) {
        StoreDrawnGrid(*picture);
        m_records.StagePicture(*picture);
    }
    const bool checked = m_ui->m_pcheckBox_Motion->isChecked();
    SetControlsEnabled(checked);
    if (checked) {
        SetMotionAlarmOutState();
        m_records.ArmAllDayWhenOff(m_panel, this, Schedule(), MotionWeek, MotionOff);
    }
    InitDrawFunctionAndControl();
}

void CEventMotionConfig::SetMotionAlarmOutState() {
    SetTableEnabled(m_ui->m_ptableWidget_Motion_Alarmout, m_ui->m_pcheckBox_Motion_Alarmout->isChecked());
}

void CEventMotionConfig::OnSliderSensitivityValueChanged(int value) {
    m_ui->m_plabel_Sensitivity->setText(tr("Sensitivity(%1) ").arg(value));
}

void CEventMotionConfig::OnShowMotionTemp() { EditSchedule(MotionWeek); }

// ---- the expert setting ----

void CEventMotionConfig::OnSwitchDayNightSet(int index) {
    if (index < 0) {
        return;
    }
    const int mode = m_ui->m_pcomboBox_SwitchDayNight->itemData(index).toInt();
    const Area& area = m_struVideoPicAbility.motionDetection.area;
    MotionRules::SRanges ranges;
    if (!MotionRules::RangesOf(area, mode, ranges)) {
        return;
    }
    SetTimesShown(mode == MotionRules::kSwitchScheduled);
    SetDayNightShown(mode != MotionRules::kSwitchOff);
    m_ui->m_pSlider_ExpertSensitivity->setRange(ranges.sensitivity.minimum, ranges.sensitivity.maximum);
    m_ui->m_pSlider_Proportion->setRange(ranges.proportion.minimum, ranges.proportion.maximum);
    const NET_DVR_MOTION_V40& member = m_pMemberCopy->struMotion;
    if (mode == MotionRules::kSwitchScheduled) {
        m_ui->m_ptimeEdit_Start->setDisplayFormat(QStringLiteral("hh:mm"));
        m_ui->m_ptimeEdit_End->setDisplayFormat(QStringLiteral("hh:mm"));
        m_ui->m_ptimeEdit_Start->setTime(QTime(member.byBeginHour, member.byBeginMin));
        m_ui->m_ptimeEdit_End->setTime(QTime(member.byEndHour, member.byEndMin));
    }
    if (mode != MotionRules::kSwitchOff) {
        const OptElement& supportType =
            mode == MotionRules::kSwitchAuto ? area.autoSwitch.supportType : area.scheduleSwitch.supportType;
        if (MotionLinkage::HasTokens(supportType)) {
            FillCombo(m_ui->m_pcomboBox_DayNight, MotionRules::DayNightItems(supportType));
            const QSignalBlocker blocker(m_ui->m_pcomboBox_DayNight);
            m_ui->m_pcomboBox_DayNight->setCurrentIndex(0);
        }
    }
    SelectArea(0);
}

void CEventMotionConfig::SelectArea(int index) {
    {
        const QSignalBlocker blocker(m_ui->m_pcomboBox_Area);
        m_ui->m_pcomboBox_Area->setCurrentIndex(index);
    }
    OnAreaChanged(m_ui->m_pcomboBox_Area->currentIndex() < 0 ? index : m_ui->m_pcomboBox_Area->currentIndex());
}

NET_DVR_MOTION_AREA_V40* CEventMotionConfig::SelectedAreaRecord() {
    if (m_iSelectedArea < 0 || m_iSelectedArea >= MotionRules::kMaxAreas) {
        return nullptr;
    }
    return &m_pMemberCopy->struMotion.struMotionArea[m_iSelectedArea];
}

void CEventMotionConfig::ShowAreaPair(int dayNight) {
    const NET_DVR_MOTION_AREA_V40* area = SelectedAreaRecord();
    MotionRules::SPair pair;
    if (area == nullptr || !MotionRules::PairOf(*area, ComboData(m_ui->m_pcomboBox_SwitchDayNight), dayNight, pair)) {
        return;
    }
    m_ui->m_pSlider_ExpertSensitivity->setValue(pair.sensitivity);
    m_ui->m_pSlider_Proportion->setValue(pair.proportion);
}

void CEventMotionConfig::OnAreaChanged(int index) {
    if (index < 0) {
        return;
    }
    m_iSelectedArea = index;
    if (CStreamPreviewWnd* preview = Preview()) {
        preview->m_iCurAreaIndex = index;
    }
    const int mode = ComboData(m_ui->m_pcomboBox_SwitchDayNight);
    if (mode == MotionRules::kSwitchOff) {
        ShowAreaPair(MotionRules::kDay);
    } else if (mode == MotionRules::kSwitchAuto || mode == MotionRules::kSwitchScheduled) {
        {
            const QSignalBlocker blocker(m_ui->m_pcomboBox_DayNight);
            m_ui->m_pcomboBox_DayNight->setCurrentIndex(0);
        }
        ShowAreaPair(MotionRules::kDay);
    }
}

void CEventMotionConfig::OnDayAndNightChanged(int index) {
    if (index < 0) {
        return;
    }
    const int dayNight = m_ui->m_pcomboBox_DayNight->itemData(index).toInt();
    if (dayNight == MotionRules::kDay || dayNight == MotionRules::kNight) {
        ShowAreaPair(dayNight);
    }
}

void CEventMotionConfig::OnSensitivityChanged(int value) {
    if (NET_DVR_MOTION_AREA_V40* area = SelectedAreaRecord()) {
        MotionRules::WriteValue(*area, ComboData(m_ui->m_pcomboBox_SwitchDayNight),
                                ComboData(m_ui->m_pcomboBox_DayNight), true, value);
    }
}

void CEventMotionConfig::OnProportionChanged(int value) {
    if (NET_DVR_MOTION_AREA_V40* area = SelectedAreaRecord()) {
        MotionRules::WriteValue(*area, ComboData(m_ui->m_pcomboBox_SwitchDayNight),
                                ComboData(m_ui->m_pcomboBox_DayNight), false, value);
    }
}

// ---- saving ----

CEventMotionRules::SForm CEventMotionConfig::CurrentForm() const {
    MotionRules::SForm form;
    form.configuration = std::max(0, ComboData(m_ui->m_pcomboBox_Configuration));
    form.enabled = m_ui->m_pcheckBox_Motion->isChecked();
    form.dynamicShown = !m_ui->m_pcheckBox_MotionDisplay->isHidden();
    form.dynamic = m_ui->m_pcheckBox_MotionDisplay->isChecked();
    form.gridSensitivityShown = !m_ui->m_pSlider_Sensitivity->isHidden();
    form.scale = MotionRules::ScaleOf(m_struVideoPicAbility.motionDetection);
    form.gridSensitivity = m_ui->m_pSlider_Sensitivity->value();
    form.expertShown = !m_ui->m_pSlider_ExpertSensitivity->isHidden();
    form.switchMode = ComboData(m_ui->m_pcomboBox_SwitchDayNight);
    form.timesShown = !m_ui->m_ptimeEdit_Start->isHidden() && !m_ui->m_ptimeEdit_End->isHidden();
    form.start = m_ui->m_ptimeEdit_Start->time();
    form.end = m_ui->m_ptimeEdit_End->time();
    return form;
}

void CEventMotionConfig::StoreDrawnGrid(NET_DVR_PICCFG_V40& picture) {
    if (CStreamPreviewWnd* preview = Preview()) {
        preview->TransRectAreaToMotionScope();
        preview->GetMotionPlace(picture, m_iGridRows);
    }
}

CEventMotionConfig::ESave CEventMotionConfig::SaveForm() {
    if (m_pDevConfigUnify == nullptr || !m_records.PictureRead()) {
        return ESave::Failed;
    }
    // The working copy keeps what the schedule editor and the enable switch
    // left there; every byte the page does not own goes back as read.
    auto picture = std::make_unique<NET_DVR_PICCFG_V40>();
    if (!ReadPicture(*picture)) {
        return ESave::Failed;
    }
    const MotionRules::SForm form = CurrentForm();
    if (MotionRules::TimesRefused(form)) {
        RefuseField(this, m_ui->m_ptimeEdit_Start, tr("The start time should be earlier than end time."));
        return ESave::Refused;
    }
    NET_DVR_MOTION_V40& motion = picture->struMotion;
    MotionRules::StoreForm(form, m_pMemberCopy->struMotion, motion);
    if (motion.byConfigurationMode == MotionRules::kExpert) {
        if (CStreamPreviewWnd* preview = Preview()) {
            preview->GetMotionExPlace(*picture, MotionRules::AreaCount(m_struVideoPicAbility.motionDetection.area));
        }
    } else if (motion.byConfigurationMode == MotionRules::kGrid) {
        StoreDrawnGrid(*picture);
    }
    // Hidden boxes count with what they were loaded with.
    motion.dwHandleType = MotionRules::HandleWord(BoxStates(), m_iDeviceType, FtpUpload());
    MotionLinkage::WriteList(CheckedNumbers(m_ui->m_ptableWidget_Motion_Alarmout), MotionLinkage::kPictureOutputs,
                             motion.dwRelAlarmOut);
    MotionLinkage::WriteList(CheckedNumbers(m_ui->m_ptableWidget_Motion_Record), MotionLinkage::kMotionRecords,
                             motion.dwRelRecordChan);
    m_records.StagePicture(*picture);
    return ESave::Saved;
}

bool CEventMotionConfig::SavePageMotion() { return SaveForm() == ESave::Saved; }

// What the schedule editor, the switch and the expert sliders staged goes
// with the form; the holiday record follows a picture record the device
// took.
SPageRefusal CEventMotionConfig::FormFromWidgets() {
    SPageRefusal refusal;
    if (!m_records.PictureRead()) {
        return refusal;
    }
    const ESave saved = SaveForm();
    if (saved == ESave::Saved) {
        return refusal;
    }
    if (saved == ESave::Failed) {
        ShowLastError(RecordName(), false);
    }
    m_bFormRefused = saved == ESave::Refused;
    refusal.field = m_ui->m_pbtnMotionSave;
    refusal.shown = true;
    return refusal;
}

void CEventMotionConfig::OnBtnSaveMotion() {
    if (m_pDevConfigUnify == nullptr) {
        return;
    }
    m_bFormRefused = false;
    Save();
    if (m_bFormRefused) {
        return;
    }
    // The page's copy follows what was written, or kept for the next try.
    if (m_records.PictureRead()) {
        ReadPicture(*m_pMemberCopy);
    }
    InitDrawFunctionAndControl();
}

}  // namespace YKConfig
