#include "system/CSystemTime.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDateTime>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QStringList>
#include <QSpacerItem>
#include <QSpinBox>
#include <QVBoxLayout>

#include "CDevConfigUnify.h"
#include "CLabelLeft.h"
#include "CPageContext.h"
#include "Public/Button/CPushButton.h"
#include "Public/ComboBox/CComboBox.h"
#include "Public/GuiTextCodec.h"
#include "Public/Overlay/CLabel.h"
#include "Public/ToolTip/CToolTip.h"
#include "Public/Validator/CIntValidator.h"
#include "Public/Validator/CRegExpValidator.h"
#include "WindowDeviceType.h"
#include "YKConfigPageHelper.h"
#include "Zul.h"
#include "device/NetAppAbility.h"
#include "system/SystemTimeRules.h"

namespace YKConfig {

namespace {

constexpr int kNtpServerLimit = 64;

QFrame* TimeLine(QWidget* form, const char* name) {
    auto* line = new QFrame(form);
    line->setObjectName(QString::fromLatin1(name));
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    return line;
}

template <typename W>
W* Named(QWidget* form, const char* name) {
    auto* widget = new W(form);
    widget->setObjectName(QString::fromLatin1(name));
    return widget;
}

}  // namespace

// The form of the time page.
class Ui_DlgSystemTime {
public:
    void setupUi(QWidget* form) {
        form->setObjectName(QStringLiteral("DlgSystemTime"));
        form->resize(566, 433);
        auto* column = new QVBoxLayout(form);
        column->setContentsMargins(0, 0, 0, 0);
        column->setSpacing(6);
        QFont bold;
        bold.setBold(true);

        m_pTimeZone = Named<CLabelLeft>(form, "m_pTimeZone");
        m_pTimeZone->setFont(bold);
        column->addWidget(m_pTimeZone);
        m_pTimeZoneLine = TimeLine(form, "m_pTimeZoneLine");
        column->addWidget(m_pTimeZoneLine);
        // The zone's name stands under its label: a long one needs the
        // page's whole width.
        auto* zone = new QVBoxLayout();
        m_pLblZone = Named<CLabel>(form, "m_pLblZone");
        m_pLblZone->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        zone->addWidget(m_pLblZone);
        m_pcomboBox_Zone = Named<CComboBox>(form, "m_pcomboBox_Zone");
        // The zones' names run long: the box takes the page's width rather
        // than its longest name's, which would push the page, and its Apply,
        // past the window's page area.
        m_pcomboBox_Zone->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
        m_pcomboBox_Zone->setMinimumContentsLength(20);
        m_pcomboBox_Zone->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        zone->addWidget(m_pcomboBox_Zone);
        column->addLayout(zone);

        m_pHiddenRow = new QWidget(form);
        m_pHiddenRow->setObjectName(QStringLiteral("m_pHiddenRow"));
        auto* hidden = new QHBoxLayout(m_pHiddenRow);
        hidden->setContentsMargins(0, 0, 0, 0);
        m_pLblGMT = Named<CLabel>(m_pHiddenRow, "m_pLblGMT");
        hidden->addWidget(m_pLblGMT);
        m_pspinBox_Hour = Named<QSpinBox>(m_pHiddenRow, "m_pspinBox_Hour");
        m_pspinBox_Hour->setFixedWidth(50);
        hidden->addWidget(m_pspinBox_Hour);
        m_pLabelHour = Named<CLabelLeft>(m_pHiddenRow, "m_pLabelHour");
        hidden->addWidget(m_pLabelHour);
        m_pspinBox_Minutes = Named<QSpinBox>(m_pHiddenRow, "m_pspinBox_Minutes");
        m_pspinBox_Minutes->setFixedWidth(50);
        hidden->addWidget(m_pspinBox_Minutes);
        m_pLabelMinute = Named<CLabelLeft>(m_pHiddenRow, "m_pLabelMinute");
        hidden->addWidget(m_pLabelMinute);
        m_pcheckBox_Adjust = Named<QCheckBox>(m_pHiddenRow, "m_pcheckBox_Adjust");
        hidden->addWidget(m_pcheckBox_Adjust);
        column->addWidget(m_pHiddenRow);

        m_pcheckBoxEnableNTP = Named<QCheckBox>(form, "m_pcheckBoxEnableNTP");
        m_pcheckBoxEnableNTP->setFont(bold);
        column->addWidget(m_pcheckBoxEnableNTP);
        m_pLineNTP = TimeLine(form, "m_pLineNTP");
        column->addWidget(m_pLineNTP);
        auto* ntp = new QGridLayout();
        m_pLblServerAddress = Named<CLabel>(form, "m_pLblServerAddress");
        m_plineEdit_Server = Named<QLineEdit>(form, "m_plineEdit_Server");
        m_pLblNTPPort = Named<CLabel>(form, "m_pLblNTPPort");
        m_plineEdit_Port = Named<QLineEdit>(form, "m_plineEdit_Port");
        m_pLblTime = Named<CLabel>(form, "m_pLblTime");
        m_plineEdit_Time = Named<QLineEdit>(form, "m_plineEdit_Time");
        m_pLblMinute = Named<CLabelLeft>(form, "m_pLblMinute");
        for (QLineEdit* edit : {m_plineEdit_Port, m_plineEdit_Time}) {
            edit->setFixedWidth(160);
        }
        // A server's name needs more room than a port or a minute count.
        m_plineEdit_Server->setFixedWidth(200);
        ntp->addWidget(m_pLblServerAddress, 0, 0);
        ntp->addWidget(m_plineEdit_Server, 0, 1);
        ntp->addWidget(m_pLblNTPPort, 1, 0);
        ntp->addWidget(m_plineEdit_Port, 1, 1);
        ntp->addWidget(m_pLblTime, 2, 0);
        ntp->addWidget(m_plineEdit_Time, 2, 1);
        ntp->addWidget(m_pLblMinute, 2, 2);
        ntp->setColumnStretch(3, 1);
        column->addLayout(ntp);

        m_pChkBoxEnableDST = Named<QCheckBox>(form, "m_pChkBoxEnableDST");
        m_pChkBoxEnableDST->setFont(bold);
        column->addWidget(m_pChkBoxEnableDST);
        m_pLineDST = TimeLine(form, "m_pLineDST");
        column->addWidget(m_pLineDST);
        auto* dst = new QGridLayout();
        m_pLabelDSTStartTime = Named<CLabel>(form, "m_pLabelDSTStartTime");
        m_pStartMonthComboBox = Named<CComboBox>(form, "m_pStartMonthComboBox");
        m_pStartIndexComboBox = Named<CComboBox>(form, "m_pStartIndexComboBox");
        m_pStartWeekComboBox = Named<CComboBox>(form, "m_pStartWeekComboBox");
        m_pspinBoxStartHour = Named<QSpinBox>(form, "m_pspinBoxStartHour");
        m_pLabelDSTStartTimeMin = Named<CLabelLeft>(form, "m_pLabelDSTStartTimeMin");
        m_pLabelDSTStopTime = Named<CLabel>(form, "m_pLabelDSTStopTime");
        m_pEndMonthComboBox = Named<CComboBox>(form, "m_pEndMonthComboBox");
        m_pEndIndexComboBox = Named<CComboBox>(form, "m_pEndIndexComboBox");
        m_pEndWeekComboBox = Named<CComboBox>(form, "m_pEndWeekComboBox");
        m_pspinBoxEndHour = Named<QSpinBox>(form, "m_pspinBoxEndHour");
        m_pLabelDSTStopTimeMin = Named<CLabelLeft>(form, "m_pLabelDSTStopTimeMin");
        m_pLabelDSTBias = Named<CLabel>(form, "m_pLabelDSTBias");
        m_pComboBoxDSTBias = Named<CComboBox>(form, "m_pComboBoxDSTBias");
        for (QWidget* list : {static_cast<QWidget*>(m_pStartMonthComboBox),
                              static_cast<QWidget*>(m_pStartIndexComboBox), static_cast<QWidget*>(m_pEndMonthComboBox),
                              static_cast<QWidget*>(m_pEndIndexComboBox), static_cast<QWidget*>(m_pComboBoxDSTBias)}) {
            list->setFixedWidth(90);
        }
        m_pStartWeekComboBox->setFixedWidth(80);
        m_pEndWeekComboBox->setFixedWidth(80);
        for (QSpinBox* hour : {m_pspinBoxStartHour, m_pspinBoxEndHour}) {
            hour->setRange(0, 23);
            hour->setFixedWidth(45);
        }
        int col = 0;
        for (QWidget* w :
             {static_cast<QWidget*>(m_pLabelDSTStartTime), static_cast<QWidget*>(m_pStartMonthComboBox),
              static_cast<QWidget*>(m_pStartIndexComboBox), static_cast<QWidget*>(m_pStartWeekComboBox),
              static_cast<QWidget*>(m_pspinBoxStartHour), static_cast<QWidget*>(m_pLabelDSTStartTimeMin)}) {
            dst->addWidget(w, 0, col++);
        }
        col = 0;
        for (QWidget* w : {static_cast<QWidget*>(m_pLabelDSTStopTime), static_cast<QWidget*>(m_pEndMonthComboBox),
                           static_cast<QWidget*>(m_pEndIndexComboBox), static_cast<QWidget*>(m_pEndWeekComboBox),
                           static_cast<QWidget*>(m_pspinBoxEndHour), static_cast<QWidget*>(m_pLabelDSTStopTimeMin)}) {
            dst->addWidget(w, 1, col++);
        }
        dst->addWidget(m_pLabelDSTBias, 2, 0);
        dst->addWidget(m_pComboBoxDSTBias, 2, 1);
        m_pDSTSpacer = new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum);
        dst->addItem(m_pDSTSpacer, 0, 6);
        column->addLayout(dst);
        m_pDSTLayout = dst;

