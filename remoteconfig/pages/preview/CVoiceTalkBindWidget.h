#ifndef YK_CONFIG_PAGES_PREVIEW_CVOICETALKBINDWIDGET_H
#define YK_CONFIG_PAGES_PREVIEW_CVOICETALKBINDWIDGET_H

#include <memory>

#include "CBaseDlgWithBusiness.h"
#include "CPageContext.h"

class QKeyEvent;

namespace YKConfig {

class Ui_CVoiceTalkBindConfigUI;

// The two-way audio page: whether the device records the voice talk with a
// camera, and with which analog camera.
class CVoiceTalkBindWidget : public CBaseDlgWithBusiness {
    Q_OBJECT

public:
    // The argument is not used: the window's page stack adopts the page.
    explicit CVoiceTalkBindWidget(QWidget* parent);
    ~CVoiceTalkBindWidget() override;
    // Kept for the page's reports.
    void SetPageContext(const CPageContext& context) override;

    bool ShowWnd() override;
    // Reads the binding and the camera list and shows them.
    void ShowVoiceTalkBindInfo();
    void GetVoiceTalkBind();

public slots:
    void SlotSettings();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void ShowBindingError(bool get);

    std::unique_ptr<Ui_CVoiceTalkBindConfigUI> ui;
    CPageContext m_context;
};

}  // namespace YKConfig

#endif
