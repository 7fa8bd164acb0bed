/*
 * Edits the panel's fault record, a set of bit masks, through four tick lists. ShowWnd builds the
 * rows, tabs and sources from the panel's ability, then ShowForm copies the record into m_record
 * and ticks the rows. The indicator light and sound lists serve all sources in turn, so
 * OnCboFaultSourceChanged stores their ticks under the source they were shown for before it shows
 * the next one. FormFromWidgets collects the ticks still on screen and puts the copy into the
 * slot.
 */
#include "peripheral/CFaultConfig.h"

#include <QComboBox>
#include <QPushButton>
#include <QTabWidget>

#include "CDevConfigUnify.h"
#include "Public/CSingleton.h"
#include "Public/Table/CTableView.h"
#include "common/AlarmHostPageHelper.h"
#include "common/CAlarmDeviceNameResource.h"
#include "common/CheckListMask.h"
#include "peripheral/FaultConfigRules.h"
#include "ui_CFaultConfig.h"

namespace YKConfig {

namespace {

// One unticked row per fault kind, valued with its kind.
void InitFaultView(CTableView* view, const std::vector<QString>& texts, const std::vector<QVariant>& values) {
    InitLinkageTableView(view, texts, values);
    view->setHeaderHidden(true);
    view->ShowGridLine(false);
}

// Every row ticked by its kind's bit; bits without a row are not shown.
void SetViewCheckState(CTableView* view, uint32_t mask) { ShowMaskInCheckList(view, mask); }

// The rows' ticks into their bits of `mask`; bits without a row keep what
// the panel sent.
uint32_t GetViewCheckState(const CTableView* view, uint32_t mask) { return MaskFromCheckList(view, mask); }

// Changes just the one flag and keeps the others: selectable, enabled and checkable (1 + 32 + 16 =
// 49) becomes 33. Without it the operator cannot toggle the box, while code can still set its
// tick.
void SetUserCheckable(CTableView* view, bool checkable) {
    for (int row = 0; row < view->GetRowCount(); ++row) {
        const int flags = view->GetFlags(row, 0);
        view->SetFlags(row, 0, checkable ? (flags | Qt::ItemIsUserCheckable) : (flags & ~Qt::ItemIsUserCheckable));
    }
}

}  // namespace

CFaultConfig::CFaultConfig(QWidget* parent)
    : CRecordPage(parent, false, false, false, false, true),
      m_ui(std::make_unique<Ui_CFaultConfig>()),
      m_fault(AddSlot<FaultConfig>(-1)) {
    m_ui->setupUi(GetSetUpUiWidget());
    connect(m_ui->m_pPushButtonApply, &QPushButton::clicked, this, &CFaultConfig::OnSlotApply);
    m_ui->m_pPushButtonApply->setEnabled(false);
}

CFaultConfig::~CFaultConfig() = default;

QPushButton* CFaultConfig::ApplyButton() { return m_ui->m_pPushButtonApply; }

QString CFaultConfig::ReadFailureName() const { return FaultConfigRules::SettingName(); }

QString CFaultConfig::SaveFailureName() const { return FaultConfigRules::SettingName(); }

bool CFaultConfig::ShowWnd() {
    // Names in the language loaded now.
    if (CAlarmDeviceNameResource* names = Context().Services().AlarmNames()) {
        names->Init();
    }
    // The rows must stand before the base shows the page, since ShowForm ticks existing rows and
    // adds none. The names are loaded before that because the row texts are made from them.
    InitUIControl();
    CRecordPage::ShowWnd();
    return true;
}

void CFaultConfig::InitUIControl() {
    // With no position shown, a store finds no source and leaves m_record alone while the lists
    // are rebuilt.
    m_source = -1;
    // Refilling the source list moves its index, which would run the handler on half-built lists.
    // ShowForm connects it again once a record is there to show.
    disconnect(m_ui->m_pComboBoxFaultSource, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
               &CFaultConfig::OnCboFaultSourceChanged);
    CDevConfigUnify* hub = Context().Hub();
    if (hub == nullptr) {
        return;
    }
    const AlarmHostAbility& document = hub->GetAlarmHostAbility();
    const AlarmProcessFaultConfig& ability = document.ProcessFaultConfig;

    std::vector<QString> texts;
    std::vector<QVariant> values;
    FaultConfigRules::Rows(ability.supportFaultType.m_options, texts, values, Context().Services().AlarmNames());
    // All four lists get the same texts and values, so a given row stands for the same fault kind
    // in each.
    for (CTableView* view : {m_ui->m_pTreeViewFaultDetec, m_ui->m_pTreeViewIndLight, m_ui->m_pTreeViewSound,
                             m_ui->m_pTreeViewFaultLight}) {
        InitFaultView(view, texts, values);
    }
    // Kept for FormFromWidgets, which must know later whether the ticks may be taken back.
    m_detectionEditable = ability.checkFault;
    SetUserCheckable(m_ui->m_pTreeViewFaultDetec, m_detectionEditable);

    QTabWidget* tabs = m_ui->m_pTabWidgetLinkage;
    // Removing a tab does not delete its page, so the same pages can be added again below. The
    // remaining tabs move down after each removal, which is why index 0 is taken until none is
    // left.
    while (tabs->count() > 0) {
        tabs->removeTab(0);
    }
    // Only the linkages that Tabs names get a tab. The lists of the others are still filled and
    // ticked, so their masks go through a save like the rest.
    for (const FaultConfigRules::EFaultTab tab : FaultConfigRules::Tabs(ability)) {
        switch (tab) {
            case FaultConfigRules::IndicatorLight:
                tabs->addTab(m_ui->m_pTabIndLight, tr("Indicator Light Linkage"));
                break;
            case FaultConfigRules::SoundOutput:
                tabs->addTab(m_ui->m_pTabSound, tr("Sound Output Linkage"));
                break;
            case FaultConfigRules::FaultLight:
                tabs->addTab(m_ui->m_pTabFaultLight, tr("Fault Light Linkage"));
                break;
        }
    }
    if (tabs->count() > 0) {
        tabs->setCurrentIndex(0);
    }

    std::vector<QString> sourceTexts;
    std::vector<QVariant> sourceValues;
    // Text and value are pushed together, so equal positions in the two vectors belong to one
    // source.
    for (const SFaultSource& source : FaultConfigRules::Sources(ability, document.SubSystem.subSystemNo.m_options)) {
        sourceTexts.push_back(source.text);
        sourceValues.emplace_back(source.value);
    }
    m_ui->m_pComboBoxFaultSource->clear();
    InitCombox(m_ui->m_pComboBoxFaultSource, sourceTexts, sourceValues);
    // A hidden list keeps its entries: ShowForm still selects the first one, and the linkage lists
    // then show that source.
    const bool shown = FaultConfigRules::SourceShown(ability);
    m_ui->m_pLabelFaultSource->setVisible(shown);
    m_ui->m_pComboBoxFaultSource->setVisible(shown);
}

// Turns a list position into the source's value. -1 stands for no source, which covers both an
// empty list and a page that has shown none yet.
int CFaultConfig::SourceAt(int position) const {
    const QComboBox* box = m_ui->m_pComboBoxFaultSource;
    if (position < 0 || position >= box->count()) {
        return -1;
    }
    return box->itemData(position).toInt();
}

// Takes a fresh copy of the slot's record, so edits that were only in m_record are dropped.
void CFaultConfig::ShowForm() {
    m_record = m_fault.Get();
    SetViewCheckState(m_ui->m_pTreeViewFaultDetec, m_record.dwCheckFault);
    SetViewCheckState(m_ui->m_pTreeViewFaultLight, m_record.dwFaultJointFaultLight);
    m_source = -1;
    QComboBox* box = m_ui->m_pComboBoxFaultSource;
    if (box->count() == 0) {
        return;
    }
    {
        // Kept silent because the handler is called by hand below. The signal could not be relied
        // on anyway: selecting index 0 when it is already current emits nothing.
        const QSignalBlocker quiet(box);
        box->setCurrentIndex(0);
    }
    // Set before the call so that the handler sees no change of position. It then only shows the
    // masks and does not store ticks left from an earlier record into the new one.
    m_source = 0;
    OnCboFaultSourceChanged(0);
    // ShowForm can run again without InitUIControl in between; a second connection would run the
    // handler twice for each choice.
    connect(box, QOverload<int>::of(&QComboBox::currentIndexChanged), this, &CFaultConfig::OnCboFaultSourceChanged,
            Qt::UniqueConnection);
}

void CFaultConfig::SaveKeyboardLinkageParamters(int position) {
    // No source shown: the linkage lists showed no mask, so they hold
    // nothing of the panel's to take back.
    const int source = SourceAt(position);
    if (source < 0) {
        return;
    }
    // The current masks are passed in as the base. With rows for bits 0 to 3 and only bit 1
    // ticked, 0x101 becomes 0x102: bit 8 has no row and stays.
    FaultConfigRules::StoreLinkage(
        m_record, source, GetViewCheckState(m_ui->m_pTreeViewIndLight, FaultConfigRules::LightMask(m_record, source)),
        GetViewCheckState(m_ui->m_pTreeViewSound, FaultConfigRules::SoundMask(m_record, source)));
}

// Going from position 0 to 2 stores the ticks under 0, moves m_source to 2, then shows the masks
// of 2. Storing after the lists were refilled would give source 0 the ticks of source 2.
void CFaultConfig::OnCboFaultSourceChanged(int position) {
    const int source = SourceAt(position);
    if (position != m_source) {
        SaveKeyboardLinkageParamters(m_source);
        m_source = position;
    }
    if (source < 0) {
        return;
    }
    // Read from the page copy, not the slot, so edits made to a source before switching away are
    // there on return.
    SetViewCheckState(m_ui->m_pTreeViewIndLight, FaultConfigRules::LightMask(m_record, source));
    SetViewCheckState(m_ui->m_pTreeViewSound, FaultConfigRules::SoundMask(m_record, source));
}

SPageRefusal CFaultConfig::FormFromWidgets() {
    // The source on screen has had no switch to store it, so its ticks are collected here.
    SaveKeyboardLinkageParamters(m_source);
    // Rows the panel does not let the operator tick show its mask as read.
    if (m_detectionEditable) {
        m_record.dwCheckFault = GetViewCheckState(m_ui->m_pTreeViewFaultDetec, m_record.dwCheckFault);
    }
    m_record.dwFaultJointFaultLight = GetViewCheckState(m_ui->m_pTreeViewFaultLight, m_record.dwFaultJointFaultLight);
    m_fault.Put(m_record);
    return {};
}

}  // namespace YKConfig
