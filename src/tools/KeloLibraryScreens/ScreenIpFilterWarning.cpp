#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QMessageBox>
#include <QPainter>

#include "CDeviceConfig.h"
#include "DeviceConfig/DeviceHostedPages.h"
#include "DeviceWindowShot.h"
#include "LibraryScreens.h"
#include "Public/CModalSeam.h"
#include "Public/Table/CTableView.h"
#include "network/CIPAddressFilter.h"

// The demo recorder's IP filter page switched to Allow with three addresses,
// none of them the computer's, and the warning Apply asks over it.
QPixmap PictureIpFilterWarning() {
    // The library as a host brings it up, around this one window.
    DeviceWindowShot shot("192.0.2.10");
    YKConfig::CDeviceConfig* window = shot.Window();
    QPixmap picture;
    if (window != nullptr) {
        shot.Click(7, 1);
        DeviceWindowShot::Settle();
        auto* page = window->HostedPage<YKConfig::CIPAddressFilter>(YKConfig::EHostedPage::IPFilter);
        if (page != nullptr) {
            page->findChild<QCheckBox*>(QStringLiteral("m_pcheckBoxEnable"))->setChecked(true);
            page->findChild<QComboBox*>(QStringLiteral("m_pcomboBoxFiltType"))->setCurrentIndex(1);
            auto* table = page->findChild<YKConfig::CTableView*>(QStringLiteral("m_pTableViewFiltIP"));
            table->SetText(0, 1, QStringLiteral("192.0.2.201"));
            table->SetText(1, 1, QStringLiteral("192.0.2.202"));
            table->SetText(2, 1, QStringLiteral("198.51.100.20"));
            DeviceWindowShot::Settle();
            YKConfig::CModalSeam::ScopedHooks warning([&](YKConfig::CModalSeam::Kind, const QString& title,
                                                          const QString& text, QMessageBox::StandardButtons buttons) {
                QMessageBox box(QMessageBox::Information, title, text, buttons, window);
                box.setDefaultButton(QMessageBox::NoButton);
                box.show();
                DeviceWindowShot::Settle();
                box.move(window->mapToGlobal(
                    QPoint((window->width() - box.width()) / 2, (window->height() - box.height()) / 2)));
                DeviceWindowShot::Settle();
                picture = window->grab();
                // The box's native frame is not drawn either: its caption
                // and an outline stand in for it.
                const QPixmap framed = WithCaption(box.grab(), title);
                const QPoint at = box.pos() - window->mapToGlobal(QPoint(0, 0)) - QPoint(0, 28);
                QPainter painter(&picture);
                painter.drawPixmap(at, framed);
                painter.setPen(QColor(120, 120, 120));
                painter.drawRect(QRect(at, framed.size() - QSize(1, 1)));
                painter.end();
                picture = WithCaption(picture, window->windowTitle());
                return QMessageBox::Cancel;
            });
            page->SlotSettings();
        }
    }
    return picture;
}
