/*
 * Builds the pop-up's tool bar from a table of icons and tips, hands the buttons to the base class
 * for layout, and lets the pop-up change single icons and the zoom button's look.
 */
#include "ElectronicMap/CEMapPreviewBottom.h"

#include <QIcon>
#include <QToolButton>

namespace {

struct EMapBarButtonLook {
    const char* icon;
    const char* tip;
};

// Indexed by ButtonId, so the rows must stay in the order of that enum. The tips are only marked
// here and translated by tr() when the buttons are made; the context has to be the class name for
// that lookup to succeed.
const EMapBarButtonLook kEMapBarButtons[CEMapPreviewBottom::ButtonCount] = {
    {":/images/MainView/Preview/snapshot.png", QT_TRANSLATE_NOOP("CEMapPreviewBottom", "Snapshot")},
    {":/images/MainView/Preview/record.png", QT_TRANSLATE_NOOP("CEMapPreviewBottom", "Record")},
    {":/images/MainView/Preview/speech.png", QT_TRANSLATE_NOOP("CEMapPreviewBottom", "Voice Talk")},
    {":/images/MainView/Preview/eZoom.png", QT_TRANSLATE_NOOP("CEMapPreviewBottom", "Digital Zoom")},
    {":/images/MainView/Preview/PTZ.png", QT_TRANSLATE_NOOP("CEMapPreviewBottom", "PTZ")},
    {":/images/MainView/Preview/stream_configure.png", QT_TRANSLATE_NOOP("CEMapPreviewBottom", "Camera Configure")},
    {":/images/public/Volume/CloseSound.png", QT_TRANSLATE_NOOP("CEMapPreviewBottom", "Voice")},
};

}  // namespace

CEMapPreviewBottom::CEMapPreviewBottom(QWidget* parent) : CPlayWndBottom(parent) {
    CreateButtons();
    // Seven buttons of 25 pixels need 175, so this starting width of 44 has room for one at most.
    resize(kBarWidth, kBarHeight);
}

QString CEMapPreviewBottom::ButtonStyle() {
    return QStringLiteral(
        "QToolButton{border: transparent; color: rgb(255, 255, 255)}"
        "QToolButton:hover{border-image: url(:/images/MainView/Preview/hover.png);}");
}

QString CEMapPreviewBottom::ZoomOnStyle() {
    return QStringLiteral("QToolButton{border-image: url(:/images/MainView/Preview/hover.png);}");
}

// All buttons go into the right-hand list and the left one stays empty. They start hidden, and the
// layout runs once the whole list has been handed over.
void CEMapPreviewBottom::CreateButtons() {
    QList<QAbstractButton*> left;
    QList<QAbstractButton*> right;
    for (int i = 0; i < ButtonCount; ++i) {
        auto* button = new QToolButton(this);
        button->setFixedSize(kButtonSize, kButtonSize);
        button->setStyleSheet(ButtonStyle());
        button->setIcon(QIcon(QString::fromLatin1(kEMapBarButtons[i].icon)));
        button->setToolTip(tr(kEMapBarButtons[i].tip));
        button->hide();
        m_buttons[i] = button;
        right.append(button);
    }
    AddButtons(left, right);
    LayoutAll();
}

void CEMapPreviewBottom::SetZoomLook(bool on) {
    // Replaces the whole style sheet, so switching off must restore the normal style with its
    // hover rule.
    m_buttons[DigitalZoom]->setStyleSheet(on ? ZoomOnStyle() : ButtonStyle());
}

void CEMapPreviewBottom::SetButtonIcon(ButtonId id, const QString& path) { m_buttons[id]->setIcon(QIcon(path)); }
