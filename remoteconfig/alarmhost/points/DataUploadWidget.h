#ifndef YK_CONFIG_ALARMHOST_POINTS_DATAUPLOADWIDGET_H
#define YK_CONFIG_ALARMHOST_POINTS_DATAUPLOADWIDGET_H

#include <memory>

#include "CRecordPage.h"

namespace YKConfig {

class Ui_DataUpdateMode;

// How the alarm panel uploads its data: by channel or by point. A panel
// whose capability offers no mode gets a disabled page and is never asked.
class DataUploadWidget : public CRecordPage {
    Q_OBJECT

public:
    explicit DataUploadWidget(QWidget* parent = nullptr);
    ~DataUploadWidget() override;

    bool ShowWnd() override;
    Ui_DataUpdateMode* Form() const { return m_ui.get(); }

public slots:
    void OnApply() { Save(); }

protected:
    void ShowForm() override;
    SPageRefusal FormFromWidgets() override;
    QString ReadFailureName() const override;
    QString SaveFailureName() const override;
    // The panel gets the mode on every Apply, as its own keypad may have
    // changed it since the page read it.
    bool SendsUnchanged() const override { return true; }
    QPushButton* ApplyButton() override;

private:
    std::unique_ptr<Ui_DataUpdateMode> m_ui;
    CRecordSlot<DataUploadModeConfig>& m_mode;
};

}  // namespace YKConfig

#endif
