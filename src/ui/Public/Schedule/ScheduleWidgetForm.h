/*
 * Builds the schedule editor's widgets and layouts and hands them out as plain pointers. setupUi
 * makes the left column, the button row and the week frame, then ends with retranslateUi, which
 * needs the buttons to exist. The private helpers append each widget to a layout as they create
 * it, so the order of calls is the order on screen. The form is the Qt parent of the widgets and
 * deletes them; this class frees nothing. No signal is connected here, so the form's user has to
 * connect the buttons.
 */
#ifndef KELO_UI_PUBLIC_SCHEDULE_SCHEDULEWIDGETFORM_H
#define KELO_UI_PUBLIC_SCHEDULE_SCHEDULEWIDGETFORM_H

#include "Public/Button/CPushButton.h"
#include "Public/Button/CRadioEditComb.h"
#include "Public/Schedule/ScheduleFrame.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QIcon>
#include <QPushButton>
#include <QSpacerItem>
#include <QVBoxLayout>
#include <QWidget>

// The schedule editor's form: the twelve template choices down the left, the
// segment-type buttons and the tools above the week, the week below them.
// The library's form sits one layout deeper.
// clang-format off
namespace KELO_VARIANT_NAME(KeloUiForMac, YKConfig) {

    // ScheduleWidget.h forward-declares this class and holds it in a unique_ptr, so the names must
    // match that declaration and this definition must be visible where ScheduleWidget's destructor
    // is compiled. The pointers are null until setupUi has run.
    class Ui_ScheduleWidgetClass {
    public:
        // Stays null in the program, where gridLayout is the form's own layout.
        QGridLayout* outerLayout = nullptr;
        QGridLayout* gridLayout = nullptr;
        QVBoxLayout* verticalLayout_2 = nullptr;
        CRadioEditComb* pDayFrame = nullptr;
        CRadioEditComb* pWorkDayFrame = nullptr;
        CRadioEditComb* pAlarmFrame = nullptr;
        // Counted from 0 here but from 1 in the object names: pTempFrames[0] is pTemp01Frame,
        // pTempFrames[7] is pTemp08Frame.
        CRadioEditComb* pTempFrames[8] = {};
        CRadioEditComb* pCustomFrame = nullptr;
        QHBoxLayout* horizontalLayout_2 = nullptr;
        CPushButton* m_pBtnContinuous = nullptr;
        CPushButton* m_pBtnEvent = nullptr;
        CPushButton* m_pBtnCommand = nullptr;
        CPushButton* m_pBtnEventCommand = nullptr;
        CPushButton* m_pBtnOther = nullptr;
        QPushButton* m_pBtnMotion = nullptr;
        QPushButton* m_pBtnAlarm = nullptr;
        CPushButton* m_pBtnRemove = nullptr;
        CPushButton* m_pBtnEmpty = nullptr;
        CPushButton* m_pBtnCopy = nullptr;
        CPushButton* m_pBtnEditTemp = nullptr;
        ScheduleFrame* m_pScheduleFrame = nullptr;

        // The twelve choices in form order.
        QList<CRadioEditComb*> Pairs() const {
            // pTempFrames[i] lands at position 3 + i and pCustomFrame at 11, so a change of order
            // here moves the choices for code that indexes the list. Before setupUi the list holds
            // twelve null pointers.
            QList<CRadioEditComb*> pairs{pDayFrame, pWorkDayFrame, pAlarmFrame};
            for (CRadioEditComb* pair : pTempFrames) {
                pairs << pair;
            }
            pairs << pCustomFrame;
            return pairs;
        }

