#include "zonepages/CAudioAssociate.h"

#include <QPushButton>

#include "CDevConfigUnify.h"
#include "Public/ComboBox/CComboBox.h"
#include "Public/Table/CTableView.h"
#include "YKConfigPageHelper.h"
#include "common/AlarmHostPageSteps.h"
#include "ui_AudioAssociate.h"

namespace YKConfig {

namespace {

// The entry's index rides on its row's name cell.
constexpr int kAudioIndexRole = Qt::UserRole;

int AudioRowIndex(CTableView* table, int row) { return table->GetUserDefineData(row, 0, kAudioIndexRole).toInt(); }

}  // namespace

CAudioAssociate::CAudioAssociate(QWidget* parent)
    : CRecordPage(parent, true, true, false, false, true),
      m_ui(std::make_unique<Ui_CAudioAssociate>()),
      m_audio(AddSlot<AudioAssociateConfig>()) {
    m_ui->setupUi(GetSetUpUiWidget());
    SetShowCancelBtn(false);
    SetShowLeftBtn(false);
    SetConfirmBtnText(tr("Apply"));
    SetBottomFixLocation(false);
    RemoveMargin();
    // Apply saves and never closes the frame.
    RouteConfirmToSave(this, &CAudioAssociate::SlotSettings);
    m_ui->m_pTreeViewEnter->SetHeaderLabels({tr("Gate way"), tr("Audio No.")});
    m_ui->m_pTreeViewOut->SetHeaderLabels({tr("Gate way"), tr("Audio No.")});
    m_ui->m_pTreeViewAlarm->SetHeaderLabels({tr("Alarm input"), tr("Audio No.")});
}

CAudioAssociate::~CAudioAssociate() = default;

bool CAudioAssociate::ShowWnd() {
    CDevConfigUnify* hub = Context().Hub();
    if (hub == nullptr) {
        return false;
    }
    for (CTableView* table : {m_ui->m_pTreeViewEnter, m_ui->m_pTreeViewOut, m_ui->m_pTreeViewAlarm}) {
        table->Clear();
        table->setVisible(true);
    }
    const MinMaxAttributeElement& voiceNo = hub->GetAlarmHostAbility().voiceNo;
    m_choices = AudioAssociationRules::Choices(voiceNo);
    setEnabled(AudioAssociationRules::Enabled(voiceNo));
    // The rows are built even when the choices could not be read: the
    // read failure is told and the page is disabled. Each text is taken as
    // its read fails, before a later read replaces the error, and all go in
    // one box so a panel that refuses every read is not a box per row.
    m_readFailures.clear();
    if (!m_audio.Read().ok()) {
        m_readFailures << Context().LastErrorTextOf(this, ReadFailureName(), true);
        setEnabled(false);
    }
    ShowForm();
    ShowReadFailures(this, m_readFailures);
    m_readFailures.clear();
    if (QPushButton* apply = ApplyButton()) {
        apply->setEnabled(m_audio.WasRead());
    }
    // The window enables the page by this answer.
    return isEnabled();
}

void CAudioAssociate::ShowForm() {
    CDevConfigUnify* hub = Context().Hub();
    const KELO_ALARMHOST_AUDIO_ASSOCIATE_CFG& record = m_audio.Get();
    const HardwareCapability& hardware = hub->GetBasicAbility().m_hardware;
    const int gateways = AudioAssociationRules::GatewayRows(hardware.mobileGateNo);
    // A row whose name could not be read is left out; its kind is named
    // once however many rows failed.
    bool gatewayFailed = false;
    bool zoneFailed = false;
    m_ui->m_pTreeViewEnter->setVisible(gateways > 0);
    m_ui->m_pTreeViewOut->setVisible(gateways > 0);
    for (int gateway = 0; gateway < gateways; ++gateway) {
        CRecordSlot<GatewayConfig> name = hub->Record<GatewayConfig>(gateway + 1);
        if (!name.Read().ok()) {
            NoteNameFailed(&gatewayFailed, tr("Gate way"));
            continue;
        }
        const SAudioRow row{gateway, AudioAssociationRules::GatewayName(name.Get())};
        AddRow(m_ui->m_pTreeViewEnter, row, AudioAssociationRules::EnterAudio(record, gateway));
        AddRow(m_ui->m_pTreeViewOut, row, AudioAssociationRules::ExitAudio(record, gateway));
    }
    const int zones = AudioAssociationRules::ZoneRows(hardware.ZoneNum.extendZoneNo);
    m_ui->m_pTreeViewAlarm->setVisible(zones > 0);
    for (int zone = 0; zone < zones; ++zone) {
        CRecordSlot<ZoneConfig> name = hub->Record<ZoneConfig>(zone);
        if (!name.Read().ok()) {
            NoteNameFailed(&zoneFailed, tr("Alarm input"));
            continue;
        }
        AddRow(m_ui->m_pTreeViewAlarm, {zone, AudioAssociationRules::ZoneName(name.Get())},
               AudioAssociationRules::ZoneAudio(record, zone));
    }
}

void CAudioAssociate::NoteNameFailed(bool* noted, const QString& name) {
    if (!*noted) {
        *noted = true;
        m_readFailures << ReadFailureText(name);
    }
}

void CAudioAssociate::AddRow(CTableView* table, const SAudioRow& row, int audio) {
    const int line = table->AddBottomLevelItem();
    if (line < 0) {
        return;
    }
    table->SetText(line, 0, row.name);
    table->SetUserDefineData(line, 0, row.index, kAudioIndexRole);
    auto* box = new CComboBox(table);
    for (const SAudioChoice& choice : m_choices) {
        box->addItem(choice.text, choice.value);
    }
    SelectItemByValue(box, audio);
    table->SetItemWidget(line, 1, box);
}

int CAudioAssociate::RowChoice(CTableView* table, int row) {
    const auto* box = qobject_cast<QComboBox*>(table->GetItemWidget(row, 1));
    return box != nullptr && box->currentIndex() >= 0 ? SelectedItemValue(box) : -1;
}

SPageRefusal CAudioAssociate::FormFromWidgets() {
    std::vector<SAudioGatewayChoice> gateways;
    if (!m_ui->m_pTreeViewEnter->isHidden()) {
        CTableView* enter = m_ui->m_pTreeViewEnter;
        CTableView* exit = m_ui->m_pTreeViewOut;
        for (int row = 0; row < enter->GetRowCount() && row < exit->GetRowCount(); ++row) {
            gateways.push_back({AudioRowIndex(enter, row), RowChoice(enter, row), RowChoice(exit, row)});
        }
    }
    std::vector<SAudioZoneChoice> zones;
    if (!m_ui->m_pTreeViewAlarm->isHidden()) {
        CTableView* table = m_ui->m_pTreeViewAlarm;
        for (int row = 0; row < table->GetRowCount(); ++row) {
            zones.push_back({AudioRowIndex(table, row), RowChoice(table, row)});
        }
    }
    // The hub's copy as it stands now; one that cannot be read is not
    // written over the panel's other choices.
    if (!m_audio.Read().ok()) {
        Context().ShowLastErrorOf(this, ReadFailureName(), true);
        SPageRefusal refused;
        refused.field = ApplyButton();
        refused.shown = true;
        return refused;
    }
    KELO_ALARMHOST_AUDIO_ASSOCIATE_CFG record = m_audio.Get();
    AudioAssociationRules::Store(gateways, zones, record);
    m_audio.Put(record);
    return {};
}

QString CAudioAssociate::ReadFailureName() const { return tr("Audio Association"); }

}  // namespace YKConfig
