#ifndef KELO_UI_MAINVIEW_IPOPWNDOWNER_H
#define KELO_UI_MAINVIEW_IPOPWNDOWNER_H

// What the live-view tool bar's pop-ups tell the page they open on: one
// hid itself on losing activation, so none counts as open any more. The
// page implements it, so that the pop-ups include no page. GUI thread
// only.
class IPopWndOwner {
public:
    virtual void PopWndHided() = 0;

protected:
    ~IPopWndOwner() = default;
};

#endif
