/*
 * Operates an LED screen by direct commands for power and brightness and by records for its
 * schedules and clock. ShowWnd fits the controls to the panel's ability, then reads the status and
 * both schedules into them. Each schedule shows one entry at a time, so a change of entry first
 * stores the one on screen, which m_shownSwitch or m_shownSegment remembers. On Apply,
 * FormFromWidgets stores the entries still shown, and SendSlots issues the commands before the
 * schedules. The clock has its own button and is no part of Apply.
 */
#include "peripheral/CLEDOperation.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateTime>
#include <QPushButton>
#include <QSlider>
#include <QStringList>
#include <QTimeEdit>

#include "CDevConfigUnify.h"
#include "CPageContext.h"
#include "IAlarmHostSdkCalls.h"
#include "YKConfigPageHelper.h"
#include "Zul.h"
#include "common/AlarmHostSdkError.h"
#include "peripheral/LedPageRules.h"
#include "ui_LEDOperation.h"

namespace YKConfig {

namespace {}  // namespace

CLEDOperation::CLEDOperation(QWidget* parent)
    : CRecordPage(parent, true, true, false, false, true),
      m_ui(std::make_unique<Ui_CLEDOperation>()),
      m_status(AddSlot<LEDStatusConfig>()),
      m_switch(AddSlot<LEDTimeSwitchConfig>()),
      m_bright(AddSlot<LEDTimeBrightnessConfig>()),
      m_clock(AddSlot<LEDCheckTimeConfig>()) {
    m_ui->setupUi(GetSetUpUiWidget());
    if (QPushButton* confirm = ConfirmButtonOf(this)) {
        confirm->setText(tr("Apply"));
        confirm->setEnabled(false);
    }
    RemoveMargin();
    RouteConfirmToSave(this, &CLEDOperation::OnSlotSettings);
    connect(m_ui->m_pBtnCheckTime, &QPushButton::clicked, this, &CLEDOperation::OnCheckTime);
}

CLEDOperation::~CLEDOperation() = default;

// InitControl must come first: a slider cuts a value to its range, and entries can be selected
// only once the lists are filled. One setting read is enough to enable Apply. FillControl has done
// the reading, so the ShowWnd called at the end is that of CBaseDlgWithBusiness.
bool CLEDOperation::ShowWnd() {
    InitControl();
    FillControl();
    if (QPushButton* confirm = ApplyButton()) {
        confirm->setEnabled(AnySlotRead());
    }
    return CBaseDlgWithBusiness::ShowWnd();
}

void CLEDOperation::InitControl() {
    CDevConfigUnify* hub = Context().Hub();
    if (hub == nullptr) {
        return;
    }
    const LEDAbility& led = hub->GetAlarmHostAbility().LED;
    const LEDSwitchAutoAbility& automatic = led.LEDSwitch.Auto;
    const LEDBrightnessStep& step = led.LEDBrightnessAdjustment.Auto.BrightnessStep;

    m_ui->m_pLblTiltleSwitch->setVisible(led.LEDSwitch.m_bCapable);
    m_ui->m_pLineTiltleSwitch->setVisible(led.LEDSwitch.m_bCapable);
    m_ui->m_pChkTurnOn->setChecked(false);
    m_ui->m_pChkTurnOn->setVisible(LedPageRules::ShowsPowerOn(led));

    // The null slot drops every connection of this signal to the page. Adding the first item moves
    // the index from -1 to 0; if entry 3 was shown on the last visit, the handler would take that
    // for a switch and store the controls into entry 3.
    disconnect(m_ui->m_pComboSwitch, QOverload<int>::of(&QComboBox::currentIndexChanged), this, nullptr);
    m_ui->m_pComboSwitch->clear();
    for (int i = 0; i < LedPageRules::SwitchEntryCount(automatic.switchTimeNum); ++i) {
        // Entries are counted from 1 for the operator and from 0 in the data: the first shows "1"
        // and holds 0.
        m_ui->m_pComboSwitch->addItem(QString::number(i + 1), i);
    }
    connect(m_ui->m_pComboSwitch, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &CLEDOperation::OnSwitchIndexChanged);

    m_ui->m_pChkSwitchEnable->setChecked(false);
    m_ui->m_pChkSwitchEnable->setVisible(automatic.SwitchTime.valid);
    m_ui->m_pEdtSwitchStart->setTime(QTime(0, 0));
    m_ui->m_pEdtSwitchEnd->setTime(QTime(0, 0));
    m_ui->m_pLblSwitchStart->setVisible(automatic.SwitchTime.onTime);
    m_ui->m_pEdtSwitchStart->setVisible(automatic.SwitchTime.onTime);
    m_ui->m_pLblSwitchEnd->setVisible(automatic.SwitchTime.offTime);
    m_ui->m_pEdtSwitchEnd->setVisible(automatic.SwitchTime.offTime);

    const bool schedule = led.LEDBrightnessAdjustment.m_bCapable;
    m_ui->m_pLblTitleBright->setVisible(schedule);
    m_ui->m_pLineTitleBright->setVisible(schedule);
    m_ui->m_pLblBright->setVisible(schedule);
    m_ui->m_pSliderBright->setVisible(schedule);

    const MinMaxAttributeElement& range = led.LEDStatus.brightNess;
    m_ui->m_pLblBrightManaul->setVisible(range.m_bCapable);
    m_ui->m_pSliderBrightManaul->setVisible(range.m_bCapable);
    // The schedule's slider has the same range as the manual one, taken from the status ability.
    // Without that ability both keep the range they had.
    if (range.m_bCapable) {
        m_ui->m_pSliderBrightManaul->setRange(static_cast<int>(range.m_nMin), static_cast<int>(range.m_nMax));
        m_ui->m_pSliderBright->setRange(static_cast<int>(range.m_nMin), static_cast<int>(range.m_nMax));
    }

    m_ui->m_pChkBright->setChecked(false);
    m_ui->m_pChkBright->setVisible(step.valid);

    // Disconnected for the same reason as the switch list: refilling must not store a segment.
    disconnect(m_ui->m_pComboBright, QOverload<int>::of(&QComboBox::currentIndexChanged), this, nullptr);
    m_ui->m_pComboBright->clear();
    for (int i = 0; i < LedPageRules::SegmentCount(step.timeSegNum); ++i) {
        m_ui->m_pComboBright->addItem(QString::number(i + 1), i);
    }
    connect(m_ui->m_pComboBright, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &CLEDOperation::OnBrightIndexChanged);
    // Matches the first entry, which a filled list selects by itself, so showing entry 0 stores
    // nothing.
    m_shownSwitch = 0;
    m_shownSegment = 0;
}

// Reads just the settings the ability names. A failure does not stop the next read; the texts are
// gathered and told together at the end. Controls are disabled only when the panel lacks the
// setting, and stay usable after other failures.
void CLEDOperation::FillControl() {
    // Cleared before anything can return, so a status from an earlier visit does not count as read
    // in this one.
    m_statusRead = false;
    CDevConfigUnify* hub = Context().Hub();
    if (hub == nullptr) {
        return;
    }
    const LEDAbility& led = hub->GetAlarmHostAbility().LED;
    QStringList failures;
    if (led.LEDStatus.m_bCapable) {
        const SSlotReadResult read = m_status.Read();
        const bool lacking = read.state == ESlotRead::NotSupported;
        if (read.ok()) {
            m_statusRead = true;
            // Only the value 1 shows as on; any other state leaves the box unticked.
            m_ui->m_pChkTurnOn->setChecked(m_status.Get().bySwitchState == 1);
            m_ui->m_pSliderBrightManaul->setValue(m_status.Get().byBrightValue);
        } else {
            // Any failure is told: a status left unread must not pass for
            // one the page compares with.
            failures << Context().LastErrorText(this, tr("LED status,"));
        }
        m_ui->m_pChkTurnOn->setEnabled(!lacking);
        m_ui->m_pSliderBrightManaul->setEnabled(!lacking);
    }
    if (led.LEDSwitch.m_bCapable) {
        const SSlotReadResult read = m_switch.Read();
        const bool usable = read.ok() || read.state != ESlotRead::NotSupported;
        if (!read.ok()) {
            failures << Context().LastErrorText(this, tr("LED switch,"));
        }
        QWidget* const controls[] = {m_ui->m_pComboSwitch, m_ui->m_pChkSwitchEnable, m_ui->m_pEdtSwitchStart,
                                     m_ui->m_pEdtSwitchEnd};
        for (QWidget* control : controls) {
            control->setEnabled(usable);
        }
        if (read.ok()) {
            // The handler is called by hand because selecting index 0 emits nothing when it is
            // already current. m_shownSwitch is 0 by then, so the call fills the controls without
            // storing their old contents over the record just read.
            m_shownSwitch = 0;
            m_ui->m_pComboSwitch->setCurrentIndex(0);
            OnSwitchIndexChanged(0);
        }
    }
    if (led.LEDBrightnessAdjustment.m_bCapable) {
        const SSlotReadResult read = m_bright.Read();
        const bool usable = read.ok() || read.state != ESlotRead::NotSupported;
        if (!read.ok()) {
            failures << Context().LastErrorText(this, tr("LED brightness,"));
        }
        m_ui->m_pComboBright->setEnabled(usable);
        m_ui->m_pSliderBright->setEnabled(usable);
        if (read.ok()) {
            // One flag covers the whole brightness schedule, so it is shown here and not per
            // segment. The switch schedule differs: there each entry has its own enable.
            m_ui->m_pChkBright->setChecked(m_bright.Get().byValid != 0);
            m_shownSegment = 0;
            m_ui->m_pComboBright->setCurrentIndex(0);
            OnBrightIndexChanged(0);
        }
    }
    Context().InformAll(this, failures, tr("Error"));
}

// Replaces one entry in a copy of the whole record and puts the copy back, so the other entries
// keep their values. OnSwitchIndexChanged gets the next entry from the same slot and so sees edits
// made earlier.
void CLEDOperation::StoreShownSwitchEntry(int entry) {
    NET_DVR_LED_SWITCH_TIME record = m_switch.Get();
    SLedSwitchEntry shown;
    shown.enabled = m_ui->m_pChkSwitchEnable->isChecked();
    shown.on = m_ui->m_pEdtSwitchStart->time();
    shown.off = m_ui->m_pEdtSwitchEnd->time();
    LedPageRules::StoreSwitchEntry(shown, entry, record);
    m_switch.Put(record);
    m_switch.Stage();
}

void CLEDOperation::StoreShownSegment(int segment) {
    NET_DVR_LED_BRIGHTNESS_STEP record = m_bright.Get();
    const QSlider* slider = m_ui->m_pSliderBright;
    // The slider's own bounds go along with the value, so the rule judges it by the range on
    // screen.
    LedPageRules::StoreSegment(slider->value(), segment, record, slider->minimum(), slider->maximum());
    m_bright.Put(record);
    m_bright.Stage();
}

// Called for a choice in the list and directly by FillControl. Going from entry 0 to 2 stores the
// controls into 0, shows entry 2 and remembers 2. An index of -1 means that the list has no
// current entry, and nothing is stored or shown.
void CLEDOperation::OnSwitchIndexChanged(int index) {
    if (index < 0) {
        return;
    }
    if (m_shownSwitch != index) {
        StoreShownSwitchEntry(m_shownSwitch);
    }
    const SLedSwitchEntry entry = LedPageRules::SwitchEntry(m_switch.Get(), index);
    m_ui->m_pChkSwitchEnable->setChecked(entry.enabled);
    m_ui->m_pEdtSwitchStart->setTime(entry.on);
    m_ui->m_pEdtSwitchEnd->setTime(entry.off);
    m_shownSwitch = index;
}

void CLEDOperation::OnBrightIndexChanged(int index) {
    if (index < 0) {
        return;
    }
    // With the index unchanged the slider is not stored, so the first fill cannot overwrite the
    // segment it is about to show.
    if (m_shownSegment != index) {
        StoreShownSegment(m_shownSegment);
    }
    m_ui->m_pSliderBright->setValue(LedPageRules::Segment(m_bright.Get(), index));
    m_shownSegment = index;
}

// Sends this computer's time as local time. The record is built whole from it, so the clock slot
// needs no read beforehand.
void CLEDOperation::OnCheckTime() {
    const QDateTime now = QDateTime::fromMSecsSinceEpoch(static_cast<qint64>(ZUL_GetWallTime()));
    m_clock.Put(LedPageRules::ClockRecord(now));
    const SSlotSendResult sent = m_clock.SendCommand();
    if (!sent.ok()) {
        // The error comes from the send result and is made the last error, so the message tells
        // why this command failed.
        Context().SetLastError(sent.errorKind, sent.errorCode);
        Context().ShowLastError(this);
    }
}

SPageRefusal CLEDOperation::FormFromWidgets() {
    // The entry on screen has had no change of index to store it. An empty list has no entry to
    // store into.
    if (m_ui->m_pComboSwitch->currentIndex() >= 0) {
        StoreShownSwitchEntry(m_ui->m_pComboSwitch->currentIndex());
    }
    // Holds the segments stored on earlier changes; the shown segment and the schedule's enable
    // are added to this one copy, then put back together.
    NET_DVR_LED_BRIGHTNESS_STEP record = m_bright.Get();
    if (m_ui->m_pComboBright->currentIndex() >= 0) {
        const QSlider* slider = m_ui->m_pSliderBright;
        LedPageRules::StoreSegment(slider->value(), m_ui->m_pComboBright->currentIndex(), record, slider->minimum(),
                                   slider->maximum());
    }
    // isVisibleTo tells whether the box would show if the page did, so a page that is itself
    // hidden at the moment does not make the box count as hidden.
    LedPageRules::StoreScheduleEnable(m_ui->m_pChkBright->isVisibleTo(this), m_ui->m_pChkBright->isChecked(), record);
    m_bright.Put(record);
    return {};
}

// A missing hub is tested first, so the user ID is never asked of a null pointer, and it ends as a
// failure like a refused call. The failure text is taken right after the call, before another one
// can replace the SDK's last error. SendSlots ignores the result and counts m_failures instead.
bool CLEDOperation::SendControl(int command, int brightness, const QString& prefix) {
    CDevConfigUnify* hub = Context().Hub();
    NET_DVR_LED_CONTROL block = LedPageRules::ControlBlock(brightness);
    if (hub != nullptr && Context().Services().AlarmHostSdk().RemoteControl(
                              hub->GetUserID(), static_cast<DWORD>(command), &block, sizeof(block))) {
        return true;
    }
    m_failures << ShowSdkLastError(Context(), this, prefix, false);
    return false;
}

CRecordPage::SPageSent CLEDOperation::SendSlots() {
    m_failures.clear();
    SPageSent outcome;
    const NET_DVR_LED_STATUS& status = m_status.Get();
    const int command = LedPageRules::SwitchCommand(m_ui->m_pChkTurnOn->isVisibleTo(this), m_statusRead, status,
                                                    m_ui->m_pChkTurnOn->isChecked());
    // 0 means there is nothing to switch. A command that fails does not hold back the steps after
    // it.
    if (command != 0) {
        SendControl(command, 0, tr("LED switch,"));
    }
    const QSlider* manual = m_ui->m_pSliderBrightManaul;
    const int brightness = manual->value();
    if (LedPageRules::SendsBrightness(manual->isVisibleTo(this), m_statusRead, status, brightness, manual->minimum(),
                                      manual->maximum())) {
        SendControl(NET_DVR_LED_BRIGHTNESS_ADJUST, brightness, tr("LED brightness,"));
    }
    // Both schedules are sent while this array is built, the switch schedule first. Each result
    // keeps its own error, which the loop sets again before asking for the text; otherwise the
    // second send's error could be told for the first.
    const struct {
        SSlotSendResult sent;
        QString prefix;
    } schedules[] = {{m_switch.Send(), tr("LED switch,")}, {m_bright.Send(), tr("LED brightness,")}};
    for (const auto& schedule : schedules) {
        if (schedule.sent.state == ESlotSend::Failed) {
            Context().SetLastError(schedule.sent.errorKind, schedule.sent.errorCode);
            m_failures << Context().LastErrorText(this, schedule.prefix);
        }
        // Only the schedules count as a change here; the commands above are not records of a slot.
        outcome.changed = outcome.changed || schedule.sent.state == ESlotSend::Sent;
    }
    // Covers commands and schedules alike, which is why the list is emptied at the start.
    outcome.failed = !m_failures.isEmpty();
    Context().InformAll(this, m_failures, tr("Error"));
    m_failures.clear();
    return outcome;
}

}  // namespace YKConfig
