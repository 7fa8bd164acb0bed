#ifndef KELO_UI_IMPORTVIEW_CIMPORTDEVTREE_H
#define KELO_UI_IMPORTVIEW_CIMPORTDEVTREE_H

#include <QFrame>
#include <QList>
#include <QMap>
#include <QModelIndex>
#include <QPoint>
#include <QString>

#include "InfoMgr/DeviceMgr/Device/CChannel.h"
#include "InfoMgr/DeviceMgr/Device/CDevice.h"
#include "Public/CHandle.h"
#include "ResourceModel/DeviceModel.h"
#include "DeviceManage/CLoadPicThread.h"

class CDevinfoMoreWidget;
class CPictureGroup;
class CPreviewPlayDlg;
class QResizeEvent;

class CWidgetTimer;

// One device of the thumbnail tree: the model's record of it and its
// enabled cameras. Copies share the device handle's link and the list.
struct tagImportDeviceInfo {
    tagDevInfo struDevInfo;
    QList<tagCamraInfo> listCamras;
};

// The registered devices as groups of their cameras' current thumbnails,
// following the device model row for row. Position i of the device entries
// and of the group numbers always stands for model row i: a row the model
// cannot read keeps an empty entry and group number 0 there, so no position
// ever names another device. Thumbnails are taken on a loader thread and put
// in place by a 500 ms refresh pass on the GUI thread, which only looks for
// the stored picture files. The title-bar buttons emit the device's key; the
// page acts on them. GUI thread only.
class CImportDevTree : public QFrame {
    Q_OBJECT

public:
    // Title-bar buttons, by number.
    enum TitleButton { BtnModify = 0, BtnRemove = 1, BtnRefresh = 2, BtnImport = 3, BtnConfig = 4 };
    static constexpr int kRefreshIntervalMs = 500;

    explicit CImportDevTree(QWidget* parent = nullptr);
    ~CImportDevTree() override;

    // 0 done; -1 for no model or no picture panel.
    int SetModel(DeviceModel* model);
    // index < 0 shows every device; otherwise only the device of that row.
    bool ShowDeviceAllOrOnlyOne(int index);
    // Appends the channels of the selected thumbnails, lower group numbers
    // first. False for a null list or a refused selection query.
    bool GetSelPicHChannel(QList<Kelo7310::CHandle<Kelo7310::CChannel>>* channels);
    // Logs the device in if need be and takes its thumbnails afresh.
    void UpdateOneDevice(Kelo7310::CHandle<Kelo7310::CDevice> device);
    void UpdateStatus();
    // Ends the loader and the information panel's measurements; the page
    // calls it when it closes.
    void StopAll();
    void SetPicListFolded(bool folded);
    void UpdateCurrentPage();
    int GetPageCtrlHeiht() const;

    bool AddDevice(tagDevInfo* info);
    int DelDevice(unsigned int index);
    int ModifyDevice(unsigned int index, tagDevInfo* info);
    bool SetChansToDevice(unsigned int index, QList<tagCamraInfo>& cameras);
    // Group 0 makes a new group and appends its number.
    void SetPicGroupInfo(unsigned int group, const tagDevInfo& info, const QList<tagCamraInfo>& cameras);

    // What the tree holds, for the page and for checks.
    const QList<tagImportDeviceInfo>& GetDeviceEntries() const { return m_listDevices; }
    const QList<unsigned int>& GetGroupNumbers() const { return m_listGroupLsh; }
    // Group number -> cameras whose final pictures are not yet in place.
    const QMap<unsigned int, QList<tagChannelSnapshot>>& GetPendingPictures() const { return m_mapPending; }
    CPictureGroup* GetPictureGroup() const { return m_pPicGroup; }
    CLoadPicThread* GetLoader() const { return m_pLoadThread; }
    CDevinfoMoreWidget* GetDevInfoWidget() const { return m_pDevInfoWidget; }
    CPreviewPlayDlg* GetPreviewDialog() const { return m_pPreviewDlg; }
    bool IsRefreshing() const;
    int GetShownDevice() const { return m_iShownDevice; }
    // The picture put in place of a thumbnail that could not be taken.
    static QString DefaultPicturePath();

signals:
    void SignalDeviceTreeModify(uint key);
    void SignalDeviceTreeRemove(uint key);
    void SignalDeviceTreeFresh(uint key);
    void SignalDeviceTreeImport(uint key);
    void SignalDeviceTreeConfig(uint key);
    void SignalPicSigleClicked();
    void SignalMoveToNextChannel();
    void SignalUpdateExinfoBtnTips(uint uLsh, QString strTips);

public slots:
    void dataChanged(QModelIndex miTopLeft, QModelIndex miBottomRight);
    void rowsInserted(QModelIndex miParent, int iStart, int iEnd);
    void rowsRemoved(QModelIndex miParent, int iStart, int iEnd);
    void DeviceLogin();
    void LoadPicture();
    void OnTitleBtnClicked(int iRole, uint uLsh);
    void OnLabelDbClicked(uint uPicLsh);
    void OnShowDevInfo(uint uLsh, QPoint ptTitlePos, bool bShow);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    // Reads model row `row` and puts it at that position, a placeholder when
    // the row cannot be read.
    void AddDeviceRow(int row);
    // The model row of a group number, -1 when the number is not ours.
    int RowOfGroup(unsigned int group) const;
    // The device record of a row as the model has it now; false (with the
    // debug line) when the row cannot be read.
    bool ReadRow(int row, tagDevInfo* info, QList<tagCamraInfo>* cameras, bool following) const;
    // Rewrites the group at a position, or makes it when the position has
    // none yet, and asks for every camera's thumbnail.
    void PutGroup(int position, const tagDevInfo& info, const QList<tagCamraInfo>& cameras);
    void RequestPictures(unsigned int group, const Kelo7310::CHandle<Kelo7310::CDevice>& device,
                         const QList<tagCamraInfo>& cameras);
    bool LoaderRunning() const;
    void ConnectModel(bool connect);

    QList<tagImportDeviceInfo> m_listDevices;
    DeviceModel* m_pDeviceModel = nullptr;
    CPictureGroup* m_pPicGroup = nullptr;
    CLoadPicThread* m_pLoadThread = nullptr;
    CWidgetTimer* m_pRefreshTimer = nullptr;
    CPreviewPlayDlg* m_pPreviewDlg = nullptr;
    int m_iBusyFrame = 0;
    int m_iShownDevice = -1;
    QList<unsigned int> m_listGroupLsh;
    QMap<unsigned int, QList<tagChannelSnapshot>> m_mapPending;
    CDevinfoMoreWidget* m_pDevInfoWidget = nullptr;
};

#endif
