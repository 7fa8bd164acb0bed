#ifndef YK_CONFIG_PAGES_PREVIEW_STREAMCFGCOPY_H
#define YK_CONFIG_PAGES_PREVIEW_STREAMCFGCOPY_H

#include "Public/Dialog/CBaseDialog.h"

#include <memory>
#include <vector>

namespace YKConfig {

class Ui_StreamCfgCopyDlg;

// The modal picker of the channels a per-channel setting is copied to. It
// touches no device: the page that runs it (through CModalSeam::ExecDialog)
// keeps the returned channels and copies when the operator saves.
class StreamCfgCopy : public CBaseDialog {
    Q_OBJECT

public:
    explicit StreamCfgCopy(QWidget* parent = nullptr);
    ~StreamCfgCopy() override;

    // Fills the table anew; see StreamCfgCopyRows.
    void AddChannelsToTable(std::vector<int> analogChannels, std::vector<int> ipChannels, int currentChannel,
                            int firstIpChannel);
    // The channels of the checked rows, top row first.
    std::vector<int> GetSelectedCameraRows() const;
    // Checks exactly the rows of the given channels.
    void SetSeletectedChannels(std::vector<int> channels);

    // Which page asked (1 record schedule, 2 display and quality, 3 PTZ
    // settings); the caller's own tag, never read here.
    int m_iCopyType = 0;

public slots:
    void SlotSettings();

private:
    std::unique_ptr<Ui_StreamCfgCopyDlg> m_ui;
};

}  // namespace YKConfig

#endif
