#ifndef KELO_UI_PUBLIC_DATETIMEEDIT_TIMEEDITPOPUPFORMS_H
#define KELO_UI_PUBLIC_DATETIMEEDIT_TIMEEDITPOPUPFORMS_H

#include "Public/GuiVariant.h"

#include <QFrame>
#include <QGridLayout>
#include <QHeaderView>
#include <QTableWidget>

// The forms of the hour and minute grids. Their object names are what the
// style sheets address.
// clang-format off
namespace KELO_VARIANT_NAME(KeloUiForMac, YKConfig) {

    class Ui_TimeEditPopupGrid {
    public:
        QGridLayout* gridLayout = nullptr;
        QTableWidget* tableWidget = nullptr;

    protected:
        void Build(QFrame* frame, const char* objectName, const QSize& size, int rows, int step) {
            if (frame->objectName().isEmpty()) {
                frame->setObjectName(QString::fromLatin1(objectName));
            }
            frame->resize(size);
            frame->setWindowTitle(QStringLiteral("Frame"));
            frame->setFrameShape(QFrame::NoFrame);
            frame->setFrameShadow(QFrame::Sunken);
            gridLayout = new QGridLayout(frame);
            gridLayout->setSpacing(0);
            gridLayout->setContentsMargins(0, 0, 0, 0);
            tableWidget = new QTableWidget(rows, 6, frame);
            tableWidget->setObjectName(QStringLiteral("tableWidget"));
            tableWidget->setFixedSize(size.width() == 132 ? 130 : size.width(), size.height());
            tableWidget->setFocusPolicy(Qt::NoFocus);
            tableWidget->setStyleSheet(QStringLiteral(
                "QTableWidget{border-image:url(:/images/public/Calendar/TimeSelectBg.png) 5;border-width:5px;}"
                "QTableWidget::item{padding:0px;}"
                "QTableWidget::item:hover{border-image:url(:/images/public/Calendar/TimeSelectHover.png);"
                "color:rgb(0,0,0);}"));
            tableWidget->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
            tableWidget->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
            tableWidget->setAutoScroll(false);
            tableWidget->setShowGrid(false);
            // Two digits in a 20-pixel cell: whole, never elided.
            tableWidget->setTextElideMode(Qt::ElideNone);
            tableWidget->horizontalHeader()->setVisible(false);
            tableWidget->verticalHeader()->setVisible(false);
            // Minimums first: the defaults may not go below them.
            tableWidget->horizontalHeader()->setMinimumSectionSize(2);
            tableWidget->verticalHeader()->setMinimumSectionSize(7);
            tableWidget->horizontalHeader()->setDefaultSectionSize(20);
            tableWidget->verticalHeader()->setDefaultSectionSize(19);
            tableWidget->horizontalHeader()->setHighlightSections(false);
            tableWidget->verticalHeader()->setHighlightSections(false);
            for (int cell = 0; cell < rows * 6; ++cell) {
                auto* item = new QTableWidgetItem(QString::number(cell * step));
                item->setTextAlignment(Qt::AlignCenter);
                tableWidget->setItem(cell / 6, cell % 6, item);
            }
            for (int column = 0; column < 6; ++column) {
                tableWidget->setColumnWidth(column, 20);
            }
            for (int row = 0; row < rows; ++row) {
                tableWidget->setRowHeight(row, 19);
            }
            gridLayout->addWidget(tableWidget, 0, 0, 1, 1);
        }
    };

    class Ui_HourTimeEditPopupClass : public Ui_TimeEditPopupGrid {
    public:
        void setupUi(QFrame* frame) {
            Build(frame, kKeloLibraryBuild ? "HourTimeEditPopupClass" : "KeloUiForMac__HourTimeEditPopupClass",
                  QSize(132, 88), 4, 1);
        }
    };

    class Ui_MinuteTimeEditPopupClass : public Ui_TimeEditPopupGrid {
    public:
        void setupUi(QFrame* frame) {
            Build(frame, kKeloLibraryBuild ? "MinuteTimeEditPopupClass" : "KeloUiForMac__MinuteTimeEditPopupClass",
                  QSize(130, 49), 2, 5);
        }
    };

}  // namespace )
// clang-format on

#endif
