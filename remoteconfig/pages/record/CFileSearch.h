#ifndef YK_CONFIG_PAGES_RECORD_CFILESEARCH_H
#define YK_CONFIG_PAGES_RECORD_CFILESEARCH_H

#include <map>
#include <memory>

#include "BasicCapability.h"
#include "CContextPage.h"

class Ui_FileSearch;

namespace YKConfig {

class CRecordFileSearch;
class CSnapshotFileSearch;

// The file search of the alarm host's configuration window: the record file
// search and, on devices that back pictures up, the picture search, chosen
// by two radio buttons, with one Backup button for the rows ticked on the
// chosen one. The search pages are made when first chosen and made afresh
// at every showing.
class CFileSearch : public CContextPage {
    Q_OBJECT

public:
    enum EPage {
        PageRecord = 0,
        PageSnapshot = 1,
    };

    explicit CFileSearch(QWidget* parent);
    ~CFileSearch() override;

    bool ShowWnd() override;
    void InitData();
    void BusinessControlDisplay();

    Ui_FileSearch* Form() const { return m_ui.get(); }
    // The page of that kind, null until it was made.
    CRecordFileSearch* RecordPage() const;
    CSnapshotFileSearch* SnapshotPage() const;

public slots:
    void OnRecordFileRadioClick();
    void OnSnapshotFileRadioClick();
    void BackupFile();

private:
    // Makes the page of `index` current, making it first when missing;
    // false when it could not be made.
    template <class Page>
    bool ShowPage(int index, bool recordError);

    std::unique_ptr<Ui_FileSearch> m_ui;
    BasicCapability m_basicAbility;
    // Children of the stacked widget, at their index there.
    std::map<int, CBaseDlgWithBusiness*> m_pages;
};

}  // namespace YKConfig

#endif
