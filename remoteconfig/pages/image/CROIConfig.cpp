#include "image/CROIConfig.h"

#include <new>

#include <QSignalBlocker>

#include "CDevConfigUnify.h"
#include "CPageContext.h"
#include "CYKRemErrorCode.h"
#include "Public/Validator/CDeviceRegExpValidator.h"
#include "YKConfigPageHelper.h"
#include "image/ROIConfigRules.h"
#include "preview/CPreviewWndMgr.h"
#include "preview/CPtzCtrlWnd.h"
#include "preview/CStreamPreviewWnd.h"
#include "request/CCapabilityApp.h"
#include "ui_ROIConfig.h"

namespace YKConfig {

namespace {

void RoiFillCombo(QComboBox* combo, const std::vector<ROIConfigRules::SEntry>& entries) {
    for (const ROIConfigRules::SEntry& entry : entries) {
        combo->addItem(entry.text, QVariant(entry.data));
    }
}

// A list without a current entry stores 0.
int RoiComboData(const QComboBox* combo) { return combo->currentIndex() < 0 ? 0 : combo->currentData().toInt(); }

}  // namespace

CROIConfig::CROIConfig(QWidget* parent)
    : CBaseDlgWithChannel(parent), m_ui(std::make_unique<Ui_ROIConfig>()), m_fixed(nullptr, -1), m_track(nullptr, -1) {
    m_ui->setupUi(GetSetUpUiWidget());
    m_iPlayWndWidth = m_ui->m_pPlayWnd->width();
    m_iPlayWndHeight = m_ui->m_pPlayWnd->height();
    m_pPreviewWndMgr = m_context.Services().Previews();
    m_ui->m_pLaStreamType->setFixedWidth(m_ui->m_pLaFixImageQualityLevel->sizeHint().width());

    connect(m_ui->m_pBtnApply, &QPushButton::clicked, this, &CROIConfig::OnSlotApply);
    connect(m_ui->m_pComboFixAreaID, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &CROIConfig::OnFixComboSelAreaIDChanged);
    connect(m_ui->m_pComboStreamType, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &CROIConfig::OnStreamTypeComboSelChanged);
    connect(m_ui->m_pCheckFixAreaEnable, &QCheckBox::stateChanged, this, &CROIConfig::OnFixAreaEnabled);
    connect(m_ui->m_pCheckTrackAreaEnable, &QCheckBox::stateChanged, this, &CROIConfig::OnTrackAreaEnabled);

    m_pPtzCtrlWnd = new CPtzCtrlWnd(this);
    // A dialog of its own would float above the window: the panel is a
    // part of the page.
    m_pPtzCtrlWnd->setWindowFlags(Qt::Widget);
    m_pPtzCtrlWnd->setFixedWidth(m_iPlayWndWidth);
    m_ui->m_pLaPtzWndRgn->setFixedSize(0, ROIConfigRules::kPtzRowHeight);
    m_ui->m_pLayoutPtz->addWidget(m_pPtzCtrlWnd);
    m_ui->m_pLayoutPtz->addStretch();
    m_ui->m_pLayoutPtz->setSpacing(0);
    m_pPtzCtrlWnd->hide();
    m_ui->m_pLaPtzWndRgn->setFixedSize(0, 0);

    connect(m_ui->m_pSlrFixImageQualityLevel, &QSlider::valueChanged, this,
            &CROIConfig::OnSlotFixImageQualityLevelChanged);
    connect(m_ui->m_pSlrTrackImageQualityLevel, &QSlider::valueChanged, this,
            &CROIConfig::OnSlotTrackImageQualityLevel);
}

CROIConfig::~CROIConfig() = default;

bool CROIConfig::ShowWnd() { return true; }

void CROIConfig::ReInit() {}

int CROIConfig::HubHandle() const { return m_pDevConfigUnify == nullptr ? -1 : m_pDevConfigUnify->GetHandle(); }

int CROIConfig::CurrentStreamType() const { return RoiComboData(m_ui->m_pComboStreamType); }

void CROIConfig::SetChannelNo(int channel) {
    m_iChannelNo = channel;
    GetRoiDetectCfg(false);
    ResizePlayWndByVideoFormat(m_pDevConfigUnify, channel, m_ui->m_pPlayWnd);

    m_roiAbility = ROIAbility();
    if (m_pDevConfigUnify != nullptr) {
        unsigned int error = 0;
        CCapabilityApp::GetROIAbility(m_roiAbility, error, m_pDevConfigUnify->GetUserID(), channel, std::string());
    }
    InitCtrlState();

    const bool capable = m_roiAbility.m_bCapable && m_pDevConfigUnify != nullptr;
    if (m_pDevConfigUnify != nullptr) {
        m_pPtzCtrlWnd->SetDevParam(m_pDevConfigUnify->GetUserID(), channel);
        const int handle = HubHandle();
        if (capable) {
            m_pPreviewWndMgr->InitDrawFunctionAndControl(handle, true, CStreamPreviewWnd::DRAW_MODE_ROI);
            m_pPreviewWndMgr->PlayStart(handle, m_ui->m_pPlayWnd);
        } else {
            m_pPreviewWndMgr->PlayStop(handle);
        }
    }
    setEnabled(capable);
}

void CROIConfig::InitCtrlState() {
    m_ui->m_pComboStreamType->clear();
    RoiFillCombo(m_ui->m_pComboStreamType, ROIConfigRules::StreamEntries(m_roiAbility));
    m_ui->m_pComboStreamType->setCurrentIndex(0);
}

void CROIConfig::OnStreamTypeComboSelChanged(int) {
    const int stream = CurrentStreamType();
    const FixROIRectCfg* fixed = ROIConfigRules::FixPart(m_roiAbility, stream);
    const TrackROIRectCfg* track = ROIConfigRules::TrackPart(m_roiAbility, stream);
    InitCtrlFixAlibityValue(fixed);
    InitCtrlTrackAlilityValue(track);
    if (fixed != nullptr) {
        m_ui->m_pWidgetFixArea->setVisible(fixed->m_bCapable);
    }
    if (track != nullptr) {
        m_ui->m_pWidgetTrackArea->setVisible(track->m_bCapable);
    }
    GetRoiDetectCfg(false);
}

void CROIConfig::InitCtrlFixAlibityValue(const FixROIRectCfg* part) {
    if (part == nullptr) {
        return;
    }
    m_ui->m_pComboFixAreaID->clear();
    RoiFillCombo(m_ui->m_pComboFixAreaID, ROIConfigRules::FixAreaEntries(*part));

    delete m_pNameValidator;
    m_pNameValidator = new (std::nothrow) CDeviceRegExpValidator(ROIConfigRules::NameLimit(*part), this);
    m_ui->m_pEditFixAreaName->setValidator(m_pNameValidator);

    m_ui->m_pSlrFixImageQualityLevel->setRange(static_cast<int>(part->roiImageQualityLevel.m_nMin),
                                               static_cast<int>(part->roiImageQualityLevel.m_nMax));
    const bool panel = ROIConfigRules::PtzPanelShown(*part);
    m_pPtzCtrlWnd->setVisible(panel);
    m_ui->m_pLaPtzWndRgn->setFixedSize(0, ROIConfigRules::PtzRowHeight(panel));
}

void CROIConfig::InitCtrlTrackAlilityValue(const TrackROIRectCfg* part) {
    if (part == nullptr) {
        return;
    }
    m_ui->m_pComboTrackAreaID->clear();
    m_ui->m_pComboTrackModeType->clear();
    RoiFillCombo(m_ui->m_pComboTrackAreaID, ROIConfigRules::TrackAreaEntries(*part));
    // The tracking area in use is always the list's first.
    m_ui->m_pComboTrackAreaID->hide();
    m_ui->m_pLaTrackAreaID->hide();
    m_ui->m_pSlrTrackImageQualityLevel->setRange(static_cast<int>(part->roiImageQualityLevel.m_nMin),
                                                 static_cast<int>(part->roiImageQualityLevel.m_nMax));
    RoiFillCombo(m_ui->m_pComboTrackModeType, ROIConfigRules::TrackModeEntries(*part));
}

void CROIConfig::GetROIDetectCondFromWnd(int type, NET_DVR_ROI_DETECT_COND& condition) {
    int id = 0;
    if (type == ROIConfigRules::kFixedArea) {
        id = RoiComboData(m_ui->m_pComboFixAreaID);
    } else if (type == ROIConfigRules::kTrackArea) {
        id = RoiComboData(m_ui->m_pComboTrackAreaID);
    }
    condition = ROIConfigRules::Condition(m_iChannelNo, CurrentStreamType(), type, id,
                                          RoiComboData(m_ui->m_pComboTrackModeType));
}

CRecordSlot<ROIConfig>& CROIConfig::AreaSlot(int type) {
    return type == ROIConfigRules::kTrackArea ? m_track : m_fixed;
}

bool CROIConfig::ReadArea(int type, NET_DVR_ROI_DETECT_CFG& record) {
    CRecordSlot<ROIConfig>& slot = AreaSlot(type);
    slot.Bind(m_pDevConfigUnify);
    slot.Clear();
    if (m_pDevConfigUnify == nullptr) {
        return false;
    }
    NET_DVR_ROI_DETECT_COND condition;
    GetROIDetectCondFromWnd(type, condition);
    slot.SetCondition(condition);
    if (!slot.Read().ok()) {
        return false;
    }
    record = slot.Get();
    return true;
}

void CROIConfig::NoteReadFailure() { m_uReadError = m_context.LastError(); }

void CROIConfig::SetPageContext(const CPageContext& context) {
    m_context = context;
    SetDevConfigUnify(context.Hub());
}

bool CROIConfig::GetRoiDetectCfg(bool report) {
    if (!m_roiAbility.m_bCapable) {
        return false;
    }
    NET_DVR_ROI_DETECT_CFG record = ROIConfigRules::Blank(CurrentStreamType(), ROIConfigRules::kFixedArea);
    QString failed;
    // The tracking area shown stays the previous selection's unless it is
    // read too: neither may be saved over this selection's.
    m_track.Clear();
    if (ReadArea(ROIConfigRules::kFixedArea, record)) {
        SetROIDetectCfgToWnd(ROIConfigRules::kFixedArea, record);
        record = ROIConfigRules::Blank(CurrentStreamType(), ROIConfigRules::kTrackArea);
        if (ReadArea(ROIConfigRules::kTrackArea, record)) {
            SetROIDetectCfgToWnd(ROIConfigRules::kTrackArea, record);
        } else {
            failed = tr("Track ROI");
        }
    } else {
        failed = tr("Fix ROI");
    }
    if (failed.isEmpty()) {
        return true;
    }
    NoteReadFailure();
    if (report) {
        m_context.ShowLastErrorOf(this, failed, true);
    }
    return false;
}

void CROIConfig::SetROIDetectCfgToWnd(int type, NET_DVR_ROI_DETECT_CFG& record) {
    if (type == ROIConfigRules::kTrackArea) {
        const ROIConfigRules::STrackForm form = ROIConfigRules::TrackFormOf(record);
        QComboBox* modes = m_ui->m_pComboTrackModeType;
        modes->setCurrentIndex(modes->findData(QVariant(form.mode)));
        m_ui->m_pCheckTrackAreaEnable->setChecked(form.enable);
        m_ui->m_pSlrTrackImageQualityLevel->setValue(form.level);
        modes->setEnabled(form.enable);
        m_ui->m_pSlrTrackImageQualityLevel->setEnabled(form.enable);
    } else if (type == ROIConfigRules::kFixedArea) {
        const ROIConfigRules::SFixedForm form = ROIConfigRules::FixedFormOf(record);
        ShowDeviceText(m_ui->m_pEditFixAreaName, form.name);
        m_ui->m_pSlrFixImageQualityLevel->setValue(form.level);
        m_ui->m_pCheckFixAreaEnable->setChecked(form.enable);
        m_ui->m_pEditFixAreaName->setEnabled(form.enable);
        m_ui->m_pSlrFixImageQualityLevel->setEnabled(form.enable);
        DrawFixedRect(record.struFixRect);
    }
}

void CROIConfig::DrawFixedRect(const NET_DVR_ROI_FIX_RECT_CFG& fixed) {
    if (m_pDevConfigUnify == nullptr) {
        return;
    }
    const QRect rect = ROIConfigRules::PlayRect(fixed, m_ui->m_pPlayWnd->width(), m_ui->m_pPlayWnd->height());
    if (CStreamPreviewWnd* preview = m_pPreviewWndMgr->GetPreWndByHandle(HubHandle())) {
        preview->OnBtnWholeArea();
        preview->SetROIRectIndex(rect, 0);
    }
}

void CROIConfig::GetROIDetectCfgFromWnd(int type, NET_DVR_ROI_DETECT_CFG& record) {
    record = ROIConfigRules::Blank(CurrentStreamType(), type);
    if (type == ROIConfigRules::kTrackArea) {
        ROIConfigRules::STrackForm form;
        form.enable = m_ui->m_pCheckTrackAreaEnable->isChecked();
        form.level = m_ui->m_pSlrTrackImageQualityLevel->value();
        form.mode = RoiComboData(m_ui->m_pComboTrackModeType);
        ROIConfigRules::FillTrack(form, record);
    } else if (type == ROIConfigRules::kFixedArea) {
        ROIConfigRules::SFixedForm form;
        form.enable = m_ui->m_pCheckFixAreaEnable->isChecked();
        form.level = m_ui->m_pSlrFixImageQualityLevel->value();
        form.name = m_ui->m_pEditFixAreaName->text();
        ROIConfigRules::FillFixed(form, record);
        if (m_pDevConfigUnify != nullptr) {
            if (CStreamPreviewWnd* preview = m_pPreviewWndMgr->GetPreWndByHandle(HubHandle())) {
                preview->GetFixRoiPlace(record.struFixRect);
            }
        }
    }
}

void CROIConfig::OnFixComboSelAreaIDChanged(int) {
    NET_DVR_ROI_DETECT_CFG record = ROIConfigRules::Blank(CurrentStreamType(), ROIConfigRules::kFixedArea);
    if (!ReadArea(ROIConfigRules::kFixedArea, record)) {
        // An empty area is shown, and stays the page's only.
        record = ROIConfigRules::Blank(CurrentStreamType(), ROIConfigRules::kFixedArea);
        NoteReadFailure();
    }
    SetROIDetectCfgToWnd(ROIConfigRules::kFixedArea, record);
}

bool CROIConfig::SaveArea(int type) {
    NET_DVR_ROI_DETECT_COND condition;
    NET_DVR_ROI_DETECT_CFG record;
    GetROIDetectCondFromWnd(type, condition);
    GetROIDetectCfgFromWnd(type, record);
    // The form makes the whole item, under the selection it shows now (its
    // mode may have changed since the read): sent as made, whether or not
    // the hub's copy differs. The read slot only vouches that the area shown
    // was the device's.
    CRecordSlot<ROIConfig> out(m_pDevConfigUnify, -1);
    out.SetCondition(condition);
    out.Put(record);
    return out.SendCommand().ok();
}

bool CROIConfig::SetRoiDetectCfg() {
    if (!m_roiAbility.m_bCapable || m_pDevConfigUnify == nullptr) {
        return false;
    }
    if (!m_fixed.WasRead()) {
        // What the page shows is not the device's: writing it would replace
        // the device's area with an empty one.
        const uint64_t error = m_uReadError;
        m_context.SetLastError(static_cast<int>(error & 0xffffffffu), static_cast<int>(error >> 32));
        m_context.ShowLastErrorOf(this, tr("Fix ROI"), true);
        return false;
    }
    QString failed;
    if (!SaveArea(ROIConfigRules::kFixedArea)) {
        failed = tr("Fix ROI");
    } else if (m_track.WasRead() && !SaveArea(ROIConfigRules::kTrackArea)) {
        failed = tr("Track ROI");
    }
    if (failed.isEmpty()) {
        return true;
    }
    m_context.ShowLastErrorOf(this, failed, false);
    return false;
}

void CROIConfig::OnSlotApply() { SetRoiDetectCfg(); }

void CROIConfig::OnFixAreaEnabled(int nState) {
    const bool on = nState == Qt::Checked;
    m_ui->m_pEditFixAreaName->setEnabled(on);
    m_ui->m_pSlrFixImageQualityLevel->setEnabled(on);
}

void CROIConfig::OnTrackAreaEnabled(int nState) {
    const bool on = nState == Qt::Checked;
    m_ui->m_pComboTrackModeType->setEnabled(on);
    m_ui->m_pSlrTrackImageQualityLevel->setEnabled(on);
}

void CROIConfig::OnSlotFixImageQualityLevelChanged(int iValue) {
    if (iValue != -1) {
        m_ui->m_pLaFixImageQualityLevel->setText(ROIConfigRules::LevelText(iValue));
    }
}

void CROIConfig::OnSlotTrackImageQualityLevel(int iValue) {
    if (iValue != -1) {
        m_ui->m_pLaTrackImageQualityLevel->setText(ROIConfigRules::LevelText(iValue));
    }
}

}  // namespace YKConfig
