#ifndef YK_CONFIG_PAGES_ZHV_CZHVPAGE_H
#define YK_CONFIG_PAGES_ZHV_CZHVPAGE_H

#include "CRecordPage.h"

class QPushButton;

namespace YKConfig {

// A page of the ZHV server window with its own Apply button. The server is
// read once per showing: the first visit with a login reads the record,
// later ones show the page's copy again, so unapplied edits go but the
// device is not asked twice, and a failed read is named once. The outcome
// of the last send is kept: an Apply that finds nothing changed repeats its
// message, as a failed send still stands until one goes through.
class CZHVPage : public CRecordPage {
    Q_OBJECT

public:
    explicit CZHVPage(QWidget* parent);
    ~CZHVPage() override;

    bool ShowWnd() override;
    // 0 after a send that went through (and before any), -1 after one that
    // failed.
    int SaveResult() const { return m_saveResult; }
    // Whether a send of this showing went through.
    bool SentOnce() const { return m_sentOnce; }

    // The window's steps of a page: its copy shown again; the form checked
    // (a refusal told at its field) and taken into the page's copy, as a
    // save takes it.
    void ShowCopy() { ShowForm(); }
    bool CheckForm();
    void TakeForm() { FormFromWidgets(); }

protected:
    // The Apply button of the page's form, which saves.
    void SetApplyButton(QPushButton* apply);
    QPushButton* ApplyButton() override { return m_apply; }
    // The outcome of a send, kept; anything but success is told as the
    // server's pages tell it.
    SPageSent Kept(const SSlotSendResult& sent);

private:
    QPushButton* m_apply = nullptr;
    bool m_visited = false;
    int m_saveResult = 0;
    bool m_sentOnce = false;
};

}  // namespace YKConfig

#endif
