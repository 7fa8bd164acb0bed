#include "Public/TimeLine/CTimeSliderFilterPopup.h"

#include "Public/Button/CPushButton.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QMouseEvent>
#include <QSignalBlocker>
#include <QSpacerItem>

KELO_WIDGET_NS_BEGIN

CTimeSliderFilterPopup::CTimeSliderFilterPopup(QWidget* parent) : QFrame(parent, Qt::Popup) {
    setStyleSheet(
        QStringLiteral("QFrame{border-style: solid; border-width: 1px; border-color: rgb(0, 0, 0); border-radius: 1px; "
                       "background-color: rgb(33, 33, 33); padding: 0px;}QCheckBox{color:rgb(255, 255, 255);}"));
    auto* grid = new QGridLayout(this);
    m_formLayout = new QFormLayout();
    m_formLayout->setContentsMargins(9, 9, 9, 9);
    m_formLayout->setSpacing(6);
    grid->addLayout(m_formLayout, 0, 0);

    m_allBox = new QCheckBox(tr("All"), this);
    m_formLayout->setWidget(0, QFormLayout::LabelRole, m_allBox);
    connect(m_allBox, &QCheckBox::stateChanged, this, &CTimeSliderFilterPopup::OnStateChanged);

    auto* buttons = new QHBoxLayout();
    buttons->setObjectName(QStringLiteral("horizontalLayout"));
    buttons->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    auto* ok = new CPushButton(tr("OK"), this);
    ok->setMinimumWidth(80);
    auto* cancel = new CPushButton(tr("Cancel"), this);
    cancel->setMinimumWidth(80);
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    grid->addLayout(buttons, 1, 0);
    connect(ok, &QPushButton::clicked, this, &CTimeSliderFilterPopup::OnClickOkBtn);
    connect(cancel, &QPushButton::clicked, this, &CTimeSliderFilterPopup::OnClickCancelBtn);
}

void CTimeSliderFilterPopup::AddFilter(const QIcon& icon, const QString& caption, int level) {
    QString text = caption;
    const int ampersand = text.indexOf(QLatin1Char('&'));
    if (ampersand >= 0) {
        // Doubled, the first ampersand shows as text instead of marking a
        // shortcut.
        text.insert(ampersand, QLatin1Char('&'));
    }
    auto* box = new QCheckBox(text, this);
    connect(box, &QCheckBox::stateChanged, this, &CTimeSliderFilterPopup::OnFilterStateChanged);
    box->setIcon(icon);
    box->setChecked(true);
    // Entries fill two columns under "All", row by row.
    const int items = m_formLayout->count();
    m_formLayout->setWidget((items + 1) / 2, items % 2 == 1 ? QFormLayout::LabelRole : QFormLayout::FieldRole, box);
    m_entries.push_back({box, level});
    m_selection.append(level);
}

QList<QCheckBox*> CTimeSliderFilterPopup::GetFilterBoxes() const {
    QList<QCheckBox*> boxes;
    for (const Entry& entry : m_entries) {
        boxes.append(entry.box);
    }
    return boxes;
}

void CTimeSliderFilterPopup::ClearFilter() {
    for (const Entry& entry : m_entries) {
        m_formLayout->removeWidget(entry.box);
        delete entry.box;
    }
    m_entries.clear();
    m_selection.clear();
}

bool CTimeSliderFilterPopup::IsEmpty() const { return m_formLayout->count() <= 1; }

void CTimeSliderFilterPopup::OnClickOkBtn() {
    m_selection.clear();
    for (const Entry& entry : m_entries) {
        if (entry.box->isChecked()) {
            m_selection.append(entry.level);
        }
    }
    emit SignalFilter(m_selection);
    hide();
}

void CTimeSliderFilterPopup::RecheckSelection() {
    for (const Entry& entry : m_entries) {
        if (m_selection.contains(entry.level)) {
            entry.box->setChecked(true);
        }
    }
}

void CTimeSliderFilterPopup::OnClickCancelBtn() {
    RecheckSelection();
    hide();
}

void CTimeSliderFilterPopup::mousePressEvent(QMouseEvent* event) {
    if (!rect().contains(event->pos())) {
        RecheckSelection();
        // The press that closes the pop-up must not reach the widget below.
        setAttribute(Qt::WA_NoMouseReplay);
    }
    QFrame::mousePressEvent(event);
}

void CTimeSliderFilterPopup::OnStateChanged(int state) {
    if (state == Qt::PartiallyChecked) {
        m_allBox->setCheckState(Qt::Checked);
        return;  // the change above comes back here as checked
    }
    for (const Entry& entry : m_entries) {
        const QSignalBlocker blocker(entry.box);
        entry.box->setCheckState(static_cast<Qt::CheckState>(state));
    }
}

void CTimeSliderFilterPopup::OnFilterStateChanged() {
    int checked = 0;
    for (const Entry& entry : m_entries) {
        if (entry.box->isChecked()) {
            ++checked;
        }
    }
    Qt::CheckState state = Qt::PartiallyChecked;
    if (checked == static_cast<int>(m_entries.size())) {
        state = Qt::Checked;
    } else if (checked == 0) {
        state = Qt::Unchecked;
    }
    const QSignalBlocker blocker(m_allBox);
    m_allBox->setCheckState(state);
}

KELO_WIDGET_NS_END
