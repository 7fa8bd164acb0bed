#include <QDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QString>

#include <string>

#include "CDeviceConfig.h"
#include "DeviceWindowShot.h"
#include "LibraryScreens.h"
#include "Public/CModalSeam.h"
#include "ipc/CIPCParameter.h"
#include "simctl/SimControl.h"

namespace {

void IpcGuideShotText(QDialog& dialog, const char* name, const char* text) {
    if (auto* edit = dialog.findChild<QLineEdit*>(QString::fromLatin1(name))) {
        edit->setText(QString::fromLatin1(text));
    }
}

}  // namespace

// The add guide's second page over the demo recorder's channels page: a
// six-channel encoder, added for the picture, offered the recorder's four
// free IP channels; the two rows past them offer "XXX".
QPixmap PictureIpcAddGuide() {
    std::string error;
    if (!simctl::AddDevice(R"({ "id": "enc-shot", "name": "Encoder 6CH", "address": "192.0.2.176", "port": 8000,
                              "password": "Demo12345", "serial": "KS-ENC-176", "mac": "02:4b:53:00:01:76",
                              "deviceType": 4, "analogChannels": 6 })",
                           &error)) {
        return QPixmap();
    }
    QPixmap picture;
    {
        DeviceWindowShot shot("192.0.2.10");
        YKConfig::CDeviceConfig* window = shot.Window();
        if (window != nullptr) {
            window->move(20, 20);
            window->SetIPChannelAbilities({}, {});
            shot.Click(9, 0);
            DeviceWindowShot::Settle();
            YKConfig::CModalSeam::ScopedHooks hooks(
                [](YKConfig::CModalSeam::Kind, const QString&, const QString&, QMessageBox::StandardButtons) {
                    return QMessageBox::Ok;
                },
                [&](QDialog& dialog) {
                    auto* guide = dynamic_cast<YKConfig::CIPCParameter*>(&dialog);
                    if (guide == nullptr || !picture.isNull()) {
                        return int(QDialog::Rejected);
                    }
                    IpcGuideShotText(dialog, "m_plineEditAddr", "192.0.2.176");
                    IpcGuideShotText(dialog, "m_plineEditPass", "Demo12345");
                    DeviceWindowShot::ShowOver(*window, dialog);
                    if (auto* next = dialog.findChild<QPushButton*>(QStringLiteral("m_pConfirmBtn"))) {
                        next->click();
                    }
                    DeviceWindowShot::Settle();
                    picture = DeviceWindowShot::GrabOver(*window, dialog, dialog.windowTitle());
                    dialog.hide();
                    return int(QDialog::Rejected);
                });
            if (auto* add = window->findChild<QPushButton*>(QStringLiteral("m_pDigitalAddBtn"))) {
                add->click();
            }
        }
    }
    simctl::RemoveDevice("enc-shot");
    return picture;
}
