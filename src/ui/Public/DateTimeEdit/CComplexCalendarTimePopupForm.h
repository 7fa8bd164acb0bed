#ifndef KELO_UI_PUBLIC_DATETIMEEDIT_CCOMPLEXCALENDARTIMEPOPUPFORM_H
#define KELO_UI_PUBLIC_DATETIMEEDIT_CCOMPLEXCALENDARTIMEPOPUPFORM_H

#include "Public/Calendar/CCalendarWidget.h"
#include "Public/DateTimeEdit/CTimeEdit.h"
#include "Public/ListView/CListView.h"

#include <QCoreApplication>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpacerItem>
#include <QVBoxLayout>

// The date-time pop-up's form: calendar at the left; quick choices and the
// time field at the right; Confirm below.
// clang-format off
namespace KELO_VARIANT_NAME(KeloUiForMac, YKConfig) {

    class Ui_CComplexCalendarTimePopupClass {
    public:
        QGridLayout* gridLayout_2 = nullptr;
        CCalendarWidget* m_pCalendarWidget = nullptr;
        QFrame* frame = nullptr;
        QGridLayout* gridLayout = nullptr;
        QVBoxLayout* verticalLayout = nullptr;
        QLabel* label = nullptr;
        CListView* m_pListView = nullptr;
        QHBoxLayout* horizontalLayout = nullptr;
        CTimeEdit* m_pTimeEdit = nullptr;
        QHBoxLayout* horizontalLayout_3 = nullptr;
        QPushButton* m_pConfirmBtn = nullptr;

        void setupUi(QWidget* popup) {
            const QString name = kKeloLibraryBuild ? QStringLiteral("CComplexCalendarTimePopupClass")
                                                   : QStringLiteral("KeloUiForMac__CComplexCalendarTimePopupClass");
            if (popup->objectName().isEmpty()) {
                popup->setObjectName(name);
            }
            popup->resize(237, 218);
            popup->setStyleSheet(QStringLiteral("QWidget#%1{background-color:rgb(186,186,186);}").arg(name));
            gridLayout_2 = new QGridLayout(popup);
            gridLayout_2->setSpacing(6);
            gridLayout_2->setContentsMargins(5, 5, 5, 5);
            gridLayout_2->setHorizontalSpacing(2);
            gridLayout_2->setVerticalSpacing(4);
            m_pCalendarWidget = new CCalendarWidget(popup);
            m_pCalendarWidget->setObjectName(QStringLiteral("m_pCalendarWidget"));
            gridLayout_2->addWidget(m_pCalendarWidget, 0, 0, 1, 1);

            frame = new QFrame(popup);
            frame->setObjectName(QStringLiteral("frame"));
            frame->setStyleSheet(QStringLiteral("QFrame#frame{background-color:rgb(155,155,155);}"));
            frame->setFrameShape(QFrame::StyledPanel);
            frame->setFrameShadow(QFrame::Raised);
            gridLayout = new QGridLayout(frame);
            gridLayout->setSpacing(6);
            gridLayout->setContentsMargins(3, 0, 4, 2);
            verticalLayout = new QVBoxLayout();
            verticalLayout->setSpacing(0);
            label = new QLabel(frame);
            label->setObjectName(QStringLiteral("label"));
            label->setMinimumHeight(23);
            label->setStyleSheet(QStringLiteral("QLabel{background-color:rgb(96,95,93);}"));
            label->setIndent(4);
            verticalLayout->addWidget(label);
            m_pListView = new CListView(frame);
            m_pListView->setObjectName(QStringLiteral("m_pListView"));
            m_pListView->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
            verticalLayout->addWidget(m_pListView);
            verticalLayout->addItem(new QSpacerItem(20, 3, QSizePolicy::Fixed, QSizePolicy::Fixed));
            horizontalLayout = new QHBoxLayout();
            horizontalLayout->setSpacing(6);
            m_pTimeEdit = new CTimeEdit(frame);
            m_pTimeEdit->setObjectName(QStringLiteral("m_pTimeEdit"));
            m_pTimeEdit->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
            m_pTimeEdit->setMinimumWidth(120);
            horizontalLayout->addWidget(m_pTimeEdit);
            verticalLayout->addLayout(horizontalLayout);
            gridLayout->addLayout(verticalLayout, 0, 0, 1, 1);
            gridLayout_2->addWidget(frame, 0, 1, 1, 1);

            horizontalLayout_3 = new QHBoxLayout();
            horizontalLayout_3->setSpacing(6);
            horizontalLayout_3->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
            m_pConfirmBtn = new QPushButton(popup);
            m_pConfirmBtn->setObjectName(QStringLiteral("m_pConfirmBtn"));
            m_pConfirmBtn->setMinimumWidth(85);
            horizontalLayout_3->addWidget(m_pConfirmBtn);
            gridLayout_2->addLayout(horizontalLayout_3, 1, 0, 1, 2);

            retranslateUi(popup);
        }

        void retranslateUi(QWidget* popup) {
            const char* context =
                kKeloLibraryBuild ? "CComplexCalendarTimePopupClass" : "KeloUiForMac::CComplexCalendarTimePopupClass";
            popup->setWindowTitle(QCoreApplication::translate(context, "CComplexCalendarTimePopup"));
            label->setText(QCoreApplication::translate(context, "Quick select"));
            m_pConfirmBtn->setText(QCoreApplication::translate(context, "Confirm"));
        }
    };

}  // namespace )
// clang-format on

#endif
