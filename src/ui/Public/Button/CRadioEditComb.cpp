#include "Public/Button/CRadioEditComb.h"

#include <algorithm>

#include <QFontMetrics>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QSpacerItem>

#include "Public/LineEdit/CValidateLineEdit.h"
#include "Public/ToolTip/CToolTip.h"

KELO_WIDGET_NS_BEGIN

namespace {

const QString kTransparentFrame = QStringLiteral("QFrame{background-color: transparent;}");
// The fixed room before the radio button, edit and label, and the room
// after them.
constexpr int kLeadingSpace = 5;
constexpr int kTrailingSpace = 5;

}  // namespace

CRadioEditComb::CRadioEditComb(QWidget* parent) : QFrame(parent) { Init(); }

CRadioEditComb::CRadioEditComb(const QString& text, QWidget* parent) : QFrame(parent), m_text(text) { Init(); }

// The edit is deleted with this frame's children, after this object has
// stopped being a CRadioEditComb; losing the focus then must not reach us.
CRadioEditComb::~CRadioEditComb() { m_pLineEdit->disconnect(this); }

void CRadioEditComb::Init() {
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addItem(new QSpacerItem(kLeadingSpace, 20, QSizePolicy::Fixed, QSizePolicy::Minimum));

    m_pRadioButton = new QRadioButton(this);
    m_pRadioButton->setMinimumWidth(90);
    layout->addWidget(m_pRadioButton);

    m_pLineEdit = new CValidateLineEdit(this);
    m_pLineEdit->setFixedWidth(120);
    m_pLineEdit->installEventFilter(this);
    layout->addWidget(m_pLineEdit);

    m_pLabel = new QLabel(this);
    if constexpr (kKeloLibraryBuild) {
        // The library's left-aligned label.
        m_pLabel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    }
    m_pLabel->setFixedWidth(120);
    layout->addWidget(m_pLabel);

    layout->addItem(new QSpacerItem(kTrailingSpace, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    setFixedSize(130, 30);

    connect(m_pRadioButton, &QAbstractButton::clicked, this, &CRadioEditComb::OnSetSelected);
    connect(m_pLineEdit, &CLineEdit::SignalFocusIn, this, &CRadioEditComb::OnSetSelected);
    if constexpr (kKeloLibraryBuild) {
        connect(m_pLineEdit, &CLineEdit::SignalEditingFinished, this, &CRadioEditComb::OnSetText);
    } else {
        connect(m_pLineEdit, &CValidateLineEdit::SignalTextChanged, this, &CRadioEditComb::OnSetText);
    }
}

void CRadioEditComb::SetShowOption(ShowOption option) {
    if (option == m_showOption) {
        return;
    }
    m_showOption = option;
    switch (option) {
        case ShowRadio:
            setStyleSheet(kTransparentFrame);
            m_pRadioButton->setToolTip(m_text);
            m_pRadioButton->show();
            m_pLineEdit->hide();
            m_pLabel->hide();
            break;
        case ShowEdit:
            m_pLineEdit->show();
            m_pRadioButton->hide();
            m_pLabel->hide();
            break;
        case ShowLabel:
            m_pLabel->show();
            m_pRadioButton->hide();
            m_pLineEdit->hide();
            break;
        default:
            break;
    }
}

void CRadioEditComb::SetText(const QString& text) {
    m_text = text;
    m_pLineEdit->setText(text);
    m_pLabel->setText(text);
    // The button's width follows its text, and before the frame is first
    // laid out it is not yet the width it gets: the text is elided until the
    // button, as it measures itself, fits the room the fixed frame leaves.
    const int room = RadioTextRoom();
    const QFontMetrics metrics = m_pRadioButton->fontMetrics();
    int textRoom = metrics.horizontalAdvance(text);
    m_pRadioButton->setText(text);
    while (m_pRadioButton->sizeHint().width() > room && textRoom > 0) {
        textRoom -= m_pRadioButton->sizeHint().width() - room;
        m_pRadioButton->setText(metrics.elidedText(text, Qt::ElideRight, std::max(textRoom, 0)));
    }
    m_pRadioButton->setToolTip(text);
}

// The room the fixed frame leaves the button beside its spaces.
int CRadioEditComb::RadioTextRoom() const {
    m_pRadioButton->ensurePolished();
    return contentsRect().width() - kLeadingSpace - kTrailingSpace;
}

void CRadioEditComb::OnSetText(QString text) {
    if (text != m_text) {
        SetText(text);
    }
}

void CRadioEditComb::SetSelected(bool selected, bool restyle) {
    m_selected = selected;
    m_pRadioButton->setChecked(selected);
    if (restyle) {
        setStyleSheet(selected ? QStringLiteral("QFrame{background-color: rgb(127, 127, 127);}") : kTransparentFrame);
    }
}

void CRadioEditComb::OnSetSelected() {
    if (sender() == m_pRadioButton) {
        m_pRadioButton->setChecked(true);
    }
    emit SignalSelected(m_id);
}

void CRadioEditComb::SetValidator(const QValidator* validator) {
    m_pLineEdit->setValidator(validator);
    m_validator = validator;
}

void CRadioEditComb::ShowTooltip(const QString& text) {
    m_tooltip = text;
    m_pLineEdit->setFocus();
    CToolTip::showText(m_pLineEdit->mapToGlobal(QPoint(0, 0)), text);
}

bool CRadioEditComb::eventFilter(QObject* watched, QEvent* event) {
    if (watched != m_pLineEdit || event->type() != QEvent::KeyPress) {
        return QFrame::eventFilter(watched, event);
    }
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Select) {
        if (m_pLineEdit->text() != m_text) {
            SetText(m_pLineEdit->text());
        }
        return true;
    }
    if (key == Qt::Key_Escape) {
        // Back to the stored text without reporting it as an edit. The block
        // ends here: an edit blocked for good would never report again.
        {
            const QSignalBlocker blocker(m_pLineEdit);
            m_pLineEdit->setText(m_text);
        }
        // The validating edit missed the change while blocked; let it take
        // the restored text as its last accepted one.
        m_pLineEdit->OnTextChanged(m_text);
        return true;
    }
    return QFrame::eventFilter(watched, event);
}

KELO_WIDGET_NS_END
