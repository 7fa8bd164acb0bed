/*
 * Lets the user type a date over a widget whose key events pass through eventFilter. A printable
 * key press opens an entry, a small frame with a validator behind it, and further presses feed
 * that validator and restart the accept timer. Return applies the date and emits editingFinished,
 * the timeout applies it without that signal, and Escape drops it. An entry is open exactly while
 * m_dateFrame is set, and removeDateLabel is the one place that closes it.
 */
#include "Public/Calendar/CCalendarTextNavigator.h"

#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QVBoxLayout>

#include "Public/Base/CTimerFactory.h"
#include "Public/Calendar/CalendarClock.h"

KELO_WIDGET_NS_BEGIN

CCalendarTextNavigator::CCalendarTextNavigator(QObject* parent)
    : QObject(parent), m_acceptTimer(CTimerFactory::Create(this)), m_date(KELO_GUI_NS::CalendarNow().date()) {
    m_acceptTimer->SetSingleShot(true);
    connect(m_acceptTimer, &CWidgetTimer::SignalTimeout, this, &CCalendarTextNavigator::OnAcceptTimeout);
}

// The frame is a child of the watched widget, not of this object, so it would otherwise stay
// behind on the widget.
CCalendarTextNavigator::~CCalendarTextNavigator() { removeDateLabel(); }

void CCalendarTextNavigator::setWidget(QWidget* widget) {
    if (widget == nullptr) {
        removeDateLabel();
    }
    m_widget = widget;
}

bool CCalendarTextNavigator::eventFilter(QObject* object, QEvent* event) {
    if (m_widget == nullptr || (event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease)) {
        return QObject::eventFilter(object, event);
    }
    auto* keyEvent = static_cast<QKeyEvent*>(event);
    const QString text = keyEvent->text();
    // Keys without text (arrows, Return) belong to the grid until an entry
    // is open.
    if (!((!text.isEmpty() && text.at(0).isPrint()) || m_dateFrame != nullptr)) {
        return QObject::eventFilter(object, event);
    }
    const int key = keyEvent->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Select) {
        // Has to run before removeDateLabel, which destroys the validator holding the typed date.
        applyDate();
        emit editingFinished();
        removeDateLabel();
    } else if (key == Qt::Key_Escape) {
        removeDateLabel();
    } else if (event->type() == QEvent::KeyPress) {
        createDateLabel();
        m_dateValidator->handleKeyEvent(keyEvent);
        updateDateLabel();
    }
    // Key releases end here too while an entry is open, so the grid does not see half of a key
    // stroke.
    keyEvent->accept();
    return true;
}

void CCalendarTextNavigator::OnAcceptTimeout() {
    applyDate();
    removeDateLabel();
}

void CCalendarTextNavigator::applyDate() {
    if (!m_dateValidator) {
        return;
    }
    const QDate date = m_dateValidator->currentDate();
    // Typing the date already held closes the entry without a dateChanged.
    if (date == m_date) {
        return;
    }
    m_date = date;
    emit dateChanged(date);
}

void CCalendarTextNavigator::createDateLabel() {
    if (m_dateFrame != nullptr) {
        return;
    }
    auto* frame = new QFrame(m_widget);
    auto* layout = new QVBoxLayout(frame);
    m_dateText = new QLabel(frame);
    layout->addWidget(m_dateText);
    frame->setFrameShadow(QFrame::Plain);
    frame->setFrameShape(QFrame::Box);
    frame->setAutoFillBackground(true);
    frame->setBackgroundRole(QPalette::Window);
    m_dateFrame = frame;
    // Made anew for each entry, so a changed locale takes effect at the next one.
    m_dateValidator = std::make_unique<KELO_VARIANT_NAME(QCalendarDateValidator, CCalendarDateValidator)>();
    const QLocale locale = m_widget->locale();
    m_dateValidator->setLocale(locale);
    m_dateValidator->setFormat(locale.dateFormat(QLocale::ShortFormat));
    m_dateValidator->setInitialDate(m_date);
}

void CCalendarTextNavigator::updateDateLabel() {
    m_acceptTimer->Start(m_acceptDelay);
    m_dateText->setText(m_dateValidator->currentText());
    // Resized before the move, because the centring uses the new width: 80 in a widget of 200
    // starts at x 60.
    m_dateFrame->resize(m_dateFrame->sizeHint());
    m_dateFrame->move((m_widget->width() - m_dateFrame->width()) / 2, (m_widget->height() - m_dateFrame->height()) / 2);
    QPalette palette = m_dateFrame->palette();
    palette.setBrush(QPalette::Window, m_widget->window()->palette().brush(QPalette::Window));
    m_dateFrame->setPalette(palette);
    m_dateFrame->raise();
    m_dateFrame->show();
}

void CCalendarTextNavigator::removeDateLabel() {
    // Stopped first, so that no timeout applies an entry already closed. Calling this with no
    // entry open does nothing more.
    m_acceptTimer->Stop();
    if (m_dateFrame == nullptr) {
        return;
    }
    m_dateFrame->hide();
    // Deletion waits for the event loop, but the pointers are cleared at once, so the next key can
    // open a new entry.
    m_dateFrame->deleteLater();
    m_dateFrame = nullptr;
    m_dateText = nullptr;
    m_dateValidator.reset();
}

KELO_WIDGET_NS_END
