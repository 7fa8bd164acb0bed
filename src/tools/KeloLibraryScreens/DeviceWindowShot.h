#ifndef KELO_TOOLS_KELOLIBRARYSCREENS_DEVICEWINDOWSHOT_H
#define KELO_TOOLS_KELOLIBRARYSCREENS_DEVICEWINDOWSHOT_H

#include <cstdint>
#include <functional>

#include <QPixmap>
#include <QString>

class QDialog;
class QWidget;

namespace YKConfig {
class CDevConfigUnify;
class CDeviceConfig;
class CStreamPreviewWnd;
}  // namespace YKConfig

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
    // Settles until `done`, however long a loaded machine takes: a picture
    // taken before would show a state the window only passes through. What
    // never comes is a hang, which the runner's guard on the child ends.
    static void SettleUntil(const std::function<bool()>& done);
    // Until the capability fetch the window started when it was shown has
    // ended and `adapted` says the window has laid itself out after it. A
    // hub without a login starts no fetch, so there is nothing to wait for.
    static void SettleUntilAdapted(const YKConfig::CDevConfigUnify* hub, const std::function<bool()>& adapted);
    // Until the preview plays and has drawn `passes` more frames. Not
    // playing yet is no reason to stop: a page starts its video once it has
    // read what it shows, which a loaded machine delays past the moment the
    // picture is asked for. None without a preview.
    static void SettleUntilDrawn(const YKConfig::CStreamPreviewWnd* preview, uint64_t passes = 10);
    // Runs in place of a progress dialog's own loop until the dialog closes
    // itself; its result.
    static int SettleUntilFinished(QDialog& dialog);
    // The window as the screen shows it, captioned.
    QPixmap Screen() const;
    // The same once its live preview has drawn ten more frames: the player
    // draws in a window of its own, which a grab of the widgets does not
    // take. Only for a page that shows the video, or it waits for ever.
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
