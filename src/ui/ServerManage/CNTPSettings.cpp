/*
 * Edits a server's time synchronisation record on a form and writes the form back only when its
 * input is accepted. The zone list is filled from a fixed table whose item data is either whole
 * hours or a code from 2001 to 2008; ZoneData turns a stored difference into that data, and
 * GetZoneTime turns the data back into hours and minutes. The two spin boxes, not the zone list,
 * hold the difference that gets saved. ShowNTPInfo has to run after the record is copied in,
 * because the constructor does not show the record's values.
 */
#include "ServerManage/CNTPSettings.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QVariant>

#include <algorithm>
#include <cstring>

#include "Public/ComboBox/CComboBox.h"
#include "Public/GuiTextCodec.h"
#include "Public/Validator/CDeviceRegExpValidator.h"
#include "Public/Validator/CIntValidator.h"
#include "ServerManage/SettingsFields.h"
#include "ui_DlgNTPSettings.h"

namespace {

constexpr int kNtpServerBytes = 64;
constexpr int kNtpMaxInterval = 10080;
// Zones whose time difference has minutes carry codes of their own.
constexpr int kNtpFirstMinuteZone = 2001;
// The codes are contiguous and lie far above the whole-hour data, -12 to 13, so a range test tells
// the two kinds apart. A new minute zone must raise this bound: with a code of 2009 and the bound
// left at 2008, GetZoneTime would show 0 hours and 0 minutes.
constexpr int kNtpLastMinuteZone = 2008;

// One entry of the zone list. The sign is carried by the hours alone and the minutes are a plain
// magnitude: GMT-04:30 is hours -4 and minutes 30, with data 2001.
struct SZone {
    // Kept untranslated; FillZones passes it to tr(), which finds it because the table marks it
    // with this class's context.
    const char* text;
    int data;
    int hours;
    int minutes;
};

// clang-format off
const SZone kZones[] = {
    {QT_TRANSLATE_NOOP("CNTPSettings", "(GMT-12:00)Eniwetok, Kwajalein"), -12, -12, 0},
    {QT_TRANSLATE_NOOP("CNTPSettings", "(GMT-11:00) Midway Island, Samoa"), -11, -11, 0},
    {QT_TRANSLATE_NOOP("CNTPSettings", "(GMT-10:00) Hawaii"), -10, -10, 0},
    {QT_TRANSLATE_NOOP("CNTPSettings", "(GMT-09:00) Alaska"), -9, -9, 0},
    {QT_TRANSLATE_NOOP("CNTPSettings", "(GMT-08:00) Pacific Time (US & Canada), Tijuana"), -8, -8, 0},
    {QT_TRANSLATE_NOOP("CNTPSettings", "(GMT-07:00) Mountain Time (US & Canada), Arizona"), -7, -7, 0},
    {QT_TRANSLATE_NOOP("CNTPSettings", "(GMT-06:00) Central Time (US & Canada), Mexico City"), -6, -6, 0},
    {QT_TRANSLATE_NOOP("CNTPSettings", "(GMT-05:00) Eastern Time (US & Canada), Bogota, Lima, Qto"), -5, -5, 0},
    {QT_TRANSLATE_NOOP("CNTPSettings", "(GMT-04:30) Caracas"), 2001, -4, 30},
    {QT_TRANSLATE_NOOP("CNTPSettings", "(GMT-04:00) Atlantic Time (Canada), Caracas, La Paz"), -4, -4, 0},
    {QT_TRANSLATE_NOOP("CNTPSettings", "(GMT-03:30) Newfoundland"), 2002, -3, 30},
    {QT_TRANSLATE_NOOP("CNTPSettings", "(GMT-03:00) Brassila, Buenos Aires, Georgetown, Falkland Is"), -3, -3, 0},
    {QT_TRANSLATE_NOOP("CNTPSettings", "(GMT-02:00) Mid-Atlantic, Ascension Is., St. Helena"), -2, -2, 0},
    {QT_TRANSLATE_NOOP("CNTPSettings", "(GMT-01:00) Azores, Cape Verde Islands"), -1, -1, 0},
    {QT_TRANSLATE_NOOP("CNTPSettings", "(GMT) Dublin, Edinburgh, London"), 0, 0, 0},
    {QT_TRANSLATE_NOOP("CNTPSettings", "(GMT) Casablanca, Monrovia, Lisbon"), 0, 0, 0},
    {QT_TRANSLATE_NOOP("CNTPSettings", "(GMT+01:00) Amsterdam, Berlin, Brussels, Madrid, Paris, Rome"), 1, 1, 0},
    {QT_TRANSLATE_NOOP("CNTPSettings", "(GMT+02:00) Cairo, Helsinki, Kaliningrad, South Africa"), 2, 2, 0},
    {QT_TRANSLATE_NOOP("CNTPSettings", "(GMT+03:00) Baghdad, Riyadh, Moscow, Nairobi"), 3, 3, 0},
    {QT_TRANSLATE_NOOP("CNTPSettings", "(GMT+03:30) Teheran"), 2003, 3, 30},
    {QT_TRANSLATE_NOOP("CNTPSettings", "(GMT+04:00) Abu Dhabi, Baku, Muscat, Tbilisi"), 4, 4, 0},
    {QT_TRANSLATE_NOOP("CNTPSettings", "(GMT+04:30) Kabul"), 2004, 4, 30},
    {QT_TRANSLATE_NOOP("CNTPSettings", "(GMT+05:00) Ekaterinburg, Islamabad, Karachi, Tashkent"), 5, 5, 0},
    {QT_TRANSLATE_NOOP("CNTPSettings", "(GMT+05:30) Madras, Bombay, New Delhi"), 2005, 5, 30},
    {QT_TRANSLATE_NOOP("CNTPSettings", "(GMT+05:45) Kathmandu"), 2006, 5, 45},
    {QT_TRANSLATE_NOOP("CNTPSettings", "(GMT+06:00) Almaty, Colombo, Dhaka, Novosibirsk"), 6, 6, 0},
    {QT_TRANSLATE_NOOP("CNTPSettings", "(GMT+06:30) Rangoon"), 2007, 6, 30},
    {QT_TRANSLATE_NOOP("CNTPSettings", "(GMT+07:00) Bangkok, Hanoi, Jakarta"), 7, 7, 0},
    {QT_TRANSLATE_NOOP("CNTPSettings", "(GMT+08:00) Beijing, Hong Kong, Perth, Singapore, Taipei"), 8, 8, 0},
    {QT_TRANSLATE_NOOP("CNTPSettings", "(GMT+09:00) Osaka, Sapporo, Seoul, Tokyo, Yakutsk"), 9, 9, 0},
    {QT_TRANSLATE_NOOP("CNTPSettings", "(GMT+09:30) Darwin, Arteleku"), 2008, 9, 30},
    {QT_TRANSLATE_NOOP("CNTPSettings", "(GMT+10:00) Canberra, Guam, Melbourne, Sydney, Vladivostok"), 10, 10, 0},
    {QT_TRANSLATE_NOOP("CNTPSettings", "(GMT+11:00) Magadan, New Caledonia, Solomon Islands"), 11, 11, 0},
    {QT_TRANSLATE_NOOP("CNTPSettings", "(GMT+12:00) Auckland, Wellington, Fiji, Marshall Island"), 12, 12, 0},
    {QT_TRANSLATE_NOOP("CNTPSettings", "(GMT+13:00) Nuku'alofa"), 13, 13, 0},
};
// clang-format on

// The value of a 16-bit decimal field, 0 when it holds none.
unsigned short NtpFieldValue(const QString& text) {
    // toUShort fails on empty text, on a sign and on values above 65535, so "70000" gives 0 just
    // as "0" does. Callers can therefore treat 0 as out of range, but must test for empty text
    // themselves to tell it apart.
    bool ok = false;
    const unsigned short value = text.toUShort(&ok);
    return ok ? value : 0;
}

}  // namespace

