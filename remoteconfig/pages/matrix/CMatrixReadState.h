#ifndef YK_CONFIG_PAGES_MATRIX_CMATRIXREADSTATE_H
#define YK_CONFIG_PAGES_MATRIX_CMATRIXREADSTATE_H

namespace YKConfig {

// What a matrix panel page knows of its own read of the matrix model. The
// page reads when it is built and shows a failed read once, from that read;
// a visit only redraws. A page that read nothing must never write what it
// holds back (it would send zeros for the matrix's fields), and it reads
// again on the first visit after the operator left it: the visits that come
// with building the page, before it was ever left, would otherwise read and
// report the same failure twice. A page that reads on every visit, or only
// when it is made, asks no more of it than whether it holds the matrix's.
// The panel visits a page right after making it, and a page that reads on
// those visits too shows a failed read only from them: the construction's
// own read would report the same failure once more.
class CMatrixReadState {
public:
    // The outcome of a read the page just made; it starts a new stay on the
    // page.
    void Read(bool succeeded);
    // The operator left the page.
    void Left();
    // The page is made: its reads from now on are the panel's visits'.
    void Built();

    // A visit after a failed read the operator has since left.
    bool ReadsOnVisit() const;
    // What the page holds is the matrix's, so it may be written back.
    bool Held() const;
    // A page that is made and holds nothing of the matrix: a page that reads
    // on every visit while unread reads again, and shows the failure.
    bool UnreadOnVisit() const;

private:
    bool m_bRead = false;
    bool m_bLeftSinceRead = false;
    bool m_bBuilt = false;
};

}  // namespace YKConfig

#endif