        column->addStretch();
        m_pLineApply = TimeLine(form, "m_pLineApply");
        column->addWidget(m_pLineApply);
        auto* bottom = new QHBoxLayout();
        m_pBtnTime = Named<QPushButton>(form, "m_pBtnTime");
        m_pBtnTime->setAutoDefault(false);
        bottom->addWidget(m_pBtnTime);
        bottom->addStretch();
        m_pBtnApplyTime = Named<CPushButton>(form, "m_pBtnApplyTime");
        m_pBtnApplyTime->setFixedWidth(90);
        m_pBtnApplyTime->setAutoDefault(false);
        bottom->addWidget(m_pBtnApplyTime);
        column->addLayout(bottom);
        retranslateUi(form);
    }

    void retranslateUi(QWidget*) {
        m_pTimeZone->setText(CSystemTime::tr("Time Zone"));
        m_pLblZone->setText(CSystemTime::tr("Select Time Zone:"));
        m_pLblGMT->setText(CSystemTime::tr("GMT:"));
        m_pLabelHour->setText(CSystemTime::tr("Hour(s)"));
        m_pLabelMinute->setText(CSystemTime::tr("Minute(s)"));
        m_pcheckBox_Adjust->setText(CSystemTime::tr("Adjust"));
        m_pcheckBoxEnableNTP->setText(CSystemTime::tr("Enable NTP"));
        m_pLblServerAddress->setText(CSystemTime::tr("Server Adress:"));
        m_pLblNTPPort->setText(CSystemTime::tr("NTP Port:"));
        m_pLblTime->setText(CSystemTime::tr("Synchronize Every:"));
        m_pChkBoxEnableDST->setText(CSystemTime::tr("Enable DST"));
        m_pLabelDSTStartTime->setText(CSystemTime::tr("Start Time:"));
        m_pLabelDSTStopTime->setText(CSystemTime::tr("Stop Time:"));
        m_pLabelDSTStartTimeMin->setText(CSystemTime::tr(": 00"));
        m_pLabelDSTStopTimeMin->setText(CSystemTime::tr(": 00"));
        m_pLabelDSTBias->setText(CSystemTime::tr("DST Bias:"));
        m_pBtnTime->setText(CSystemTime::tr("Synchronization"));
        m_pBtnApplyTime->setText(CSystemTime::tr("Apply"));
        const char* months[] = {"January", "February", "March",     "April",   "May",      "June",
                                "July",    "August",   "September", "October", "November", "December"};
        const char* weeks[] = {"The first", "The second", "The third", "The fourth", "The last"};
        const char* days[] = {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};
        for (CComboBox* list : {m_pStartMonthComboBox, m_pEndMonthComboBox}) {
            list->clear();
            for (const char* month : months) {
                list->addItem(CSystemTime::tr(month), QVariant());
            }
        }
        for (CComboBox* list : {m_pStartIndexComboBox, m_pEndIndexComboBox}) {
            list->clear();
            for (const char* week : weeks) {
                list->addItem(CSystemTime::tr(week), QVariant());
            }
        }
        for (CComboBox* list : {m_pStartWeekComboBox, m_pEndWeekComboBox}) {
            list->clear();
            for (const char* day : days) {
                list->addItem(CSystemTime::tr(day), QVariant());
            }
        }
    }

