#ifndef KELO_UI_CBASEFRAME_H
#define KELO_UI_CBASEFRAME_H

#include <QFrame>

// The base of every page that a page frame shows as a tab. A page is known
// to the page registry from the first line of its construction to its
// destruction, so the registry never holds a destroyed page. The operations
// below are what the page frames, the registry, the user switch and the
// shut-down call on any page without knowing its class; the defaults suit a
// page with no running work.
//
// The user switch relies on this order: IsEnableSwitch on all pages,
// StopWorking on those that answered false, OnUpdateBeforeSwitchUser on all,
// the login, OnUpdate on all.
class CBaseFrame : public QFrame {
    Q_OBJECT

public:
    explicit CBaseFrame(QWidget* parent);
    ~CBaseFrame() override;

    // The page type (qKelo7310::struFrameTypeData::FrameType).
    virtual int GetType() = 0;
    // Just before the page's tab is inserted in a frame it was not shown in.
    virtual void ShowInTab() {}
    // False keeps the tab and the page as they are.
    virtual bool IsClose() { return true; }
    // False while the page has work (preview, playback) that must stop
    // before another user logs in.
    virtual bool IsEnableSwitch() { return true; }
    virtual void OnUpdateBeforeSwitchUser() {}
    virtual void OnUpdate() {}
    virtual void OnClose() {}
    virtual void StopWorking() {}

    // True while the page stands as a tab in a page frame; the frames keep it.
    void SetVisibled(bool visible);
    bool GetVisible() const { return m_visible; }

protected:
    // The pages' forms are laid out for a small font: at the program's own
    // their fixed labels, buttons and table columns are fitted to their
    // texts each time the page is shown. A page that shows itself overrides
    // this and calls it.
    void showEvent(QShowEvent* event) override;

private:
    bool m_visible = false;
};

#endif