CNTPSettings::CNTPSettings(QWidget* parent)
    : CBaseDialog(parent, true, true, true, false, true), m_ui(std::make_unique<KeloUiForMac::Ui_DlgNTPSettings>()) {
    m_ui->setupUi(GetSetUpUiWidget());
    setFixedSize(510, 290);
    SetShowCloseBtn(true);
    m_ui->m_pcheckBox_Adjust->hide();
    // The button must not close the dialog on its own; SlotSettings calls accept() after its
    // checks.
    SetOKBtnBehavior(false);
    connect(this, &CBaseDialog::ClickedOKBtnSig, this, &CNTPSettings::SlotSettings);
    FillZones();
    // Set before any value is shown, because setValue clamps to the range: a spin box's default
    // minimum of 0 would turn -5 hours into 0.
    m_ui->m_pspinBox_Hour->setRange(-12, 13);
    m_ui->m_pspinBox_Minutes->setRange(0, 59);
    // The operator never types into these two boxes. They change only through ShowNTPInfo and
    // GetZoneTime.
    m_ui->m_pspinBox_Hour->setEnabled(false);
    m_ui->m_pspinBox_Minutes->setEnabled(false);
    // Each validator is a child of its line edit and is deleted with it. Validators restrict
    // typing only: they let a field be empty and do not check text set by code, which is why
    // SlotSettings tests the values again.
    m_ui->m_plineEdit_Server->setValidator(new CDeviceRegExpValidator(kNtpServerBytes, m_ui->m_plineEdit_Server));
    m_ui->m_plineEdit_Port->setValidator(new CIntValidator(1, 65535, m_ui->m_plineEdit_Port));
    m_ui->m_plineEdit_Port->setToolTip(tr("NTP port ranges from 1 to 65535."));
    m_ui->m_plineEdit_Time->setValidator(new CIntValidator(1, kNtpMaxInterval, m_ui->m_plineEdit_Time));
    m_ui->m_plineEdit_Time->setToolTip(tr("NTP synchronization interval ranges from 1 to 10080."));
    // Connected last, so filling the list runs neither.
    connect(m_ui->m_pcheckBox_Enable, &QCheckBox::stateChanged, this, &CNTPSettings::SetAllState);
    connect(m_ui->m_pcomboBox_Zone, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &CNTPSettings::GetZoneTime);
}