    CLabelLeft* m_pTimeZone = nullptr;
    QFrame* m_pTimeZoneLine = nullptr;
    CLabel* m_pLblZone = nullptr;
    CComboBox* m_pcomboBox_Zone = nullptr;
    QWidget* m_pHiddenRow = nullptr;
    CLabel* m_pLblGMT = nullptr;
    QSpinBox* m_pspinBox_Hour = nullptr;
    CLabelLeft* m_pLabelHour = nullptr;
    QSpinBox* m_pspinBox_Minutes = nullptr;
    CLabelLeft* m_pLabelMinute = nullptr;
    QCheckBox* m_pcheckBox_Adjust = nullptr;
    QCheckBox* m_pcheckBoxEnableNTP = nullptr;
    QFrame* m_pLineNTP = nullptr;
    CLabel* m_pLblServerAddress = nullptr;
    QLineEdit* m_plineEdit_Server = nullptr;
    CLabel* m_pLblNTPPort = nullptr;
    QLineEdit* m_plineEdit_Port = nullptr;
    CLabel* m_pLblTime = nullptr;
    QLineEdit* m_plineEdit_Time = nullptr;
    CLabelLeft* m_pLblMinute = nullptr;
    QCheckBox* m_pChkBoxEnableDST = nullptr;
    QFrame* m_pLineDST = nullptr;
    CLabel* m_pLabelDSTStartTime = nullptr;
    CComboBox* m_pStartMonthComboBox = nullptr;
    CComboBox* m_pStartIndexComboBox = nullptr;
    CComboBox* m_pStartWeekComboBox = nullptr;
    QSpinBox* m_pspinBoxStartHour = nullptr;
    CLabelLeft* m_pLabelDSTStartTimeMin = nullptr;
    CLabel* m_pLabelDSTStopTime = nullptr;
    CComboBox* m_pEndMonthComboBox = nullptr;
    CComboBox* m_pEndIndexComboBox = nullptr;
    CComboBox* m_pEndWeekComboBox = nullptr;
    QSpinBox* m_pspinBoxEndHour = nullptr;
    CLabelLeft* m_pLabelDSTStopTimeMin = nullptr;
    CLabel* m_pLabelDSTBias = nullptr;
    CComboBox* m_pComboBoxDSTBias = nullptr;
    QSpacerItem* m_pDSTSpacer = nullptr;
    QGridLayout* m_pDSTLayout = nullptr;
    QFrame* m_pLineApply = nullptr;
    QPushButton* m_pBtnTime = nullptr;
    CPushButton* m_pBtnApplyTime = nullptr;
};

