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
class CMatrixReadState {
public:
    // The outcome of a read the page just made; it starts a new stay on the
    // page.
    void Read(bool succeeded);
    // The operator left the page.
    void Left();

    // A visit after a failed read the operator has since left.
    bool ReadsOnVisit() const;
    // What the page holds is the matrix's, so it may be written back.
    bool Held() const;

private:
    bool m_bRead = false;
    bool m_bLeftSinceRead = false;
};

}  // namespace YKConfig

#endif
