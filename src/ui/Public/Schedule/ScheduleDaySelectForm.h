/*
 * Builds the widgets of the copy pop-up by hand, lays them out in a grid and sets their translated
 * texts. setupUi makes the layout and the box group first, because the Box helper puts each new
 * check box into them, and calls retranslateUi last, when everything that takes a text exists.
 */
#ifndef KELO_UI_PUBLIC_SCHEDULE_SCHEDULEDAYSELECTFORM_H
#define KELO_UI_PUBLIC_SCHEDULE_SCHEDULEDAYSELECTFORM_H

#include "Public/Button/CPushButton.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QWidget>

// The copy pop-up's form: "All" above the eight day boxes in two columns,
// OK and Cancel below. The box group holds the day boxes, not "All".
// clang-format off
namespace KELO_VARIANT_NAME(KeloUiForMac, YKConfig) {

    // The pointers are null until setupUi has run. The form owns nothing: the widgets, the layout
    // and the group are children of the pop-up and are deleted with it.
    class Ui_ScheduleDaySelect {
    public:
        QGridLayout* gridLayout = nullptr;
        QCheckBox* pAllChkBox = nullptr;
        QCheckBox* pMonChkBox = nullptr;
        QCheckBox* pTueChkBox = nullptr;
        QCheckBox* pWedChkBox = nullptr;
        QCheckBox* pThuChkBox = nullptr;
        QCheckBox* pFriChkBox = nullptr;
        QCheckBox* pSatChkBox = nullptr;
        QCheckBox* pSunChkBox = nullptr;
        QCheckBox* pHolidayChkBox = nullptr;
        CPushButton* pOkBtn = nullptr;
        CPushButton* pCancelBtn = nullptr;
        QButtonGroup* buttonGroup = nullptr;

        void setupUi(QWidget* popup) {
            // A name the caller has already given is kept.
            if (popup->objectName().isEmpty()) {
                popup->setObjectName(kKeloLibraryBuild ? QStringLiteral("ScheduleDaySelect")
                                                       : QStringLiteral("KeloUiForMac__ScheduleDaySelect"));
            }
            popup->resize(254, 159);
            // Built with the pop-up as parent, the grid becomes its layout at once.
            gridLayout = new QGridLayout(popup);
            gridLayout->setObjectName(QStringLiteral("gridLayout"));
            buttonGroup = new QButtonGroup(popup);
            buttonGroup->setObjectName(QStringLiteral("buttonGroup"));
            // Several days can be checked together; an exclusive group would uncheck one box when
            // another is checked.
            buttonGroup->setExclusive(false);

            // Boxes are made row by row across the two columns, which also fixes the order of the
            // group: Monday, Friday, Tuesday, Saturday, Wednesday, Sunday, Thursday, Holiday. With
            // all checked, OK therefore reports 1, 5, 2, 6, 3, 7, 4, 8. Reordering these lines
            // changes that order.
            pAllChkBox = Box(popup, "pAllChkBox", 0, 0, false);
            pMonChkBox = Box(popup, "pMonChkBox", 1, 0, true);
            pFriChkBox = Box(popup, "pFriChkBox", 1, 1, true);
            pTueChkBox = Box(popup, "pTueChkBox", 2, 0, true);
            pSatChkBox = Box(popup, "pSatChkBox", 2, 1, true);
            pWedChkBox = Box(popup, "pWedChkBox", 3, 0, true);
            pSunChkBox = Box(popup, "pSunChkBox", 3, 1, true);
            pSunChkBox->setMinimumWidth(92);
            pThuChkBox = Box(popup, "pThuChkBox", 4, 0, true);
            pHolidayChkBox = Box(popup, "pHolidayChkBox", 4, 1, true);

            pOkBtn = new CPushButton(popup);
            pOkBtn->setObjectName(QStringLiteral("pOkBtn"));
            pOkBtn->setMaximumWidth(80);
            gridLayout->addWidget(pOkBtn, 5, 0, 1, 1);
            pCancelBtn = new CPushButton(popup);
            pCancelBtn->setObjectName(QStringLiteral("pCancelBtn"));
            pCancelBtn->setMaximumWidth(80);
            gridLayout->addWidget(pCancelBtn, 5, 1, 1, 1);

            retranslateUi(popup);
        }

        // Sets every text again, including OK's, so a caller that wants another word there sets it
        // afterwards, as the library build's pop-up does with "Save".
        void retranslateUi(QWidget* popup) {
            // Translations are looked up by this context, so it has to match the one in the
            // build's translation files.
            const char* context = kKeloLibraryBuild ? "ScheduleDaySelect" : "KeloUiForMac::ScheduleDaySelect";
            popup->setWindowTitle(QCoreApplication::translate(context, "Form"));
            pAllChkBox->setText(QCoreApplication::translate(context, "All"));
            pMonChkBox->setText(QCoreApplication::translate(context, "Monday"));
            pTueChkBox->setText(QCoreApplication::translate(context, "Tuesday"));
            pWedChkBox->setText(QCoreApplication::translate(context, "Wednesday"));
            pThuChkBox->setText(QCoreApplication::translate(context, "Thursday"));
            pFriChkBox->setText(QCoreApplication::translate(context, "Friday"));
            pSatChkBox->setText(QCoreApplication::translate(context, "Saturday"));
            pSunChkBox->setText(QCoreApplication::translate(context, "Sunday"));
            pHolidayChkBox->setText(QCoreApplication::translate(context, "Holiday"));
            pOkBtn->setText(QCoreApplication::translate(context, "OK"));
            pCancelBtn->setText(QCoreApplication::translate(context, "Cancel"));
        }

    private:
        // Needs gridLayout and, for a grouped box, buttonGroup to exist. "All" is passed as not
        // grouped, so it is neither driven by itself nor reported as a day.
        QCheckBox* Box(QWidget* popup, const char* name, int row, int column, bool grouped) {
            auto* box = new QCheckBox(popup);
            box->setObjectName(QString::fromLatin1(name));
            gridLayout->addWidget(box, row, column, 1, 1);
            if (grouped) {
                buttonGroup->addButton(box);
            }
            return box;
        }
    };

}  // namespace )
// clang-format on

#endif