// NTP is read before the zone and DST, as the device has always been asked.
CSystemTime::CSystemTime(QWidget* parent)
    : CRecordPage(parent, false, false, false, false, true),
      m_ui(std::make_unique<Ui_DlgSystemTime>()),
      m_ntp(AddSlot<NTPConfig>(-1, [this] { return NtpOffered(); })),
      m_zoneAndDst(AddSlot<ZoneAndDstConfig>()) {
    m_ui->setupUi(GetSetUpUiWidget());
    // Return in a field must never accept and hide the page in its stack.
    SetOKBtnBehavior(false);
    for (QSpinBox* spin :
         {m_ui->m_pspinBox_Hour, m_ui->m_pspinBox_Minutes, m_ui->m_pspinBoxStartHour, m_ui->m_pspinBoxEndHour}) {
        spin->setLocale(QLocale::system());
    }
}

CSystemTime::~CSystemTime() = default;

bool CSystemTime::NtpOffered() const {
    const CDevConfigUnify* hub = Context().Hub();
    return hub != nullptr && hub->GetNetAppAbility().ntp.m_bCapable;
}

QString CSystemTime::ReadFailureNameOf(int configId) const {
    return configId == CRecordSlot<NTPConfig>::ConfigId() ? QStringLiteral("NTP") : QStringLiteral("DST");
}

