// Sheet page: the library's own message and confirmation boxes, each sized
// to its text as it is when shown.
#include <QGridLayout>

#include "CSheetPages.h"
#include "CWarnDlg.h"

static_assert(kKeloLibraryBuild, "a page of the library's own boxes");

namespace {

YKConfig::CWarnDlg* Box(QWidget* page, bool question, const QString& title, const QString& text) {
    auto* box = CSheetPages::Embedded(new YKConfig::CWarnDlg(page));
    box->SetSizeByText(text);
    box->SetShowCloseBtn(true);
    box->SetBottomVisible(question);
    box->SetTextInfo(title, text);
    // The page's grid would otherwise squeeze the box to its size hint.
    box->setFixedSize(box->size());
    return box;
}

const CSheetPages::Registration kLibraryBoxesPage({
    QStringLiteral("librarywarnboxes"),
    [](QWidget* page, QGridLayout* grid) {
        CSheetPages::AddRow(grid, QStringLiteral("CWarnDlg information"),
                            {Box(page, false, QStringLiteral("Information"), QStringLiteral("Saved successfully."))});
        CSheetPages::AddRow(
            grid, QStringLiteral("CWarnDlg question, long text"),
            {Box(page, true, QStringLiteral("Format"),
                 QStringLiteral("Formatting erases every recording on the selected hard disks of the device, and "
                                "the device restarts recording only after the format has finished. Continue?"))});
    },
    nullptr,
});

}  // namespace
