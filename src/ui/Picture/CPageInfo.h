#ifndef KELO_UI_CPAGEINFO_H
#define KELO_UI_CPAGEINFO_H

#include <QFrame>

class CPushButton;
class QHBoxLayout;
class QSpacerItem;

// The page bar of a picture list: Previous, ten page buttons for the block
// of ten the current page lies in, and Next. Everything is hidden until the
// first page is shown. GUI thread only.
class CPageInfo : public QFrame {
    Q_OBJECT

public:
    static constexpr int kPageButtons = 10;

    explicit CPageInfo(QWidget* parent = nullptr);

    // Only stores the count; the next ShowSelectedPage draws it.
    void SetPageInfo(int count);
    // 0 when shown; -1, with nothing changed and nothing sent, for page 0 or
    // a page past the count.
    int ShowSelectedPage(unsigned int page);
    void HideAllPage();

    int GetPageCount() const { return m_iPageCount; }
    unsigned int GetCurPage() const { return m_uiCurPage; }
    CPushButton* PageButton(int index) const { return m_pPageBtn[index]; }
    CPushButton* PreviousButton() const { return m_pBtnPrior; }
    CPushButton* NextButton() const { return m_pBtnNext; }

signals:
    void SignalShowPage(unsigned int page);

public slots:
    void ClickPage();
    void ClickedNext();
    void ClickedPrior();

private:
    static QString PageStyle();
    static QString CurrentPageStyle();

    CPushButton* m_pPageBtn[kPageButtons] = {};
    CPushButton* m_pBtnPrior = nullptr;
    CPushButton* m_pBtnNext = nullptr;
    int m_iPageCount = 0;
    unsigned int m_uiCurPage = 0;
    int m_iCurButton = 0;
    QHBoxLayout* m_pLayout = nullptr;
    QSpacerItem* m_pSpacer = nullptr;
};

#endif
