/*
 * Drives the page from the widgets downwards: the serial type fills the port, mode and channel
 * lists from the ability, type and port together pick the record slot, and mode and channel pick
 * the part of that record shown in the edits. Refilling a list moves its current index and would
 * set off the handlers below, so refills run between Attach(false) and Attach(true), and single
 * selections run under a QSignalBlocker. On the way back, FormFromWidgets gathers the shown
 * channel, checks it and puts an edited copy of the record into the slot.
 */
#include "peripheral/CTransparentConfig.h"

#include <QCheckBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>

#include "CDevConfigUnify.h"
#include "Public/ComboBox/CComboBox.h"
#include "YKConfigPageHelper.h"
#include "common/AlarmHostPageHelper.h"
#include "common/AlarmHostPageSteps.h"
#include "peripheral/TransparentConfigRules.h"
#include "ui_TransparentConfig.h"

namespace YKConfig {

namespace {

// The cast is unchecked, so the box handed in has to be a CComboBox. Each item carries its value
// besides its text, which is what lets SelectDeviceMode find a mode by value and not by row.
void TransparentFillItems(QComboBox* box, const std::vector<STransparentItem>& items) {
    box->clear();
    auto* list = static_cast<CComboBox*>(box);
    for (const STransparentItem& item : items) {
        list->addItem(item.text, item.value);
    }
}

}  // namespace

// The two lambdas read the type and port boxes through m_ui, so neither may run before setupUi has
// created those boxes. m_config is a reference to the slot and is bound here for the page's whole
// life.
CTransparentConfig::CTransparentConfig(QWidget* parent)
    : CRecordPage(parent, false, false, false, false, true),
      m_ui(std::make_unique<Ui_CTransparentConfig>()),
      m_config(AddPointSlot<TransParentConfig>([this] { return static_cast<int>(ShownCondition()); },
                                               [this] { return PortPicked(); })) {
    m_ui->setupUi(GetSetUpUiWidget());
    // The device keeps as many address bytes and no more: a longer address
    // would go out cut, unseen.
    m_ui->m_pLineEdit_IP->setMaxLength(static_cast<int>(sizeof(NET_DVR_TRANSPARENT_CLIENT_CHAN::sIpAddress)));
    Attach(true);
}

// Defaulted here and not in the header, because unique_ptr needs the full Ui_CTransparentConfig to
// delete it and the header only declares that class.
CTransparentConfig::~CTransparentConfig() = default;

QPushButton* CTransparentConfig::ApplyButton() { return m_ui->m_pPushButtonApply; }

// Drops the page's connections before making new ones, so Attach(true) can be called repeatedly
// and each handler still runs once per signal. A handler added to the connects needs its
// disconnect above too, or Attach(false) will not silence it.
void CTransparentConfig::Attach(bool on) {
    const auto changed = QOverload<int>::of(&QComboBox::currentIndexChanged);
    disconnect(m_ui->m_pComboBox_RsType, changed, this, nullptr);
    disconnect(m_ui->m_pComboBox_RsNum, changed, this, nullptr);
    disconnect(m_ui->m_pComboBox_TransChanNum, changed, this, nullptr);
    disconnect(m_ui->m_pComboBox_TransChanMode, changed, this, nullptr);
    disconnect(m_ui->m_pCheckBox_TransChanEnable, &QCheckBox::stateChanged, this, nullptr);
    disconnect(m_ui->m_pPushButtonApply, &QPushButton::clicked, this, nullptr);
    if (!on) {
        return;
    }
    connect(m_ui->m_pComboBox_RsType, changed, this, &CTransparentConfig::OnSerialPortTypeChange);
    connect(m_ui->m_pComboBox_RsNum, changed, this, &CTransparentConfig::OnSerialPortNumerChange);
    connect(m_ui->m_pComboBox_TransChanNum, changed, this, &CTransparentConfig::OnTransparentChannelNumberChange);
    connect(m_ui->m_pComboBox_TransChanMode, changed, this, &CTransparentConfig::OnTransparentChannelModeChange);
    connect(m_ui->m_pCheckBox_TransChanEnable, &QCheckBox::stateChanged, this,
            &CTransparentConfig::OnTransparentChannelEnablechange);
    connect(m_ui->m_pPushButtonApply, &QPushButton::clicked, this, &CTransparentConfig::OnSlotApply);
}

// Leaves the port box at index -1, which makes PortPicked false: the slot then has no port to
// stand for.
void CTransparentConfig::EmptySerialLists() {
    for (QComboBox* box : {m_ui->m_pComboBox_RsNum, m_ui->m_pComboBox_TransChanMode, m_ui->m_pComboBox_TransChanNum}) {
        box->clear();
        box->setEnabled(false);
    }
}

// Both callers detach the handlers first, as every clear and fill here moves a current index. Each
// list that got items ends on its first row.
void CTransparentConfig::FillSerialLists(int typePosition) {
    const STransparentLists lists = TransparentConfigRules::ListsOf(m_ability, typePosition);
    if (!lists.present) {
        EmptySerialLists();
        return;
    }
    m_ui->m_pComboBox_RsNum->setEnabled(true);
    m_ui->m_pComboBox_TransChanMode->setEnabled(true);
    m_ui->m_pComboBox_RsNum->clear();
    InitCombox(m_ui->m_pComboBox_RsNum, lists.ports, 1);
    TransparentFillItems(m_ui->m_pComboBox_TransChanMode, lists.modes);
    m_ui->m_pComboBox_TransChanNum->clear();
    InitCombox(m_ui->m_pComboBox_TransChanNum, lists.channels, 1);
    for (QComboBox* box : {m_ui->m_pComboBox_RsNum, m_ui->m_pComboBox_TransChanMode, m_ui->m_pComboBox_TransChanNum}) {
        if (box->count() > 0) {
            box->setCurrentIndex(0);
        }
    }
    // The channel box is switched on or off here and not with the other two above, since its state
    // follows the enable box. After EmptySerialLists this call is what turns it on again.
    OnTransparentChannelEnablechange();
}

// Ports count from 1 while rows count from 0: the third row, index 2, asks for port 3. With no row
// picked the port would come out as 0, so PortPicked has to be checked alongside.
uint32_t CTransparentConfig::ShownCondition() const {
    return TransparentConfigRules::PortCondition(m_ui->m_pComboBox_RsType->currentIndex(),
                                                 m_ui->m_pComboBox_RsNum->currentIndex() + 1);
}

bool CTransparentConfig::PortPicked() const {
    return m_ui->m_pComboBox_RsType->currentIndex() >= 0 && m_ui->m_pComboBox_RsNum->currentIndex() >= 0;
}

bool CTransparentConfig::ReportsLackingAsFailure() const { return true; }

QString CTransparentConfig::ReadFailureTextOf(int) const {
    // A panel without the setting is told its bare reason.
    return LastErrorIsNotSupported() ? QString() : tr("Transparent Channel Config") + tr(",");
}

// An unread record gives 0, which stands for no mode, so the record's contents are not looked at
// before a read.
int CTransparentConfig::DeviceMode() const { return m_config.WasRead() ? m_config.Get().byWorkMode : 0; }

// A mode the list does not offer leaves the selection where it was. The signal is held back
// because ShowForm calls the mode handler itself afterwards.
void CTransparentConfig::SelectDeviceMode() {
    QComboBox* modes = m_ui->m_pComboBox_TransChanMode;
    const int at = modes->findData(DeviceMode());
    if (at >= 0) {
        const QSignalBlocker quiet(modes);
        modes->setCurrentIndex(at);
    }
}

// Any mode but server gets the remote port edit, so the answer means something only for a checked
// mode. FormFromWidgets asks before its check, but drops the form if the mode turns out to be
// neither.
QLineEdit* CTransparentConfig::PortEdit(int mode) const {
    return mode == TransparentConfigRules::kServer ? m_ui->m_pLineEdit_LocalPort : m_ui->m_pLineEdit_RemotePort;
}

// Shows one of the two port rows and hides the other; for a mode that is neither client nor server
// both stay as they were.
void CTransparentConfig::ShowPortRows(int mode) {
    if (mode != TransparentConfigRules::kClient && mode != TransparentConfigRules::kServer) {
        return;
    }
    const bool server = mode == TransparentConfigRules::kServer;
    m_ui->m_pLabel_LocalPort->setVisible(server);
    m_ui->m_pLineEdit_LocalPort->setVisible(server);
    m_ui->m_pLabel_RemotePort->setVisible(!server);
    m_ui->m_pLineEdit_RemotePort->setVisible(!server);
}

bool CTransparentConfig::ShowWnd() {
    CDevConfigUnify* hub = Context().Hub();
    if (hub == nullptr) {
        return false;
    }
    m_ability = hub->GetSerialAbility();
    Attach(false);
    TransparentFillItems(m_ui->m_pComboBox_RsType, TransparentConfigRules::SerialTypes());
    // The same constant serves as the row in the type box and as the position ListsOf takes, so
    // the order of SerialTypes has to agree with it.
    m_ui->m_pComboBox_RsType->setCurrentIndex(TransparentConfigRules::kRS485);
    FillSerialLists(TransparentConfigRules::kRS485);
    // Has to come after the lists are filled, because the slot's condition is worked out from the
    // type and port boxes.
    const bool read = CRecordPage::ShowWnd();
    Attach(true);
    // A port that failed to read keeps the page usable once it was told;
    // a panel without the setting turns the page off.
    return read || !LastErrorIsNotSupported();
}

void CTransparentConfig::ShowForm() {
    SelectDeviceMode();
    // Remembered so that FormFromWidgets can tell a mode the operator switched to from the one the
    // record was shown in.
    m_shownMode = SelectedItemValue(m_ui->m_pComboBox_TransChanMode);
    ShowPortRows(SelectedItemValue(m_ui->m_pComboBox_TransChanMode));
    OnTransparentChannelModeChange();
}

// Loads the picked channel from the slot's record, not from the edits, so text typed for the
// previous channel and not saved is gone. A channel outside the record, or no mode, leaves the
// edits alone.
void CTransparentConfig::OnTransparentChannelNumberChange() {
    const int channel = SelectedItemValue(m_ui->m_pComboBox_TransChanNum);
    if (!TransparentConfigRules::ChannelInRecord(channel)) {
        return;
    }
    const int mode = SelectedItemValue(m_ui->m_pComboBox_TransChanMode);
    if (mode != TransparentConfigRules::kClient && mode != TransparentConfigRules::kServer) {
        return;
    }
    ShowPortRows(mode);
    const STransparentChannelView view = TransparentConfigRules::Channel(m_config.Get(), mode, channel);
    PortEdit(mode)->setText(view.port);
    m_ui->m_pLineEdit_IP->setText(view.address);
    m_ui->m_pCheckBox_TransChanEnable->setChecked(view.enabled);
    // Called directly because setChecked signals only when the state changes, and the handlers may
    // be detached at this point.
    OnTransparentChannelEnablechange();
}

// Both port edits are switched, the hidden one included, so a later mode change shows a row in the
// right state. A disabled channel box still accepts setCurrentIndex from code.
void CTransparentConfig::OnTransparentChannelEnablechange() {
    const bool enabled = m_ui->m_pCheckBox_TransChanEnable->isChecked();
    m_ui->m_pComboBox_TransChanNum->setEnabled(enabled);
    m_ui->m_pLineEdit_IP->setEnabled(enabled);
    m_ui->m_pLineEdit_LocalPort->setEnabled(enabled);
    m_ui->m_pLineEdit_RemotePort->setEnabled(enabled);
}

// Clears the edits when the mode differs from the panel's, then loads the first channel over them.
// The cleared edits therefore stay empty only when there is no channel to load.
void CTransparentConfig::OnTransparentChannelModeChange() {
    const int mode = SelectedItemValue(m_ui->m_pComboBox_TransChanMode);
    if (mode != DeviceMode()) {
        if (mode == TransparentConfigRules::kServer) {
            m_ui->m_pLineEdit_LocalPort->clear();
        } else if (mode == TransparentConfigRules::kClient) {
            m_ui->m_pLineEdit_RemotePort->clear();
        }
        m_ui->m_pLineEdit_IP->clear();
    }
    if (m_ui->m_pComboBox_TransChanNum->count() > 0) {
        {
            // Held back so the load runs exactly once: the signal would come only if the index
            // moved, and the call below covers both cases.
            const QSignalBlocker quiet(m_ui->m_pComboBox_TransChanNum);
            m_ui->m_pComboBox_TransChanNum->setCurrentIndex(0);
        }
        OnTransparentChannelNumberChange();
    }
    // Repeated for the paths on which the channel handler did not get as far as setting the rows,
    // such as an empty channel list.
    ShowPortRows(mode);
}

void CTransparentConfig::OnSerialPortNumerChange() {
    if (Context().Hub() == nullptr || m_ui->m_pComboBox_RsNum->currentIndex() < 0) {
        return;
    }
    ShowPoint();
}

void CTransparentConfig::OnSerialPortTypeChange() {
    const int position = m_ui->m_pComboBox_RsType->currentIndex();
    if (Context().Hub() == nullptr ||
        (position != TransparentConfigRules::kRS485 && position != TransparentConfigRules::kRS232)) {
        return;
    }
    // Refilling passes through several current indexes; with the handlers on, the port handler
    // would show a point for a half-filled page. Each way out from here has to attach them again.
    Attach(false);
    // A type the panel lacks shows no port: the previous type's ports and
    // channels would pass for its own.
    if (!TransparentConfigRules::ListsOf(m_ability, position).present) {
        EmptySerialLists();
        Attach(true);
        return;
    }
    FillSerialLists(position);
    // Its first port is the pick now.
    ShowPoint();
    Attach(true);
}

void CTransparentConfig::OnSlotApply() { Save(); }

// An empty refusal comes back both when nothing was edited and after the record was put. A bad
// address or port returns its edit with the text to tell.
SPageRefusal CTransparentConfig::FormFromWidgets() {
    STransparentForm form;
    form.mode = SelectedItemValue(m_ui->m_pComboBox_TransChanMode);
    form.channel = SelectedItemValue(m_ui->m_pComboBox_TransChanNum);
    form.enabled = m_ui->m_pCheckBox_TransChanEnable->isChecked();
    form.address = m_ui->m_pLineEdit_IP->text();
    form.port = PortEdit(form.mode)->text();
    SPageRefusal nothing;
    nothing.field = m_ui->m_pPushButtonApply;
    nothing.shown = true;
    // A channel the record has no entry for, or no mode: nothing to write.
    if (!TransparentConfigRules::ChannelInRecord(form.channel) ||
        (form.mode != TransparentConfigRules::kClient && form.mode != TransparentConfigRules::kServer)) {
        return nothing;
    }
    // Comes before the address and port checks, so values that stand as the panel gave them do not
    // hold up a save even if those checks would turn them down.
    if (TransparentConfigRules::Untouched(m_config.Get(), m_shownMode, form)) {
        return {};
    }
    if (!TransparentConfigRules::AddressAccepted(form.address)) {
        return {m_ui->m_pLineEdit_IP, TransparentConfigRules::AddressText()};
    }
    if (!TransparentConfigRules::PortAccepted(form.port)) {
        return {PortEdit(form.mode), TransparentConfigRules::PortRangeText()};
    }
    // Works on a copy, so a Store that fails leaves the slot's record as it was.
    NET_DVR_TRANSPARENT_CHAN_CFG record = m_config.Get();
    if (!TransparentConfigRules::Store(record, form)) {
        return nothing;
    }
    m_config.Put(record);
    return {};
}

QString CTransparentConfig::SaveFailureName() const { return tr("Transparent Channel Config"); }

}  // namespace YKConfig