// The message service's own title, as every read failure box of the library.
QString CSystemTime::ReadFailuresTitle() const {
    return QCoreApplication::translate("YKConfig::CBusinessInterfaceMgr", "Error");
}

QPushButton* CSystemTime::ApplyButton() { return m_ui->m_pBtnApplyTime; }

// Every visit asks again, so a block whose read fails now is hidden and
// never sent, whatever an earlier visit read.
bool CSystemTime::ShowWnd() {
    ForgetSlots();
    CRecordPage::ShowWnd();
    if (!AnySlotRead()) {
        ShowForm();
    }
    setVisible(true);
    return true;
}

void CSystemTime::ShowForm() {
    m_bNTPAvailable = NtpOffered() && m_ntp.WasRead();
    m_bDSTAvailable = m_zoneAndDst.WasRead();
    if (m_bNTPAvailable) {
        m_bMinuteUnit = SystemTimeRules::MinuteUnit(Context().Hub()->GetNetAppAbility().ntp.intervalUnit);
    }
    InitUIControl();
    InitUIData();
}

void CSystemTime::InitUIControl() {
    disconnect(m_ui->m_pcheckBoxEnableNTP, &QCheckBox::stateChanged, nullptr, nullptr);
    disconnect(m_ui->m_pChkBoxEnableDST, &QCheckBox::stateChanged, nullptr, nullptr);
    disconnect(m_ui->m_pcomboBox_Zone, QOverload<int>::of(&QComboBox::currentIndexChanged), nullptr, nullptr);
    disconnect(m_ui->m_pBtnApplyTime, &QPushButton::clicked, nullptr, nullptr);
    disconnect(m_ui->m_pBtnTime, &QPushButton::clicked, nullptr, nullptr);

    m_ui->m_pcomboBox_Zone->clear();
    for (const SystemTimeRules::ZoneRow& row : SystemTimeRules::ZoneRows()) {
        m_ui->m_pcomboBox_Zone->addItem(tr(row.text), row.value);
    }

    m_ui->m_pspinBox_Hour->setRange(-12, 13);
    m_ui->m_pspinBox_Minutes->setRange(0, 59);
    m_ui->m_pspinBox_Hour->setEnabled(false);
    m_ui->m_pspinBox_Minutes->setEnabled(false);
    m_ui->m_pHiddenRow->setVisible(false);

    m_ui->m_plineEdit_Server->setValidator(new CRegExpValidator(kNtpServerLimit, m_ui->m_plineEdit_Server));
    m_ui->m_plineEdit_Port->setValidator(new CIntValidator(1, 65535, m_ui->m_plineEdit_Port));
    m_ui->m_plineEdit_Port->setToolTip(tr("NTP port ranges from 1 to 65535."));
    const int top = SystemTimeRules::IntervalTop(m_bMinuteUnit);
    m_ui->m_plineEdit_Time->setValidator(new CIntValidator(1, top, m_ui->m_plineEdit_Time));
    m_ui->m_plineEdit_Time->setToolTip(m_bMinuteUnit ? tr("NTP synchronization interval ranges from 1 to 10080.")
                                                     : tr("NTP synchronization interval ranges from 1 to 255."));
    ExplainRefusedKeys(m_ui->m_plineEdit_Port);
    ExplainRefusedKeys(m_ui->m_plineEdit_Time);

    m_ui->m_pComboBoxDSTBias->clear();
    for (int bias : SystemTimeRules::BiasValues()) {
        m_ui->m_pComboBoxDSTBias->addItem(SystemTimeRules::BiasText(bias), bias);
    }
}

