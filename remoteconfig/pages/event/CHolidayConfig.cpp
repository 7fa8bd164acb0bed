#include "event/CHolidayConfig.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QCheckBox>
#include <QDate>
#include <QDateEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QSpacerItem>
#include <QVariant>
#include <QWidget>
#include <QPushButton>
#include <cstring>

#include "CLabelLeft.h"
#include "event/CHolidayTempModel.h"
#include "CPageContext.h"
#include "Public/ComboBox/CComboBox.h"
#include "Public/Layout/FixedTextFit.h"
#include "Public/ToolTip/CToolTip.h"
#include "Public/Validator/CDeviceRegExpValidator.h"

// The form's widgets are the library's classes: its header is read inside
// the library's namespace, after what it includes.
namespace YKConfig {
#include "ui_UiHolidayConfig.h"
}  // namespace YKConfig

namespace YKConfig {

namespace {

constexpr int kContentWidth = 420;
constexpr int kContentHeight = 145;
const char kFullDateFormat[] = "yyyy-MM-dd";
const char kMonthDayFormat[] = "MM-dd";

}  // namespace

CHolidayConfig::CHolidayConfig(CHolidayTempModel* model, int row, QWidget* parent)
    : CBaseDialog(parent, true, true, true, false, true),
      m_ui(std::make_unique<Ui_UiHolidayConfig>()),
      m_pModel(model),
      m_row(row) {
    SetTitle(tr("Edit Holiday"));
    SetShowCloseBtn(true);
    m_ui->setupUi(GetSetUpUiWidget());
    SetBottomFixLocation(true);
    SetFixedSizeWithMargin(kContentWidth, kContentHeight);

    m_ui->m_pStartDateEdit->calendarWidget()->setLocale(locale());
    m_ui->m_pEndDateEdit->calendarWidget()->setLocale(locale());
    for (QDateEdit* edit : {m_ui->m_pStartDateEdit, m_ui->m_pEndDateEdit}) {
        edit->setLocale(QLocale::system());
        edit->setDisplayFormat(QString::fromLatin1(kFullDateFormat));
        edit->setDate(QDate::currentDate());
    }
    // Month-and-day edits live in a leap year, so 29 February can be held
    // and is stored back as it came.
    for (QDateEdit* edit : {m_ui->m_pEdtStartDay, m_ui->m_pEdtEndDay}) {
        edit->setLocale(QLocale::system());
        edit->setDisplayFormat(QString::fromLatin1(kMonthDayFormat));
        edit->setDateRange(QDate(HolidayRules::kLeapYear, 1, 1), QDate(HolidayRules::kLeapYear, 12, 31));
        edit->setDate(QDate(HolidayRules::kLeapYear, 1, 1));
    }

    m_ui->m_pLEditHolidayName->setValidator(new CDeviceRegExpValidator(HolidayRules::kNameBytes, this));
    std::memset(&m_holiday, 0, sizeof(m_holiday));
    OnSlotCurrentIndexChanged(HolidayRules::kByMonth);

    connect(m_ui->m_pComboBoxMode, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &CHolidayConfig::OnSlotCurrentIndexChanged);
    // Confirm checks first: the frame's own accept must not run.
    if (auto* confirm = findChild<QPushButton*>(QStringLiteral("m_pConfirmBtn"))) {
        disconnect(confirm, &QPushButton::clicked, nullptr, nullptr);
        connect(confirm, &QPushButton::clicked, this, &CHolidayConfig::OnSlotSaveConfig);
    }
    connect(m_ui->m_pChkBoxEnableHoliday, &QCheckBox::stateChanged, this, &CHolidayConfig::OnSlotEnableHoliday);
    OnSlotEnableHoliday(m_ui->m_pChkBoxEnableHoliday->checkState());

    SetHolidayConfig(row);
    // The dialog's size is its design's: three lists share a row, narrower
    // at the program's font than their longer names.
    ShowCombosWhole(GetSetUpUiWidget());
}

CHolidayConfig::~CHolidayConfig() = default;

void CHolidayConfig::OnSlotCurrentIndexChanged(int mode) {
    if (mode < HolidayRules::kByMonth || mode > HolidayRules::kByDate) {
        return;
    }
    const bool byMonth = mode == HolidayRules::kByMonth;
    const bool byWeek = mode == HolidayRules::kByWeek;
    const bool byDate = mode == HolidayRules::kByDate;
    m_ui->m_pEdtStartDay->setVisible(byMonth);
    m_ui->m_pEdtEndDay->setVisible(byMonth);
    for (QWidget* week :
         {static_cast<QWidget*>(m_ui->m_pStartWeekMonthComboBox), static_cast<QWidget*>(m_ui->m_pStartIndexComboBox),
          static_cast<QWidget*>(m_ui->m_pStartWeekComboBox), static_cast<QWidget*>(m_ui->m_pEndWeekMonthComboBox),
          static_cast<QWidget*>(m_ui->m_pEndIndexComboBox), static_cast<QWidget*>(m_ui->m_pEndWeekComboBox)}) {
        week->setVisible(byWeek);
    }
    m_ui->m_pStartDateEdit->setVisible(byDate);
    m_ui->m_pEndDateEdit->setVisible(byDate);
}

void CHolidayConfig::OnSlotEnableHoliday(int nHolidayState) {
    const bool on = nHolidayState == Qt::Checked;
    for (QWidget* field :
         {static_cast<QWidget*>(m_ui->m_pLEditHolidayName), static_cast<QWidget*>(m_ui->m_pComboBoxMode),
          static_cast<QWidget*>(m_ui->m_pStartDateEdit), static_cast<QWidget*>(m_ui->m_pStartWeekMonthComboBox),
          static_cast<QWidget*>(m_ui->m_pStartIndexComboBox), static_cast<QWidget*>(m_ui->m_pStartWeekComboBox),
          static_cast<QWidget*>(m_ui->m_pEdtStartDay), static_cast<QWidget*>(m_ui->m_pEndDateEdit),
          static_cast<QWidget*>(m_ui->m_pEndWeekMonthComboBox), static_cast<QWidget*>(m_ui->m_pEndIndexComboBox),
          static_cast<QWidget*>(m_ui->m_pEndWeekComboBox), static_cast<QWidget*>(m_ui->m_pEdtEndDay)}) {
        field->setEnabled(on);
    }
}

HolidayRules::Form CHolidayConfig::ReadForm() const {
    HolidayRules::Form form;
    form.enabled = m_ui->m_pChkBoxEnableHoliday->isChecked();
    form.name = m_ui->m_pLEditHolidayName->text();
    form.mode = m_ui->m_pComboBoxMode->currentIndex();
    form.startDay = {m_ui->m_pEdtStartDay->date().month(), m_ui->m_pEdtStartDay->date().day()};
    form.endDay = {m_ui->m_pEdtEndDay->date().month(), m_ui->m_pEdtEndDay->date().day()};
    form.startMonth = m_ui->m_pStartWeekMonthComboBox->currentIndex() + 1;
    form.startWeek = m_ui->m_pStartIndexComboBox->currentIndex() + 1;
    form.startWeekday = m_ui->m_pStartWeekComboBox->currentIndex() + 1;
    form.endMonth = m_ui->m_pEndWeekMonthComboBox->currentIndex() + 1;
    form.endWeek = m_ui->m_pEndIndexComboBox->currentIndex() + 1;
    form.endWeekday = m_ui->m_pEndWeekComboBox->currentIndex() + 1;
    form.startDate = m_ui->m_pStartDateEdit->date();
    form.endDate = m_ui->m_pEndDateEdit->date();
    return form;
}

void CHolidayConfig::ShowForm(const HolidayRules::Form& form) {
    m_ui->m_pLEditHolidayName->setText(form.name);
    m_ui->m_pChkBoxEnableHoliday->setChecked(form.enabled);
    m_ui->m_pComboBoxMode->setCurrentIndex(form.mode);
    m_ui->m_pStartWeekMonthComboBox->setCurrentIndex(form.startMonth - 1);
    m_ui->m_pStartIndexComboBox->setCurrentIndex(form.startWeek - 1);
    m_ui->m_pStartWeekComboBox->setCurrentIndex(form.startWeekday - 1);
    m_ui->m_pEndWeekMonthComboBox->setCurrentIndex(form.endMonth - 1);
    m_ui->m_pEndIndexComboBox->setCurrentIndex(form.endWeek - 1);
    m_ui->m_pEndWeekComboBox->setCurrentIndex(form.endWeekday - 1);
    m_ui->m_pStartDateEdit->setDate(form.startDate);
    m_ui->m_pEndDateEdit->setDate(form.endDate);
    m_ui->m_pEdtStartDay->setDate(HolidayRules::MonthDayDate(form.startDay));
    m_ui->m_pEdtEndDay->setDate(HolidayRules::MonthDayDate(form.endDay));
}

void CHolidayConfig::SetHolidayConfig(int row) {
    const NET_DVR_HOLIDAY_PARAM* stored = m_pModel != nullptr ? m_pModel->GetHolidayParm(row) : nullptr;
    if (stored == nullptr) {
        return;
    }
    std::memcpy(&m_holiday, stored, sizeof(m_holiday));
    ShowForm(HolidayRules::FromRecord(m_holiday, ReadForm()));
}

void CHolidayConfig::OnSlotSaveConfig() {
    const HolidayRules::Form form = ReadForm();
    // The dialog has no page of its own: the library's messages speak.
    const CPageContext context;
    switch (HolidayRules::Validate(form)) {
        case HolidayRules::Check::EmptyName:
        case HolidayRules::Check::NameNotStorable: {
            QLineEdit* name = m_ui->m_pLEditHolidayName;
            name->setFocus(Qt::OtherFocusReason);
            CToolTip::showText(name->parentWidget()->mapToGlobal(name->pos()),
                               HolidayRules::Validate(form) == HolidayRules::Check::EmptyName
                                   ? tr("Holiday name cannot be empty.")
                                   : tr("The holiday name contains characters the device cannot store."),
                               nullptr);
            return;
        }
        case HolidayRules::Check::DateError:
            context.Inform(this, QObject::tr("Holiday date error!"));
            return;
        case HolidayRules::Check::EndBeforeStart:
            context.Inform(this, QObject::tr("The start time should be earlier than end time."));
            return;
        case HolidayRules::Check::Ok:
            break;
    }
    HolidayRules::WriteRecord(form, m_holiday);
    if (m_pModel != nullptr && m_pModel->SetHolidayParm(m_row, m_holiday)) {
        accept();
        return;
    }
    context.Inform(this, QObject::tr("The time cross."));
}

}  // namespace YKConfig
