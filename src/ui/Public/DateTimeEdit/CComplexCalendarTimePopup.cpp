#include "Public/DateTimeEdit/CComplexCalendarTimePopup.h"

#include "Public/DateTimeEdit/CComplexCalendarTimePopupForm.h"
#include "Public/DateTimeEdit/CTimeEditPopup.h"
#include "Public/DateTimeEdit/DropDownArrow.h"

#include <QDateTimeEdit>
#include <QMouseEvent>
#include <QStandardItemModel>

KELO_WIDGET_NS_BEGIN

namespace {

constexpr int kQuickRows = 7;
constexpr int kQuickStepMinutes = 30;
constexpr int kQuickLeadMinutes = 90;

// The quick list's first time: 90 minutes before the edit's time rounded to
// a half hour, but not before midnight of that day.
QTime QuickListStart(const QTime& time) {
    int minutes = time.hour() * 60;
    if (time.minute() >= 45) {
        minutes += 60;
    } else if (time.minute() >= 16) {
        minutes += 30;
    }
    minutes %= 24 * 60;
    const int start = minutes > kQuickLeadMinutes ? minutes - kQuickLeadMinutes : 0;
    return QTime(0, 0).addSecs(start * 60);
}

}  // namespace

CComplexCalendarTimePopup::CComplexCalendarTimePopup(QWidget* parent)
    : QWidget(parent, Qt::Popup),
      m_ui(std::make_unique<KELO_VARIANT_NAME(KeloUiForMac, YKConfig)::Ui_CComplexCalendarTimePopupClass>()),
      m_quickModel(new QStandardItemModel(this)) {
    setAttribute(Qt::WA_WindowPropagation);
    m_ui->setupUi(this);
    m_ui->m_pListView->setModel(m_quickModel);
    connect(m_ui->m_pCalendarWidget, &CCalendarWidget::CurrentPageChanged, this,
            &CComplexCalendarTimePopup::OnHidePopupTimeWnd);
    connect(m_ui->m_pCalendarWidget, &CCalendarWidget::clicked, this, &CComplexCalendarTimePopup::OnHidePopupTimeWnd);
    connect(m_ui->m_pListView, &QAbstractItemView::clicked, this, &CComplexCalendarTimePopup::OnHidePopupTimeWnd);
    connect(m_ui->m_pListView->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &CComplexCalendarTimePopup::OnSelectionChanged);
    connect(m_ui->m_pTimeEdit, &CTimeEdit::SignalClicked, this, &CComplexCalendarTimePopup::OnClickedTimeEdit);
    connect(m_ui->m_pConfirmBtn, &QPushButton::clicked, this, &CComplexCalendarTimePopup::OnClickedConfirmBtn);
}

CComplexCalendarTimePopup::~CComplexCalendarTimePopup() = default;

void CComplexCalendarTimePopup::SetDateTime(const QDateTime& dateTime) {
    m_dateTime = dateTime;
    m_ui->m_pCalendarWidget->SetSelectedDate(dateTime.date());
    m_quickModel->clear();
    m_ui->m_pTimeEdit->setTime(dateTime.time());
    const QTime start = QuickListStart(dateTime.time());
    for (int row = 0; row < kQuickRows; ++row) {
        auto* item = new QStandardItem(start.addSecs(row * kQuickStepMinutes * 60).toString(QStringLiteral("hh:mm")));
        item->setEditable(false);
        m_quickModel->appendRow(item);
    }
}

void CComplexCalendarTimePopup::SetDateRange(const QDate& minimum, const QDate& maximum) {
    m_ui->m_pCalendarWidget->SetDateRange(minimum, maximum);
}

void CComplexCalendarTimePopup::OnSelectionChanged(const QItemSelection& selected, const QItemSelection&) {
    if (selected.indexes().isEmpty()) {
        return;
    }
    const QTime chosen =
        QTime::fromString(selected.indexes().first().data(Qt::DisplayRole).toString(), QStringLiteral("hh:mm"));
    if (!chosen.isValid()) {
        return;
    }
    const QTime current = m_ui->m_pTimeEdit->time();
    m_ui->m_pTimeEdit->setTime(QTime(chosen.hour(), chosen.minute(), current.second(), current.msec()));
}

CTimeEditPopup* CComplexCalendarTimePopup::ShowGrid(QPointer<CTimeEditPopup>& grid, int section) {
    if (!grid) {
        grid = new CTimeEditPopup(static_cast<QDateTimeEdit::Section>(section), m_ui->frame);
        grid->adjustSize();
        const QRect field = m_ui->m_pTimeEdit->geometry();
        grid->move(field.right() + 1 - grid->width(), field.top() - grid->height());
        connect(grid, &CTimeEditPopup::SignalTimeChanged, m_ui->m_pTimeEdit, &CTimeEdit::OnChangeTime);
    }
    grid->show();
    grid->raise();
    return grid;
}

void CComplexCalendarTimePopup::OnClickedTimeEdit() {
    switch (m_ui->m_pTimeEdit->currentSection()) {
        case QDateTimeEdit::HourSection:
            if (m_minuteGrid) {
                m_minuteGrid->hide();
            }
            ShowGrid(m_hourGrid, QDateTimeEdit::HourSection);
            break;
        case QDateTimeEdit::MinuteSection:
        case QDateTimeEdit::SecondSection:
            if (m_hourGrid) {
                m_hourGrid->hide();
            }
            ShowGrid(m_minuteGrid, QDateTimeEdit::MinuteSection);
            break;
        default:
            OnHidePopupTimeWnd();
            break;
    }
}

void CComplexCalendarTimePopup::OnHidePopupTimeWnd() {
    if (m_hourGrid) {
        m_hourGrid->hide();
    }
    if (m_minuteGrid) {
        m_minuteGrid->hide();
    }
}

void CComplexCalendarTimePopup::hideEvent(QHideEvent* event) {
    QWidget::hideEvent(event);
    OnHidePopupTimeWnd();
}

void CComplexCalendarTimePopup::OnClickedConfirmBtn() {
    close();
    const QDateTime chosen(m_ui->m_pCalendarWidget->SelectedDate(), m_ui->m_pTimeEdit->time(), Qt::LocalTime);
    if (chosen != m_dateTime) {
        emit SignalNewDateSelected(chosen);
    }
}

void CComplexCalendarTimePopup::mousePressEvent(QMouseEvent* event) {
    if (auto* edit = qobject_cast<QDateTimeEdit*>(parentWidget())) {
        QRect arrow = KELO_GUI_NS::DropDownArrowRect(edit);
        arrow.moveTopLeft(edit->mapToGlobal(arrow.topLeft()));
        // A press on the arrow that opened the pop-up, or on the pop-up
        // itself, must not reach the widget below once the pop-up closes:
        // the arrow would open it again at once.
        if (arrow.contains(event->globalPos()) || rect().contains(event->pos())) {
            setAttribute(Qt::WA_NoMouseReplay);
        }
    }
    OnHidePopupTimeWnd();
    QWidget::mousePressEvent(event);
}

KELO_WIDGET_NS_END