void CSystemTime::ShowNtpBlock(bool visible) {
    for (QWidget* widget : {static_cast<QWidget*>(m_ui->m_pTimeZone), static_cast<QWidget*>(m_ui->m_pTimeZoneLine),
                            static_cast<QWidget*>(m_ui->m_pLblZone), static_cast<QWidget*>(m_ui->m_pcomboBox_Zone),
                            static_cast<QWidget*>(m_ui->m_pcheckBoxEnableNTP), static_cast<QWidget*>(m_ui->m_pLineNTP),
                            static_cast<QWidget*>(m_ui->m_pLblServerAddress),
                            static_cast<QWidget*>(m_ui->m_plineEdit_Server), static_cast<QWidget*>(m_ui->m_pLblNTPPort),
                            static_cast<QWidget*>(m_ui->m_plineEdit_Port), static_cast<QWidget*>(m_ui->m_pLblTime),
                            static_cast<QWidget*>(m_ui->m_plineEdit_Time), static_cast<QWidget*>(m_ui->m_pLblMinute)}) {
        widget->setVisible(visible);
    }
}

void CSystemTime::ShowDstBlock(bool visible) {
    for (QWidget* widget :
         {static_cast<QWidget*>(m_ui->m_pChkBoxEnableDST), static_cast<QWidget*>(m_ui->m_pLineDST),
          static_cast<QWidget*>(m_ui->m_pLabelDSTStartTime), static_cast<QWidget*>(m_ui->m_pStartMonthComboBox),
          static_cast<QWidget*>(m_ui->m_pStartIndexComboBox), static_cast<QWidget*>(m_ui->m_pStartWeekComboBox),
          static_cast<QWidget*>(m_ui->m_pspinBoxStartHour), static_cast<QWidget*>(m_ui->m_pLabelDSTStartTimeMin),
          static_cast<QWidget*>(m_ui->m_pLabelDSTStopTime), static_cast<QWidget*>(m_ui->m_pEndMonthComboBox),
          static_cast<QWidget*>(m_ui->m_pEndIndexComboBox), static_cast<QWidget*>(m_ui->m_pEndWeekComboBox),
          static_cast<QWidget*>(m_ui->m_pspinBoxEndHour), static_cast<QWidget*>(m_ui->m_pLabelDSTStopTimeMin),
          static_cast<QWidget*>(m_ui->m_pLabelDSTBias), static_cast<QWidget*>(m_ui->m_pComboBoxDSTBias)}) {
        widget->setVisible(visible);
    }
    if (visible) {
        m_ui->m_pDSTSpacer->changeSize(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum);
    } else {
        m_ui->m_pDSTSpacer->changeSize(0, 0, QSizePolicy::Fixed, QSizePolicy::Fixed);
    }
    m_ui->m_pDSTLayout->invalidate();
}