        void setupUi(QWidget* form) {
            // A name the caller has already given the form is kept.
            if (form->objectName().isEmpty()) {
                form->setObjectName(kKeloLibraryBuild ? QStringLiteral("ScheduleWidgetClass")
                                                      : QStringLiteral("KeloUiForMac__ScheduleWidgetClass"));
            }
            form->resize(1129, 490);
            gridLayout = new QGridLayout();
            gridLayout->setObjectName(QStringLiteral("gridLayout"));
            // In the library the nested grid has no margins of its own and the outer ones are set
            // to 0, so the content reaches the form's edge. In the program the grid is the top
            // layout and takes the style's margins.
            if constexpr (kKeloLibraryBuild) {
                outerLayout = new QGridLayout(form);
                outerLayout->setObjectName(QStringLiteral("gridLayout_2"));
                outerLayout->setContentsMargins(0, 0, 0, 0);
                outerLayout->addLayout(gridLayout, 0, 0, 1, 1);
            } else {
                form->setLayout(gridLayout);
            }

            verticalLayout_2 = new QVBoxLayout();
            verticalLayout_2->setObjectName(QStringLiteral("verticalLayout_2"));
            pDayFrame = Pair(form, "pDayFrame");
            pWorkDayFrame = Pair(form, "pWorkDayFrame");
            pAlarmFrame = Pair(form, "pAlarmFrame");
            for (int i = 0; i < 8; ++i) {
                pTempFrames[i] = Pair(form, QStringLiteral("pTemp%1Frame").arg(i + 1, 2, 10, QLatin1Char('0')));
            }
            pCustomFrame = Pair(form, "pCustomFrame");
            // Spans both rows, beside the buttons in row 0 and the week in row 1.
            gridLayout->addLayout(verticalLayout_2, 0, 0, 2, 1);

            horizontalLayout_2 = new QHBoxLayout();
            horizontalLayout_2->setObjectName(QStringLiteral("horizontalLayout_2"));
            horizontalLayout_2->setSpacing(3);
            m_pBtnContinuous = TypeButton<CPushButton>(form, "m_pBtnContinuous", "Continuous");
            m_pBtnEvent = TypeButton<CPushButton>(form, "m_pBtnEvent", "Event");
            m_pBtnEvent->setIconSize(QSize(16, 16));
            m_pBtnCommand = TypeButton<CPushButton>(form, "m_pBtnCommand", "Command");
            m_pBtnEventCommand = TypeButton<CPushButton>(form, "m_pBtnEventCommand", "EventCommand");
            m_pBtnOther = TypeButton<CPushButton>(form, "m_pBtnOther", "IPCOtherEvent");
            m_pBtnMotion = TypeButton<QPushButton>(form, "m_pBtnMotion", "Motion");
            m_pBtnAlarm = TypeButton<QPushButton>(form, "m_pBtnAlarm", "Alarm");
            m_pBtnRemove = ToolButton(form, "m_pBtnRemove", ":/images/public/Schedule/Remove.png");
            m_pBtnEmpty = ToolButton(form, "m_pBtnEmpty", ":/images/button/Remove.png");
            m_pBtnEmpty->setIconSize(QSize(20, 20));
            m_pBtnCopy = ToolButton(form, "m_pBtnCopy", ":/images/public/Schedule/Copy.png");
            // Takes the spare width and so pushes the Edit button to the right end. It has to be
            // added after the last tool button and before m_pBtnEditTemp.
            horizontalLayout_2->addItem(new QSpacerItem(10, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
            m_pBtnEditTemp = new CPushButton(form);
            m_pBtnEditTemp->setObjectName(QStringLiteral("m_pBtnEditTemp"));
            m_pBtnEditTemp->setFixedWidth(90);
            horizontalLayout_2->addWidget(m_pBtnEditTemp);
            gridLayout->addLayout(horizontalLayout_2, 0, 1, 1, 1);

            m_pScheduleFrame = new ScheduleFrame(form);
            m_pScheduleFrame->setObjectName(QStringLiteral("m_pScheduleFrame"));
            m_pScheduleFrame->setFrameShape(QFrame::StyledPanel);
            m_pScheduleFrame->setFrameShadow(QFrame::Raised);
            gridLayout->addWidget(m_pScheduleFrame, 1, 1, 1, 1);

            retranslateUi(form);
        }

        void retranslateUi(QWidget* form) {
            // The context is part of the lookup key; when no loaded translation has the pair,
            // translate returns the source text.
            const char* context = kKeloLibraryBuild ? "ScheduleWidgetClass" : "KeloUiForMac::ScheduleWidgetClass";
            form->setWindowTitle(QCoreApplication::translate(context, "Form"));
            m_pBtnContinuous->setText(QCoreApplication::translate(context, "Continuous"));
            m_pBtnEvent->setText(QCoreApplication::translate(context, "Event"));
            m_pBtnCommand->setText(QCoreApplication::translate(context, "Command"));
            m_pBtnEventCommand->setText(QCoreApplication::translate(context, "EventCommand"));
            m_pBtnOther->setText(QCoreApplication::translate(context, "Other"));
            // The same button reads VCA in the library and Motion in the program, with the Motion
            // picture in both.
            m_pBtnMotion->setText(QCoreApplication::translate(context, kKeloLibraryBuild ? "VCA" : "Motion"));
            m_pBtnAlarm->setText(QCoreApplication::translate(context, "Alarm"));
            m_pBtnEditTemp->setText(QCoreApplication::translate(context, "Edit"));
        }

    private:
        // Needs verticalLayout_2 to exist already. Equal minimum and maximum heights fix a choice
        // at 30 pixels, while its width may grow from 120.
        CRadioEditComb* Pair(QWidget* form, const QString& name) {
            auto* pair = new CRadioEditComb(form);
            pair->setObjectName(name);
            pair->setMinimumSize(120, 30);
            pair->setMaximumHeight(30);
            pair->setFrameShape(QFrame::StyledPanel);
            pair->setFrameShadow(QFrame::Raised);
            verticalLayout_2->addWidget(pair);
            return pair;
        }
        CRadioEditComb* Pair(QWidget* form, const char* name) { return Pair(form, QString::fromLatin1(name)); }

        // Button cannot be deduced from the arguments, so each call names it: Motion and Alarm are
        // plain QPushButtons, the others CPushButtons. The picture is a bare file name, so "Event"
        // loads :/images/public/Schedule/Event.png.
        template <class Button>
        Button* TypeButton(QWidget* form, const char* name, const char* picture) {
            auto* button = new Button(form);
            button->setObjectName(QString::fromLatin1(name));
            button->setMinimumWidth(110);
            button->setIcon(QIcon(QStringLiteral(":/images/public/Schedule/%1.png").arg(QLatin1String(picture))));
            horizontalLayout_2->addWidget(button);
            return button;
        }

        // Takes the full resource path, unlike TypeButton, because the pictures come from two
        // folders.
        CPushButton* ToolButton(QWidget* form, const char* name, const char* picture) {
            auto* button = new CPushButton(form);
            button->setObjectName(QString::fromLatin1(name));
            button->setIcon(QIcon(QString::fromLatin1(picture)));
            horizontalLayout_2->addWidget(button);
            return button;
        }
    };

}  // namespace )
// clang-format on

#endif
