#ifndef YK_CONFIG_PAGES_STORAGE_ESATASASUSAGE_H
#define YK_CONFIG_PAGES_STORAGE_ESATASASUSAGE_H

#include <memory>

#include "CContextPage.h"
#include "RecordSlot.h"
#include "XRNetSDK.h"
#include "storage/CESATASASUsageRules.h"

class QComboBox;
class QKeyEvent;
class QRadioButton;

namespace YKConfig {

class Ui_ESATASASUsage;

// What each eSATA and miniSAS port of a recorder is used for: recording
// and snapshots or backup. The choices of the ports the operator visits
// stay in the dialog's record; Apply sends them all at once.
class ESATASASUsage : public CContextPage {
    Q_OBJECT

public:
    explicit ESATASASUsage(QWidget* parent);
    ~ESATASASUsage() override;

    // Reads the usage and shows the present ports of the kinds the device
    // has. False when the read failed: the failure was shown, no port is
    // offered and Apply sends nothing.
    bool ShowESATAminiSASInfo(bool eSATA, bool miniSAS);
    void InitInfo();

public slots:
    void OnShowESATA(int iIndex);
    void OnShowminiSAS(int iIndex);
    void OnSlotSettings();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    using EKind = CESATASASUsageRules::EKind;

    void ShowPort(EKind kind, int port);
    void StoreShown(EKind kind, int port);
    void ChangePort(EKind kind, QComboBox* combo, int row, int& shown);
    QRadioButton* RecordButton(EKind kind) const;
    QRadioButton* BackupButton(EKind kind) const;

    std::unique_ptr<Ui_ESATASASUsage> m_ui;
    NET_DVR_ESATA_MINISAS_USAGE m_struUsage;
    // A failed read offers no port, and nothing is sent.
    CRecordSlot<ESATAMiniSASConfig> m_usage{nullptr, -1};
    int m_iShownESATA = -1;
    int m_iShownMiniSAS = -1;
};

}  // namespace YKConfig

#endif
