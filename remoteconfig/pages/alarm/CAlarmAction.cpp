/*
 * Edits what one alarm input sets off, working on a copy of its record and on raw settings the
 * caller supplies. The caller fills the public members first and then calls ShowAlarmActionInfo,
 * which places the action boxes, ticks them from the handle word and fills the output, record and
 * PTZ lists. Box and table work goes to m_panel, the PTZ action of each channel to m_ptz, which
 * keeps its data in m_ptzStore. Confirming runs SaveAlarmActionInfo, which gathers all of it back
 * into the same record and accepts the dialog.
 */
#include "alarm/CAlarmAction.h"

#include <algorithm>
#include <cstring>
#include <set>

#include <QCheckBox>

#include "YKConfigPageHelper.h"
#include "ui_DlgAlarmAction.h"

namespace YKConfig {

namespace {

using AlarmActionBox = CEventLinkageRules::EBox;

}  // namespace

// m_ptz takes a reference to m_ptzStore, so the class has to keep the store declared ahead of the
// panel: members are built in the order of declaration, not of this list.
CAlarmAction::CAlarmAction(QWidget* parent)
    : CBaseDlgWithBusiness(parent, true, true, true, false, true),
      m_ui(std::make_unique<Ui_DlgAlarmAction>()),
      m_ptz(m_ptzStore, "DlgAlarmAction") {
    std::memset(&m_struAlarmInCfg, 0, sizeof(m_struAlarmInCfg));
    std::memset(&m_struDeviceCfg, 0, sizeof(m_struDeviceCfg));
    // setupUi creates the widgets, so the bindings and the connect below have to follow it.
    m_ui->setupUi(GetSetUpUiWidget());
    SetShowCloseBtn(true);
    SetFixedSizeWithMargin(537, 565);
    SetConfirmBtnText(tr("Save"));
    SetBottomFixLocation(true);
    m_panel.BindBoxes(m_ui->m_pcheckBox_Monitor, m_ui->m_pcheckBox_Audio, m_ui->m_pcheckBox_Upcenter,
                      m_ui->m_pcheckBox_Alarmout, m_ui->m_pcheckBox_Email, m_ui->m_pcheckBox_Wirelesslight,
                      m_ui->m_pPicToFtpAlarmCheck);
    m_panel.BindGrid(m_ui->gridLayout_Actions);
    // Three boxes a row in the fixed width leave the longer actions less
    // room than their texts need at the program's font: the style draws
    // them elided, and each names its action whole in its tooltip.
    for (QCheckBox* box : {m_ui->m_pcheckBox_Audio, m_ui->m_pcheckBox_Email, m_ui->m_pcheckBox_Upcenter,
                           m_ui->m_pcheckBox_Monitor, m_ui->m_pPicToFtpAlarmCheck, m_ui->m_pcheckBox_Wirelesslight}) {
        box->setToolTip(box->text());
    }
    m_panel.BindTables(m_ui->m_ptableWidget_Alarmout, m_ui->m_ptableWidget_Record);
    m_ptz.Bind(this, m_ui->m_pcomboBox_Channel, m_ui->m_pcheckBox_Preset, m_ui->m_pspinBox_Preset,
               m_ui->m_pcheckBox_Patrol, m_ui->m_pspinBox_Patrol, m_ui->m_pcheckBox_Pattern, m_ui->m_pspinBox_Pattern);
    m_ptz.Clear();
    connect(m_ui->m_pcheckBox_Alarmout, &QCheckBox::stateChanged, this, &CAlarmAction::SetAlarmOutState);
    RouteConfirmToSave(this, &CAlarmAction::SaveAlarmActionInfo);
}

// Defined here, where Ui_DlgAlarmAction is a complete type, because unique_ptr needs the full type
// to delete it.
CAlarmAction::~CAlarmAction() = default;

void CAlarmAction::ShowAlarmActionInfo(const EventAbility& eventAbility, const BasicCapability& basicAbility) {
    PlaceBoxes(eventAbility, basicAbility);
    m_panel.ShowWord(m_struAlarmInCfg.dwHandleType, CEventLinkageRules::AlarmBits());
    FillTables();
    // stateChanged is sent only when the box really changes, so a word that leaves the box as it
    // was would never reach this slot. The direct call brings the table in line either way.
    SetAlarmOutState();
    if (m_bDecoder) {
        ApplyDecoderForm();
    }
}

void CAlarmAction::PlaceBoxes(const EventAbility& eventAbility, const BasicCapability& basicAbility) {
    // An empty element for tokens to refer to when the device lists no actions. It has to be a
    // named local so that it lives as long as the reference.
    const OptElement none;
    const bool listed = eventAbility.m_bCapable && CEventLinkageRules::HasTokens(eventAbility.alarmIn.alarmHandleType);
    const OptElement& tokens = listed ? eventAbility.alarmIn.alarmHandleType : none;
    std::set<AlarmActionBox> also;
    // FTP upload is granted by the software capability and not by the device's action list, so it
    // goes to Place beside the tokens.
    if (basicAbility.m_software.UploadFTP) {
        also.insert(AlarmActionBox::Ftp);
    }
    m_panel.Place(CEventLinkageRules::Place(CEventLinkageRules::AlarmInputLayout(), tokens, also));
    const auto& options = tokens.m_options;
    // A device that lists no actions keeps the output table; one that lists some but not alarmout
    // loses it.
    m_ui->m_pwidget_Alarmout->setVisible(!listed ||
                                         std::find(options.begin(), options.end(), "alarmout") != options.end());
}

void CAlarmAction::FillTables() {
    const std::set<int> outputMarks = CEventLinkageRules::Marks(
        m_struAlarmInCfg.dwRelAlarmOut, m_struAlarmInCfg.dwRelAlarmOutNum, CEventLinkageRules::kAlarmInputOutputs);
    const std::set<int> recordMarks = CEventLinkageRules::Marks(
        m_struAlarmInCfg.dwRelRecordChan, m_struAlarmInCfg.dwRelRecordChanNum, CEventLinkageRules::kAlarmInputRecords);

    // Whole group records only: a short copy names no channel.
    std::vector<const NET_DVR_IPPARACFG_V40*> groups;
    const size_t groupBytes = sizeof(NET_DVR_IPPARACFG_V40);
    // groups holds plain pointers and owned keeps the records alive until this method returns.
    // Growing owned moves the unique_ptrs but not the records, so the pointers stay good.
    std::vector<std::unique_ptr<NET_DVR_IPPARACFG_V40>> owned;
    for (size_t at = 0; at + groupBytes <= m_vecIPParaCfg.size(); at += groupBytes) {
        auto group = std::make_unique<NET_DVR_IPPARACFG_V40>();
        std::memcpy(group.get(), m_vecIPParaCfg.data() + at, groupBytes);
        groups.push_back(group.get());
        owned.push_back(std::move(group));
    }
    // The camera rows below read groups.front(), so there has to be one group even when no whole
    // record came: a zeroed one.
    if (groups.empty()) {
        auto group = std::make_unique<NET_DVR_IPPARACFG_V40>();
        std::memset(group.get(), 0, groupBytes);
        groups.push_back(group.get());
        owned.push_back(std::move(group));
    }
    const size_t locals = m_vecAlarmOutCfg.size() / sizeof(NET_DVR_ALARMOUTCFG_V30);
    std::vector<NET_DVR_ALARMOUTCFG_V30> localOutputs(locals);
    // The division above drops a partial record at the end. With no records the copy is skipped,
    // since data() of an empty vector may be null and memcpy must not be given null even for zero
    // bytes.
    if (locals != 0) {
        std::memcpy(localOutputs.data(), m_vecAlarmOutCfg.data(), locals * sizeof(NET_DVR_ALARMOUTCFG_V30));
    }
    auto ipOutputs = std::make_unique<NET_DVR_IPALARMOUTCFG_V40>();
    std::memset(ipOutputs.get(), 0, sizeof(*ipOutputs));
    // Bytes short of the whole structure are ignored altogether, which leaves the zeroed record.
    if (m_vecIPAlarmOutCfg.size() >= sizeof(*ipOutputs)) {
        std::memcpy(ipOutputs.get(), m_vecIPAlarmOutCfg.data(), sizeof(*ipOutputs));
    }

    m_panel.ResetTables(tr("All"));
    m_panel.FillOutputs(
        CEventLinkageRules::AlarmOutputRows(localOutputs.data(), localOutputs.size(), *ipOutputs, groups, true),
        outputMarks);
    const auto cameras = CEventLinkageRules::AlarmInputCameraRows(m_struDeviceCfg, *groups.front());
    m_panel.FillRecords(cameras, recordMarks);
    // The store has to be loaded before Start, which shows the first camera's action at once. The
    // record table and the PTZ combo share the same camera rows, so a channel has the same number
    // in both.
    m_ptzStore.ConvertPTZParamsFromSDK(m_struAlarmInCfg);
    m_ptz.Start(cameras);
}

void CAlarmAction::ApplyDecoderForm() {
    for (QWidget* widget : std::initializer_list<QWidget*>{
             m_ui->label_74, m_ui->line, m_ui->label_76, m_ui->m_pcomboBox_Channel, m_ui->m_pcheckBox_Preset,
             m_ui->m_pspinBox_Preset, m_ui->m_pcheckBox_Patrol, m_ui->m_pspinBox_Patrol, m_ui->m_pcheckBox_Pattern,
             m_ui->m_pspinBox_Pattern, m_ui->m_pcheckBox_Email, m_ui->m_pcheckBox_Monitor, m_ui->m_pPicToFtpAlarmCheck,
             m_ui->label_75, m_ui->m_ptableWidget_Record}) {
        widget->setVisible(false);
    }
    // Hidden widgets give up their room in a layout but a spacer keeps its own, so it is shrunk by
    // hand for the smaller window.
    m_ui->horizontalSpacer_Ptz->changeSize(0, 0);
    SetFixedSizeWithMargin(380, 300);
}

void CAlarmAction::ShowPTZInfo() { m_ptz.Show(); }

void CAlarmAction::GetChannelNO(int row) { m_ptz.ChannelChosen(row); }

void CAlarmAction::ChangeStatePreset() { m_ptz.Toggled(AlarmPtzLinkage::EKind::Preset); }
void CAlarmAction::ChangeStatePatrol() { m_ptz.Toggled(AlarmPtzLinkage::EKind::Patrol); }
void CAlarmAction::ChangeStatePattern() { m_ptz.Toggled(AlarmPtzLinkage::EKind::Pattern); }

// Disabling the table does not untick its rows, and SaveAlarmActionInfo asks for the checked
// outputs without testing this box.
void CAlarmAction::SetAlarmOutState() {
    m_ui->m_ptableWidget_Alarmout->setEnabled(m_ui->m_pcheckBox_Alarmout->isChecked());
}

void CAlarmAction::SaveAlarmActionInfo() {
    m_struAlarmInCfg.dwHandleType = m_panel.Word(CEventLinkageRules::AlarmBits());
    // WriteList fills the array and returns the value for its count field, so list and count are
    // written together.
    m_struAlarmInCfg.dwRelAlarmOutNum = CEventLinkageRules::WriteList(
        m_panel.CheckedOutputs(), CEventLinkageRules::kAlarmInputOutputs, m_struAlarmInCfg.dwRelAlarmOut);
    m_struAlarmInCfg.dwRelRecordChanNum = CEventLinkageRules::WriteList(
        m_panel.CheckedRecords(), CEventLinkageRules::kAlarmInputRecords, m_struAlarmInCfg.dwRelRecordChan);

    // The shown channel's fields reach the store only when the combo moves or here. Without this
    // call, edits made since the last move would be missing from the record.
    m_ptz.StoreCurrent();
    m_ptzStore.ConvertPTZParamsToSDK(m_struAlarmInCfg);
    accept();
}

}  // namespace YKConfig
