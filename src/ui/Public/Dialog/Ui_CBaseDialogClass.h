#ifndef KELO_UI_PUBLIC_DIALOG_UI_CBASEDIALOGCLASS_H
#define KELO_UI_PUBLIC_DIALOG_UI_CBASEDIALOGCLASS_H

#include "Public/Button/CPushButton.h"
#include "Public/Dialog/CTitleWidget.h"

#include <QCoreApplication>
#include <QDialog>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QSpacerItem>

KELO_WIDGET_NS_BEGIN

namespace KeloUiForMac {

// The dialog frame's form: title bar, content frame and bottom bar. Object
// names are part of the interface: the style sheets address them. The
// library's frame has its native title bar, so its form differs in the
// bottom bar's measures, lacks the maximise button and keeps a spacer under
// the bottom bar.
class Ui_CBaseDialogClass {
public:
    QGridLayout* m_pgridBaseDialog = nullptr;
    CTitleWidget* m_pTitleWidget = nullptr;
    QGridLayout* gridLayout = nullptr;
    QHBoxLayout* horizontalLayout = nullptr;
    CPushButton* m_pCifBtn = nullptr;
    CPushButton* m_p4CifBtn = nullptr;
    QPushButton* m_pMaxBtn = nullptr;  // the program's frame only
    CPushButton* m_pCloseBtn = nullptr;
    QFrame* m_pContentFrame = nullptr;
    QFrame* m_pBottomFrame = nullptr;
    QGridLayout* gridLayout_2 = nullptr;
    CPushButton* m_pLeftBtn = nullptr;
    CPushButton* m_pConfirmBtn = nullptr;
    CPushButton* m_pCancelBtn = nullptr;
    QSpacerItem* m_pBottomSpacer = nullptr;  // the library's frame only

    static const char* Context() { return kKeloLibraryBuild ? "CBaseDialogClass" : "KeloUiForMac::CBaseDialogClass"; }