CNTPSettings::~CNTPSettings() = default;

void CNTPSettings::FillZones() {
    for (const SZone& zone : kZones) {
        m_ui->m_pcomboBox_Zone->addItem(tr(zone.text), zone.data);
    }
    m_ui->m_pcomboBox_Zone->view()->setFixedWidth(400);
    m_ui->m_pcomboBox_Zone->setSizeAdjustPolicy(QComboBox::AdjustToContentsOnFirstShow);
}

// A whole-hour difference is its own item data, so 8 hours and 0 minutes gives 8. Otherwise hours
// and minutes must both match a minute zone: 5 and 45 give 2006, while 5 and 15 match none and
// give 0, the data of the GMT entries.
int CNTPSettings::ZoneData(int hours, int minutes) {
    if (minutes == 0) {
        return hours;
    }
    for (const SZone& zone : kZones) {
        if (zone.data >= kNtpFirstMinuteZone && zone.hours == hours && zone.minutes == minutes) {
            return zone.data;
        }
    }
    return 0;
}

void CNTPSettings::ShowNTPInfo() {
    const NET_DVR_NTPPARA& ntp = m_struNtpPara;
    m_ui->m_pcheckBox_Enable->setChecked(ntp.byEnableNTP != 0);
    m_ui->m_plineEdit_Server->setText(DeviceFieldText(ntp.sNTPServer, true));
    m_ui->m_plineEdit_Port->setText(QString::number(ntp.wNtpPort));
    m_ui->m_plineEdit_Time->setText(QString::number(ntp.wInterval));
    // findData returns the first match, so a stored difference of 0 shows the first of the two GMT
    // entries. Whole hours missing from the table, such as 14, give index -1 and leave no zone
    // selected. A change of index runs GetZoneTime, which overwrites both spin boxes, so they have
    // to be set after this.
    m_ui->m_pcomboBox_Zone->setCurrentIndex(
        m_ui->m_pcomboBox_Zone->findData(ZoneData(ntp.cTimeDifferenceH, ntp.cTimeDifferenceM)));
    // The stored difference wins over what the zone shows: a difference no
    // zone matches is kept unless the operator picks a zone.
    m_ui->m_pspinBox_Hour->setValue(ntp.cTimeDifferenceH);
    m_ui->m_pspinBox_Minutes->setValue(ntp.cTimeDifferenceM);
    // Needed besides the check box's signal: setChecked emits nothing when the box already has
    // that state, and the fields would keep their former state.
    ShowAllState(ntp.byEnableNTP != 0);
}

