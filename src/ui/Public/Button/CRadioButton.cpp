#include "Public/Button/CRadioButton.h"

#include <QKeyEvent>

#include "Public/LineEdit/CLineEdit.h"

KELO_WIDGET_NS_BEGIN

CRadioButton::CRadioButton(QWidget* parent) : QRadioButton(parent) {}

CRadioButton::CRadioButton(const QString& text, QWidget* parent) : QRadioButton(text, parent) {}

// An open editor is deleted with the children, when this object is no longer
// a CRadioButton; its last editing-finished must not reach us.
CRadioButton::~CRadioButton() {
    if (m_editor != nullptr) {
        m_editor->disconnect(this);
    }
}

void CRadioButton::Init() {
    m_editable = false;
    m_validator = nullptr;
}

void CRadioButton::mouseDoubleClickEvent(QMouseEvent* event) {
    if (!m_editable) {
        QRadioButton::mouseDoubleClickEvent(event);
        return;
    }
    CloseEditor();
    m_editor = new CLineEdit(this);
    m_editor->setGeometry(rect());
    m_editor->setText(text());
    m_editor->selectAll();
    m_editor->installEventFilter(this);
    connect(m_editor, &CLineEdit::SignalEditingFinished, this, &CRadioButton::OnSetText);
    connect(m_editor, &QLineEdit::editingFinished, this, &CRadioButton::CloseEditor);
    m_editor->show();
    m_editor->setFocus();
}

void CRadioButton::CloseEditor() {
    // Cleared first: hiding the editor moves the focus, which finishes the
    // editing and comes back here.
    CLineEdit* editor = m_editor;
    m_editor = nullptr;
    if (editor != nullptr) {
        editor->hide();
        editor->deleteLater();
    }
}

bool CRadioButton::eventFilter(QObject* watched, QEvent* event) {
    if (watched != m_editor || event->type() != QEvent::KeyPress) {
        return QRadioButton::eventFilter(watched, event);
    }
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key == Qt::Key_Escape) {
        // The text stays: the editor closes without finishing.
        m_editor->blockSignals(true);
        CloseEditor();
        return true;
    }
    if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Select) {
        CloseEditor();
        return true;
    }
    return QRadioButton::eventFilter(watched, event);
}

void CRadioButton::OnSetText(QString text) {
    if (text != this->text()) {
        setText(text);
        emit SignalTextChanged(text);
    }
}

KELO_WIDGET_NS_END