void CSystemTime::InitUIData() {
    if (m_bNTPAvailable) {
        const NET_DVR_NTPPARA& ntp = m_ntp.Get();
        ShowNtpBlock(true);
        m_ui->m_pcheckBoxEnableNTP->setChecked(ntp.byEnableNTP != 0);
        const QByteArray server = SystemTimeRules::ServerBytes(ntp);
        m_ui->m_plineEdit_Server->setText(ConvertToUnicode(server.constData(), true));
        m_ui->m_plineEdit_Port->setText(QString::number(ntp.wNtpPort));
        m_ui->m_plineEdit_Time->setText(QString::number(ntp.wInterval));
        m_ui->m_pLblMinute->setText(m_bMinuteUnit ? tr("Minute(s)") : tr("Hour(s)"));
        m_ui->m_pcomboBox_Zone->setCurrentIndex(
            SystemTimeRules::ZoneRowFor(ntp.cTimeDifferenceH, ntp.cTimeDifferenceM));
        m_ui->m_pspinBox_Hour->setValue(SystemTimeRules::ClampHours(ntp.cTimeDifferenceH));
        m_ui->m_pspinBox_Minutes->setValue(SystemTimeRules::ClampMinutes(ntp.cTimeDifferenceM));
        SetAllNTPState(0);
        connect(m_ui->m_pcheckBoxEnableNTP, &QCheckBox::stateChanged, this, &CSystemTime::SetAllNTPState);
        connect(m_ui->m_pcomboBox_Zone, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
                &CSystemTime::GetZoneTime);
    } else {
        ShowNtpBlock(false);
    }
    if (m_bDSTAvailable) {
        ShowDstBlock(true);
        const SystemTimeRules::DstForm form = SystemTimeRules::ShowDst(m_zoneAndDst.Get());
        m_ui->m_pChkBoxEnableDST->setChecked(form.enabled);
        m_ui->m_pStartMonthComboBox->setCurrentIndex(form.startMonth);
        m_ui->m_pStartIndexComboBox->setCurrentIndex(form.startWeek);
        m_ui->m_pStartWeekComboBox->setCurrentIndex(form.startDay);
        m_ui->m_pspinBoxStartHour->setValue(form.startHour);
        m_ui->m_pEndMonthComboBox->setCurrentIndex(form.stopMonth);
        m_ui->m_pEndIndexComboBox->setCurrentIndex(form.stopWeek);
        m_ui->m_pEndWeekComboBox->setCurrentIndex(form.stopDay);
        m_ui->m_pspinBoxEndHour->setValue(form.stopHour);
        m_ui->m_pComboBoxDSTBias->setCurrentIndex(form.biasRow);
        m_dstShown = DstOfWidgets();
        connect(m_ui->m_pChkBoxEnableDST, &QCheckBox::stateChanged, this, &CSystemTime::ChangedDSTWidgetStats);
        ChangedDSTWidgetStats(0);
    } else {
        ShowDstBlock(false);
    }
    const bool any = m_bNTPAvailable || m_bDSTAvailable;
    m_ui->m_pBtnApplyTime->setVisible(any);
    m_ui->m_pLineApply->setVisible(any);
    connect(m_ui->m_pBtnApplyTime, &QPushButton::clicked, this, &CSystemTime::OnSlotApply);
    connect(m_ui->m_pBtnTime, &QPushButton::clicked, this, &CSystemTime::OnCheckTime);
    m_ui->m_pBtnTime->setVisible(m_pDevConfigUnify != nullptr && IsAlarmDevice(m_pDevConfigUnify->GetDeviceType()));
}

void CSystemTime::SetAllNTPState(int) {
    const bool enabled = m_ui->m_pcheckBoxEnableNTP->isChecked();
    m_ui->m_plineEdit_Server->setEnabled(enabled);
    m_ui->m_plineEdit_Port->setEnabled(enabled);
    m_ui->m_plineEdit_Time->setEnabled(enabled);
}

void CSystemTime::GetZoneTime() {
    const int row = m_ui->m_pcomboBox_Zone->currentIndex();
    if (row < 0) {
        return;
    }
    int hours = 0;
    int minutes = 0;
    SystemTimeRules::ZoneOffset(m_ui->m_pcomboBox_Zone->itemData(row).toInt(), hours, minutes);
    m_ui->m_pspinBox_Hour->setValue(hours);
    m_ui->m_pspinBox_Minutes->setValue(minutes);
}

void CSystemTime::ChangedDSTWidgetStats(int) {
    const bool enabled = m_ui->m_pChkBoxEnableDST->isChecked();
    for (QWidget* widget :
         {static_cast<QWidget*>(m_ui->m_pStartMonthComboBox), static_cast<QWidget*>(m_ui->m_pStartIndexComboBox),
          static_cast<QWidget*>(m_ui->m_pStartWeekComboBox), static_cast<QWidget*>(m_ui->m_pspinBoxStartHour),
          static_cast<QWidget*>(m_ui->m_pEndMonthComboBox), static_cast<QWidget*>(m_ui->m_pEndIndexComboBox),
          static_cast<QWidget*>(m_ui->m_pEndWeekComboBox), static_cast<QWidget*>(m_ui->m_pspinBoxEndHour),
          static_cast<QWidget*>(m_ui->m_pLabelDSTStartTimeMin), static_cast<QWidget*>(m_ui->m_pLabelDSTStopTimeMin),
          static_cast<QWidget*>(m_ui->m_pComboBoxDSTBias)}) {
        widget->setEnabled(enabled);
    }
}

void CSystemTime::OnSlotApply() { Save(); }

