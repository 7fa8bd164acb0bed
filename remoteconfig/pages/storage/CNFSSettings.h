#ifndef YK_CONFIG_PAGES_STORAGE_CNFSSETTINGS_H
#define YK_CONFIG_PAGES_STORAGE_CNFSSETTINGS_H

#include <QString>
#include <QStringList>

#include <memory>

#include "BasicCapability.h"
#include "CRecordPage.h"
#include "XRNetSDK.h"

class QAction;
class QMenu;
class QModelIndex;
class QPoint;

namespace YKConfig {

class CTableView;
class Ui_DlgNFSSettings;

// The network disk page of a recorder: up to eight NAS or IP SAN disks,
// edited in a table and written on Apply, and the NAS and IP SAN directory
// searches whose results the operator copies into it. One record, read
// once per visit and saved by the page kit.
class CNFSSettings : public CRecordPage {
    Q_OBJECT

public:
    explicit CNFSSettings(QWidget* parent);
    ~CNFSSettings() override;

    // The limits: rows shown are `maxNetDisks` when it is 1 to 8, else the
    // NAS and IP SAN counts together, at most 8.
    void SetParams(unsigned maxNetDisks, unsigned nasCount, unsigned ipSanCount);
    // Reads the record and shows it with the device's limits; a record that
    // could not be read is named once, the table shows what the page held
    // and Apply stays off. A device that lacks the setting is named alone.
    bool ShowWnd() override;
    // Fills the disk table; the IP SAN choice only with `ipSan`.
    void ShowNFSInfo(int ipSan);
    // Offers Apply or takes it back, for a page shown without its window;
    // a visit sets it from what it read.
    void SetRecordRead(bool read);

    unsigned MaxNetDisks() const { return m_uMaxNetDisks; }
    unsigned NasCount() const { return m_uNasCount; }
    unsigned IpSanCount() const { return m_uIpSanCount; }
    int ShownIpSan() const { return m_iIpSan; }
    int RowCount() const { return m_iRowCount; }
    Ui_DlgNFSSettings* Form() const { return m_ui.get(); }
    QAction* CopyAction() const { return m_pCopyAction; }

    // The record as last read, edited or saved; untouched until a read
    // succeeds.
    NET_DVR_NET_DISKCFG m_struNetDiskCfg{};

public slots:
    void SlotSettings();
    void OnClickedBtn(const QModelIndex& index);
    void OnNASSearcBtnClicked();
    void OnIPSANSearchBtnClicked();
    void OnNASSearchResult(QString strInfo, QStringList listDir, QStringList listNo);
    void OnIPSANSearchResult(QString strInfo, QStringList listDir, QStringList listNo);
    void OnContextMenu(const QPoint& pos);
    void OnCopyAcitonTriggered();

protected:
    void ShowForm() override;
    SPageRefusal FormFromWidgets() override;
    bool AfterSend(bool changed) override;
    // Named as the other storage pages name their records.
    QString ReadFailureName() const override { return tr("network disk"); }
    QString SaveFailureName() const override { return tr("network disk"); }

private:
    // The limits from the device's abilities and the table as the page
    // holds it.
    void ShowTable();
    void ResetSearch();
    // The cell's text and, in the type column, the combo's choice.
    QString CellText(int row, int column) const;
    int RowType(int row) const;
    void ShowCellTip(int row, int column, const QString& text);
    // A started search's address, or a tooltip at the edit and false.
    bool TakeSearchAddress(QWidget* edit, const QString& text, QString* address);
    void ShowSearchResult(CTableView* table, const QString& info, const QStringList& dirs, const QStringList& numbers);
    template <class Thread, class Param>
    void RunSearch(QWidget* edit, const QString& text, CTableView* table,
                   void (CNFSSettings::*result)(QString, QStringList, QStringList));

    std::unique_ptr<Ui_DlgNFSSettings> m_ui;
    BasicCapability m_basicAbility;
    QMenu* m_pMenu = nullptr;
    QAction* m_pCopyAction = nullptr;
    unsigned m_uMaxNetDisks = 0;
    unsigned m_uNasCount = 0;
    unsigned m_uIpSanCount = 0;
    int m_iRowCount = 0;
    int m_iIpSan = -1;
    CRecordSlot<DiskConfig>& m_disk;
};

}  // namespace YKConfig

#endif
