#ifndef YK_CONFIG_PAGES_IMAGE_CZEROCHANNELPAGE_H
#define YK_CONFIG_PAGES_IMAGE_CZEROCHANNELPAGE_H

#include <functional>

#include "CRecordPage.h"
#include "RecordSlot.h"
#include "XRNetSDK.h"

class QCheckBox;
class QPushButton;
class QWidget;

namespace YKConfig {

class CComboBox;

// The device window's zero channel page: the zero channel's coding and its
// split screen, whose order the zero order dialog edits. The split screen
// is read only once the coding was; the coding settings stay usable when
// only the split screen could not be read; a record that could not be read
// is never written. It stands in the window's stack in place of the form's
// page.
class CZeroChannelPage : public CRecordPage {
    Q_OBJECT

public:
    struct SWidgets {
        QWidget* page = nullptr;
        QCheckBox* coding = nullptr;
        CComboBox* bitRate = nullptr;
        CComboBox* frameRate = nullptr;
        CComboBox* mode = nullptr;
        CComboBox* dwell = nullptr;
        QPushButton* order = nullptr;
        QPushButton* apply = nullptr;
    };
    // What the window decides around the page's save.
    struct SHost {
        // Whether the records may go to the device (a login, a device with
        // a zero channel); a save it refuses sends nothing and succeeds.
        std::function<bool()> offered;
        // The outcome of a save, reported as every save of the window's own
        // pages is.
        std::function<void(bool success)> saved;
    };
    // The dialog is the window's child; the page takes the form's page
    // widget into itself.
    CZeroChannelPage(QWidget* window, const SWidgets& widgets, SHost host);

    // The visit; the page is off while the coding could not be read.
    bool ShowWnd() override;
    void Show(const tagNET_DVR_ZEROCHANCFG& zero, const NET_DVR_PREVIEWCFG_V30& preview);
    void CodingChanged();
    // The channel order dialog over the split screen as the page holds it.
    void EditOrder();
    // The widgets into the records that were read.
    void Store() { FormFromWidgets(); }

    bool CodingRead() const { return m_zero.WasRead(); }

public slots:
    void OnClickApplyZero() { Save(); }

protected:
    void ShowForm() override;
    SPageRefusal FormFromWidgets() override;
    QString ReadFailureTextOf(int configId) const override;
    QPushButton* ApplyButton() override { return m_widgets.apply; }
    SPageSent SendSlots() override;
    bool AfterSend(bool) override { return true; }
    // A device refusing a record is told like any failed read.
    bool ReportsLackingAsFailure() const override { return true; }

private:
    QWidget* m_window;
    SWidgets m_widgets;
    SHost m_host;
    CRecordSlot<ZeroChannelConfig>& m_zero;
    CRecordSlot<ZeroChannelPreviewPara>& m_preview;
};

}  // namespace YKConfig

#endif
