#include "Public/Dialog/CMutiroleDialog.h"

#include <QKeyEvent>

#include "Public/CModalSeam.h"
#include "Public/Dialog/CBaseDialog.h"

KELO_WIDGET_NS_BEGIN

CMutiroleDialog::CMutiroleDialog(QWidget* parent) : QFrame(parent), m_parent(parent) {}

CMutiroleDialog::~CMutiroleDialog() {
    if (m_ownsDialog) {
        // The dialog holds the panel; take it out before the dialog goes.
        setParent(nullptr);
        delete m_dialog;
    }
}

void CMutiroleDialog::TakeHostDialog(CBaseDialog* dialog) {
    if (m_dialog == dialog) {
        return;
    }
    if (m_ownsDialog) {
        delete m_dialog;
    }
    m_dialog = dialog;
    m_ownsDialog = dialog != nullptr && dialog->parent() == nullptr;
}

void CMutiroleDialog::Host(QWidget* parent, const QString& title, const QSize& size) {
    if (m_dialog == nullptr) {
        m_dialog = new CBaseDialog(nullptr, true, true, true, false, true);
        m_ownsDialog = true;
    }
    if constexpr (!kKeloLibraryBuild) {
        // Again on every call: the connection is unique.
        connect(m_dialog, &CBaseDialog::ClickedCloseBtnSig, this, &CMutiroleDialog::DialogCloseSlot,
                Qt::UniqueConnection);
        m_dialog->SetCloseBtnBehavior(false);
    }
    m_dialog->resize(size);
    if (parent != nullptr) {
        m_dialog->setParent(parent, kKeloLibraryBuild ? Qt::Dialog : Qt::Dialog | Qt::FramelessWindowHint);
        m_ownsDialog = false;
    }
    m_dialog->SetContentWnd(this);
    setStyleSheet(QStringLiteral("QFrame#CMutiroleDialog{background-color: transparent;}"));
    m_dialog->SetTitle(title);
    if constexpr (kKeloLibraryBuild) {
        m_dialog->setWindowTitle(title);
    }
}

int CMutiroleDialog::ExecDialog(QWidget* parent, QString title) {
    Host(parent, title, size());
    return CModalSeam::ExecDialog(*m_dialog);
}

void CMutiroleDialog::ShowDialog(QWidget* parent, QString& title) {
    if constexpr (kKeloLibraryBuild) {
        Host(parent, title, size());
        m_dialog->show();
    } else {
        if (parent == nullptr) {
            return;
        }
        Host(parent, title, size());
        CModalSeam::ExecDialog(*m_dialog);
    }
}

void CMutiroleDialog::ShowWnd(QWidget* parent, QString& title, int width, int height) {
    if (parent == nullptr) {
        return;
    }
    Host(parent, title, QSize(width, height));
    m_dialog->SetShowCloseBtn(true);
    m_dialog->SetBottomVisible(false);
    m_dialog->show();
}

int CMutiroleDialog::ShowMutiroleDialog(QString title) {
    Host(nullptr, title, size());
    return CModalSeam::ExecDialog(*m_dialog);
}

void CMutiroleDialog::MoveWnd(int x, int y) {
    if (m_dialog != nullptr) {
        m_dialog->move(x, y);
    } else {
        move(x, y);
    }
}

int CMutiroleDialog::GetWidth() const { return m_dialog != nullptr ? m_dialog->width() : width(); }

int CMutiroleDialog::GetHeight() const { return m_dialog != nullptr ? m_dialog->height() : height(); }

void CMutiroleDialog::DialogCloseSlot() {
    if (m_dialog != nullptr) {
        m_dialog->close();
    }
}

void CMutiroleDialog::keyPressEvent(QKeyEvent* event) {
    if (m_dialog == nullptr) {
        event->ignore();
        return;
    }
    switch (event->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Select:
            m_dialog->accept();
            return;
        case Qt::Key_Escape:
            return;
        default:
            QFrame::keyPressEvent(event);
    }
}

KELO_WIDGET_NS_END
