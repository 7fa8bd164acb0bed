/*
 * Builds a fixed-size form with a read-only time and an editable name, and does its checking in
 * done(). The host fills in both fields, connects to the signals and then runs the dialog.
 */
#include "Public/TimeLine/CLineEditDialog.h"

#include "Public/ToolTip/CToolTip.h"
#include "Public/Validator/CRegExpValidator.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

KELO_WIDGET_NS_BEGIN

namespace {

constexpr int kTagNameMaxLength = 40;

QLabel* TagFieldLabel(const QString& text, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setFixedSize(80, 28);
    return label;
}

}  // namespace

CLineEditDialog::CLineEditDialog(QWidget* parent) : CBaseDialog(parent, true, true, true, false, true) {
    SetTitle(tr("Edit Tag"));
    SetShowCloseBtn(true);
    setFixedSize(280, 210);
    QWidget* content = GetSetUpUiWidget();
    auto* grid = new QGridLayout(content);
    grid->setHorizontalSpacing(6);
    grid->setVerticalSpacing(8);
    m_timeEdit = new QLineEdit(content);
    m_timeEdit->setReadOnly(true);
    m_timeEdit->setFixedSize(160, 28);
    m_nameEdit = new QLineEdit(content);
    m_nameEdit->setFixedSize(160, 28);
    m_nameEdit->setValidator(new CRegExpValidator(kTagNameMaxLength, m_nameEdit));
    grid->addWidget(TagFieldLabel(tr("Tag Time:"), content), 0, 0);
    grid->addWidget(m_timeEdit, 0, 1);
    grid->addWidget(TagFieldLabel(tr("Tag Name:"), content), 1, 0);
    grid->addWidget(m_nameEdit, 1, 1);
    m_nameEdit->setFocus();
}

void CLineEditDialog::SetTagTime(const QString& text) { m_timeEdit->setText(text); }

// done() trims the input but compares it with this text as given, so an initial text with outer
// blanks counts as changed.
void CLineEditDialog::SetInputText(const QString& text) {
    m_initialText = text;
    m_nameEdit->setText(text);
}

// Returning without the base call is what keeps the dialog open. Results other than Accepted skip
// the name check, and an accepted name equal to the initial text closes without SignalSaveInput.
// The save signal goes out before SignalClosed and before the base ends the dialog.
void CLineEditDialog::done(int result) {
    if (result == QDialog::Accepted) {
        const QString text = m_nameEdit->text().trimmed();
        if (text.isEmpty()) {
            m_nameEdit->setFocus();
            CToolTip::showText(mapToGlobal(m_nameEdit->mapTo(this, QPoint(0, 0))), tr("Tag name cannot be empty."));
            return;
        }
        if (text != m_initialText) {
            emit SignalSaveInput(text);
        }
    }
    emit SignalClosed();
    CBaseDialog::done(result);
}

KELO_WIDGET_NS_END
