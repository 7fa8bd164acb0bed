#ifndef KELO_UI_CPICLABELLIST_H
#define KELO_UI_CPICLABELLIST_H

#include <QFrame>
#include <QList>
#include <QPoint>
#include <QString>

class CPicDataModel;
class CPicLabel;
class QGridLayout;

// One page of a list's page plan.
struct tagPicGroupInfo {
    unsigned int uiPageNum = 0;  // from 1
    int iHSpacing = 5;
    int iVSpacing = 5;
    int iPicNum = 0;
    int iColumnNum = 0;
    int iRowNum = 0;
    QList<unsigned int> listPicLsh;  // display order
};

// A grid of equal picture cells shown one page at a time. It pages itself
// from its own size whenever pictures come or go or it is resized, and then
// only announces the page count (SignalSetPageInfo); the owner's page bar
// asks for the page to build. Cells exist only while their page is shown,
// so selections are lost whenever a page is built. Click, Ctrl-click and
// rubber-band selection. GUI thread only.
class CPicLabelList : public QFrame {
    Q_OBJECT

public:
    static constexpr unsigned int kNoPicture = 0xFFFFFFFF;

    CPicLabelList(unsigned int pictureWidth, unsigned int pictureHeight, QWidget* parent = nullptr);
    ~CPicLabelList() override;

    // Not owned. Every added picture gets an empty data item in it.
    void SetModel(CPicDataModel* model);
    // Appends the pictures, ids going on from the last one; returns the
    // list's whole id list.
    QList<unsigned int> AddPics(const QList<QString>& paths);
    bool DelPics(QList<unsigned int> ids);
    void ShowPage(unsigned int page);
    // The ids of the selected cells on show; `out` gets their data items,
    // the very items of the list's model.
    QList<unsigned int> GetSelectedPics(CPicDataModel* out) const;
    // One tip per picture, in picture order.
    void SetLabelTips(const QList<QString>& tips);
    void SetNoSelectedPic();
    void SelectAllPics();
    bool GetPicLabels(QList<CPicLabel*>* out) const;
    void SetShowStyle(const QString& style);
    unsigned int GetFirstPicLsh() const;
    // kNoPicture after the last id, for an id not in the list and on an
    // empty list.
    unsigned int GetNextPicLsh(unsigned int id) const;
    void SetPicSelected(unsigned int id);

    unsigned int GetPageCount() const { return m_uiPageCount; }
    unsigned int GetCurrentPage() const { return m_uiCurPage; }
    int GetPicNum() const { return m_iPicNum; }
    const QList<tagPicGroupInfo>& GetPagePlan() const { return m_listPageInfo; }
    // Where the rubber band ends, in list coordinates.
    QPoint GetBandEnd() const { return m_ptEnd; }
    bool IsDragging() const { return m_bDragging; }

signals:
    void SignalSetPageInfo(unsigned int pages, unsigned int current);
    void SignalLabelClicked();
    void SignalLabelDbClicked(unsigned int id);

public slots:
    void OnShowPage(unsigned int page);
    void OnPicLabelClicked();

protected:
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void DoPaging();
    void ClearShownPage();

    QList<CPicLabel*> m_listLabels;
    QList<unsigned int> m_listPicLsh;
    QList<QString> m_listPicPath;
    QList<QString> m_listTips;
    QList<tagPicGroupInfo> m_listPageInfo;
    QList<CPicLabel*> m_listCtrlSelected;
    unsigned int m_uiPageCount = 0;
    unsigned int m_uiCurPage = 1;
    int m_iLastWidth = 0;
    int m_iLastHeight = 0;
    const unsigned int m_uiPicWidth;
    const unsigned int m_uiPicHeight;
    int m_iPicNum = 0;
    bool m_bDragging = false;
    QPoint m_ptStart;
    QPoint m_ptEnd;
    QGridLayout* m_pGridLayout = nullptr;
    CPicDataModel* m_pModel = nullptr;
    CPicLabel* m_pClickedLabel = nullptr;
};

#endif
