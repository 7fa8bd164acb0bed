#ifndef KELO_UI_CPICTUREGROUP_H
#define KELO_UI_CPICTUREGROUP_H

#include <QFrame>
#include <QIcon>
#include <QList>
#include <QMap>
#include <QPoint>
#include <QString>

class CPageInfo;
class CPicLabelList;
class CTitleBar;

// One button of every group's title bar.
struct tagTitleBtnInfo {
    int iBtnID = 0;
    QString strText;
    QString strToolTip;
    QIcon icon;
    bool bEnabled = true;
};

// One entry of the panel's page plan: a group's title and/or one run of its
// pictures on one page.
struct tagGroupPicInfo {
    bool bTitle = false;  // the entry that starts the group, with its title bar
    unsigned int uiGroupLsh = 0;
    unsigned int uiPageNum = 0;  // 0: hidden by the single-group view
    int iX = 0;                  // the picture list's corner; the title sits above
    int iY = 0;
    int iHeight = 0;                 // of the picture list, 0 without pictures
    QList<unsigned int> listPicLsh;  // given by the entry's list when shown
    QList<QString> listPicPath;
};

// Named groups of pictures flowing down the panel and on over further
// pages: each a title bar over its pictures. A group can be folded to its
// title, the panel can show one group alone, and the title bars carry the
// owner's buttons, reported with the group's id. Picture lists exist only
// while their page is shown, so every change, page turn or resize loses the
// selection. Refused requests (an unknown id, a name already taken) only go
// to the debug output. GUI thread only.
class CPictureGroup : public QFrame {
    Q_OBJECT

public:
    explicit CPictureGroup(QWidget* parent = nullptr);

    // The picture size is the cell's less its 1-pixel frame on each side.
    void Init(unsigned int titleHeight, unsigned int pictureWidth, unsigned int pictureHeight, unsigned int margin);
    // Bars get their buttons when made: call before the first page shows.
    void AddButtoninTitle(QList<tagTitleBtnInfo>* buttons);

    // The new group's id, 0 when a group has the name.
    unsigned int AddPicGroup(const QString& name, const QList<QString>& paths);
    bool ModifyPicGroup(unsigned int id, const QString& name, const QList<QString>& paths);
    bool DelPicGroup(unsigned int id);
    // 0 shows every group again.
    bool ShowCurGroup(unsigned int id);
    // For many changes in a row: while held (holds nest), the panel neither
    // plans its pages nor builds the one on show; the last release does both
    // once, when anything changed meanwhile. Every change would otherwise
    // rebuild the page on show, pictures read from disk and all.
    void HoldPaging(bool hold);
    bool IsPagingHeld() const { return m_iPagingHeld > 0; }

    void ShowGroupPage(unsigned int page);
    unsigned int GetPageNO() const { return m_uiCurPage; }
    unsigned int GetPageCount() const { return m_uiPageCount; }
    // Positions count from 1 over each group's whole picture list.
    bool GetSelectedPics(QMap<unsigned int, QList<unsigned int>>* out);
    bool GetPicListbyLsh(unsigned int id, CPicLabelList** out);
    // How many of the group's pictures stand on pages before the one on
    // show: picture i of the group's list on this page is the group's
    // picture (this count + i), counted from 0.
    int GetPicCountBefore(unsigned int id) const { return PicturesBefore(id); }
    int GetPageCtrlHeiht() const;
    // Shows when a page is next built.
    void UpdateTitleBtn(int buttonId, bool enabled, unsigned int groupId);
    void ExpandAllPicList();
    void FoldAllPicList();

    const QList<tagGroupPicInfo>& GetPagePlan() const { return m_listPlan; }
    QList<CTitleBar*> GetTitleBars() const { return m_listTitleBars; }
    CPageInfo* GetPageBar() const { return m_pPageInfo; }
    QFrame* GetGroupBox() const { return m_pGroupBox; }

signals:
    void SignalPicClicked();
    void SignalPicDbClicked(unsigned int pictureId);
    void SignalTitleBtnClicked(int buttonId, unsigned int groupId);
    void SignalEnterTitleBar();
    void SignalLeaveTitleBar();
    void SignalShowTitleExInfo(unsigned int groupId, QPoint globalPos, bool show);
    void SignalUpdateExinfoBtnTips(unsigned int groupId, const QString& text);

public slots:
    void OnShowPage(unsigned int page);
    void OnLabelClicked();
    void OnTitleBarDbClicked(unsigned int groupId);
    void OnExpandBtnClicked();
    void OnShowTitleExInfo();
    void OnMoveToNext();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    bool DoPaging();
    int GroupIndex(unsigned int id) const;
    CTitleBar* TitleBarFor(int poolIndex, const tagGroupPicInfo& entry);
    void ConnectTitleBar(CTitleBar* bar);
    void ClearShownPage();
    // How many of the group's pictures come before the page on show.
    int PicturesBefore(unsigned int id) const;
    // The columns of a picture list as wide as the group box allows.
    int Columns() const;

    QMap<unsigned int, CPicLabelList*> m_mapLists;
    QMap<unsigned int, QList<QString>> m_mapPaths;
    QMap<unsigned int, QList<int>> m_mapDisabledBtns;
    QList<CTitleBar*> m_listTitleBars;
    QList<tagTitleBtnInfo> m_listTitleBtns;
    QList<tagGroupPicInfo> m_listPlan;
    QList<unsigned int> m_listGroupLsh;
    QList<QString> m_listGroupName;
    QList<unsigned int> m_listFolded;
    QFrame* m_pGroupBox = nullptr;
    CPageInfo* m_pPageInfo = nullptr;
    unsigned int m_uiPageCount = 0;
    int m_iWidth = 0;
    int m_iHeight = 0;
    unsigned int m_uiCellWidth = 2;
    unsigned int m_uiCellHeight = 2;
    unsigned int m_uiTitleHeight = 0;
    unsigned int m_uiMargin = 8;
    unsigned int m_uiCurPage = 1;
    unsigned int m_uiSingleGroup = 0;
    int m_iPagingHeld = 0;
    bool m_bPagingDue = false;
};

#endif
