#ifndef YK_CONFIG_PAGES_IMAGE_CUPLOADLOGO_H
#define YK_CONFIG_PAGES_IMAGE_CUPLOADLOGO_H

#include <cstdint>
#include <memory>

#include <QByteArray>
#include <QString>

#include "CPageContext.h"
#include "Public/Dialog/CBaseDialog.h"
#include "XRNetSDK.h"

class QKeyEvent;

namespace YKConfig {

class CDevConfigUnify;
class Ui_CUploadLogo;

// A logo file as the upload dialog takes it: checked before anything is
// read whole, so a huge or foreign file never reaches the device nor fills
// the memory. The bytes are the file as read, unchanged.
struct SLogoFile {
    enum EVerdict { Ok, Empty, TooLarge, OpenError, NotBmp };
    EVerdict verdict = Empty;
    QByteArray bytes;

    // The size from the file system first (a missing file counts as empty),
    // then the file opened, then Qt's BMP reader deciding from the content
    // and reading the header alone; the whole file is read last.
    static SLogoFile Read(const QString& path);
    // The information box's text of a refused file; empty for Ok.
    static QString VerdictText(EVerdict verdict);

    static const int64_t kMaxBytes = 1024 * 1024;
};

// Uploads a BMP logo to one channel of the device and shows the picture size
// the device reports afterwards. The OSD page opens it with its channel's
// logo overlay setting; the upload happens here, on the GUI thread, with the
// path, Upload and the size labels disabled while the SDK works.
class CUploadLogo : public CBaseDialog {
    Q_OBJECT

public:
    explicit CUploadLogo(QWidget* parent);
    ~CUploadLogo() override;

    void SetChannelInfo(CDevConfigUnify* hub, int channel);
    // The opening page's context: how the dialog speaks and uploads.
    void SetPageContext(const CPageContext& context);
    // Position and size that every upload of this dialog sends.
    void InitLogoInfo(NET_DVR_LOGO_OVERLAYCFG setting);

    const NET_DVR_LOGO_UPLOAD_DESC& Descriptor() const { return m_struDesc; }
    Ui_CUploadLogo* Form() const { return m_ui.get(); }

public slots:
    void SlotSettings();
    void OnUploadLogo();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void EnableUploadControls(bool enable);
    void ShowLogoInformation(const QString& text);

    std::unique_ptr<Ui_CUploadLogo> m_ui;
    CDevConfigUnify* m_pDevConfigUnify = nullptr;
    CPageContext m_context;
    int m_iChannelNo = 0;
    NET_DVR_LOGO_UPLOAD_DESC m_struDesc;
};

}  // namespace YKConfig

#endif
