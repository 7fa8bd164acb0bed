/*
 * Turns a pop-up of check boxes into day numbers: the constructor numbers the boxes, and OK sends
 * one CheckedDay signal per checked box, then hides the pop-up. The box group is the shared state:
 * "All" drives what it holds, and OK reports from it. The library build keeps "All" and the day
 * boxes in step both ways through clicks; the other build only lets "All" drive the days.
 */
#include "Public/Schedule/ScheduleDaySelect.h"

#include "Public/Schedule/ScheduleDaySelectForm.h"

#include <QMouseEvent>

KELO_WIDGET_NS_BEGIN

ScheduleDaySelect::ScheduleDaySelect(QWidget* parent, bool holiday)
    : QFrame(parent, Qt::Popup),
      m_ui(std::make_unique<KELO_VARIANT_NAME(KeloUiForMac, YKConfig)::Ui_ScheduleDaySelect>()) {
    // Creates every widget used below, so it has to run first.
    m_ui->setupUi(this);
    QCheckBox* const days[] = {m_ui->pMonChkBox, m_ui->pTueChkBox, m_ui->pWedChkBox, m_ui->pThuChkBox,
                               m_ui->pFriChkBox, m_ui->pSatChkBox, m_ui->pSunChkBox};
    // The array runs Monday to Sunday, so index 0 becomes id 1 and index 6 becomes id 7, the
    // numbers CheckedDay sends.
    for (int day = 0; day < 7; ++day) {
        m_ui->buttonGroup->setId(days[day], day + 1);
    }
    if (holiday) {
        m_ui->buttonGroup->setId(m_ui->pHolidayChkBox, 8);
    } else {
        // Hiding alone would not do: a box left in the group would still be checked by "All" and
        // reported by OK as a day.
        m_ui->buttonGroup->removeButton(m_ui->pHolidayChkBox);
        m_ui->pHolidayChkBox->hide();
    }
    if constexpr (kKeloLibraryBuild) {
        m_ui->pOkBtn->setText(QObject::tr("Save"));
        setStyleSheet(
            QStringLiteral("QFrame{border-style: solid; border-width: 1px; border-color: rgb(0, 0, 0); "
                           "border-radius: 1px; padding: 0px;}"));
        // A click signal comes from the user, not from setChecked, so the two handlers can set
        // each other's boxes without calling each other in a loop.
        connect(m_ui->pAllChkBox, &QCheckBox::clicked, this, qOverload<>(&ScheduleDaySelect::OnStateChanged));
        for (QAbstractButton* box : m_ui->buttonGroup->buttons()) {
            connect(box, &QAbstractButton::clicked, this, &ScheduleDaySelect::OnSingleStateChanged);
        }
    } else {
        setStyleSheet(
            QStringLiteral("QFrame{border-style: solid; border-width: 1px; border-color: rgb(0, 0, 0); "
                           "border-radius: 1px; background-color: rgb(33, 33, 33); padding: 0px;}"
                           "QCheckBox{color:rgb(255, 255, 255);}"));
        connect(m_ui->pAllChkBox, &QCheckBox::stateChanged, this, qOverload<int>(&ScheduleDaySelect::OnStateChanged));
    }
    connect(m_ui->pOkBtn, &QAbstractButton::clicked, this, &ScheduleDaySelect::OnClickOkBtn);
    connect(m_ui->pCancelBtn, &QAbstractButton::clicked, this, &QWidget::hide);
}

ScheduleDaySelect::~ScheduleDaySelect() = default;

QCheckBox* ScheduleDaySelect::AllBox() const { return m_ui->pAllChkBox; }

QCheckBox* ScheduleDaySelect::DayBox(int day) const {
    QCheckBox* const boxes[] = {m_ui->pMonChkBox, m_ui->pTueChkBox, m_ui->pWedChkBox, m_ui->pThuChkBox,
                                m_ui->pFriChkBox, m_ui->pSatChkBox, m_ui->pSunChkBox, m_ui->pHolidayChkBox};
    return day >= 1 && day <= 8 ? boxes[day - 1] : nullptr;
}

QAbstractButton* ScheduleDaySelect::OkButton() const { return m_ui->pOkBtn; }

QAbstractButton* ScheduleDaySelect::CancelButton() const { return m_ui->pCancelBtn; }

void ScheduleDaySelect::OnStateChanged(int state) {
    for (QAbstractButton* box : m_ui->buttonGroup->buttons()) {
        box->setChecked(state != 0);
    }
}

void ScheduleDaySelect::OnStateChanged() { OnStateChanged(m_ui->pAllChkBox->isChecked() ? Qt::Checked : 0); }

void ScheduleDaySelect::OnSingleStateChanged() {
    bool all = true;
    for (QAbstractButton* box : m_ui->buttonGroup->buttons()) {
        all = all && box->isChecked();
    }
    m_ui->pAllChkBox->setChecked(all);
}

void ScheduleDaySelect::OnClickOkBtn() {
    for (QAbstractButton* box : m_ui->buttonGroup->buttons()) {
        if (box->isChecked()) {
            emit CheckedDay(m_ui->buttonGroup->id(box));
        }
    }
    hide();
}

void ScheduleDaySelect::mousePressEvent(QMouseEvent* event) {
    // A pop-up is a window of its own, so geometry() is in screen coordinates and is compared with
    // the global position.
    if (!geometry().contains(event->globalPos())) {
        // The press that closes the pop-up is not for the widget under it.
        setAttribute(Qt::WA_NoMouseReplay);
        hide();
        return;
    }
    QFrame::mousePressEvent(event);
}

KELO_WIDGET_NS_END
