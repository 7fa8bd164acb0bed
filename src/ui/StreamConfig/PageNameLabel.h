#ifndef KELO_UI_PAGENAMELABEL_H
#define KELO_UI_PAGENAMELABEL_H

class CBaseFrame;

// Fills a page that has no content of its own yet with its tab name, so an
// opened tab still shows which page it is.
void ShowPageName(CBaseFrame* page);

#endif
