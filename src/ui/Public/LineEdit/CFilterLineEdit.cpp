#include "Public/LineEdit/CFilterLineEdit.h"

#include <QPixmap>

CFilterLineEdit::CFilterLineEdit(QWidget* parent) : CFancyLineEdit(parent), m_lastFilterText(text()) {
    QPixmap clear(QStringLiteral(":/images/public/lineEdit/EditClear.png"));
    if (!clear.isNull() && clear.size() != QSize(16, 16)) {
        clear = clear.scaled(16, 16, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    }
    SetButtonPixmap(Right, clear);
    SetButtonVisible(Right, true);
    setPlaceholderText(tr("Filter"));
    SetButtonToolTip(Right, tr("Clear Text"));
    SetAutoHideButton(Right, true);
    connect(this, &CFancyLineEdit::SignalRightButtonClicked, this, &QLineEdit::clear);
    connect(this, &QLineEdit::textChanged, this, &CFilterLineEdit::OnTextChanged);
}

void CFilterLineEdit::OnTextChanged() {
    if (text() != m_lastFilterText) {
        m_lastFilterText = text();
        emit SignalFilterChanged(m_lastFilterText);
    }
}