    void setupUi(QDialog* dialog) {
        if (dialog->objectName().isEmpty()) {
            dialog->setObjectName(kKeloLibraryBuild ? QStringLiteral("CBaseDialogClass")
                                                    : QStringLiteral("KeloUiForMac__CBaseDialogClass"));
        }
        dialog->resize(436, 327);
        dialog->setMinimumSize(QSize(0, 150));
        m_pgridBaseDialog = new QGridLayout(dialog);
        m_pgridBaseDialog->setObjectName(QStringLiteral("m_pgridBaseDialog"));
        m_pgridBaseDialog->setVerticalSpacing(0);
        m_pgridBaseDialog->setContentsMargins(4, 3, 4, 4);

        m_pTitleWidget = new CTitleWidget(dialog);
        m_pTitleWidget->setObjectName(QStringLiteral("m_pTitleWidget"));
        m_pTitleWidget->setMinimumSize(QSize(0, kKeloLibraryBuild ? 0 : 30));
        gridLayout = new QGridLayout(m_pTitleWidget);
        gridLayout->setObjectName(QStringLiteral("gridLayout"));
        gridLayout->setSpacing(0);
        gridLayout->setContentsMargins(0, 0, 0, 0);
        horizontalLayout = new QHBoxLayout();
        horizontalLayout->setObjectName(QStringLiteral("horizontalLayout"));
        horizontalLayout->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
        m_pCifBtn = TitleButton(QStringLiteral("m_pCifBtn"), QSize(30, 20), QSize(34, 20));
        m_p4CifBtn = TitleButton(QStringLiteral("m_p4CifBtn"), QSize(20, 20), QSize(34, 20));
        if constexpr (!kKeloLibraryBuild) {
            m_pMaxBtn = new QPushButton(m_pTitleWidget);
            m_pMaxBtn->setObjectName(QStringLiteral("m_pMaxBtn"));
            m_pMaxBtn->setFixedSize(20, 20);
            m_pMaxBtn->setIconSize(QSize(20, 20));
            m_pMaxBtn->setFocusPolicy(Qt::NoFocus);
            m_pMaxBtn->setIcon(QIcon(QStringLiteral(":/images/title/full-screen.png")));
            horizontalLayout->addWidget(m_pMaxBtn);
        }
        m_pCloseBtn = TitleButton(QStringLiteral("m_pCloseBtn"), QSize(20, 20), QSize(20, 20));
        gridLayout->addLayout(horizontalLayout, 0, 0, 1, 1);
        m_pgridBaseDialog->addWidget(m_pTitleWidget, 0, 0, 1, 1);

        m_pContentFrame = new QFrame(dialog);
        m_pContentFrame->setObjectName(QStringLiteral("m_pContentFrame"));
        m_pContentFrame->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        m_pContentFrame->setMinimumSize(QSize(100, 0));
        m_pContentFrame->setFrameShape(QFrame::NoFrame);
        m_pContentFrame->setFrameShadow(QFrame::Plain);
        m_pContentFrame->setFocusPolicy(Qt::NoFocus);
        m_pgridBaseDialog->addWidget(m_pContentFrame, 1, 0, 1, 1);

        m_pBottomFrame = new QFrame(dialog);
        m_pBottomFrame->setObjectName(QStringLiteral("m_pBottomFrame"));
        m_pBottomFrame->setMaximumSize(QSize(16777215, 52));
        m_pBottomFrame->setFrameShape(kKeloLibraryBuild ? QFrame::NoFrame : QFrame::StyledPanel);
        m_pBottomFrame->setFrameShadow(QFrame::Raised);
        gridLayout_2 = new QGridLayout(m_pBottomFrame);
        gridLayout_2->setObjectName(QStringLiteral("gridLayout_2"));
        if constexpr (kKeloLibraryBuild) {
            gridLayout_2->setContentsMargins(-1, 6, -1, 0);
        }
        const int buttonHeight = kKeloLibraryBuild ? 23 : 24;
        m_pLeftBtn = new CPushButton(m_pBottomFrame);
        m_pLeftBtn->setObjectName(QStringLiteral("m_pLeftBtn"));
        m_pLeftBtn->setMinimumSize(QSize(101, buttonHeight));
        gridLayout_2->addWidget(m_pLeftBtn, 0, 0, 1, 1);
        gridLayout_2->addItem(new QSpacerItem(10, 25, QSizePolicy::Expanding, QSizePolicy::Minimum), 0, 1, 1, 1);
        m_pConfirmBtn = new CPushButton(m_pBottomFrame);
        m_pConfirmBtn->setObjectName(QStringLiteral("m_pConfirmBtn"));
        if constexpr (kKeloLibraryBuild) {
            m_pConfirmBtn->setFixedSize(90, 23);
        } else {
            m_pConfirmBtn->setMinimumSize(QSize(80, 24));
        }
        gridLayout_2->addWidget(m_pConfirmBtn, 0, 2, 1, 1);
        m_pCancelBtn = new CPushButton(m_pBottomFrame);
        m_pCancelBtn->setObjectName(QStringLiteral("m_pCancelBtn"));
        m_pCancelBtn->setMinimumSize(QSize(kKeloLibraryBuild ? 90 : 80, buttonHeight));
        gridLayout_2->addWidget(m_pCancelBtn, 0, 3, 1, 1);
        m_pgridBaseDialog->addWidget(m_pBottomFrame, 2, 0, 1, 1);
        if constexpr (kKeloLibraryBuild) {
            m_pBottomSpacer = new QSpacerItem(20, 10, QSizePolicy::Minimum, QSizePolicy::Fixed);
            m_pgridBaseDialog->addItem(m_pBottomSpacer, 3, 0, 1, 1);
        }
        retranslateUi(dialog);
    }

    void retranslateUi(QDialog* dialog) {
        dialog->setWindowTitle(QCoreApplication::translate(Context(), "Dialog"));
        m_pLeftBtn->setText(QCoreApplication::translate(Context(), "Online Devices"));
        m_pConfirmBtn->setText(QCoreApplication::translate(Context(), "Confirm"));
        m_pCancelBtn->setText(QCoreApplication::translate(Context(), "Cancel"));
    }

private:
    CPushButton* TitleButton(const QString& name, const QSize& minimum, const QSize& maximum) {
        auto* button = new CPushButton(m_pTitleWidget);
        button->setObjectName(name);
        button->setMinimumSize(minimum);
        button->setMaximumSize(maximum);
        button->setIconSize(QSize(20, 20));
        button->setFocusPolicy(Qt::NoFocus);
        horizontalLayout->addWidget(button);
        return button;
    }
};

}  // namespace KeloUiForMac

KELO_WIDGET_NS_END

#endif
