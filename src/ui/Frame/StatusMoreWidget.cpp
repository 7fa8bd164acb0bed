/*
 * Builds the pop-up that names the current user, the user's level and the login time. The
 * constructor lays out three rows of caption and value, and InitUser later fills the values from
 * the user manager. The labels are the only store of these texts: the getters read them back.
 * Escape, Return, Enter, F4 or a press outside the frame hides the pop-up without destroying it,
 * so the same object can be filled and shown again.
 */
#include "Frame/StatusMoreWidget.h"

#include <QDateTime>
#include <QFormLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>

#include "InfoMgr/UserMgr/CUserMgr.h"
#include "Public/CSingleton.h"
#include "Public/GuiTextCodec.h"
#include "BusinessRelated/UserLevelToString.h"

namespace {

const char* const kStatusMoreLabelStyle =
    "color: rgb(255, 255, 255); border: none; border-image: none; background: transparent";

QLabel* StatusMoreLabel(const QString& text, int width, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setFont(QFont(QStringLiteral("Arial"), 12));
    // At least the width the pop-up was laid out for; a wider substitute for
    // the font must not cut the texts.
    label->setMinimumWidth(width);
    label->setStyleSheet(QString::fromLatin1(kStatusMoreLabelStyle));
    return label;
}

}  // namespace

StatusMoreWidget::StatusMoreWidget(QWidget* parent) : QFrame(parent) {
    setStyleSheet(
        QStringLiteral("border-style: solid; border-width: 1px; border-color: rgb(0, 0, 0); "
                       "border-radius: 1px; background-color: rgb(33, 33, 33); padding: 0px;"));
    // Makes this a window of its own in spite of the parent, so geometry() is in screen
    // coordinates; mousePressEvent compares it with a global position.
    setWindowFlags(Qt::Popup);
    m_layout = new QFormLayout(this);
    m_layout->setContentsMargins(5, 10, 5, 10);
    m_layout->setHorizontalSpacing(6);
    m_layout->setVerticalSpacing(8);
    m_userCaption = StatusMoreLabel(tr("User:"), 80, this);
    m_typeCaption = StatusMoreLabel(tr("User Type:"), 80, this);
    m_timeCaption = StatusMoreLabel(tr("Login Time:"), 80, this);
    m_user = StatusMoreLabel(QString(), 100, this);
    m_type = StatusMoreLabel(QString(), 100, this);
    // This sample stays visible until InitUser first finds a user. It has the same form as the
    // text written there.
    m_time = StatusMoreLabel(QStringLiteral("08:00 2010-10-28"), 100, this);
    m_layout->addRow(m_userCaption, m_user);
    m_layout->addRow(m_typeCaption, m_type);
    m_layout->addRow(m_timeCaption, m_time);
}

void StatusMoreWidget::InitUser() {
    Kelo7310::tagUserData user;
    if (!Kelo7310::CSingleton<Kelo7310::CUserMgr>::Instance()->GetCurrentUserData(user)) {
        return;
    }
    m_user->setText(qKelo7310::ConvertToUnicode(user.Name, false));
    m_type->setText(UserLevelToString(user.Type));
    // The stored time counts seconds since the epoch and is shown in the computer's local time
    // zone.
    m_time->setText(QDateTime::fromSecsSinceEpoch(user.LastLoginTime).toString(QStringLiteral("hh:mm yyyy-MM-dd")));
}

QString StatusMoreWidget::UserText() const { return m_user->text(); }
QString StatusMoreWidget::UserTypeText() const { return m_type->text(); }
QString StatusMoreWidget::LoginTimeText() const { return m_time->text(); }

bool StatusMoreWidget::event(QEvent* e) {
    // Qt sends ShortcutOverride before it looks for a matching shortcut, so the pop-up is hidden
    // ahead of whatever the key triggers. The event still goes on to the base class.
    if (e->type() == QEvent::ShortcutOverride) {
        const int key = static_cast<QKeyEvent*>(e)->key();
        if (key == Qt::Key_Escape || key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_F4) {
            hide();
        }
    }
    return QFrame::event(e);
}

void StatusMoreWidget::mousePressEvent(QMouseEvent* e) {
    if (!geometry().contains(e->globalPos())) {
        hide();
        // The press closed the pop-up; it must not also act on what lies
        // beneath.
        setAttribute(Qt::WA_NoMouseReplay);
    }
    QFrame::mousePressEvent(e);
}
