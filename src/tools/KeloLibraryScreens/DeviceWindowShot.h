#ifndef KELO_TOOLS_KELOLIBRARYSCREENS_DEVICEWINDOWSHOT_H
#define KELO_TOOLS_KELOLIBRARYSCREENS_DEVICEWINDOWSHOT_H

#include <QPixmap>
#include <QString>

class QDialog;
class QWidget;

namespace YKConfig {
class CDeviceConfig;
}

// A demo device's configuration window brought up by the library as a host
// brings it up (init, login, new window, show), once it has adapted itself
// to the device's capabilities; everything goes again with the object.
class DeviceWindowShot {
public:
    explicit DeviceWindowShot(const char* address);
    ~DeviceWindowShot();
    DeviceWindowShot(const DeviceWindowShot&) = delete;
    DeviceWindowShot& operator=(const DeviceWindowShot&) = delete;

    // Null when the library, the login or the window failed.
    YKConfig::CDeviceConfig* Window() const { return m_window; }
    // Presses the mouse on the tree's item (sub, group) as the operator does.
    void Click(int sub, int group);

    // Lets queued work and painting run.
    static void Settle(int rounds = 40);
    // Settle rounds 20 ms apart, so that the player's real-time frames come.
    static void SettlePaced(int rounds);
    // The window as the screen shows it, once its live preview has drawn ten
    // more frames (at most 15 s): the player draws in a window of its own,
    // which a grab of the widgets does not take. Captioned.
    QPixmap ScreenAfterVideo() const;

    // Shows the dialog over the middle of `window`, as it opens there.
    static void ShowOver(QWidget& window, QDialog& dialog);
    // The window with the dialog over it as the screen shows them, the
    // dialog's edge drawn, captioned "<window>  /  <dialogTitle>".
    static QPixmap GrabOver(QWidget& window, QDialog& dialog, const QString& dialogTitle);

private:
    bool m_initialised = false;
    long m_login = -1;
    int m_handle = -1;
    YKConfig::CDeviceConfig* m_window = nullptr;
};

#endif
