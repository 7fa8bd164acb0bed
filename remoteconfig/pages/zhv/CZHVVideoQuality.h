#ifndef YK_CONFIG_PAGES_ZHV_CZHVVIDEOQUALITY_H
#define YK_CONFIG_PAGES_ZHV_CZHVVIDEOQUALITY_H

#include <memory>

#include "zhv/ZHVServerRules.h"
#include "zhv/CZHVPage.h"

namespace YKConfig {

class Ui_ZHVVideoQualityPage;

// The picture of the server's first channel: its quality (with the larger
// resolutions behind "More"), its bitrate (a preset, or a custom rate) and
// its frame rate, offered as the window's encoding options list them.
class CZHVVideoQuality : public CZHVPage {
    Q_OBJECT

public:
    explicit CZHVVideoQuality(QWidget* parent);
    ~CZHVVideoQuality() override;

    // The four lists, as the encoding options read with the device offer
    // them.
    void ShowLists(const ZHVServerRules::SQualityLists& lists);

public slots:
    // The custom rate's field follows the custom item, the second list
    // "More".
    void MaxBitRateComboChanged(int iIndex);
    void ResolutionComboChanged(int iIndex);

protected:
    void ShowForm() override;
    SPageRefusal FormFromWidgets() override;
    SPageSent SendSlots() override;
    QString ReadFailureName() const override;

private:
    std::unique_ptr<Ui_ZHVVideoQualityPage> m_ui;
    CRecordSlot<CompressionConfig>& m_compression;
};

}  // namespace YKConfig

#endif