SPageRefusal CSystemTime::FormFromWidgets() {
    if (m_bNTPAvailable && m_ntp.WasRead()) {
        const bool enabled = m_ui->m_pcheckBoxEnableNTP->isChecked();
        const QString server = m_ui->m_plineEdit_Server->text().trimmed();
        const QString port = m_ui->m_plineEdit_Port->text().trimmed();
        const QString interval = m_ui->m_plineEdit_Time->text().trimmed();
        if (const auto refusal = SystemTimeRules::CheckNtp(enabled, server, port, interval, m_bMinuteUnit)) {
            SPageRefusal refused;
            refused.field = refusal->field == SystemTimeRules::Field::Server ? m_ui->m_plineEdit_Server
                            : refusal->field == SystemTimeRules::Field::Port ? m_ui->m_plineEdit_Port
                                                                             : m_ui->m_plineEdit_Time;
            refused.message = tr(refusal->message);
            return refused;
        }
        NET_DVR_NTPPARA ntp = m_ntp.Get();
        const std::string bytes = ConvertFromUnicodeQString(server, true);
        SystemTimeRules::StoreNtp(ntp, enabled, QByteArray(bytes.data(), static_cast<int>(bytes.size())),
                                  SystemTimeRules::Number16(port), SystemTimeRules::Number16(interval),
                                  m_ui->m_pspinBox_Hour->value(), m_ui->m_pspinBox_Minutes->value());
        m_ntp.Put(ntp);
    }
    if (m_bDSTAvailable && m_zoneAndDst.WasRead()) {
        NET_DVR_ZONEANDDST zone = m_zoneAndDst.Get();
        SystemTimeRules::StoreDst(DstOfWidgets(), m_dstShown, zone);
        m_zoneAndDst.Put(zone);
    }
    return SPageRefusal();
}

SystemTimeRules::DstForm CSystemTime::DstOfWidgets() const {
    SystemTimeRules::DstForm form;
    form.enabled = m_ui->m_pChkBoxEnableDST->isChecked();
    form.startMonth = m_ui->m_pStartMonthComboBox->currentIndex();
    form.startWeek = m_ui->m_pStartIndexComboBox->currentIndex();
    form.startDay = m_ui->m_pStartWeekComboBox->currentIndex();
    form.startHour = m_ui->m_pspinBoxStartHour->value();
    form.stopMonth = m_ui->m_pEndMonthComboBox->currentIndex();
    form.stopWeek = m_ui->m_pEndIndexComboBox->currentIndex();
    form.stopDay = m_ui->m_pEndWeekComboBox->currentIndex();
    form.stopHour = m_ui->m_pspinBoxEndHour->value();
    form.biasRow = m_ui->m_pComboBoxDSTBias->currentIndex();
    return form;
}

CRecordPage::SPageSent CSystemTime::SendSlots() {
    SPageSent outcome;
    QStringList texts;
    // Each text is taken as its send fails, before the next send replaces
    // the last error.
    if (NtpOffered()) {
        const SSlotSendResult ntp = m_ntp.Send();
        if (ntp.state == ESlotSend::Failed) {
            texts.append(Context().LastErrorTextOf(this, QStringLiteral("NTP"), false));
        }
        outcome.changed = outcome.changed || ntp.state == ESlotSend::Sent;
    }
    const SSlotSendResult dst = m_zoneAndDst.Send();
    if (dst.state == ESlotSend::Failed) {
        texts.append(Context().LastErrorTextOf(this, QStringLiteral("DST"), false));
    }
    outcome.changed = outcome.changed || dst.state == ESlotSend::Sent;
    if (!texts.isEmpty()) {
        outcome.failed = true;
        Context().Inform(this, texts.join(QLatin1Char('\n')));
    }
    return outcome;
}

void CSystemTime::OnCheckTime() {
    CDevConfigUnify* hub = Context().Hub();
    if (hub == nullptr) {
        return;
    }
    // The PC's wall-clock time in its own zone, from the program's one clock.
    const QDateTime local = QDateTime::fromMSecsSinceEpoch(ZUL_GetWallTime()).toLocalTime();
    m_checkTime.Bind(hub);
    m_checkTime.Put(SystemTimeRules::ClockOf(local));
    if (!m_checkTime.SendCommand().ok()) {
        Context().ShowLastErrorOf(this, tr("Synchronization"), false);
    }
}

}  // namespace YKConfig