void CNTPSettings::ShowAllState(bool enabled) {
    m_ui->m_plineEdit_Server->setEnabled(enabled);
    m_ui->m_plineEdit_Port->setEnabled(enabled);
    m_ui->m_plineEdit_Time->setEnabled(enabled);
    m_ui->m_pcomboBox_Zone->setEnabled(enabled);
    if (!enabled) {
        m_ui->m_pspinBox_Minutes->setEnabled(false);
    }
}

void CNTPSettings::SetAllState() { ShowAllState(m_ui->m_pcheckBox_Enable->isChecked()); }

void CNTPSettings::GetZoneTime() {
    // With no zone selected the data is an invalid variant, which converts to 0 and gives a
    // difference of 0.
    const int data = m_ui->m_pcomboBox_Zone->currentData().toInt();
    int hours = data;
    int minutes = 0;
    // Codes are looked up because they say nothing about the difference themselves: 2002 becomes
    // -3 hours and 30 minutes. Data below the codes is already the hours, with 0 minutes.
    if (data >= kNtpFirstMinuteZone && data <= kNtpLastMinuteZone) {
        for (const SZone& zone : kZones) {
            if (zone.data == data) {
                hours = zone.hours;
                minutes = zone.minutes;
            }
        }
    } else if (data > kNtpLastMinuteZone) {
        hours = 0;
    }
    m_ui->m_pspinBox_Hour->setValue(hours);
    m_ui->m_pspinBox_Minutes->setValue(minutes);
}

void CNTPSettings::SlotSettings() {
    const bool enabled = m_ui->m_pcheckBox_Enable->isChecked();
    const QString server = m_ui->m_plineEdit_Server->text().trimmed();
    const QString portText = m_ui->m_plineEdit_Port->text().trimmed();
    const QString intervalText = m_ui->m_plineEdit_Time->text().trimmed();
    const unsigned short port = NtpFieldValue(portText);
    const unsigned short interval = NtpFieldValue(intervalText);
    // The fields are checked only while synchronisation is on. When it is off they are still
    // stored, and an empty or unreadable port or interval is stored as 0. The first field that
    // fails is reported, the rest wait for the next Confirm.
    if (enabled) {
        QLineEdit* field = nullptr;
        QString message;
        if (server.isEmpty()) {
            field = m_ui->m_plineEdit_Server;
            message = tr("Server name cannot be empty.");
        } else if (HasApostrophe(server)) {
            field = m_ui->m_plineEdit_Server;
            message = tr("Server name cannot contain the following symbol (').");
        } else if (!qKelo7310::CanEncodeText(server, true)) {
            field = m_ui->m_plineEdit_Server;
            message = tr("The server address contains characters the device cannot store.");
        } else if (portText.isEmpty()) {
            field = m_ui->m_plineEdit_Port;
            message = tr("Port cannot be empty.");
        } else if (port == 0) {
            field = m_ui->m_plineEdit_Port;
            message = tr("Port range is 1 to 65535.");
        } else if (intervalText.isEmpty()) {
            field = m_ui->m_plineEdit_Time;
            message = tr("Interval cannot be empty.");
        } else if (interval < 1 || interval > kNtpMaxInterval) {
            field = m_ui->m_plineEdit_Time;
            message = tr("Synchronization interval ranges from 1 to 10080.");
        }
        if (field != nullptr) {
            ShowSettingsFieldTip(field, message);
            return;
        }
    }
    // The record is first touched here, so a refusal above leaves it exactly as the caller gave
    // it.
    NET_DVR_NTPPARA& ntp = m_struNtpPara;
    ntp.byEnableNTP = enabled ? 1 : 0;
    StoreDeviceField(ntp.sNTPServer, server, true);
    ntp.wNtpPort = port;
    ntp.wInterval = interval;
    // Taken from the boxes rather than the zone, which keeps a difference without a zone of its
    // own. The ranges set in the constructor fit a signed char.
    ntp.cTimeDifferenceH = static_cast<signed char>(m_ui->m_pspinBox_Hour->value());
    ntp.cTimeDifferenceM = static_cast<signed char>(m_ui->m_pspinBox_Minutes->value());
    accept();
}
