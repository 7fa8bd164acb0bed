#ifndef KELO_UI_CDISPLAYPICTURE_H
#define KELO_UI_CDISPLAYPICTURE_H

#include <QFrame>
#include <QList>
#include <QModelIndex>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

#include "InfoMgr/DataProcess/CPermissionDataProcess.h"
#include "InfoMgr/DataProcess/CSnapshotFileDataProcess.h"
#include "InfoMgr/GroupMgr/Group/CGroup.h"
#include "Public/CHandle.h"

class CComboBox;
class CDateTimeEdit;
class CPageInfo;
class CPicDataModel;
class CPicLabelList;
class CPushButton;
class QLabel;
class SnapShotDialog;
class StreamComboModel;

namespace Kelo7310 {
class CFileMgr;
}

namespace KeloUiForMac {
class Ui_CPictureFilterBar;
}

// The live-view page's panel of the snapshots the client stored on disk for
// the cameras of one group, filtered by camera and time span, as pages of
// thumbnails. The page's picture bar calls the virtual operations on
// whichever panel is shown; the clip panel derives from this one and keeps
// its layout, filter, selection and copying. GUI thread only, apart from
// the copy of "Save as", which runs on its own thread while a busy dialog
// is shown.
class CDisplayPicture : public QFrame {
    Q_OBJECT

public:
    // The values kept per shown picture in the list model.
    enum DataRole : int {
        RoleFilePath = 33,
        RoleFileName = 34,
        RoleFileLsh = 35,
        RoleStreamLsh = 36,
    };
    static constexpr qint64 kMaxMailBytes = 5242880;
    static constexpr int kPictureWidth = 172;
    static constexpr int kPictureHeight = 120;

    explicit CDisplayPicture(QWidget* parent = nullptr);
    ~CDisplayPicture() override;

    // Lets the camera filter list the cameras of the group at that index of
    // the group tree model; false for an invalid index. Searches nothing.
    bool SetStreamComboBoxModel(const QModelIndex& groupIndex);

    // Shows the group's files from the start time to today's end, without
    // the span rules of a search; 0 when some are shown, -1 for an empty
    // handle or when none was found.
    virtual int SetPictureGroup(const Kelo7310::CHandle<Kelo7310::CGroup>& group);
    virtual bool SaveAs();
    virtual bool RemovePicture();
    virtual bool SendEmailWithFile();
    virtual void SearchPicture();

    CPicLabelList* GetPicList() const { return m_pPicList; }
    CPageInfo* GetPageInfo() const { return m_pPageInfo; }
    CComboBox* GetStreamCombo() const;
    CDateTimeEdit* GetStartEdit() const;
    CDateTimeEdit* GetStopEdit() const;
    CPushButton* GetSearchButton() const;
    QLabel* GetTitleLabel() const { return m_pTitleLabel; }
    CPicDataModel* GetListModel() const { return m_pListModel.get(); }
    const QList<unsigned int>& GetPicIds() const { return m_listPicLsh; }
    int GetRecordCount() const { return m_iRecordCount; }

signals:
    void StopSaveChase();

public slots:
    void OnSearch();
    void StreamComboSelected(int iCurrentIndex);
    void OnSaveAsFinished(bool bSuccess, QStringList listFailedFiles);
    void OnSetPageInfo(uint uiTotalPageNum, uint uiCurPage);
    void OnLabelClicked();
    void OnLabelDbClicked(uint id);

protected:
    void resizeEvent(QResizeEvent* event) override;

    bool SaveAsFiles(QStringList sources, bool picture, bool overwrite);
    bool GetSaveAsInfo(QStringList sources, QStringList& targets, bool picture);
    bool IsFileExist(QStringList paths, QStringList& existing);
    QString GetFailedFileInfo(QStringList failed);
    int ShowPicList(const std::vector<Kelo7310::tagSnapshotFileData>& records);
    QString GetPicTooltip(const Kelo7310::tagSnapshotFileData& record);
    void SetPrivateData(const std::vector<Kelo7310::tagSnapshotFileData>& records);
    void ShowPicsMgr(unsigned int id);

    // What the clip panel shares.
    // Takes the group and clears the list; the span is the start editor's
    // value to today 23:59:59, which the stop editor then shows. False for
    // an empty handle.
    bool BeginGroup(const Kelo7310::CHandle<Kelo7310::CGroup>& group, bool snapshotPreview, long& start, long& stop);
    // The span of the filter bar as seconds since 1970 and the camera key of
    // the combo's current row (-1 for "All Camera"); false, with the reason
    // shown, when the search rules refuse the span.
    bool BeginSearch(long& start, long& stop, int& streamKey);
    void ClearShownPictures();
    // The four values of each shown record's data item.
    template <class Record>
    void StoreRecords(const std::vector<Record>& records) {
        for (int i = 0; i < m_listPicLsh.size() && i < static_cast<int>(records.size()); ++i) {
            const Record& record = records[static_cast<size_t>(i)];
            StoreData(m_listPicLsh[i], record.FilePath, record.FileName, record.LSH, record.StreamLSH);
        }
    }
    // The four lines of a tip, the size line given whole.
    static QString Tooltip(const char* fileName, const char* filePath, const QString& sizeLine, long createTime);
    // Hands the picture paths and tips to the list; the new ids, empty for
    // no records.
    int ShowPictures(const QString& title, const QList<QString>& paths, const QList<QString>& tips);
    void StoreData(unsigned int id, const char* filePath, const char* fileName, unsigned int lsh,
                   unsigned int streamLsh);
    // Refills the selection model; false, with the text as toast, when
    // nothing is selected.
    bool RefillSelection(const QString& emptyText);
    QStringList SelectedPaths() const;
    bool VerifySelectedRight(Kelo7310::tagPermissionData::PermissionType type, const QString& refusal);
    // Deletes each selected file through `remove`; on success the next
    // picture becomes selected.
    bool RemoveSelected(const QString& emptyText, const QString& question,
                        bool (Kelo7310::CFileMgr::*remove)(unsigned int lsh, bool deleteFile));
    bool MailSelected(const QString& emptyText, const QString& tooLarge, bool tooLargeAsEvent, const QString& subject,
                      const QString& body);

    QLabel* m_pTitleLabel = nullptr;
    QFrame* m_pFilterFrame = nullptr;
    std::unique_ptr<KeloUiForMac::Ui_CPictureFilterBar> m_filterBar;
    CPicLabelList* m_pPicList = nullptr;
    CPageInfo* m_pPageInfo = nullptr;
    std::unique_ptr<StreamComboModel> m_pStreamModel;
    std::unique_ptr<CPicDataModel> m_pListModel;
    std::unique_ptr<CPicDataModel> m_pSelectedModel;
    QList<unsigned int> m_listPicLsh;
    int m_iRecordCount = 0;
    Kelo7310::CHandle<Kelo7310::CGroup> m_hGroup;
    bool m_bSnapshotPreview = false;
    QPointer<SnapShotDialog> m_pPreviewDlg;
};

#endif
